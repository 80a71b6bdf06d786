#include "link/QtSerialDevice.h"

namespace {

// Long enough for a full frame at the slowest rate; the link's own deadlines govern the protocol.
constexpr int kWriteDrainMs = 2000;

} // namespace

bool QtSerialDevice::open(const QString &devicePath, qint32 baud, int parity, int dataBits,
                          int stopBits)
{
    if (m_port.isOpen())
        m_port.close();
    m_port.setPortName(devicePath);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;

    const bool configured = m_port.setBaudRate(baud)
            && m_port.setDataBits(static_cast<QSerialPort::DataBits>(dataBits))
            && m_port.setParity(parity == NoParity ? QSerialPort::NoParity : QSerialPort::EvenParity)
            && m_port.setStopBits(stopBits == TwoStopBits ? QSerialPort::TwoStop
                                                          : QSerialPort::OneStop)
            && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured)
        return false;

    // The meter is powered from DTR and RTS on some cables. A device without modem lines (a
    // pseudo-terminal) refuses them; that is no reason not to talk to it.
    m_port.setDataTerminalReady(true);
    m_port.setRequestToSend(true);
    m_port.clearError();
    return true;
}

bool QtSerialDevice::close()
{
    if (m_port.isOpen())
        m_port.close();
    return !m_port.isOpen();
}

bool QtSerialDevice::isOpen() const
{
    return m_port.isOpen();
}

bool QtSerialDevice::purge()
{
    return m_port.isOpen() && m_port.clear(QSerialPort::AllDirections);
}

qint64 QtSerialDevice::read(char *data, qint64 maxSize, int timeoutMs)
{
    if (!m_port.isOpen())
        return -1;
    if (m_port.bytesAvailable() == 0) {
        // Sleeps in the system until a byte or the deadline arrives: no spinning.
        if (!m_port.waitForReadyRead(timeoutMs > 0 ? timeoutMs : 0)) {
            const auto error = m_port.error();
            m_port.clearError();
            if (error != QSerialPort::TimeoutError && error != QSerialPort::NoError)
                return -1;
            if (m_port.bytesAvailable() == 0)
                return 0;
        }
    }
    return m_port.read(data, maxSize);
}

qint64 QtSerialDevice::write(const char *data, qint64 size)
{
    if (!m_port.isOpen())
        return -1;
    if (m_port.write(data, size) != size)
        return -1;
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(kWriteDrainMs)) {
            m_port.clearError();
            return -1;
        }
    }
    return size;
}
