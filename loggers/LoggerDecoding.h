#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace Answers {
struct ChannelRecord;
}

// The meter's datalogger answers, as link/Answers reads them, turned into the texts of the .log
// file, and the lines of that file. A short answer reads as absent characters, never past its
// end.
namespace LoggerDecoding {

// The fields of a logger header answer ("*?GLss00").
enum HeaderKind {
    HeaderTime = 0, // hh:mm:ss
    HeaderDate = 1, // dd/mm/yyyy
    HeaderAudioCarrier = 2, // "FM", "AM"
    HeaderUnits = 3, // "dBuV", "dBmV", "dBm"; returns the units number
    HeaderAudioFrequency = 4, // MHz, two decimals
    HeaderThreshold = 5, // in the logger's units, "OFF"; returns the raw word
    HeaderPresent = 6, // no text; returns the present flag
};

// The units numbers of a header.
enum Units { UnitsDbuV = 0, UnitsDbmV = 1, UnitsDbm = 2 };

// The meter's logger slots: the index job asks each, the index window shows one row each.
inline constexpr int kLoggerSlots = 55;

// The raw threshold that means "no threshold".
inline constexpr int kThresholdOff = 20;

// One field of a logger header answer as text (Latin-1 bytes), and what the kind returns: the
// units number for kind 3, the raw threshold for kind 5, the present flag (a signed byte) for
// kind 6, else 0. `unitsIndex` converts the threshold. Unknown kinds give an empty text and 0.
int headerField(const QByteArray &answer, int kind, QByteArray &out, int unitsIndex);

// The logger type from the type character of the header and the model: the larger family
// "1" 3, "2" 4, else 2; the smaller family "1" 1, else 0.
int loggerType(const QByteArray &headerAnswer, int modelCode);
// Types 1, 3 and 4 carry C/N, V/A and MER; type 4 also BER.
inline bool isFullMeasurement(int type)
{
    return type == 1 || type == 3 || type == 4;
}

// What the plan header answer ("*?GC030n") gives a logger: its plan's name (at most four
// characters) and channel count. Only an answer that begins with "*" holds them.
struct PlanHeader
{
    bool valid = false;
    QByteArray name;
    int channelCount = 0;
};
PlanHeader planHeader(const QByteArray &answer);

// One logger record answer ("*?GLss06rr").
struct Record
{
    bool valid = false;
    bool measured = false;
    bool digital = false;
    char flag = ' '; // written in front of C/N and MER
    int a = 0; // level or channel power, 0.1 dB
    int b = 0;
    int c = 0;
};
Record record(const QByteArray &answer);

// The channel a record was measured on, from its channel answer ("*?GC02ppcc").
struct ChannelFields
{
    QByteArray channel;
    QByteArray frequency;
    QByteArray bandwidth;
    QByteArray offset;
    QByteArray modulation; // digital only
    QByteArray annex; // digital only
    QByteArray symbolRate; // digital only
    int bandwidthCorrection = 0; // K: 10 log10 of the bandwidth over 0.23 MHz, rounded
};
// The fields as the .log file writes them: two decimals in double precision, a blank for a code
// with no text, the bandwidth as the meter holds it.
ChannelFields formatForLogFile(const Answers::ChannelRecord &record, bool digital);
ChannelFields channelFields(const QByteArray &answer, bool digital);

// The header values the measurements of a logger are decoded with.
struct LoggerSetup
{
    int type = 0;
    int unitsIndex = 0;
    int rawThreshold = kThresholdOff;
    bool largerFamily = true;
};

// The measurement columns of a row; empty ones are written as blanks.
struct Measures
{
    QByteArray level; // analogue channels
    QByteArray va;
    QByteArray cn;
    QByteArray channelPower; // digital channels
    QByteArray mer; // the "C/N DIGITAL" column of types 0 and 2, "MER" of the others
    QByteArray ber;
};
Measures measures(const Record &record, int bandwidthCorrection, const LoggerSetup &setup);

// What the index grid shows for one slot line of the index file: the time, date, audio carrier
// and units of a present logger, "---" four times for an empty slot, nothing for an empty line.
QStringList indexColumns(const QByteArray &line);

// ---- The .log file ------------------------------------------------------------------------

// The keys of a .log file's header, each at the start of its line as "KEY=value": the jobs write
// them and the viewers and the printout find their lines by these texts.
namespace LogKeys {
inline constexpr char kDevice[] = "DEVICE";
inline constexpr char kLoggerNumber[] = "LOGGER NUMBER";
inline constexpr char kLocation[] = "LOCATION";
inline constexpr char kAudioCarrier[] = "AUDIO CARRIER SIGNAL";
inline constexpr char kUnits[] = "UNITS";
inline constexpr char kTime[] = "TIME";
inline constexpr char kDate[] = "DATE";
inline constexpr char kAudioFrequency[] = "AUDIO FREQUENCY";
inline constexpr char kThreshold[] = "THRESHOLD LEVEL";
// No job writes it; the printout passes over its line.
inline constexpr char kOptionThreshold[] = "OPTION THRESHOLD";
inline constexpr char kLoggerType[] = "LOGGER TYPE";
inline constexpr char kChannelPlan[] = "CHANNEL PLAN";
inline constexpr char kChannelNumber[] = "CHANNEL NUMBER";
// After "[MEASURES]": the number of records the meter holds.
inline constexpr char kRecordCount[] = "LOGGER";
// Not a key: the start of the column line, after which the measurement lines follow.
inline constexpr char kColumnLine[] = "NUMBER,CHANNEL,FREQUENCY";
} // namespace LogKeys

// The device of the file of all loggers, which the viewers do not show.
inline constexpr char kMultipleLoggerDevice[] = "MULTIPLE LOGGER FILE";

// "KEY=value" and a line feed.
QByteArray keyedLine(const char *key, const QByteArray &value);
// "DEVICE=" and the model's name; "DEVICE=MULTIPLE LOGGER FILE" for the file of all loggers.
QByteArray deviceLine(int modelCode, bool multiple);
// The lines from the banner to "LOCATION=", each ended by "\n".
QByteArray fileHead(int modelCode, bool multiple, int slot);
// The column line of a type after "[MEASURES]", ended by "\n".
QByteArray columnLine(int type);
// One measurement row of a type, every field right-aligned in its width and cut to it.
QByteArray rowLine(int type, int number, const ChannelFields &channel, const Measures &values);

// Reading a .log line back: the text after its first "=", without a line feed (empty when the
// line has no "="), and a value's leading decimal integer as the C library reads it (blanks, a
// sign, digits; 0 when there is none, held within int instead of overflowing).
QByteArray keyValue(const QByteArray &line);
// Whether the line is the key's line. The program writes every key at the start of its line;
// a key inside a value (a location "DEVICE ROOM 2") is text, not a key.
inline bool isKeyLine(const QByteArray &line, const char *key)
{
    return line.startsWith(key);
}
int leadingInteger(const QByteArray &value);

// What a line of a .log file is to its readers (the viewers, the report, the printout): one of
// the header's keys, the column line after which the measurements follow, or none of them.
enum class LogLine {
    LoggerNumber,
    Location,
    Time,
    Date,
    AudioCarrier,
    AudioFrequency,
    Units,
    Threshold,
    ChannelPlan,
    ChannelNumber,
    OptionThreshold,
    LoggerType,
    Device,
    ColumnLine,
    Other
};
LogLine logLineOf(const QByteArray &line);

// A field of a measurement line is cut to this many characters.
inline constexpr int kMaxFieldLength = 19;
// The fields of a measurement line as the viewers and the printout read them, its running number
// first: split at commas and line feeds, adjacent separators counting as one, each trimmed of
// blanks and tabs and then cut to kMaxFieldLength; at most `maxFields` of them.
QByteArrayList lineFields(const QByteArray &line, int maxFields);

} // namespace LoggerDecoding
