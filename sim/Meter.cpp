#include "sim/Meter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sim {

namespace {

// The non-volatile memory behind the "*I2"/"*?I2" commands: device A8, 8 KB.
constexpr int kEepromSize = 0x2000;
constexpr int kOtherMarkAt = 0x0060;
constexpr int kChannelMarkAt = 0x0068;
constexpr int kUpgradeMarkAt = 0x0070;
constexpr int kModelNameAt = 0x1FA0;
constexpr int kModelNameSize = 32;
// The longest read that still fits an answer line of 100 characters.
constexpr int kMaxEepromRead = 48;

constexpr int kMaxLine = 256;
constexpr int kProgramSectors = 6; // sectors 1..6 hold the main program; 0 the channel plans
constexpr uint32_t kPlanSegmentBase = 0x80000;

const QByteArray kImageSignature("CANALITZACI", 12); // with its zero byte

const QByteArray kUnlock = "*5806&";
const QByteArray kSetChannelMark = "*Y3O499332057538356086146";
const QByteArray kClearChannelMark = "*M3U438336454259706555548";
const QByteArray kSetUpgradeMark = "*M9J495041686172226874926";

QByteArray hexPairs(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

QByteArray hexWord(int value)
{
    const auto word = static_cast<uint16_t>(value);
    QByteArray bytes;
    bytes += char(word & 0xFF);
    bytes += char(word >> 8);
    return hexPairs(bytes);
}

QByteArray decimalPair(int value)
{
    return QByteArray::number(std::clamp(value, 0, 99)).rightJustified(2, '0');
}

bool parseHex(const QByteArray &text, int *value)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    *value = text.toInt(&ok, 16);
    return ok
        && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uchar(c)); });
}

bool parseDecimal(const QByteArray &text, int *value)
{
    if (text.isEmpty()
        || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(uchar(c)); }))
        return false;
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

// One Intel-HEX record ":LLAAAATT<data>CC", checksum verified.
struct HexRecord
{
    int type = 0;
    uint16_t address = 0;
    QByteArray data;
};

std::optional<HexRecord> parseRecord(const QByteArray &text)
{
    if (!text.startsWith(':') || text.size() < 11 || (text.size() - 1) % 2 != 0)
        return std::nullopt;
    const QByteArray digits = text.mid(1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uchar(c)); }))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(digits);
    const int length = uchar(bytes[0]);
    if (bytes.size() != length + 5)
        return std::nullopt;
    uint8_t sum = 0;
    for (char b : bytes)
        sum += uint8_t(b);
    if (sum != 0)
        return std::nullopt;
    HexRecord record;
    record.address = uint16_t(uchar(bytes[1]) << 8 | uchar(bytes[2]));
    record.type = uchar(bytes[3]);
    record.data = bytes.mid(4, length);
    return record;
}

// Base address that an extended segment (02) or linear (04) address record selects.
std::optional<uint32_t> baseOf(const HexRecord &record)
{
    if (record.data.size() != 2)
        return std::nullopt;
    const uint32_t value = uchar(record.data[0]) << 8 | uchar(record.data[1]);
    return record.type == 0x02 ? value << 4 : value << 16;
}

void putWord(QByteArray &bytes, int at, int value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

int getWord(const QByteArray &bytes, int at)
{
    return uchar(bytes[at]) | uchar(bytes[at + 1]) << 8;
}

int attenuatorCode(const QString &text)
{
    static const char *const names[]
        = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
    for (int i = 0; i < 8; ++i) {
        if (text == QLatin1String(names[i]))
            return i;
    }
    return 0;
}

int modulationCode(const QString &text)
{
    static const char *const names[] = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"};
    for (int i = 0; i < 5; ++i) {
        if (text == QLatin1String(names[i]))
            return i;
    }
    return 0;
}

int annexCode(const QString &text)
{
    if (text == QLatin1String("B"))
        return 1;
    if (text == QLatin1String("C"))
        return 2;
    return 0;
}

// The 14 bytes of one channel, computed as the program computes them (single precision).
QByteArray channelRecord(const SimChannel &c)
{
    QByteArray record(14, '\0');
    const QByteArray name = c.name.toLatin1().left(4).leftJustified(4, ' ');
    record.replace(0, 4, name);
    const float f = c.analogFrequency.toFloat();
    float word = f * 1000.0f;
    word = word + 38875.0f;
    word = word * 0.016f;
    putWord(record, 4, int(word));
    record[6] = char(c.status == QLatin1String("ON") ? 1 : 0);
    record[7] = char(c.mode == QLatin1String("DIGITAL") ? 1 : 0);
    record[8] = char(int(c.bandwidth.toFloat() * 10.0f));
    record[9] = char(0xFF);
    record[10] = char(annexCode(c.annex) << 6 | modulationCode(c.modulation) << 3
                      | attenuatorCode(c.attenuator));
    const float offset = c.offset.toFloat();
    const int magnitude = int(offset * 100.0f);
    record[11] = char(offset >= 0 ? magnitude : magnitude + 256);
    putWord(record, 12, (c.symbolRate.toInt() & 0x3FFF) | (offset < 0 ? 0x8000 : 0));
    return record;
}

QByteArray fivePaddedChars(const QByteArray &chars)
{
    return hexPairs(chars.leftJustified(5, '\0', true));
}

} // namespace

