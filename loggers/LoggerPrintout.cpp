/*
 * Turns a read .log file into a boxed text printout. FormatLoggerPrintout truncates the print
 * file, reads the log, takes its header values through headerOf and writes a boxed title and the
 * keyed header lines. It then draws the table with WriteTableLine: a top border, the column
 * titles, a separator before each data row, and a bottom border. The logger type chooses the
 * column count, the titles and where a row's values are moved before they are cut into fixed-width
 * cells. fromCp437 maps the printout's bytes back to characters through a 256-entry table.
 */
#include "loggers/LoggerPrintout.h"

#include "base/ResultCode.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerFile.h"

#include <QFile>
#include <QIODevice>
#include <array>

namespace LoggerPrintout {

using LoggerDecoding::leadingInteger;
using LoggerDecoding::LogLine;
namespace LogKeys = LoggerDecoding::LogKeys;

namespace {

// The most columns any logger type has (type 4 has 13), and how many fields after the running
// number a data row hands to the table.
constexpr int kMaxValues = 13;
constexpr int kLocationSize = 99;
constexpr int kShortSize = 19;
// Text width of one cell. A leading space makes each column 11 bytes, the step every table line
// uses for its dividers.
constexpr int kCellWidth = 10;

// Code page 437 box characters.
constexpr char kVertical = '\xB3';
constexpr char kHorizontal = '\xC4';

// Indexed by the byte's unsigned value, giving one UTF-16 code unit per byte, with an entry for
// each of the 256 byte values.
constexpr std::array<char16_t, 256> kCp437 = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, // 00
    0x25D8, 0x0009, 0x000A, 0x2642, 0x2640, 0x000D, 0x266B, 0x263C, // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, // F8
};

// Must agree with columnTitles: types 1, 3 and 4 give 9, 12 and 13 titles, and any other type
// gives 6.
int columnCount(int loggerType)
{
    switch (loggerType) {
    case 1:
        return 9;
    case 3:
        return 12;
    case 4:
        return 13;
    default:
        return 6;
    }
}

QList<QByteArray> columnTitles(int loggerType)
{
    // Types 3 and 4 share these twelve titles; type 4 adds one more column at the end.
    const QList<QByteArray> digital
        = {"CHANNEL", "FREQUENCY", "BW",  "OFFSET", "MOD",        "ANNEX",
           "S.R.",    "LEVEL",     "V/A", "C/N",    "CHAN.POWER", "MER"};
    switch (loggerType) {
    case 1:
        return {"CHANNEL", "FREQUENCY", "BW",         "OFFSET",  "LEVEL",
                "V/A",     "C/N",       "CHAN.POWER", "C/N DIG."};
    case 3:
        return digital;
    case 4:
        return digital + QList<QByteArray> {"BER"};
    default:
        return {"CHANNEL", "FREQUENCY", "BW", "OFFSET", "LEVEL", "CHAN.POWER"};
    }
}

// The measured values sit further right in the .log line than in the narrower tables.
QList<QByteArray> placeValues(QList<QByteArray> values, int loggerType)
{
    // Padding to 13 makes every index read below exist, the highest being 11 for type 1; missing
    // fields become empty cells.
    if (values.size() < kMaxValues)
        values.resize(kMaxValues);
    if (loggerType == 1) {
        // Type 1 pulls columns 4 to 8 from fields 7 to 11, so field 7 lands in column 4 and field
        // 11 in column 8, overwriting what stood there.
        for (int place = 4; place <= 8; ++place)
            values[place] = values.at(place + 3);
    } else if (loggerType != 3 && loggerType != 4) {
        // The six-column tables take field 7 into column 5, their last column; types 3 and 4 keep
        // every field where it is.
        values[5] = values.at(7);
    }
    return values;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedValue(QByteArray value)
{
    // Only one trailing line feed is dropped, then spaces and tabs at both ends, so "  12.5\t\n"
    // gives "12.5".
    if (value.endsWith('\n'))
        value.chop(1);
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isBlank(value.at(begin)))
        ++begin;
    while (end > begin && isBlank(value.at(end - 1)))
        --end;
    return value.mid(begin, end - begin);
}

} // namespace

QByteArray deviceName(int modelCode)
{
    // A model code that is not known is titled with the name of model 41.
    return Models::name(Models::isKnown(modelCode) ? modelCode : 41).toLatin1();
}

QString fromCp437(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    // The cast keeps bytes above 0x7F at indexes 128 to 255 instead of negative ones; the result
    // has as many characters as the input has bytes.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(kCp437[static_cast<unsigned char>(bytes.at(i))]);
    return text;
}

