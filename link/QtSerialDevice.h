#pragma once

#include "link/SerialDevice.h"

#include <QByteArray>
#include <QSerialPort>

// The real serial device, over QSerialPort (COM ports, ttyUSB/ttyACM, cu.usb*, pseudo-terminals).
class QtSerialDevice final : public SerialDevice
{
public:
    bool open(const QString &devicePath, qint32 baud, int parity, int dataBits,
              int stopBits) override;
    bool close() override;
    bool isOpen() const override;
    bool purge() override;
    qint64 read(char *data, qint64 maxSize, int timeoutMs) override;
    qint64 write(const char *data, qint64 size) override;

private:
    QSerialPort m_port;
};
