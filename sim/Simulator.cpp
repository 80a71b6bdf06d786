#include "sim/Simulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

using SteadyClock = std::chrono::steady_clock;

speed_t speedCode(int baud)
{
    return baud == 57600 ? B57600 : B19200;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

// Control bytes are written as \xNN so each command stays on one line of the record file.
QByteArray printable(const QByteArray &text)
{
    QByteArray out;
    for (char c : text) {
        if (uchar(c) < 0x20 || uchar(c) >= 0x7F)
            out += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
        else
            out += c;
    }
    return out;
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open(int baud, const QString &linkPath)
{
    close();
    m_error.clear();
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_error = systemError("openpty");
        m_master = m_slave = -1;
        return false;
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_devicePath = QString::fromLocal8Bit(name);

    // Raw from the start: a slave left cooked would echo the program's bytes back to it.
    termios settings {};
    tcgetattr(m_slave, &settings);
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&settings, speedCode(baud));
    cfsetospeed(&settings, speedCode(baud));
    if (tcsetattr(m_slave, TCSANOW, &settings) != 0) {
        m_error = systemError("tcsetattr");
        close();
        return false;
    }

    if (!linkPath.isEmpty()) {
        const QFileInfo link(linkPath);
        if (link.isSymLink())
            QFile::remove(linkPath);
        else if (link.exists()) {
            m_error = QStringLiteral("%1 exists and is not a link").arg(linkPath);
            close();
            return false;
        }
        QDir().mkpath(link.absolutePath());
        if (symlink(name, QFile::encodeName(linkPath).constData()) != 0) {
            m_error = systemError("symlink");
            close();
            return false;
        }
        m_linkPath = linkPath;
        m_linked = true;
    }
    return true;
}

void PseudoTerminal::close()
{
    drop();
    m_linkPath.clear();
}

void PseudoTerminal::drop()
{
    if (m_linked) {
        // Only our own link goes; someone may have pointed it elsewhere meanwhile.
        if (QFileInfo(m_linkPath).symLinkTarget() == m_devicePath)
            QFile::remove(m_linkPath);
        m_linked = false;
    }
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

int PseudoTerminal::lineBaud() const
{
    termios settings {};
    if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0)
        return 0;
    switch (cfgetospeed(&settings)) {
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    default:
        return 0;
    }
}

Simulator::Simulator(Scenario scenario)
    : m_scenario(std::move(scenario))
    , m_meter(m_scenario)
{ }

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start(const QString &linkPath)
{
    if (m_running)
        return false;
    int baud = 0;
    {
        std::lock_guard lock(m_mutex);
        baud = m_scenario.baud;
    }
    if (!m_pty.open(baud, linkPath)) {
        m_error = m_pty.errorString();
        return false;
    }
    if (pipe(m_wakePipe) != 0) {
        m_error = systemError("pipe");
        m_pty.close();
        return false;
    }
    m_stopping = false;
    m_hungUp = false;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void Simulator::stop()
{
    if (m_thread.joinable()) {
        m_stopping = true;
        const char wake = 1;
        [[maybe_unused]] auto written = write(m_wakePipe[1], &wake, 1);
        m_thread.join();
    }
    for (int &fd : m_wakePipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    m_pty.close();
    m_running = false;
}

bool Simulator::isRunning() const
{
    return m_running;
}

bool Simulator::hungUp() const
{
    return m_hungUp;
}

QString Simulator::devicePath() const
{
    return m_pty.devicePath();
}

QString Simulator::linkPath() const
{
    return m_pty.linkPath();
}

QString Simulator::errorString() const
{
    return m_error;
}

bool Simulator::setRecordFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_recordPath = path;
    return true;
}

void Simulator::run()
{
    using std::chrono::microseconds;
    const auto started = SteadyClock::now();
    auto micros = [&] {
        return std::chrono::duration_cast<microseconds>(SteadyClock::now() - started).count();
    };

    QFile record(m_recordPath);
    if (!m_recordPath.isEmpty())
        record.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);

    struct Timed
    {
        char byte;
        qint64 due;
    };
    std::deque<Timed> outgoing;
    std::deque<Timed> incoming;
    qint64 lastOutDue = 0;
    qint64 lastInDue = 0;
    qint64 lastActivity = micros();
    qint64 busyUntil = 0;
    qint64 deafUntil = 0;
    qint64 stallUntil = 0;
    qint64 xoffDue = 0; // when the stall's XOFF reaches the line
    bool stalled = false;
    std::optional<Reply> pending;
    size_t recorded = 0;

    auto settings = [&] {
        std::lock_guard lock(m_mutex);
        struct
        {
            int baud;
            bool pacing;
            int idleXonMs;
        } s {m_scenario.baud, m_scenario.pacing, m_scenario.idleXonMs};
        return s;
    };
    // 11 bits a byte: start, eight data bits, two stop bits.
    auto byteTime = [](int baud) {
        return qint64(11'000'000 / baud);
    };

    auto send = [&](const QByteArray &bytes, qint64 now, bool pacing, int baud) {
        for (char b : bytes) {
            const qint64 due = pacing ? std::max(now, lastOutDue) + byteTime(baud) : now;
            lastOutDue = due;
            outgoing.push_back({b, due});
        }
        return lastOutDue > now ? lastOutDue : now;
    };
    auto deliver = [&](const Reply &reply, qint64 now, bool pacing, int baud) {
        qint64 end = send(reply.bytes, now, pacing, baud);
        if (!reply.replies.empty()) {
            std::lock_guard lock(m_mutex);
            for (int index : reply.replies)
                m_meter.markReplied(index, end);
        }
        if (reply.stallMs > 0) {
            end = send(QByteArray(1, kXoff), end, pacing, baud);
            xoffDue = end;
            stalled = true;
            stallUntil = end + qint64(reply.stallMs) * 1000;
        }
        if (reply.deafMs > 0)
            deafUntil = end + qint64(reply.deafMs) * 1000;
    };

    {
        const auto s = settings();
        if (m_pty.lineBaud() == s.baud)
            send(QByteArray(1, kXon), micros(), s.pacing, s.baud);
    }

    while (!m_stopping) {
        const auto s = settings();
        const bool matched = m_pty.lineBaud() == s.baud;
        qint64 now = micros();

        // Output that is due. At a rate the program did not set nothing reaches it.
        QByteArray chunk;
        while (!outgoing.empty() && outgoing.front().due <= now) {
            chunk += outgoing.front().byte;
            outgoing.pop_front();
        }
        if (!chunk.isEmpty() && matched) {
            // With nobody reading, the line's buffer fills up; like a real line, bytes get lost.
            [[maybe_unused]] auto written = write(m_pty.master(), chunk.constData(), chunk.size());
            lastActivity = now;
        }

        if (stalled && now >= stallUntil) {
            send(QByteArray(1, kXon), now, s.pacing, s.baud);
            stalled = false;
        }
        if (pending && now >= busyUntil) {
            deliver(*pending, now, s.pacing, s.baud);
            pending.reset();
        }

        while (!pending && now >= busyUntil && !incoming.empty() && incoming.front().due <= now) {
            const char byte = incoming.front().byte;
            // A meter answers from the moment the byte is in, not from when this thread got round
            // to it: our own scheduling delays are no part of the line's timing.
            const qint64 arrived = s.pacing ? incoming.front().due : now;
            // When the byte was on the line, for telling what the program sent before a reply.
            const qint64 onLine = incoming.front().due;
            incoming.pop_front();
            if (!matched || now < deafUntil)
                continue;
            std::optional<Reply> reply;
            {
                std::lock_guard lock(m_mutex);
                reply = m_meter.take(byte, now / 1000, onLine);
                const auto &received = m_meter.received();
                for (; recorded < received.size(); ++recorded) {
                    if (record.isOpen())
                        record.write(QByteArray::number(received[recorded].atMs) + ' '
                                     + printable(received[recorded].text) + '\n');
                }
            }
            if (!reply)
                continue;
            if (reply->hangUp) {
                // The cable is pulled: the device goes away under the program's feet.
                // Said before the line drops, so whoever sees the drop also sees why.
                m_hungUp = true;
                m_pty.drop();
                m_running = false;
                return;
            }
            if (reply->delayMs > 0) {
                busyUntil = now + qint64(reply->delayMs) * 1000;
                pending = *reply;
                break;
            }
            deliver(*reply, arrived, s.pacing, s.baud);
        }

        if (matched && !stalled && !pending && outgoing.empty() && now >= deafUntil
            && now - lastActivity >= qint64(s.idleXonMs) * 1000) {
            send(QByteArray(1, kXon), now, s.pacing, s.baud);
        }

        // Sleep until the next thing to do, or until a byte or a stop request arrives.
        qint64 next = lastActivity + qint64(s.idleXonMs) * 1000;
        if (!outgoing.empty())
            next = std::min(next, outgoing.front().due);
        if (stalled)
            next = std::min(next, stallUntil);
        if (pending || (!incoming.empty() && now < busyUntil))
            next = std::min(next, busyUntil);
        else if (!incoming.empty())
            next = std::min(next, incoming.front().due);
        if (deafUntil > now)
            next = std::min(next, deafUntil);
        const qint64 wait = std::clamp<qint64>(next - micros(), 0, 200'000);
        pollfd fds[2] = {{m_pty.master(), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        const timespec timeout {time_t(wait / 1'000'000), long(wait % 1'000'000) * 1000};
        if (ppoll(fds, 2, &timeout, nullptr) < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t n = read(m_pty.master(), buffer, sizeof buffer);
            now = micros();
            // The program was told to stop: what it sends anyway overruns the meter and is lost.
            const bool overrun = n > 0 && stalled && now >= xoffDue;
            if (overrun)
                m_overruns += int(n);
            for (ssize_t i = 0; i < n && !overrun; ++i) {
                const qint64 due = s.pacing ? std::max(now, lastInDue) + byteTime(s.baud) : now;
                lastInDue = due;
                incoming.push_back({buffer[i], due});
            }
            if (n > 0)
                lastActivity = now;
        }
        if (fds[1].revents & POLLIN) {
            char drain[16];
            [[maybe_unused]] auto got = read(m_wakePipe[0], drain, sizeof drain);
        }
    }
}

std::vector<ReceivedCommand> Simulator::receivedCommands() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.received();
}

QByteArrayList Simulator::commandTexts() const
{
    std::lock_guard lock(m_mutex);
    QByteArrayList texts;
    for (const ReceivedCommand &command : m_meter.received())
        texts << command.text;
    return texts;
}

void Simulator::clearReceived()
{
    std::lock_guard lock(m_mutex);
    m_meter.clearReceived();
}

bool Simulator::waitForCommands(int count, int timeoutMs) const
{
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (int(m_meter.received().size()) >= count)
                return true;
        }
        if (SteadyClock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

MeterState Simulator::state() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.state();
}

void Simulator::setState(MeterState state)
{
    std::lock_guard lock(m_mutex);
    m_meter.setState(state);
}

bool Simulator::hasMainProgram() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.hasMainProgram();
}

void Simulator::setHasMainProgram(bool present)
{
    std::lock_guard lock(m_mutex);
    m_meter.setHasMainProgram(present);
}

QString Simulator::model() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.model();
}

void Simulator::setModel(const QString &name)
{
    std::lock_guard lock(m_mutex);
    m_meter.setModel(name);
}

int Simulator::baud() const
{
    std::lock_guard lock(m_mutex);
    return m_scenario.baud;
}

void Simulator::setBaud(int baud)
{
    std::lock_guard lock(m_mutex);
    m_scenario.baud = baud;
}

void Simulator::setPacing(bool on)
{
    std::lock_guard lock(m_mutex);
    m_scenario.pacing = on;
}

QByteArray Simulator::channelMark() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.channelMark();
}

QByteArray Simulator::upgradeMark() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.upgradeMark();
}

QByteArray Simulator::otherMark() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.otherMark();
}

QByteArray Simulator::planFlash() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.planFlash();
}

int Simulator::planCount() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.planCount();
}

std::vector<SimPlan> Simulator::plans() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.plans();
}

int Simulator::loaderLines() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.loaderLines();
}

qint64 Simulator::firmwareBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.firmwareBytes();
}

std::map<uint32_t, uint8_t> Simulator::firmwareImage() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.firmwareImage();
}

std::vector<int> Simulator::erasedSectors() const
{
    std::lock_guard lock(m_mutex);
    return m_meter.erasedSectors();
}

int Simulator::overruns() const
{
    return m_overruns;
}

void Simulator::addFault(const FaultRule &fault)
{
    std::lock_guard lock(m_mutex);
    m_meter.addFault(fault);
}

void Simulator::clearFaults()
{
    std::lock_guard lock(m_mutex);
    m_meter.clearFaults();
}

bool SilentPort::start(const QString &linkPath)
{
    return m_pty.open(19200, linkPath);
}

} // namespace sim
