#include "loggers/LoggerFile.h"

#include "base/Csv.h"
#include "base/ResultCode.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"

#include <QCoreApplication>
#include <QFile>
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

LogText readLog(const QByteArray &text)
{
    LogText log;
    TextReader reader = TextReader::ofText(text);
    QByteArray line;
    while (!log.hasColumnLine && log.headerLines < kMaxLines && reader.readLine(line)) {
        ++log.headerLines;
        line = withoutLineFeed(line);
        const LoggerDecoding::LogLine kind = LoggerDecoding::logLineOf(line);
        if (kind == LoggerDecoding::LogLine::ColumnLine)
            log.hasColumnLine = true;
        else if (kind == LoggerDecoding::LogLine::Device && log.device.isEmpty())
            log.device = LoggerDecoding::keyValue(line);
        else if (kind != LoggerDecoding::LogLine::Other)
            log.values[static_cast<int>(kind)] = LoggerDecoding::keyValue(line);
    }
    while (log.hasColumnLine && reader.readLine(line)) {
        line = withoutLineFeed(line);
        log.rows.append({LoggerDecoding::lineFields(line, LogText::kFields), line.contains(',')});
    }
    return log;
}

bool readLogFile(const QString &path, LogText &log, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return false;
    log = readLog(text);
    return true;
}

int viewerContents(const LogText &log, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents)
{
    using LoggerDecoding::LogLine;
    contents = LoggerContents();
    if (log.device == LoggerDecoding::kMultipleLoggerDevice)
        return ResultCode::MultiloggerNotSupported;
    const QString device = family.deviceFor(modelCode);
    if (!device.isEmpty() && !log.device.isEmpty() && QString::fromLatin1(log.device) != device)
        return ResultCode::FileNotUsable;
    // The header's lines come first in LogLine, in the order of the edits.
    static_assert(int(LogLine::LoggerNumber) == LoggerNumberKey
                  && int(LogLine::ChannelNumber) == ChannelNumberKey);
    for (int key = 0; key < KeyCount; ++key)
        contents.values[key] = QString::fromLatin1(log.values[key]);
    contents.loggerType = LoggerDecoding::leadingInteger(log.value(LogLine::LoggerType));
    contents.expectedRows = LoggerDecoding::leadingInteger(log.value(LogLine::ChannelNumber));
    if (!log.hasColumnLine)
        return ResultCode::FileNotUsable;
    // The viewer reads the first kMaxLines lines of a file, header included, and no more rows
    // than announced.
    qsizetype count = std::min<qsizetype>(log.rows.size(), kMaxLines - log.headerLines);
    if (contents.expectedRows > 0)
        count = std::min<qsizetype>(count, contents.expectedRows);
    for (qsizetype row = 0; row < count && row < kMaxRows; ++row)
        contents.rows.append(FillLoggerRow(log.rows.at(row).fields, family, contents.loggerType));
    return 0;
}

int ReadLoggerFile(const QString &path, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents)
{
    LogText log;
    if (!readLogFile(path, log, kReadLimit)) {
        contents = LoggerContents();
        return ResultCode::FileNotUsable;
    }
    return viewerContents(log, family, modelCode, contents);
}

int ReadLoggerText(const QByteArray &text, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents)
{
    return viewerContents(readLog(text), family, modelCode, contents);
}

QStringList FillLoggerRow(const QByteArrayList &fields, const ViewerFamily &family, int loggerType)
{
    QStringList row(family.columnCount());
    for (int field = 0; field < fields.size() && field < family.maxFields; ++field) {
        const int column = family.columnOf(field, loggerType);
        if (column >= 0 && column < row.size())
            row[column] = QString::fromLatin1(fields.at(field));
    }
    return row;
}

QStringList FillLoggerRow(const QByteArray &line, const ViewerFamily &family, int loggerType)
{
    return FillLoggerRow(LoggerDecoding::lineFields(line, LogText::kFields), family, loggerType);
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
