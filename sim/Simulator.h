#pragma once

#include "sim/Meter.h"
#include "sim/Scenario.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {

// A pseudo-terminal whose slave end stays open on our side too, so the device lives between the
// program's opens, optionally linked (symlink) at a path such as <base>/ports/COM3.
class PseudoTerminal
{
public:
    PseudoTerminal() = default;
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Opens the pair, sets the slave raw at `baud` and links it. False with errorString() set.
    bool open(int baud, const QString &linkPath);
    void close();
    // Closes both ends and removes the link, but remembers the paths: a line that went away.
    void drop();
    bool isOpen() const { return m_master >= 0; }

    int master() const { return m_master; }
    int slave() const { return m_slave; }
    QString devicePath() const { return m_devicePath; }
    QString linkPath() const { return m_linkPath; }
    QString errorString() const { return m_error; }
    // The rate the opener last set on the line (the termios is shared by every opener); 0 when
    // it is not a rate we know.
    int lineBaud() const;

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QString m_linkPath;
    bool m_linked = false;
    QString m_error;
};

// The emulated meter on a pseudo-terminal, served by a thread of its own (poll(), no event loop).
// Every accessor and setter may be called from any thread while it runs.
class Simulator
{
public:
    explicit Simulator(Scenario scenario = Scenario::builtIn());
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Creates the pseudo-terminal, links it at `linkPath` (none when empty; a stale symlink there
    // is replaced, its folder created) and starts serving. False with errorString() on failure.
    bool start(const QString &linkPath = {});
    // Stops serving, closes the pseudo-terminal and removes the link. Safe to call twice.
    void stop();
    bool isRunning() const;
    // True once a HangUp fault dropped the line; the meter then serves nothing more.
    bool hungUp() const;

    QString devicePath() const;
    QString linkPath() const;
    QString errorString() const;

    // Every command received, in order, without its CR, with the time it arrived.
    std::vector<ReceivedCommand> receivedCommands() const;
    QByteArrayList commandTexts() const;
    void clearReceived();
    // Waits up to `timeoutMs` until `count` commands have arrived; false on time-out.
    bool waitForCommands(int count, int timeoutMs) const;

    MeterState state() const;
    void setState(MeterState state);
    bool hasMainProgram() const;
    void setHasMainProgram(bool present);
    QString model() const;
    void setModel(const QString &name);
    int baud() const;
    void setBaud(int baud);
    void setPacing(bool on);
    // Also writes every command to this file as it arrives ("<ms> <text>" a line); set it
    // before start(). False when the file cannot be created.
    bool setRecordFile(const QString &path);

    QByteArray channelMark() const;
    QByteArray upgradeMark() const;
    QByteArray otherMark() const;
    QByteArray planFlash() const;
    int planCount() const;
    std::vector<SimPlan> plans() const;
    int loaderLines() const;
    qint64 firmwareBytes() const;
    std::map<uint32_t, uint8_t> firmwareImage() const;
    std::vector<int> erasedSectors() const;
    // Bytes that arrived while the meter held XOFF (a stall): lost, as a real meter's buffer
    // would lose them.
    int overruns() const;

    void addFault(const FaultRule &fault);
    void clearFaults();

private:
    void run();

    mutable std::mutex m_mutex;
    Scenario m_scenario;
    Meter m_meter;
    PseudoTerminal m_pty;
    std::thread m_thread;
    std::atomic<bool> m_stopping {false};
    std::atomic<bool> m_running {false};
    std::atomic<bool> m_hungUp {false};
    std::atomic<int> m_overruns {0};
    int m_wakePipe[2] = {-1, -1};
    QString m_error;
    QString m_recordPath;
};

// A pseudo-terminal that never says a word: a port where no meter answers.
class SilentPort
{
public:
    SilentPort() = default;
    bool start(const QString &linkPath = {});
    void stop() { m_pty.close(); }
    QString devicePath() const { return m_pty.devicePath(); }
    QString errorString() const { return m_pty.errorString(); }

private:
    PseudoTerminal m_pty;
};

} // namespace sim
