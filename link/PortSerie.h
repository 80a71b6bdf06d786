#pragma once

#include "base/Pump.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class Clock;
class PortMap;
class SerialDevice;
struct RunSettings;

// The one serial link to the instrument: opens the COM device, watches the instrument's XON/XOFF
// itself before sending, reads bytes against deadlines, frames commands and logs transactions.
// Every operation returns an integer result, negative for failure:
//   -1 open, configure or close failed   -2 no memory for the frame   -3 the system refused
//   -4 time-out   -5 the instrument sent NAK   -6 more bytes than the caller allows
class PortSerie
{
public:
    static constexpr uint32_t kDefaultTimeout = 1500;
    static constexpr uint32_t kEraseTimeout = 40000;
    static constexpr int kFlowWatchXonXoff = 5;
    static constexpr int kMaxAnswer = 100;
    // No wait on the device lasts longer than this without the pump running: a window that
    // stops repainting for seconds is offered to be killed, and a meter left in its loader.
    static constexpr int kWaitSliceMs = 50;

    // What runs between the slices of every wait, and whether the user broke the wait off: a
    // broken wait ends at once as one that ran out of time (-4).
    struct WaitHooks
    {
        Pump pump;
        std::function<bool()> broken;
    };

    static constexpr char ACK = 0x06;
    static constexpr char NAK = 0x15;
    static constexpr char XON = 0x11;
    static constexpr char XOFF = 0x13;
    static constexpr char CR = 0x0D;

    PortSerie(SerialDevice &device, const PortMap &ports, const Clock &clock,
              const RunSettings &settings);

    // Port text is the COM number in decimal. 0, or -1 when the device cannot be opened or set.
    int Open(const QString &port, int baud, int parity, int byteSize, int stopBits);
    // Opens with the run-wide port and rate and the instrument's framing (8N2).
    int OpenActive();
    int Close();
    bool isOpen() const;
    // How COM numbers become devices, for telling the user which device a port is.
    const PortMap &portMap() const { return m_ports; }

    // What the last job did to the meter, for telling the user after a failure.
    enum class MeterChange { None, PlansPartlyWritten, ProgramErased };
    // Keeps the gravest change noted since the last clear.
    void NoteMeterChange(MeterChange change) { m_meterChange = std::max(m_meterChange, change); }
    void ClearMeterChange() { m_meterChange = MeterChange::None; }
    MeterChange LastMeterChange() const { return m_meterChange; }
    // Every byte read from the device since the link was made, XON and XOFF included: whether
    // anything at all came back.
    quint64 BytesReceived() const { return m_bytesReceived; }

    // The hooks for the following waits; the ones they replace.
    WaitHooks SetWaitHooks(WaitHooks hooks);

    void SetTimeout(uint32_t ms) { m_timeout = ms; }
    uint32_t Timeout() const { return m_timeout; }
    void SetFlowMode(int mode) { m_flowMode = mode; }
    int FlowMode() const { return m_flowMode; }

    int WriteBytes(int length, const char *bytes, uint32_t timeout);
    int ReadUntil(char terminator, int maxLength, char *buffer, uint32_t timeout);
    int ReadLine(char *buffer, int maxLength, uint32_t timeout);

    // One attempt. Query ("*?..."): answer length + 1 on success. Other commands: 0 on ACK, a
    // positive count when other bytes came first (still a success). The answer receives the
    // line without its CR, or after a failed read the bytes received so far.
    int Transact(const QByteArray &command, QByteArray *answer = nullptr);
    // Repeats Transact until it succeeds or the attempts are used up; the last result. A refusal
    // of the command before (see RefusedEarlier) is not repeated: that command failed.
    int TransactRetry(const QByteArray &command, QByteArray *answer, int attempts);
    // The one retry loop: `attempt` (one try, a Transact result) at least once and until it
    // succeeds or `attempts` tries are used, with `afterFailure` run after each failed try. Never
    // tried again once the command before was refused (RefusedEarlier), nor pumped then. The last
    // try's result.
    int Retry(int attempts, const std::function<int()> &attempt, const Pump &afterFailure = {});
    // Brings the line back into step with the instrument: asks "*?VE", whose answer no other
    // query has, and drops everything that comes before it and whatever follows straight after.
    // 0, or the failure of the last attempt.
    int Resync();
    // The last Transact found a NAK waiting before it could send: the command before it was
    // refused, and nothing was sent.
    bool RefusedEarlier() const { return m_refusedEarlier; }
    // Something since the last sure exchange may still be on its way: the next command resyncs.
    bool OutOfStep() const { return m_outOfStep; }
    // Writes a frame and waits for its acknowledgement (none when the text ends in "*").
    int SendFrame(const char *frame, int length, uint32_t timeout);

