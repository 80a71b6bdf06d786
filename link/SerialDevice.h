#pragma once

#include <QString>
#include <QtGlobal>

// The serial device as the link sees it: bytes and deadlines, nothing of the protocol.
class SerialDevice
{
public:
    enum Parity { NoParity = 0 };
    enum StopBits { OneStopBit = 0, TwoStopBits = 2 };

    virtual ~SerialDevice() = default;

    // Opens and configures the device: raw, no flow control in the driver, DTR and RTS asserted
    // where the device has modem lines. False when it cannot be opened or configured.
    virtual bool open(const QString &devicePath, qint32 baud, int parity, int dataBits,
                      int stopBits)
            = 0;
    // False when the system refuses to close it; the device then stays open.
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    // Drops whatever is pending in both directions.
    virtual bool purge() = 0;
    // Waits up to timeoutMs (0: not at all) for at least one byte, then returns what is waiting,
    // at most maxSize bytes. 0 = nothing arrived in time; -1 = the device failed.
    virtual qint64 read(char *data, qint64 maxSize, int timeoutMs) = 0;
    // Writes every byte; the number written, or -1.
    virtual qint64 write(const char *data, qint64 size) = 0;
};
