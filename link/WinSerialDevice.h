#pragma once

#include "link/SerialDevice.h"

#include <QByteArray>

struct WinApi;

// The serial device of Windows: a COM port ("\\.\COM5") opened through the system's own calls,
// as QSerialPort is not there for every Windows build. Reads are bounded by the system's read
// time-outs, so a wait sleeps in the driver instead of spinning.
class WinSerialDevice final : public SerialDevice
{
public:
    WinSerialDevice();
    // Through other calls than the system's: the tests' stand-ins.
    explicit WinSerialDevice(const WinApi &api);
    ~WinSerialDevice() override;
    WinSerialDevice(const WinSerialDevice &) = delete;
    WinSerialDevice &operator=(const WinSerialDevice &) = delete;

    bool open(const QString &devicePath, qint32 baud, int parity, int dataBits,
              int stopBits) override;
    bool close() override;
    bool isOpen() const override;
    bool purge() override;
    qint64 read(char *data, qint64 maxSize, int timeoutMs) override;
    qint64 write(const char *data, qint64 size) override;

private:
    bool setTimeouts(unsigned long readTotalMs);
    // Every line setting, the port's own and those another program left behind alike.
    bool configure(qint32 baud, int parity, int dataBits, int stopBits);
    // A failed open lets the port go: it stays held otherwise, and the next open finds it busy.
    bool giveUp();
    // Fills m_pending from the driver, waiting up to timeoutMs for the first byte.
    bool fill(int timeoutMs);

    const WinApi &m_api;
    void *m_handle = nullptr; // HANDLE; nullptr while closed
    long m_readTotalMs = -1; // the read time-out last given to the driver
    // Bytes the driver handed over that no caller has taken yet.
    QByteArray m_pending;
};
