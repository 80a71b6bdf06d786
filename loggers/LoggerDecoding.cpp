#include "loggers/LoggerDecoding.h"

#include "link/Answer.h"
#include "link/Answers.h"
#include "link/CFormat.h"
#include "link/Models.h"
#include "link/TextFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace LoggerDecoding {

namespace {

// Characters the meter sends inside a field end at a zero byte, as the instrument's strings do;
// a control character would break the line structure of the file, so it is written as a blank.
QByteArray fieldText(const QByteArray &raw)
{
    const qsizetype end = raw.indexOf('\0');
    return Answers::printable(end < 0 ? raw : raw.left(end));
}

// The flag written in front of C/N and MER; an absent one is a blank.
char flagChar(char flag)
{
    return static_cast<unsigned char>(flag) < 0x20 || flag == 0x7F ? ' ' : flag;
}

QByteArray flagged(char flag, int value)
{
    return flagChar(flag) + QByteArray::number(value);
}

QByteArray twoDecimals(double value)
{
    return cFormat("%.2f", value);
}

// "%w.ws": right-aligned in the width, cut to it.
QByteArray field(const QByteArray &text, int width)
{
    return text.left(width).rightJustified(width, ' ');
}

QByteArray berText(int word)
{
    const int exponent = word & 0x3F;
    if (word & 0x80)
        return "<0.0E-" + QByteArray::number(exponent);
    const auto mantissa = static_cast<int8_t>((word >> 8) & 0xFF);
    return (word & 0x40 ? '>' : ' ') + cFormat("%.1f", mantissa * 0.1) + "E-"
        + QByteArray::number(exponent);
}

} // namespace

int headerField(const QByteArray &text, int kind, QByteArray &out, int unitsIndex)
{
    const Answers::LoggerHeader header = Answers::loggerHeader(text);
    out.clear();
    switch (kind) {
    case HeaderTime: {
        QByteArray time = header.hours + ':' + header.minutes + ':' + header.seconds;
        time.replace(' ', '0');
        out = fieldText(time);
        return 0;
    }
    case HeaderDate:
        out = fieldText(header.day + '/' + header.month + '/' + header.year);
        return 0;
    case HeaderAudioCarrier:
        out = header.audioCarrier == 1 ? "FM" : header.audioCarrier == 2 ? "AM" : "";
        return 0;
    case HeaderUnits: {
        static const char *const names[] = {"dBuV", "dBmV", "dBm"};
        if (header.units >= 0 && header.units <= 2)
            out = names[header.units];
        return header.units;
    }
    case HeaderAudioFrequency:
        out = twoDecimals(header.audioWord * 62.5 * 0.001);
        return 0;
    case HeaderThreshold: {
        const int raw = header.threshold;
        if (raw == kThresholdOff) {
            out = "OFF";
        } else {
            const int value = unitsIndex == UnitsDbmV ? raw - 60
                : unitsIndex == UnitsDbm              ? raw - 110
                                                      : raw;
            // "%.d": nothing at all for 0.
            if (value != 0)
                out = QByteArray::number(value);
        }
        return raw;
    }
    case HeaderPresent:
        return header.present;
    default:
        return 0;
    }
}

int loggerType(const QByteArray &headerAnswer, int modelCode)
{
    const char type = Answers::loggerHeader(headerAnswer).type;
    if (Models::isLargerFamily(modelCode))
        return type == '1' ? 3 : type == '2' ? 4 : 2;
    return type == '1' ? 1 : 0;
}

PlanHeader planHeader(const QByteArray &text)
{
    PlanHeader header;
    if (Answer(text).at(0) != '*')
        return header;
    header.valid = true;
    const Answers::PlanHeader raw = Answers::planHeader(text);
    // Blanks and characters the meter's names never hold are dropped.
    for (const char c : raw.name.left(9)) {
        if (header.name.size() == 4)
            break;
        if (c >= 48 && c <= 100)
            header.name += c;
    }
    header.channelCount = raw.channelCount;
    return header;
}

Record record(const QByteArray &text)
{
    const Answers::LoggerRecord raw = Answers::loggerRecord(text);
    Record r;
    r.a = raw.a;
    r.b = raw.b;
    r.c = raw.c;
    r.valid = raw.valid;
    r.measured = raw.measured;
    r.digital = raw.digital;
    r.flag = flagChar(raw.flag);
    return r;
}