Meter::Meter(const Scenario &scenario)
    : m_scenario(scenario)
    , m_state(scenario.state)
    , m_hasMainProgram(scenario.hasMainProgram)
    , m_eeprom(kEepromSize, char(0xFF))
    , m_planFlash(kPlanFlashSize, char(0xFF))
{
    writeEeprom(kOtherMarkAt, scenario.otherMark.leftJustified(8, '0', true));
    writeEeprom(kChannelMarkAt, scenario.channelMark.leftJustified(8, '0', true));
    writeEeprom(kUpgradeMarkAt, scenario.upgradeMark.leftJustified(8, '0', true));
    setModel(scenario.model);
    const QByteArray image = encodePlanImage(scenario.plans);
    m_planFlash.replace(0, std::min<qsizetype>(image.size(), kPlanFlashSize),
                        image.left(kPlanFlashSize));
    setFaults(scenario.faults);
}

QByteArray Meter::encodePlanImage(const std::vector<SimPlan> &plans)
{
    if (plans.empty())
        return {};
    const int count = int(plans.size());
    QByteArray image = kImageSignature;
    image += QByteArray(2, '\0');
    image += char(count);
    image += '\0';

    int channelAt = 20 * count + 22;
    QByteArray channels;
    for (const SimPlan &plan : plans) {
        QByteArray header(20, '\0');
        header.replace(0, 5, plan.name.toLatin1().left(5).leftJustified(5, '\0'));
        header[6] = ' ';
        header[7] = ' ';
        putWord(header, 8, channelAt);
        header[10] = char(plan.channels.size());
        header[11] = char(0x10);
        putWord(header, 12, int(plan.audioFrequency.toFloat() * 100.0f));
        header[14] = char(plan.audioMode == QLatin1String("AM")       ? 2
                              : plan.audioMode == QLatin1String("FM") ? 1
                                                                      : 0);
        header.replace(15, 5, QByteArray("\x00\x50\x04\xFF\xFF", 5));
        image += header;
        channelAt += 14 * int(plan.channels.size());
        for (const SimChannel &c : plan.channels)
            channels += channelRecord(c);
    }
    image += QByteArray("\x01\x00\x01\x01\xFF\xFF", 6);
    image += channels;
    return image;
}

int Meter::planCount() const
{
    if (!m_planFlash.startsWith(kImageSignature))
        return 0;
    return uchar(m_planFlash[14]);
}

