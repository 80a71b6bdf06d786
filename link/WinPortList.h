#pragma once

#include <QList>
#include <QString>

// The COM ports Windows knows now (the serial device map of the registry), each with the
// adapter's names where the device manager has them.
struct WinPort
{
    QString name; // "COM3"
    QString description; // "USB Serial Port"
    QString manufacturer;
    QString serialNumber;
    QString vidPid; // "0403:6001"
    bool bluetooth = false; // a Bluetooth serial port
};

QList<WinPort> listWinPorts();
// "COM3" for "\\.\COM3", "COM3" or "com3"; empty for anything else.
QString winPortName(const QString &devicePath);