ChannelFields formatForLogFile(const Answers::ChannelRecord &record, bool digital)
{
    ChannelFields f;
    f.channel = Answers::printable(record.name);
    f.offset = twoDecimals(record.offsetHundredths * 0.01);

    const double bandwidth = record.bandwidth();
    f.bandwidth = twoDecimals(bandwidth);
    // No correction for a channel without a bandwidth (the logarithm of 0 has no value).
    if (bandwidth > 0)
        f.bandwidthCorrection
            = static_cast<int>(10 * std::log10(bandwidth * 4.3478260869565215504) + 0.5);

    const double pictureCarrier = ChannelFrequency::pictureCarrier<double>(record.carrierWord);
    if (!digital) {
        f.frequency = twoDecimals(pictureCarrier);
        return f;
    }
    f.frequency = twoDecimals(ChannelFrequency::centreOfCarrier(pictureCarrier, bandwidth));
    f.symbolRate = QByteArray::number(record.symbolRate);
    // A code the meter has no text for stays blank: the file tells only what is known.
    static const char *const annexes[] = {"DVB", "B", "C", ""};
    static const char *const modulations[]
        = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256", "", "", ""};
    f.annex = annexes[record.annex];
    f.modulation = modulations[record.modulation];
    return f;
}

ChannelFields channelFields(const QByteArray &answer, bool digital)
{
    return formatForLogFile(Answers::channelRecord(answer), digital);
}

Measures measures(const Record &r, int bandwidthCorrection, const LoggerSetup &setup)
{
    int ber = 0;
    int mer = 0;
    int va = 0;
    int cn = 0;
    if (r.digital) {
        ber = r.a - r.b;
        mer = setup.largerFamily ? r.a - r.c : (r.c + 5) / 10;
    } else {
        va = (r.b + 5) / 10;
        cn = (r.c + 5) / 10;
    }
    int level = (r.a + 5) / 10;
    bool vaOver = false;
    if (!r.digital && va > 30) {
        va = 30;
        vaOver = true;
    }
    int threshold = setup.rawThreshold;
    if (r.digital)
        threshold += bandwidthCorrection;
    bool under = false;
    bool over = false;
    if (level < threshold) {
        level = threshold;
        under = true;
    }
    if (level > 120) {
        level = 120;
        over = true;
    }
    if (setup.unitsIndex == UnitsDbmV)
        level -= 60;
    else if (setup.unitsIndex == UnitsDbm)
        level -= 110;

    Measures m;
    const QByteArray levelText = (under ? "<" : over ? ">" : "") + QByteArray::number(level);
    (r.digital ? m.channelPower : m.level) = levelText;

    if (!isFullMeasurement(setup.type) || under)
        return m;
    if (r.digital) {
        m.mer = setup.largerFamily && mer <= 16 ? QByteArray("UL") : flagged(r.flag, mer);
        if (setup.largerFamily && setup.type == 4)
            m.ber = berText(ber);
    } else {
        m.cn = cn < 0 ? QByteArray("<0") : flagged(r.flag, cn);
        m.va = (vaOver ? ">" : "") + QByteArray::number(va);
    }
    return m;
}

QStringList indexColumns(const QByteArray &line)
{
    if (line.isEmpty())
        return {};
    QByteArray text;
    if (headerField(line, HeaderPresent, text, 0) == 0)
        return QStringList(4, QStringLiteral("---"));
    QStringList columns;
    for (int kind : {HeaderTime, HeaderDate, HeaderAudioCarrier, HeaderUnits}) {
        headerField(line, kind, text, 0);
        columns << QString::fromLatin1(text);
    }
    return columns;
}

QByteArray keyedLine(const char *key, const QByteArray &value)
{
    return key + ('=' + value) + '\n';
}

QByteArray deviceLine(int modelCode, bool multiple)
{
    const QByteArray device
        = multiple ? QByteArray(kMultipleLoggerDevice) : Models::name(modelCode).toLatin1();
    return LogKeys::kDevice + ('=' + device);
}

QByteArray fileHead(int modelCode, bool multiple, int slot)
{
    return fileBanner() + deviceLine(modelCode, multiple) + '\n'
        + keyedLine(LogKeys::kLoggerNumber, QByteArray::number(slot))
        + keyedLine(LogKeys::kLocation, {});
}