std::vector<SimPlan> Meter::plans() const
{
    std::vector<SimPlan> result;
    static const char *const attenuators[]
        = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
    static const char *const modulations[]
        = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256", "QAM16", "QAM16", "QAM16"};
    static const char *const annexes[] = {"DVB", "B", "C", "DVB"};
    for (int i = 0; i < planCount(); ++i) {
        const int at = 16 + 20 * i;
        if (at + 20 > kPlanFlashSize)
            break;
        SimPlan plan;
        plan.name = QString::fromLatin1(m_planFlash.mid(at, 5).constData());
        plan.audioMode = m_planFlash[at + 14] == 2 ? QStringLiteral("AM") : QStringLiteral("FM");
        plan.audioFrequency = QString::number(getWord(m_planFlash, at + 12) * 0.01, 'f', 2);
        const int first = getWord(m_planFlash, at + 8);
        const int count = uchar(m_planFlash[at + 10]);
        for (int j = 0; j < count && first + 14 * (j + 1) <= kPlanFlashSize; ++j) {
            const QByteArray r = m_planFlash.mid(first + 14 * j, 14);
            SimChannel c;
            c.name = QString::fromLatin1(r.left(4)).trimmed();
            const float f = float(getWord(r, 4)) * 62.5f - 38875.0f;
            const float analog = f * 0.001f;
            const float bandwidth = float(uchar(r[8])) * 0.1f;
            const int symbol = getWord(r, 12);
            const int offset = uchar(r[11]) - ((symbol & 0x8000) ? 256 : 0);
            c.analogFrequency = QString::number(analog, 'f', 2);
            c.digitalFrequency = QString::number(bandwidth * 0.5f + (analog - 1.25f), 'f', 2);
            c.offset = QString::number(offset * 0.01, 'f', 2);
            c.bandwidth = QString::number(bandwidth, 'f', 1);
            c.status = r[6] == 1 ? QStringLiteral("ON") : QStringLiteral("OFF");
            c.mode = r[7] == 1 ? QStringLiteral("DIGITAL") : QStringLiteral("ANALOG");
            c.symbolRate = QString::number(symbol & 0x3FFF);
            const int bits = uchar(r[10]);
            c.annex = QLatin1String(annexes[bits >> 6]);
            c.modulation = QLatin1String(modulations[(bits >> 3) & 7]);
            c.attenuator = QLatin1String(attenuators[bits & 7]);
            plan.channels.push_back(c);
        }
        result.push_back(plan);
    }
    return result;
}

void Meter::setState(MeterState state)
{
    m_state = state;
    m_unlocked = false;
}

QString Meter::model() const
{
    return QString::fromLatin1(readEeprom(kModelNameAt, kModelNameSize).constData());
}

void Meter::setModel(const QString &name)
{
    writeEeprom(kModelNameAt,
                name.toLatin1().left(kModelNameSize).leftJustified(kModelNameSize, '\0', true));
}

QByteArray Meter::channelMark() const
{
    return readEeprom(kChannelMarkAt, 8);
}

QByteArray Meter::upgradeMark() const
{
    return readEeprom(kUpgradeMarkAt, 8);
}

QByteArray Meter::otherMark() const
{
    return readEeprom(kOtherMarkAt, 8);
}

QByteArray Meter::readEeprom(int address, int length) const
{
    return m_eeprom.mid(address, length);
}

void Meter::writeEeprom(int address, const QByteArray &bytes)
{
    const int length = std::min<int>(bytes.size(), kEepromSize - address);
    if (address >= 0 && length > 0)
        m_eeprom.replace(address, length, bytes.left(length));
}

void Meter::setFaults(std::vector<FaultRule> faults)
{
    m_faults.clear();
    for (FaultRule &rule : faults)
        m_faults.push_back({std::move(rule), 0});
}

void Meter::addFault(const FaultRule &fault)
{
    m_faults.push_back({fault, 0});
}

std::optional<Reply> Meter::take(char byte, qint64 nowMs, qint64 arrivedUs)
{
    if (byte != kCr) {
        if (m_line.size() < kMaxLine)
            m_line += byte;
        else
            m_lineTooLong = true;
        return std::nullopt;
    }
    // The second CR of a frame whose text already ends in CR: nothing to do.
    if (m_line.isEmpty())
        return std::nullopt;
    const QByteArray command = m_line;
    const bool tooLong = m_lineTooLong;
    m_line.clear();
    m_lineTooLong = false;
    if (tooLong) {
        m_received.push_back({command, nowMs, arrivedUs < 0 ? nowMs * 1000 : arrivedUs});
        Reply refusal;
        refusal.bytes = QByteArray(1, kNak);
        refusal.replies = {int(m_received.size()) - 1};
        return refusal;
    }
    return handle(command, nowMs, arrivedUs);
}

Reply Meter::handle(const QByteArray &command, qint64 nowMs, qint64 arrivedUs)
{
    m_received.push_back({command, nowMs, arrivedUs < 0 ? nowMs * 1000 : arrivedUs});
    const int index = int(m_received.size()) - 1;
    const bool retryOfLateReply = std::exchange(m_holdNextReply, false);
    Reply reply = respond(command);
    if (retryOfLateReply) {
        m_heldReply = std::exchange(reply.bytes, {});
        m_heldIndex = index;
    } else if (!m_heldReply.isEmpty()) {
        reply.bytes.prepend(std::exchange(m_heldReply, {}));
        reply.replies.push_back(std::exchange(m_heldIndex, -1));
    }
    if (!reply.bytes.isEmpty() && !retryOfLateReply)
        reply.replies.push_back(index);
    return reply;
}

