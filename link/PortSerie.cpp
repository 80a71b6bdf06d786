#include "link/PortSerie.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/AnswerForm.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/SerialDevice.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"

#include <QDateTime>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Resyncing asks "*?VE" up to this many times: an answer held back by a busy meter comes out
// only when the next command arrives.
constexpr int kResyncAttempts = 3;
// After the resync's answer the line must stay quiet this long: a retry's answer that was still
// on its way follows straight after.
constexpr uint32_t kQuietAfterResyncMs = 50;

bool isVersionQuery(const QByteArray &command)
{
    return command.startsWith("*?VE");
}

} // namespace

PortSerie::PortSerie(SerialDevice &device, const PortMap &ports, const Clock &clock,
                     const RunSettings &settings)
    : m_device(device)
    , m_ports(ports)
    , m_clock(clock)
    , m_settings(settings)
{ }

int PortSerie::Open(const QString &port, int baud, int parity, int byteSize, int stopBits)
{
    if (m_device.isOpen() && Close() != 0)
        return ResultCode::OpenFailed;
    bool isNumber = false;
    const int number = port.trimmed().toInt(&isNumber);
    const QString path = isNumber ? m_ports.devicePath(number) : QString();
    if (path.isEmpty())
        return ResultCode::OpenFailed;
    if (!m_device.open(path, baud, parity, byteSize, stopBits))
        return ResultCode::OpenFailed;
    if (!m_device.purge()) {
        // Held on, the port would be "busy" to the next open, this program's own included.
        m_device.close();
        return ResultCode::OpenFailed;
    }
    // The purge drops what an earlier session left: a new session starts in step.
    m_heard = false;
    m_outOfStep = false;
    m_baud = baud;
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
    return m_device.close() ? 0 : ResultCode::OpenFailed;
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

PortSerie::WaitHooks PortSerie::SetWaitHooks(WaitHooks hooks)
{
    std::swap(m_hooks, hooks);
    return hooks;
}

bool PortSerie::waitExpired()
{
    const uint32_t now = m_clock.tick();
    const bool broken = m_hooks.broken && m_hooks.broken();
    if (!broken && !hasExpired(now, m_waitStart, m_waitTimeout))
        return false;
    m_lastActivity = now;
    return true;
}

int PortSerie::readByte(char &byte)
{
    const uint32_t elapsed = m_clock.tick() - m_waitStart;
    const uint32_t remaining = elapsed < m_waitTimeout ? m_waitTimeout - elapsed : 0;
    const int slice = static_cast<int>(std::min<uint32_t>(remaining, kWaitSliceMs));
    const qint64 got = m_device.read(&byte, 1, slice);
    if (got < 0)
        return ResultCode::SystemRefused;
    m_bytesReceived += got;
    if (got > 0)
        noteByte(byte);
    // Bytes that keep coming must not starve the windows either.
    if (m_hooks.pump && (got == 0 || m_clock.tick() - m_lastPump >= kWaitSliceMs / 2)) {
        m_hooks.pump();
        m_lastPump = m_clock.tick();
    }
    return got > 0 ? 1 : 0;
}

int PortSerie::pollByte(char &byte)
{
    const qint64 got = m_device.read(&byte, 1, 0);
    if (got < 0)
        return ResultCode::SystemRefused;
    m_bytesReceived += got;
    if (got > 0)
        noteByte(byte);
    return got > 0 ? 1 : 0;
}

void PortSerie::noteByte(char byte)
{
    m_heard = true;
    if (byte == XON)
        m_clearToSend = true;
    else if (byte == XOFF)
        m_clearToSend = false;
    else {
        m_lastByte = m_clock.tick();
        m_lastByteAt = std::chrono::steady_clock::now();
    }
}

std::chrono::microseconds PortSerie::guardTime() const
{
    // Two characters' wire time (11 bits each): a reply the meter sends twice follows its first
    // copy within one. Real time, not the tick: the guard is far shorter than a tick is exact.
    const int baud = m_baud > 0 ? m_baud : 19200;
    return std::chrono::microseconds(2 * 11'000'000 / baud);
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
        char byte = 0;
        const int got = readByte(byte);
        if (got < 0)
            return ResultCode::SystemRefused;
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
            return ResultCode::MeterRefused;
        default:
            if (skipLeadingAck && stored == 0 && byte == ACK)
                continue;
            if (stored >= maxLength) {
                m_lastRead = QByteArray(buffer, stored);
                return ResultCode::AnswerTooLong;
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
    return ResultCode::TimedOut;
}

int PortSerie::ReadLine(char *buffer, int maxLength, uint32_t timeout)
{
    const int result = ReadUntil(CR, maxLength, buffer, timeout);
    if (result > 0)
        buffer[result - 1] = '\0';
    return result;
}

int PortSerie::takeWaitingBytes(Waiting *seen)
{
    char bytes[64];
    for (;;) {
        const qint64 got = m_device.read(bytes, sizeof bytes, 0);
        if (got < 0)
            return ResultCode::SystemRefused;
        if (got == 0)
            return 0;
        m_bytesReceived += got;
        for (qint64 i = 0; i < got; ++i) {
            noteByte(bytes[i]);
            if (seen && bytes[i] != XON && bytes[i] != XOFF) {
                ++seen->stray;
                seen->refusal = seen->refusal || bytes[i] == NAK;
            }
        }
    }
}

int PortSerie::settle()
{
    if (!m_heard)
        return 0;
    using namespace std::chrono;
    const auto until = m_lastByteAt + guardTime();
    // Bounded in rounds as well: the guard is a fraction of a millisecond at most rates.
    for (int round = 0; round < 1000; ++round) {
        const auto now = steady_clock::now();
        if (now >= until)
            return 0;
        char byte = 0;
        const int got = pollByte(byte);
        if (got < 0)
            return ResultCode::SystemRefused;
        if (got > 0 && byte != XON && byte != XOFF) {
            // Not ours: keepStep finds out what it was among the rest.
            m_pendingStray = byte;
            return 0;
        }
        if (got == 0)
            std::this_thread::sleep_for(
                std::min<steady_clock::duration>(until - now, microseconds(100)));
    }
    return 0;
}

int PortSerie::keepStep(const QByteArray &command)
{
    if (m_flowMode != kFlowWatchXonXoff || m_resyncing || !m_device.isOpen())
        return 0;
    m_pendingStray.reset();
    if (settle() < 0)
        return ResultCode::SystemRefused;
    Waiting seen;
    if (m_pendingStray) {
        seen.stray = 1;
        seen.refusal = *m_pendingStray == NAK;
    }
    if (takeWaitingBytes(&seen) < 0)
        return ResultCode::SystemRefused;
    if (seen.refusal && !isVersionQuery(command)) {
        // Every reply is read before the next command goes out: a refusal still waiting answered
        // the command before this one, which has therefore failed. Nothing depending on it goes.
        m_outOfStep = true;
        m_refusedEarlier = true;
        return ResultCode::MeterRefused;
    }
    if (seen.stray > 0)
        m_outOfStep = true;
    // A line that never spoke has nothing on its way, and "*?VE" reads past whatever comes before
    // its own answer.
    if (m_outOfStep && m_heard && !isVersionQuery(command))
        return Resync();
    return 0;
}

int PortSerie::Resync()
{
    if (m_resyncing)
        return 0;
    m_resyncing = true;
    int result = ResultCode::TimedOut;
    for (int attempt = 0;
         attempt < kResyncAttempts && result < 0 && result != ResultCode::SystemRefused; ++attempt)
        result = resyncOnce();
    m_resyncing = false;
    if (result >= 0)
        m_outOfStep = false;
    return result >= 0 ? 0 : result;
}

int PortSerie::resyncOnce()
{
    static const QByteArray frame = QByteArray("*?VE") + CR;
    if (takeWaitingBytes() < 0)
        return ResultCode::SystemRefused;
    int result = WriteBytes(static_cast<int>(frame.size()), frame.constData(), m_timeout);
    QByteArray received;
    if (result >= 0) {
        result = ResultCode::TimedOut;
        char buffer[kMaxAnswer + 2] = {};
        const uint32_t start = m_clock.tick();
        for (;;) {
            const uint32_t elapsed = m_clock.tick() - start;
            if (elapsed >= m_timeout)
                break;
            // ACKs, refusals and other answers before it are left over from before: dropped.
            const int got = readBytes(CR, kMaxAnswer, buffer, m_timeout - elapsed, true);
            if (got == ResultCode::SystemRefused || got == ResultCode::TimedOut) {
                result = got;
                break;
            }
            if (got > 0 && m_lastRead.startsWith("*VE")) {
                received = m_lastRead;
                result = got;
                break;
            }
        }
    }
    if (result > 0) {
        // Whatever follows straight after still belongs to the past.
        const uint32_t start = m_clock.tick();
        for (int round = 0; round < 1000; ++round) {
            const uint32_t now = m_clock.tick();
            const uint32_t quiet = now - m_lastByte;
            if (quiet >= kQuietAfterResyncMs || now - start >= m_timeout)
                break;
            char byte = 0;
            startWait(kQuietAfterResyncMs - quiet);
            if (readByte(byte) < 0) {
                result = ResultCode::SystemRefused;
                break;
            }
        }
    }
    if (m_channelLog || m_upgradeLog)
        logTransaction(frame, true, result, received);
    return result;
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
            return ResultCode::SystemRefused;
        if (m_clearToSend) {
            const qint64 written = m_device.write(bytes, length);
            return written < 0 ? ResultCode::SystemRefused : static_cast<int>(written);
        }
        if (waitExpired())
            return ResultCode::TimedOut;
        // Sleeps in the device for a slice or until a byte; a line that failed ends the wait.
        char byte = 0;
        const int got = readByte(byte);
        if (got < 0)
            return ResultCode::SystemRefused;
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
        return ResultCode::NoMemory;
    }
    frame.assign(command.begin(), command.end());
    frame.push_back(CR);
    const int frameLength = static_cast<int>(frame.size());

    const bool query = command.size() >= 2 && command[1] == '?';
    char buffer[kMaxAnswer + 2] = {};
    QByteArray received;
    m_refusedEarlier = false;
    int result = keepStep(command);
    if (result >= 0) {
        result = SendFrame(frame.data(), frameLength, m_timeout);
        // Other bytes came before the acknowledgement: something else is under way.
        if (result > 0)
            m_outOfStep = true;
        if (query && result >= 0) {
            result = readAnswer(command, buffer);
            received = m_lastRead;
        }
    }
    // After a time-out the answer may still come; after a refusal or an overlong answer the rest
    // of the reply may still be on its way. The next command resyncs first.
    if (result == ResultCode::TimedOut || result == ResultCode::MeterRefused
        || result == ResultCode::AnswerTooLong)
        m_outOfStep = true;
    else if (result >= 0 && isVersionQuery(command))
        m_outOfStep = false;
    if (answer)
        *answer = received;
    if (m_channelLog || m_upgradeLog)
        logTransaction(QByteArray(frame.data(), frameLength), query, result, received);
    return result;
}

int PortSerie::readAnswer(const QByteArray &command, char *buffer)
{
    // An answer repeats the two characters after "*?" and has its kind's length (and record). A
    // line that does not is a late answer to an earlier query (or its retry) that was still on
    // its way; taken for this one it would put another command's fields into a file or a decision.
    const AnswerForm form = AnswerForm::of(command);
    const uint32_t start = m_clock.tick();
    for (;;) {
        const uint32_t elapsed = m_clock.tick() - start;
        const uint32_t left = elapsed < m_timeout ? m_timeout - elapsed : 0;
        // After an earlier answer, this query's own ACK comes before its line.
        const int result = readBytes(CR, kMaxAnswer, buffer, left, true);
        if (result > 0)
            buffer[result - 1] = '\0';
        if (result < 0 || form.fits(m_lastRead))
            return result;
        m_outOfStep = true;
    }
}

int PortSerie::TransactRetry(const QByteArray &command, QByteArray *answer, int attempts)
{
    return Retry(attempts, [&] { return Transact(command, answer); });
}

int PortSerie::Retry(int attempts, const std::function<int()> &attempt, const Pump &afterFailure)
{
    int result = 0;
    int tries = 0;
    do {
        result = attempt();
        ++tries;
        if (result >= 0 || m_refusedEarlier)
            break;
        pumpIfSet(afterFailure);
    } while (tries < attempts);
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
