#pragma once

#include <QString>

// What a Windows device instance ID tells of the adapter behind a COM port.
struct AdapterIdentity
{
    QString vidPid; // "0403:6001"
    QString serialNumber; // empty where Windows made the instance ID up
    bool bluetooth = false; // a Bluetooth serial port ("BTHENUM\...")
};

// Reads both forms: "USB\VID_0403&PID_6001\A12345" and the FTDI driver's own
// "FTDIBUS\VID_0403+PID_6001+A12345A\0000".
AdapterIdentity adapterIdentity(const QString &instanceId);