void Meter::markReplied(int index, qint64 us)
{
    if (index >= 0 && index < int(m_received.size()))
        m_received[index].repliedUs = us;
}

Reply Meter::respond(const QByteArray &command)
{
    Reply reply;
    bool nak = false;
    bool noAnswer = false;
    bool doubled = false;
    QByteArray garbage;
    for (ActiveFault &fault : m_faults) {
        const auto &prefixes = fault.rule.commands;
        const bool matches = prefixes.isEmpty()
            || std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const QByteArray &p) { return command.startsWith(p); });
        if (!matches)
            continue;
        ++fault.seen;
        const int first = fault.rule.skip + 1;
        if (fault.seen < first || (fault.rule.times >= 0 && fault.seen >= first + fault.rule.times))
            continue;
        switch (fault.rule.kind) {
        case FaultKind::HangUp:
            reply.hangUp = true;
            return reply;
        case FaultKind::Silent:
            return Reply {};
        case FaultKind::Nak:
            nak = true;
            break;
        case FaultKind::NoAnswer:
            noAnswer = true;
            break;
        case FaultKind::Stall:
            reply.stallMs = std::max(1, fault.rule.ms);
            break;
        case FaultKind::Garbage:
            garbage += fault.rule.bytes.isEmpty() ? QByteArray("\xFE\x7F#", 3) : fault.rule.bytes;
            break;
        case FaultKind::Delay:
            reply.delayMs += fault.rule.ms;
            break;
        case FaultKind::Late:
            reply.delayMs += fault.rule.ms;
            m_holdNextReply = true;
            break;
        case FaultKind::Double:
            doubled = true;
            break;
        }
    }

    const bool acknowledged = !command.endsWith('*');
    const bool isQuery = command.startsWith("*?");
    const MeterState before = m_state;
    bool accepted = false;
    QByteArray answer;
    if (!nak) {
        if (isQuery) {
            answer = query(command);
            accepted = !answer.isEmpty();
        } else {
            const QByteArray outcome = execute(command);
            accepted = outcome == "ok";
        }
    }

    reply.bytes = garbage;
    if (acknowledged) {
        if (!accepted) {
            reply.bytes += kNak;
        } else {
            reply.bytes += kAck;
            if (isQuery && !noAnswer)
                reply.bytes += answer + kCr;
        }
    }
    if (doubled)
        reply.bytes += QByteArray(reply.bytes);
    if (accepted && command.startsWith("*FE"))
        reply.delayMs += m_scenario.eraseMs;
    const bool restarted = accepted
        && (m_state != before || command == "*RS" || command == "*IN1" || command == "*BO");
    if (restarted)
        reply.deafMs = m_scenario.restartMs;
    return reply;
}

// Answer line of a query (without ACK and CR); empty when the meter refuses it.
QByteArray Meter::query(const QByteArray &command)
{
    if (command == "*?VE") {
        switch (m_state) {
        case MeterState::Boot:
            return "*VEBOOT";
        case MeterState::Loader:
            return "*VELOADER " + m_scenario.loaderVersion.toLatin1();
        case MeterState::Version:
            return "*VEVERSION " + m_scenario.firmwareVersion.toLatin1();
        }
    }
    // Everything else needs a running program; the boot ROM only knows "*?VE".
    if (m_state == MeterState::Boot)
        return {};

    if (command.startsWith("*?I2")) {
        // "A8" device, four hex digits of address, three of length.
        const QByteArray args = command.mid(4);
        int address = 0;
        int length = 0;
        if (args.size() != 9 || !args.startsWith("A8") || !parseHex(args.mid(2, 4), &address)
            || !parseHex(args.mid(6, 3), &length) || length < 1 || length > kMaxEepromRead
            || address + length > kEepromSize)
            return {};
        return "*I2" + hexPairs(readEeprom(address, length));
    }

    // The plan and logger memory is served by the main program only.
    if (m_state != MeterState::Version)
        return {};

    if (command == "*?GC00")
        return "*GC"
            + QByteArray::number(std::min(planCount(), 255), 16).toUpper().rightJustified(2, '0');

    if (command.startsWith("*?GC030")) {
        const QByteArray arg = command.mid(7);
        int plan = -1;
        if (arg.size() == 1)
            plan = arg[0] - '0';
        else if (!parseDecimal(arg, &plan))
            return {};
        if (plan < 0 || plan >= planCount() || 16 + 20 * (plan + 1) > kPlanFlashSize)
            return {};
        return "*GC" + hexPairs(m_planFlash.mid(16 + 20 * plan, 20));
    }

    if (command.startsWith("*?GC02")) {
        int plan = 0;
        int channel = 0;
        if (command.size() != 10 || !parseHex(command.mid(6, 2), &plan)
            || !parseHex(command.mid(8, 2), &channel) || plan >= planCount())
            return {};
        const int header = 16 + 20 * plan;
        const int first = getWord(m_planFlash, header + 8);
        const int at = first + 14 * channel;
        if (channel >= uchar(m_planFlash[header + 10]) || at + 14 > kPlanFlashSize)
            return {};
        return "*GC" + hexPairs(m_planFlash.mid(at, 14));
    }

    if (command.startsWith("*?GL")) {
        int slot = 0;
        int record = 0;
        if (command.size() < 8 || !parseHex(command.mid(4, 2), &slot) || slot >= kLoggerSlots)
            return {};
        const QByteArray what = command.mid(6);
        if (what == "00")
            return loggerHeader(slot);
        if (what.size() == 4 && what.startsWith("06") && parseHex(what.mid(2), &record)
            && m_scenario.loggers[slot].present)
            return loggerRecord(slot, record);
        return {};
    }
    return {};
}