void WriteTableLine(int kind, int loggerType, QIODevice &out, QList<QByteArray> values)
{
    const int n = columnCount(loggerType);
    QByteArray line;
    if (kind == DataLine || kind == TitleLine) {
        if (kind == DataLine)
            values = placeValues(std::move(values), loggerType);
        line.reserve(11 * n + 3);
        for (int column = 0; column < n; ++column) {
            // values.value gives an empty text for a missing column. A longer text is cut to 10
            // and a shorter one padded, so each column is exactly 11 bytes.
            const QByteArray cell = trimmedValue(values.value(column)).left(kCellWidth);
            line += ' ' + cell + QByteArray(kCellWidth - cell.size(), ' ');
        }
        for (qsizetype position = 0; position < line.size(); position += 11)
            line[position] = kVertical;
        line += kVertical;
    } else {
        char left;
        char junction;
        char right;
        switch (kind) {
        case TopBorder:
            left = '\xDA', junction = '\xC2', right = '\xBF';
            break;
        case BottomBorder:
            left = '\xC0', junction = '\xC1', right = '\xD9';
            break;
        case Separator:
            left = '\xC3', junction = '\xC5', right = '\xB4';
            break;
        default:
            // Any other kind returns before anything is written to the device.
            return;
        }
        line += left;
        // Junctions fall at multiples of 11, under the dividers of data and title lines. For 9
        // columns, positions 1 to 98 plus the two end bytes give the same 100 bytes.
        for (int position = 1; position < 11 * n; ++position)
            line += position % 11 == 0 ? junction : kHorizontal;
        line += right;
    }
    writeTextMode(out, line + '\n');
}

Header headerOf(const LoggerFile::LogText &log)
{
    Header header;
    header.loggerNumberText = log.value(LogLine::LoggerNumber);
    header.loggerNumber = leadingInteger(header.loggerNumberText);
    header.location = log.value(LogLine::Location).left(kLocationSize);
    header.time = log.value(LogLine::Time).left(kShortSize);
    header.date = log.value(LogLine::Date).left(kShortSize);
    header.units = log.value(LogLine::Units).left(kShortSize);
    header.threshold = log.value(LogLine::Threshold).left(kShortSize);
    header.channelPlan = log.value(LogLine::ChannelPlan).left(kShortSize);
    header.channelNumber = leadingInteger(log.value(LogLine::ChannelNumber));
    // The type read here picks the table's columns; type 0, like any type other than 1, 3 or 4,
    // draws the six-column table.
    header.loggerType = leadingInteger(log.value(LogLine::LoggerType));
    return header;
}

int FormatLoggerPrintout(const QString &logPath, const QString &printPath, int modelCode)
{
    // The print file is emptied even when the log cannot be read, so a stale printout of the
    // same logger number is never printed in its place.
    QFile out(printPath);
    const bool outOpen = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    LoggerFile::LogText log;
    // Either failure returns after the truncation, leaving the print file empty.
    if (!LoggerFile::readLogFile(logPath, log) || !outOpen)
        return ResultCode::OpenFailed;

    const Header h = headerOf(log);
    const QByteArray rule(32, kHorizontal);
    // The title is cut to 30 bytes and padded to 30. With a space on each side it fills the
    // 32-byte rule, so each of the three box lines is 34 bytes.
    const QByteArray title = (deviceName(modelCode) + ":DATALOGGER").left(30);
    QByteArray head;
    head += '\xDA' + rule + '\xBF' + '\n';
    head += kVertical + (' ' + title.leftJustified(30, ' ') + ' ') + kVertical + '\n';
    head += '\xC0' + rule + '\xD9' + '\n';
    head += "LOGGER NUMBER=" + QByteArray::number(h.loggerNumber) + "     LOCATION=" + h.location
        + '\n';
    head += "DATE=" + h.date + "     TIME=" + h.time + '\n';
    head += "CHANNEL PLAN=" + h.channelPlan
        + "   CHANNEL NUMBER=" + QByteArray::number(h.channelNumber) + " \n";
    head += "UNITS=" + h.units + '\n';
    head += "THRESHOLD LEVEL=" + h.threshold + '\n';
    head += "[MEASURES]\n";
    // Only this write's result is kept. The table lines' writes report nothing, so their failures
    // are caught by the flush and error checks at the end.
    bool written = writeTextMode(out, head);

    WriteTableLine(TopBorder, h.loggerType, out);
    WriteTableLine(TitleLine, h.loggerType, out, columnTitles(h.loggerType));
    for (const LoggerFile::LogText::Row &row : log.rows) {
        // A line without values (a blank line, a stray key) makes no row.
        if (!row.hasValues)
            continue;
        // The values follow the running number.
        WriteTableLine(Separator, h.loggerType, out);
        WriteTableLine(DataLine, h.loggerType, out, row.fields.mid(1, kMaxValues));
    }
    WriteTableLine(BottomBorder, h.loggerType, out);

    // A print file that did not reach the disk whole is no printout.
    written = out.flush() && written && out.error() == QFileDevice::NoError;
    out.close();
    return written ? 0 : ResultCode::OpenFailed;
}

QString printFilePath(const QString &baseDirectory, int loggerNumber)
{
    return WorkFiles::dir(baseDirectory, WorkFiles::TempDir)
        + WorkFiles::fileName(loggerNumber, WorkFiles::PrintFile);
}

} // namespace LoggerPrintout
