#pragma once

#include "sim/Scenario.h"

#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace sim {

inline constexpr char kAck = 0x06;
inline constexpr char kNak = 0x15;
inline constexpr char kXon = 0x11;
inline constexpr char kXoff = 0x13;
inline constexpr char kCr = 0x0D;

// Size of the channel-plan flash sector, segment 0x8000 of the meter's address space.
inline constexpr int kPlanFlashSize = 0x10000;

struct ReceivedCommand
{
    QByteArray text; // without its CR
    qint64 atMs = 0; // since the meter started
    // On the line, in microseconds since the meter started: when the command's last byte had
    // arrived, and when the last byte of its reply had gone out (-1: no reply went out).
    qint64 arrivedUs = 0;
    qint64 repliedUs = -1;
};

// What the meter does once a command has arrived.
struct Reply
{
    QByteArray bytes; // sent after `delayMs`
    int delayMs = 0; // busy time before the reply (erase, restart, injected delay)
    int stallMs = 0; // > 0: XOFF follows the reply, XON after this long
    int deafMs = 0; // after the reply, input is thrown away for this long (a restart)
    bool hangUp = false; // drop the line instead of replying
    // The received commands (indexes) whose replies these bytes carry: none when held back, two
    // when a held reply goes out in front of this one.
    std::vector<int> replies;
};

// The meter's protocol, free of I/O: bytes in, replies out, and the state they change.
class Meter
{
public:
    explicit Meter(const Scenario &scenario);

    // One byte from the line. Returns a reply when it completed a command; a lone CR and a
    // command whose text ends in "*" complete nothing visible (an empty reply at most).
    std::optional<Reply> take(char byte, qint64 nowMs, qint64 arrivedUs = -1);
    // Handles one command text (without its CR) as if it had arrived.
    Reply handle(const QByteArray &command, qint64 nowMs, qint64 arrivedUs = -1);
    // The reply of received command `index` had gone out by `us`.
    void markReplied(int index, qint64 us);

    MeterState state() const { return m_state; }
    void setState(MeterState state);
    bool hasMainProgram() const { return m_hasMainProgram; }
    void setHasMainProgram(bool present) { m_hasMainProgram = present; }
    bool unlocked() const { return m_unlocked; }
    QString model() const;
    void setModel(const QString &name);

    QByteArray channelMark() const;
    QByteArray upgradeMark() const;
    QByteArray otherMark() const;

    // Segment 0x8000: the channel-plan image followed by erased bytes (0xFF).
    const QByteArray &planFlash() const { return m_planFlash; }
    int planCount() const;
    // The plans as the meter would report them; empty when the flash holds no image.
    std::vector<SimPlan> plans() const;

    int loaderLines() const { return m_loaderLines; }
    qint64 firmwareBytes() const { return m_firmwareBytes; }
    // The main program's flash as written since its sectors were last erased: address, byte.
    const std::map<uint32_t, uint8_t> &firmwareImage() const { return m_firmware; }
    std::vector<int> erasedSectors() const { return m_erasedLog; }

    const std::vector<ReceivedCommand> &received() const { return m_received; }
    void clearReceived() { m_received.clear(); }

    void setFaults(std::vector<FaultRule> faults);
    void addFault(const FaultRule &fault);
    void clearFaults() { m_faults.clear(); }

    // Encodes plans the way the program lays them out in flash.
    static QByteArray encodePlanImage(const std::vector<SimPlan> &plans);

private:
    struct ActiveFault
    {
        FaultRule rule;
        int seen = 0;
    };

    // The reply to a command as its faults make it.
    Reply respond(const QByteArray &command);
    QByteArray execute(const QByteArray &command);
    QByteArray query(const QByteArray &command);
    QByteArray writeFlashRecord(const QByteArray &record);
    QByteArray loadLoaderRecord(const QByteArray &record);
    QByteArray loggerHeader(int slot) const;
    QByteArray loggerRecord(int slot, int record) const;
    QByteArray readEeprom(int address, int length) const;
    void writeEeprom(int address, const QByteArray &bytes);
    void restart();

    Scenario m_scenario;
    MeterState m_state;
    bool m_hasMainProgram;
    bool m_unlocked = false;
    QByteArray m_eeprom;
    QByteArray m_planFlash;
    // Loader upload into RAM (boot state).
    int m_loaderLines = 0;
    bool m_loaderComplete = false;
    uint32_t m_loaderBase = 0;
    // Flash writes (loader state).
    uint32_t m_flashBase = 0;
    bool m_programErased[7] = {};
    bool m_firmwarePending = false;
    qint64 m_firmwareBytes = 0;
    std::map<uint32_t, uint8_t> m_firmware;
    std::vector<int> m_erasedLog;

    QByteArray m_line;
    bool m_lineTooLong = false;
    std::vector<ReceivedCommand> m_received;
    std::vector<ActiveFault> m_faults;
    // A late reply's retry: its reply is held back and goes out with the next command's.
    bool m_holdNextReply = false;
    QByteArray m_heldReply;
    int m_heldIndex = -1;
};

} // namespace sim