// "ok" when the meter accepts a plain command; anything else is a refusal (NAK).
QByteArray Meter::execute(const QByteArray &command)
{
    const bool running = m_state != MeterState::Boot;

    if (command == "*RS") {
        restart();
        return "ok";
    }
    if (command == kUnlock) {
        if (m_state != MeterState::Version)
            return "no";
        m_unlocked = true;
        return "ok";
    }
    // Setting a mark from the main program needs the unlock first; clearing never does.
    if (command == kSetChannelMark || command == kSetUpgradeMark) {
        if (!running || (m_state == MeterState::Version && !m_unlocked))
            return "no";
        writeEeprom(command == kSetChannelMark ? kChannelMarkAt : kUpgradeMarkAt,
                    (command == kSetChannelMark ? "C" : "P") + QByteArray(7, '0'));
        return "ok";
    }
    if (command == kClearChannelMark) {
        if (!running)
            return "no";
        writeEeprom(kChannelMarkAt, QByteArray(8, '0'));
        return "ok";
    }
    if (command.startsWith("*I2")) {
        const QByteArray args = command.mid(3);
        int address = 0;
        if (!running || !args.startsWith("A8") || args.size() < 10 || args.size() % 2 != 0
            || !parseHex(args.mid(2, 4), &address))
            return "no";
        const QByteArray digits = args.mid(6);
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return std::isxdigit(uchar(c)); })
            || address + digits.size() / 2 > kEepromSize)
            return "no";
        writeEeprom(address, QByteArray::fromHex(digits));
        return "ok";
    }
    if (command == "*BO") {
        // The main program only drops to boot when unlocked: a stray "*BO" must not stop a meter.
        if (m_state == MeterState::Version && !m_unlocked)
            return "no";
        m_state = MeterState::Boot;
        m_unlocked = false;
        m_loaderLines = 0;
        m_loaderComplete = false;
        m_loaderBase = 0;
        return "ok";
    }
    if (command.startsWith("*HX")) {
        if (m_state != MeterState::Boot)
            return "no";
        return loadLoaderRecord(command.mid(3));
    }
    if (command == "*RU") {
        if (m_state != MeterState::Boot || !m_loaderComplete)
            return "no";
        m_state = MeterState::Loader;
        m_flashBase = 0;
        std::fill(std::begin(m_programErased), std::end(m_programErased), false);
        m_firmwarePending = false;
        return "ok";
    }
    if (command.startsWith("*FE")) {
        int sector = -1;
        if (m_state != MeterState::Loader || !parseDecimal(command.mid(3), &sector)
            || sector > kProgramSectors)
            return "no";
        if (sector == 0) {
            m_planFlash.fill(char(0xFF));
        } else {
            m_programErased[sector] = true;
            m_hasMainProgram = false;
            m_firmware.clear();
        }
        m_erasedLog.push_back(sector);
        return "ok";
    }
    if (command.startsWith("*FL")) {
        if (m_state != MeterState::Loader)
            return "no";
        return writeFlashRecord(command.mid(3));
    }
    if (command == "*IN1") {
        if (m_state != MeterState::Loader)
            return "no";
        restart();
        return "ok";
    }
    return "no";
}

