#include "link/PortSerie.h"

#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/SerialDevice.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"

#include <QDateTime>

#include <vector>

PortSerie::PortSerie(SerialDevice &device, const PortMap &ports, const Clock &clock,
                     const RunSettings &settings)
    : m_device(device), m_ports(ports), m_clock(clock), m_settings(settings)
{
}

int PortSerie::Open(const QString &port, int baud, int parity, int byteSize, int stopBits)
{
    if (m_device.isOpen() && Close() != 0)
        return -1;
    bool isNumber = false;
    const int number = port.trimmed().toInt(&isNumber);
    const QString path = isNumber ? m_ports.devicePath(number) : QString();
    if (path.isEmpty())
        return -1;
    if (!m_device.open(path, baud, parity, byteSize, stopBits))
        return -1;
    if (!m_device.purge()) {
        // Held on, the port would be "busy" to the next open, this program's own included.
        m_device.close();
        return -1;
    }
    return 0;
}

int PortSerie::OpenActive()
{
    return Open(m_settings.ActivePort, m_settings.ActiveBaud, SerialDevice::NoParity, 8,
                SerialDevice::TwoStopBits);
}

int PortSerie::Close()
{
    if (!m_device.isOpen())
        return 0;
    // An XOFF sent after the last answer still holds when the port opens again; the next open
    // drops whatever waits.
    if (m_flowMode == kFlowWatchXonXoff)
        takeWaitingBytes();
    return m_device.close() ? 0 : -1;
}

bool PortSerie::isOpen() const
{
    return m_device.isOpen();
}

void PortSerie::startWait(uint32_t timeout)
{
    m_waitStart = m_clock.tick();
    m_waitTimeout = timeout;
}

bool PortSerie::waitExpired()
{
    const uint32_t now = m_clock.tick();
    if (!hasExpired(now, m_waitStart, m_waitTimeout))
        return false;
    m_lastActivity = now;
    return true;
}

int PortSerie::readByte(char &byte, int waitMs)
{
    const qint64 got = m_device.read(&byte, 1, waitMs);
    if (got < 0)
        return -3;
    return got > 0 ? 1 : 0;
}

int PortSerie::ReadUntil(char terminator, int maxLength, char *buffer, uint32_t timeout)
{
    return readBytes(terminator, maxLength, buffer, timeout, false);
}

int PortSerie::readBytes(char terminator, int maxLength, char *buffer, uint32_t timeout,
                         bool skipLeadingAck)
{
    m_lastActivity = 0;
    startWait(timeout);
    int stored = 0;
    while (!waitExpired()) {
        const uint32_t elapsed = m_clock.tick() - m_waitStart;
        const int remaining = elapsed < m_waitTimeout ? static_cast<int>(m_waitTimeout - elapsed) : 0;
        char byte = 0;
        const int got = readByte(byte, remaining);
        if (got < 0)
            return -3;
        if (got == 0)
            continue;
        m_lastActivity = m_clock.tick();

        switch (byte) {
        case CR:
            // A CR ends every read, whatever the caller waits for.
            buffer[stored] = CR;
            buffer[stored + 1] = '\0';
            m_lastRead = QByteArray(buffer, stored);
            return stored + 1;
        case XON:
            m_clearToSend = true;
            continue;
        case XOFF:
            m_clearToSend = false;
            continue;
        case NAK:
            buffer[stored] = NAK;
            m_lastRead = QByteArray(buffer, stored);
            return -5;
        default:
            if (skipLeadingAck && stored == 0 && byte == ACK)
                continue;
            if (stored >= maxLength) {
                m_lastRead = QByteArray(buffer, stored);
                return -6;
            }
            buffer[stored++] = byte;
            break;
        }
        if (byte == terminator) {
            m_lastRead = QByteArray(buffer, stored);
            return stored;
        }
    }
    m_lastRead = QByteArray(buffer, stored);
    return -4;
}

int PortSerie::ReadLine(char *buffer, int maxLength, uint32_t timeout)
{
    const int result = ReadUntil(CR, maxLength, buffer, timeout);
    if (result > 0)
        buffer[result - 1] = '\0';
    return result;
}

int PortSerie::takeWaitingBytes()
{
    char bytes[64];
    for (;;) {
        const qint64 got = m_device.read(bytes, sizeof bytes, 0);
        if (got < 0)
            return -3;
        if (got == 0)
            return 0;
        for (qint64 i = 0; i < got; ++i) {
            if (bytes[i] == XON)
                m_clearToSend = true;
            else if (bytes[i] == XOFF)
                m_clearToSend = false;
        }
    }
}