QByteArray columnLine(int type)
{
    switch (type) {
    case 1:
    case 3:
        return LogKeys::kColumnLine
            + QByteArray(",BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,LEVEL,  V/A,  C/N,"
                         "CHANNEL POWER,  MER\n");
    case 4:
        return LogKeys::kColumnLine
            + QByteArray(",BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,LEVEL,  V/A,  C/N,"
                         "CHANNEL POWER,  MER,  BER\n");
    default:
        return LogKeys::kColumnLine
            + QByteArray(",BANDWIDTH,OFFSET,LEVEL,  V/A,  C/N,CHANNEL POWER,C/N DIGITAL\n");
    }
}

QByteArray rowLine(int type, int number, const ChannelFields &c, const Measures &m)
{
    QByteArray line = QByteArray::number(number).rightJustified(6, ' ') + ',' + field(c.channel, 7)
        + ',' + field(c.frequency, 9) + ',' + field(c.bandwidth, 9) + ',' + field(c.offset, 6)
        + ',';
    if (!isFullMeasurement(type)) {
        return line + field(m.level, 5) + ',' + field(m.va, 5) + ',' + field(m.cn, 5) + ','
            + field(m.channelPower, 13) + ',' + field(m.mer, 11) + '\n';
    }
    line += field(c.modulation, 10) + ',' + field(c.annex, 5) + ',' + field(c.symbolRate, 10) + ','
        + field(m.level, 5) + ',' + field(m.va, 5) + ',' + field(m.cn, 5) + ','
        + field(m.channelPower, 13) + ',' + field(m.mer, 5);
    if (type == 4)
        line += ',' + field(m.ber, 7);
    return line + '\n';
}

QByteArray keyValue(const QByteArray &line)
{
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : withoutLineFeed(line.mid(equals + 1));
}

int leadingInteger(const QByteArray &value)
{
    qsizetype i = 0;
    while (i < value.size() && (value.at(i) == ' ' || value.at(i) == '\t' || value.at(i) == '\r'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value.at(i) == '-' || value.at(i) == '+'))
        negative = value.at(i++) == '-';
    qint64 number = 0;
    for (; i < value.size() && value.at(i) >= '0' && value.at(i) <= '9'; ++i) {
        number = number * 10 + (value.at(i) - '0');
        if (number > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -number : number);
}

LogLine logLineOf(const QByteArray &line)
{
    static const std::pair<const char *, LogLine> kinds[] = {
        {LogKeys::kLoggerNumber, LogLine::LoggerNumber},
        {LogKeys::kLocation, LogLine::Location},
        {LogKeys::kTime, LogLine::Time},
        {LogKeys::kDate, LogLine::Date},
        {LogKeys::kAudioCarrier, LogLine::AudioCarrier},
        {LogKeys::kAudioFrequency, LogLine::AudioFrequency},
        {LogKeys::kUnits, LogLine::Units},
        {LogKeys::kThreshold, LogLine::Threshold},
        {LogKeys::kChannelPlan, LogLine::ChannelPlan},
        {LogKeys::kChannelNumber, LogLine::ChannelNumber},
        {LogKeys::kOptionThreshold, LogLine::OptionThreshold},
        {LogKeys::kLoggerType, LogLine::LoggerType},
        {LogKeys::kDevice, LogLine::Device},
        {LogKeys::kColumnLine, LogLine::ColumnLine},
    };
    for (const auto &[key, kind] : kinds) {
        if (isKeyLine(line, key))
            return kind;
    }
    return LogLine::Other;
}

QByteArrayList lineFields(const QByteArray &line, int maxFields)
{
    QByteArrayList fields;
    qsizetype start = 0;
    while (start < line.size() && fields.size() < maxFields) {
        qsizetype end = start;
        while (end < line.size() && line.at(end) != ',' && line.at(end) != '\n')
            ++end;
        // Adjacent separators count as one: an empty piece is no field, a blank one is.
        if (end > start) {
            qsizetype begin = start;
            qsizetype last = end;
            while (begin < last && (line.at(begin) == ' ' || line.at(begin) == '\t'))
                ++begin;
            while (last > begin && (line.at(last - 1) == ' ' || line.at(last - 1) == '\t'))
                --last;
            fields.append(line.mid(begin, qMin<qsizetype>(last - begin, kMaxFieldLength)));
        }
        start = end + 1;
    }
    return fields;
}

} // namespace LoggerDecoding