QByteArray Meter::loadLoaderRecord(const QByteArray &text)
{
    const auto record = parseRecord(text);
    if (!record)
        return "no";
    if (record->type == 0x02 || record->type == 0x04) {
        const auto base = baseOf(*record);
        if (!base)
            return "no";
        m_loaderBase = *base;
    } else if (record->type == 0x00) {
        // Some code arrived: enough for "*RU" to have something to run.
        m_loaderComplete = m_loaderComplete || !record->data.isEmpty();
    } else if (record->type > 0x05) {
        return "no";
    }
    ++m_loaderLines;
    return "ok";
}

QByteArray Meter::writeFlashRecord(const QByteArray &text)
{
    const auto record = parseRecord(text);
    if (!record)
        return "no";
    switch (record->type) {
    case 0x00: {
        if (m_flashBase == kPlanSegmentBase) {
            const int at = int(record->address);
            if (at + record->data.size() > kPlanFlashSize)
                return "no";
            // Flash is written only where it was erased.
            for (int i = 0; i < record->data.size(); ++i) {
                if (uchar(m_planFlash[at + i]) != 0xFF)
                    return "no";
            }
            m_planFlash.replace(at, record->data.size(), record->data);
            return "ok";
        }
        for (int s = 1; s <= kProgramSectors; ++s) {
            if (!m_programErased[s])
                return "no";
        }
        const uint32_t at = m_flashBase + record->address;
        for (int i = 0; i < record->data.size(); ++i) {
            if (m_firmware.count(at + i))
                return "no";
        }
        for (int i = 0; i < record->data.size(); ++i)
            m_firmware[at + i] = uint8_t(record->data[i]);
        m_firmwareBytes += record->data.size();
        m_firmwarePending = true;
        return "ok";
    }
    case 0x01:
        // The end of a complete firmware image makes the main program bootable again.
        if (m_firmwarePending) {
            m_hasMainProgram = true;
            m_firmwarePending = false;
        }
        return "ok";
    case 0x02:
    case 0x04: {
        const auto base = baseOf(*record);
        if (!base)
            return "no";
        m_flashBase = *base;
        return "ok";
    }
    case 0x03:
    case 0x05:
        return "ok";
    }
    return "no";
}

void Meter::restart()
{
    // The RAM loader is lost; the boot ROM starts the main program when there is one.
    m_state = m_hasMainProgram ? MeterState::Version : MeterState::Boot;
    m_unlocked = false;
    m_loaderLines = 0;
    m_loaderComplete = false;
    m_loaderBase = 0;
    m_flashBase = 0;
}

QByteArray Meter::loggerHeader(int slot) const
{
    const SimLogger &logger = m_scenario.loggers[slot];
    if (!logger.present) {
        // An empty slot: every field zero, the present flag clear.
        return "*GL" + QByteArray(78, '0');
    }
    const QByteArray time = logger.time.toLatin1().leftJustified(8, '0', true);
    const QByteArray date = logger.date.toLatin1().leftJustified(10, '0', true);
    QByteArray line = "*GL";
    line += hexWord(int(std::lround(logger.audioFrequency * 1000.0 / 62.5)));
    line += decimalPair(logger.plan);
    line += "01";
    line += decimalPair(logger.audioCarrier);
    line += decimalPair(logger.units);
    // Each time and date part is a small zero-padded string of five bytes.
    line += fivePaddedChars(time.mid(0, 2));
    line += fivePaddedChars(time.mid(3, 2));
    line += fivePaddedChars(time.mid(6, 2));
    line += fivePaddedChars(date.mid(0, 2));
    line += fivePaddedChars(date.mid(3, 2));
    line += fivePaddedChars(date.mid(6, 4));
    line += hexWord(logger.threshold);
    line += '0';
    line += logger.type;
    return line;
}

QByteArray Meter::loggerRecord(int slot, int index) const
{
    const SimLogger &logger = m_scenario.loggers[slot];
    SimRecord record {0, 0, 0, false, false, false, ' '};
    if (index < int(logger.records.size()))
        record = logger.records[index];
    QByteArray line = "*GL";
    line += hexWord(record.a);
    line += hexWord(record.b);
    line += hexWord(record.c);
    line += '0';
    line += record.valid ? '1' : '0';
    line += record.measured ? '0' : '1';
    line += record.digital ? '1' : '0';
    // The record's own number, so that an answer read in the wrong place shows it.
    line += QByteArray::number(index & 0xFF, 16).toUpper().rightJustified(2, '0');
    line += record.flag;
    return line;
}

} // namespace sim