    // RegistreCom: while a switch is on, each transaction appends a line to the chosen log.
    void SetChannelLog(bool on);
    void SetUpgradeLog(bool on);
    QString LogPath() const { return m_logPath; }

    bool ClearToSend() const { return m_clearToSend; }
    uint32_t WaitStart() const { return m_waitStart; }
    uint32_t LastActivity() const { return m_lastActivity; }

private:
    int readBytes(char terminator, int maxLength, char *buffer, uint32_t timeout,
                  bool skipLeadingAck);
    // The answer line of `command` within the time-out, past any earlier answers.
    int readAnswer(const QByteArray &command, char *buffer);
    // Before a command goes out: the guard time after the last reply, then what waits is looked
    // at. 0 when the command may go, -5 when a refusal of the command before was waiting, -3.
    int keepStep(const QByteArray &command);
    // Waits until the line has been quiet for the guard time since the last byte of a reply.
    int settle();
    int resyncOnce();
    void startWait(uint32_t timeout);
    bool waitExpired();
    // One byte if one is waiting or arrives within one slice of the current wait; 0 none, 1 got
    // one, -3 failure. The pump runs between slices.
    int readByte(char &byte);
    // One byte if one is waiting now, without waiting; 0 none, 1 got one, -3 failure.
    int pollByte(char &byte);
    // Reads every byte already waiting, keeping only what XON and XOFF say; 0, or -3. Any other
    // byte is counted in `stray` (a NAK also sets `refusal`) when asked.
    struct Waiting
    {
        int stray = 0;
        bool refusal = false;
    };
    int takeWaitingBytes(Waiting *seen = nullptr);
    void noteByte(char byte);
    std::chrono::microseconds guardTime() const;
    void startLog(int fileKind);
    void logTransaction(const QByteArray &frame, bool query, int result, const QByteArray &answer);

    SerialDevice &m_device;
    const PortMap &m_ports;
    const Clock &m_clock;
    const RunSettings &m_settings;

    uint32_t m_timeout = kDefaultTimeout;
    int m_flowMode = 0;
    bool m_clearToSend = false;
    uint32_t m_waitStart = 0;
    uint32_t m_waitTimeout = 0;
    uint32_t m_lastActivity = 0;
    uint32_t m_lastPump = 0;
    quint64 m_bytesReceived = 0;
    MeterChange m_meterChange = MeterChange::None;
    WaitHooks m_hooks;
    QByteArray m_lastRead; // what the last read stored, without its CR
    // Keeping step: whether anything came since the port was opened (a line that never spoke has
    // nothing on its way), when the last byte other than XON/XOFF came, and whether an earlier
    // exchange may still have bytes on their way.
    bool m_heard = false;
    uint32_t m_lastByte = 0;
    std::chrono::steady_clock::time_point m_lastByteAt;
    bool m_outOfStep = false;
    bool m_refusedEarlier = false;
    bool m_resyncing = false;
    std::optional<char> m_pendingStray; // a byte the guard wait read that was no XON or XOFF
    int m_baud = 19200;
    QString m_logPath;
    bool m_channelLog = false;
    bool m_upgradeLog = false;
};

// Puts hooks on the link for a scope (a job, a search) and the earlier ones back after it.
class ScopedWaitHooks
{
public:
    ScopedWaitHooks(PortSerie &port, PortSerie::WaitHooks hooks)
        : m_port(port)
        , m_before(port.SetWaitHooks(std::move(hooks)))
    { }
    ~ScopedWaitHooks() { m_port.SetWaitHooks(std::move(m_before)); }
    ScopedWaitHooks(const ScopedWaitHooks &) = delete;
    ScopedWaitHooks &operator=(const ScopedWaitHooks &) = delete;

private:
    PortSerie &m_port;
    PortSerie::WaitHooks m_before;
};