int PortSerie::WriteBytes(int length, const char *bytes, uint32_t timeout)
{
    const bool watch = m_flowMode == kFlowWatchXonXoff;
    if (!watch)
        m_clearToSend = true;

    startWait(timeout);
    for (;;) {
        // Whatever waits is left from earlier exchanges (a late answer, the answer to its retry):
        // read as the answer to this command it would answer the wrong question. Its XON and
        // XOFF still count, the last one deciding.
        if (watch && takeWaitingBytes() < 0)
            return -3;
        if (m_clearToSend) {
            const qint64 written = m_device.write(bytes, length);
            return written < 0 ? -3 : static_cast<int>(written);
        }
        if (waitExpired())
            return -4;
        // Sleeps in the device until a byte or the deadline; a line that failed ends the wait.
        const uint32_t elapsed = m_clock.tick() - m_waitStart;
        const int remaining
            = elapsed < m_waitTimeout ? static_cast<int>(m_waitTimeout - elapsed) : 0;
        char byte = 0;
        const int got = readByte(byte, remaining);
        if (got < 0)
            return -3;
        if (got > 0) {
            m_lastActivity = m_clock.tick();
            if (byte == XON)
                m_clearToSend = true;
            else if (byte == XOFF)
                m_clearToSend = false;
        }
    }
}

int PortSerie::SendFrame(const char *frame, int length, uint32_t timeout)
{
    const int written = WriteBytes(length, frame, timeout);
    if (written < 0)
        return written;
    // A command that ends in "*" is never acknowledged.
    if (length >= 2 && frame[length - 2] == '*')
        return 0;
    constexpr int kAckLimit = 19;
    char scratch[kAckLimit + 2] = {};
    const int result = ReadUntil(ACK, kAckLimit, scratch, timeout);
    if (result < 0)
        return result;
    return scratch[0] == ACK ? 0 : result;
}

int PortSerie::Transact(const QByteArray &command, QByteArray *answer)
{
    std::vector<char> frame;
    try {
        frame.reserve(command.size() + 2);
    } catch (const std::bad_alloc &) {
        return -2;
    }
    frame.assign(command.begin(), command.end());
    frame.push_back(CR);
    const int frameLength = static_cast<int>(frame.size());

    const bool query = command.size() >= 2 && command[1] == '?';
    char buffer[kMaxAnswer + 2] = {};
    QByteArray received;
    int result = SendFrame(frame.data(), frameLength, m_timeout);
    if (query && result >= 0) {
        result = readAnswer(command, buffer);
        received = m_lastRead;
    }
    if (answer)
        *answer = received;
    if (m_channelLog || m_upgradeLog)
        logTransaction(QByteArray(frame.data(), frameLength), query, result, received);
    return result;
}

int PortSerie::readAnswer(const QByteArray &command, char *buffer)
{
    // An answer repeats the two characters after "*?": "*?GL..." is answered "*GL...". A line that
    // does not is a late answer to an earlier query (or its retry) that was still on its way;
    // taken for this one it would put another command's fields into a file or a decision.
    const QByteArray expected = '*' + command.mid(2, 2);
    const uint32_t start = m_clock.tick();
    for (;;) {
        const uint32_t elapsed = m_clock.tick() - start;
        const uint32_t left = elapsed < m_timeout ? m_timeout - elapsed : 0;
        // After an earlier answer, this query's own ACK comes before its line.
        const int result = readBytes(CR, kMaxAnswer, buffer, left, true);
        if (result > 0)
            buffer[result - 1] = '\0';
        if (result < 0 || m_lastRead.startsWith(expected))
            return result;
    }
}

int PortSerie::TransactRetry(const QByteArray &command, QByteArray *answer, int attempts)
{
    int result = 0;
    int attempt = 0;
    do {
        result = Transact(command, answer);
        ++attempt;
    } while (attempt < attempts && result < 0);
    return result;
}

void PortSerie::SetChannelLog(bool on)
{
    m_channelLog = on;
    if (on)
        startLog(WorkFiles::ChannelLogFile);
}

void PortSerie::SetUpgradeLog(bool on)
{
    m_upgradeLog = on;
    if (on)
        startLog(WorkFiles::UpgradeLogFile);
}

void PortSerie::startLog(int fileKind)
{
    m_logPath = WorkFiles::freeFile(m_settings.BaseDirectory, fileKind);
    TextWriter out(m_logPath, TextWriter::Truncate);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    out.write(QString::asprintf("Dia =%2.2d:%2.2d:%4.4d  Hora=%2.2d:%2.2d:%2.2d\n", d.day(),
                                   d.month(), d.year(), t.hour(), t.minute(), t.second())
                      .toLatin1());
    out.commit();
}

void PortSerie::logTransaction(const QByteArray &frame, bool query, int result,
                               const QByteArray &answer)
{
    TextWriter out(m_logPath, TextWriter::Append);
    if (!out.isOpen())
        return;
    const int time = static_cast<int>(m_lastActivity - m_waitStart);
    QByteArray line = "Error=" + QByteArray::number(result) + ",Time=" + QByteArray::number(time);
    if (query)
        line += ",Answer=" + answer;
    line += ",Send=" + frame + '\n';
    out.write(line);
    out.commit();
}
