#include "loggers/LoggerFile.h"

#include "base/Csv.h"
#include "base/ResultCode.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <filesystem>

namespace LoggerFile {

namespace {

namespace LogKeys = LoggerDecoding::LogKeys;

// The keys of the viewer's edits, by Key.
const char *const kKeys[KeyCount] = {
    LogKeys::kLoggerNumber, LogKeys::kLocation,       LogKeys::kTime,  LogKeys::kDate,
    LogKeys::kAudioCarrier, LogKeys::kAudioFrequency, LogKeys::kUnits, LogKeys::kThreshold,
    LogKeys::kChannelPlan,  LogKeys::kChannelNumber,
};
// The viewer's edit of a line of the file's header; -1 for a line no edit shows. The header's
// lines come first in LogLine, in the order of the edits.
int keyOf(LoggerDecoding::LogLine kind)
{
    static_assert(int(LoggerDecoding::LogLine::LoggerNumber) == LoggerNumberKey
                  && int(LoggerDecoding::LogLine::ChannelNumber) == ChannelNumberKey);
    const int key = static_cast<int>(kind);
    return key < KeyCount ? key : -1;
}

// Lines are read in pieces as a 150-byte line buffer takes them.
constexpr int kLineBuffer = 150;

// The grid's column titles. The families hold them in English, as the CSV export writes them;
// shownTitles() gives them in the user's language.
namespace Title {
//: Column title of a logger viewer: the channel's name.
const char *const kName = QT_TRANSLATE_NOOP("LoggerFile", "Name");
//: Column title of a logger viewer (48 pixels wide): the channel's frequency.
const char *const kFreq = QT_TRANSLATE_NOOP("LoggerFile", "Freq");
//: Column title of a logger viewer (48 pixels wide): the channel's bandwidth.
const char *const kBw = QT_TRANSLATE_NOOP("LoggerFile", "Bw");
//: Column title of a logger viewer (48 pixels wide): the channel's frequency offset.
const char *const kOffset = QT_TRANSLATE_NOOP("LoggerFile", "Offset");
//: Column title of a logger viewer (48 pixels wide): the modulation of a digital channel.
const char *const kMod = QT_TRANSLATE_NOOP("LoggerFile", "Mod");
//: Column title of a logger viewer (48 pixels wide): the annex (A, B, C) of a cable channel.
const char *const kAnnex = QT_TRANSLATE_NOOP("LoggerFile", "Annex");
//: Column title of a logger viewer (48 pixels wide): symbol rate of a digital channel.
const char *const kSymbolRate = QT_TRANSLATE_NOOP("LoggerFile", "S.R.");
//: Column title of a logger viewer (48 pixels wide): the channel's level.
const char *const kLevel = QT_TRANSLATE_NOOP("LoggerFile", "Level");
//: Column title of a logger viewer (48 pixels wide): vision-to-audio carrier ratio, in dB.
const char *const kVa = QT_TRANSLATE_NOOP("LoggerFile", "V/A");
//: Column title of a logger viewer (48 pixels wide): carrier-to-noise ratio, in dB.
const char *const kCn = QT_TRANSLATE_NOOP("LoggerFile", "C/N");
//: Column title of a logger viewer (48 pixels wide): channel power of a digital channel; the
//: levels picture's legend uses the same title.
const char *const kChannelPower = QT_TRANSLATE_NOOP("LoggerFile", "Ch.Pwr");
//: Column title of a logger viewer (48 pixels wide): modulation error ratio, in dB.
const char *const kMer = QT_TRANSLATE_NOOP("LoggerFile", "MER");
//: Column title of a logger viewer (48 pixels wide): bit error rate.
const char *const kBer = QT_TRANSLATE_NOOP("LoggerFile", "BER");
//: Column title of a logger viewer (48 pixels wide): carrier-to-noise ratio of a digital channel.
const char *const kDigitalCn = QT_TRANSLATE_NOOP("LoggerFile", "Dig.C/N");
} // namespace Title

ViewerFamily makeKv12()
{
    using namespace Title;
    return ViewerFamily {
        true,
        {40, 42, 44},
        {kName, kFreq, kBw, kOffset, kMod, kAnnex, kSymbolRate, kLevel, kVa, kCn, kChannelPower,
         kMer, kBer},
        14,
        {3, 4},
        {4, 5, 6, 7, 8, 9, 10, 11, 12},
        {7, 8, 9, 10, 11, -1, -1, -1, -1},
        7,
        10,
        true,
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Save As...")),
        //: The File menu item of the larger family's viewer.
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Save &As...")),
        //: Label of a logger viewer: how many channels the logger's channel plan has.
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Channel Number")),
        QString(),
        false,
    };
}

ViewerFamily makeKv6()
{
    using namespace Title;
    return ViewerFamily {
        false,
        {41, 43, 45},
        {kName, kFreq, kBw, kOffset, kLevel, kVa, kCn, kChannelPower, kDigitalCn},
        13,
        {1},
        {-1, -1, -1, 4, 5, 6, 7, 8, -1},
        {4, 5, -1, 7, -1, -1, -1, -1, -1},
        4,
        7,
        false,
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Save As")),
        //: The File menu item of the smaller family's viewer.
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Save &As")),
        //: Label of a logger viewer: how many channels the logger's channel plan has.
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Channel  Number")),
        //: The caption of the smaller family's logger viewer before a file is shown.
        QLatin1String(QT_TRANSLATE_NOOP("LoggerFile", "Loggers")),
        true,
    };
}

} // namespace

int ViewerFamily::columnOf(int field, int loggerType) const
{
    if (field >= 1 && field <= 4)
        return field - 1;
    if (field < 5 || field >= 5 + kMappedFields)
        return -1;
    const auto &mapping = fullTypes.contains(loggerType) ? fullMapping : levelsMapping;
    return mapping[field - 5];
}

QString ViewerFamily::deviceFor(int modelCode) const
{
    return std::find(modelCodes.begin(), modelCodes.end(), modelCode) != modelCodes.end()
        ? Models::name(modelCode)
        : QString();
}

const ViewerFamily &kv12Family()
{
    static const ViewerFamily family = makeKv12();
    return family;
}

const ViewerFamily &kv6Family()
{
    static const ViewerFamily family = makeKv6();
    return family;
}

const ViewerFamily &familyOf(bool largerFamily)
{
    return largerFamily ? kv12Family() : kv6Family();
}

QStringList ViewerFamily::shownTitles() const
{
    QStringList shown;
    for (const QString &title : titles)
        shown << shownText(title);
    return shown;
}

QString shownText(const QString &text)
{
    return text.isEmpty() ? text
                          : QCoreApplication::translate("LoggerFile", text.toUtf8().constData());
}

const char *keyText(int key)
{
    return key >= 0 && key < KeyCount ? kKeys[key] : "";
}

int ReadLoggerFile(const QString &path, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ResultCode::FileNotUsable;
    // Only the first lines are ever read; a huge file is not loaded whole.
    return ReadLoggerText(file.read(2 * kMaxLines * kLineBuffer), family, modelCode, contents);
}

int ReadLoggerText(const QByteArray &text, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents)
{
    contents = LoggerContents();
    TextReader reader = TextReader::ofText(text);
    const QString device = family.deviceFor(modelCode);
    int rowsRead = 0;
    int linesRead = 0;
    bool inRows = false;
    QByteArray piece;
    while (reader.readPiece(kLineBuffer, piece)) {
        // Only a line feed is dropped: a piece cut from a long line keeps its last character.
        const QByteArray line = withoutLineFeed(piece);
        if (inRows) {
            ++rowsRead;
            if (rowsRead <= kMaxRows)
                contents.rows.append(FillLoggerRow(line, family, contents.loggerType));
            if (rowsRead == contents.expectedRows)
                break;
        }
        const LoggerDecoding::LogLine kind = LoggerDecoding::logLineOf(line);
        const int key = keyOf(kind);
        if (key >= 0) {
            const QByteArray value = LoggerDecoding::keyValue(line);
            contents.values[key] = QString::fromLatin1(value);
            if (key == ChannelNumberKey)
                contents.expectedRows = LoggerDecoding::leadingInteger(value);
        } else if (kind == LoggerDecoding::LogLine::LoggerType) {
            contents.loggerType = LoggerDecoding::leadingInteger(LoggerDecoding::keyValue(line));
        } else if (kind == LoggerDecoding::LogLine::ColumnLine) {
            inRows = true;
        } else if (kind == LoggerDecoding::LogLine::Device) {
            const QByteArray value = LoggerDecoding::keyValue(line);
            if (value == LoggerDecoding::kMultipleLoggerDevice)
                return ResultCode::MultiloggerNotSupported;
            if (!device.isEmpty() && QString::fromLatin1(value) != device)
                break;
        }
        if (linesRead++ > kMaxLines - 2)
            break;
    }
    return inRows ? 0 : ResultCode::FileNotUsable;
}

QStringList FillLoggerRow(const QByteArray &line, const ViewerFamily &family, int loggerType)
{
    QStringList row(family.columnCount());
    const QByteArrayList fields = LoggerDecoding::lineFields(line, family.maxFields);
    for (int field = 0; field < fields.size(); ++field) {
        const int column = family.columnOf(field, loggerType);
        if (column >= 0 && column < row.size())
            row[column] = QString::fromLatin1(fields.at(field));
    }
    return row;
}

bool isGrayCell(const ViewerFamily &family, const QStringList &row, int column)
{
    return family.grayRule && column >= 4 && column <= 6 && family.channelPowerColumn < row.size()
        && row[family.channelPowerColumn].isEmpty();
}

bool CopyWithLocation(const QString &source, const QString &target, const QString &location)
{
    TextReader in(source);
    if (!in.isOpen())
        return false;
    QByteArray text;
    QByteArray line;
    const QByteArray replacement = LoggerDecoding::keyedLine(
        LogKeys::kLocation, location.left(kMaxLocationLength).toLatin1());
    while (in.readLine(line))
        text += LoggerDecoding::isKeyLine(line, LogKeys::kLocation) ? replacement : line;
    TextWriter out(target, TextWriter::Atomic);
    if (!out.isOpen())
        return false;
    out.write(text);
    return out.commit();
}

QString SavedLocation(const QString &path)
{
    TextReader in(path);
    QByteArray line;
    while (in.isOpen() && in.readLine(line)) {
        if (LoggerDecoding::isKeyLine(line, LogKeys::kLocation))
            return QString::fromLatin1(LoggerDecoding::keyValue(line)).trimmed();
        if (line.startsWith("[MEASURES]"))
            break;
    }
    return {};
}

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                                  QFileInfo(b).filesystemFilePath(), error);
    return !error && same;
}

QByteArray csvText(const LoggerContents &contents, const ViewerFamily &family, char separator)
{
    QByteArray text;
    for (int key = 0; key < KeyCount; ++key)
        text += Csv::line({QLatin1String(kKeys[key]), contents.values[key]}, separator);
    text += Csv::line(
        {QString::fromLatin1(LogKeys::kLoggerType), QString::number(contents.loggerType)},
        separator);
    text += "\r\n";
    text += Csv::line(family.titles, separator);
    for (const QStringList &row : contents.rows)
        text += Csv::line(row, separator);
    return text;
}

bool ExportCsv(const QString &path, const LoggerContents &contents, const ViewerFamily &family,
               char separator)
{
    return Csv::write(path, csvText(contents, family, separator));
}

} // namespace LoggerFile
