#pragma once

#include "loggers/LoggerDecoding.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// A .log file as the datalogger viewers read it: the header values, the measurement rows placed
// in the columns of the viewer's grid, writing the file back with a new location, and the CSV
// export. The two viewers differ only in the data of a ViewerFamily.
class QLocale;

namespace LoggerFile {

// Measurement fields 5 and on, the ones whose column depends on the logger type.
inline constexpr int kMappedFields = 9;
// The grid's data rows; measurement lines past them are read but not shown.
inline constexpr int kMaxRows = 149;
// A field of a measurement line is cut to this many characters.
inline constexpr int kMaxFieldLength = LoggerDecoding::kMaxFieldLength;
// The location a saved "LOCATION=" line holds at most.
inline constexpr int kMaxLocationLength = 69;
// Lines read from a file at most.
inline constexpr int kMaxLines = 202;
// Bytes of a file a viewer reads at most: room for its lines; a huge file is not loaded whole.
inline constexpr qint64 kReadLimit = 2 * kMaxLines * 150;

// What tells one viewer from the other.
struct ViewerFamily
{
    bool largerFamily;
    std::array<int, 3> modelCodes; // the models the viewer is opened for
    QStringList titles; // the grid's column titles, in English as the CSV export writes them
    int maxFields; // fields of a measurement line the viewer holds, running number included
    QList<int> fullTypes; // logger types shown with the full mapping
    // Column of each measurement field from 5 on, -1 for a field not shown.
    std::array<int, kMappedFields> fullMapping;
    std::array<int, kMappedFields> levelsMapping;
    int levelColumn;
    int channelPowerColumn;
    bool grayRule; // "Mod", "Annex", "S.R." drawn gray in a row without channel power
    // Window texts, in English; shownText() gives them in the user's language.
    QString saveAsText; // the Save As dialog's title
    QString saveAsMenuText; // the File menu item, with its accelerator
    QString channelNumberLabel;
    QString initialCaption;
    bool headerBesideGrid; // header values as a column right of the grid, not above it

    int columnCount() const { return static_cast<int>(titles.size()); }
    // The column titles as the grid shows them, in the user's language.
    QStringList shownTitles() const;
    // The column of measurement field `field` (0 = running number) for a logger type; -1 when
    // the field is not shown.
    int columnOf(int field, int loggerType) const;
    // The device string a file must carry when the model is one of this viewer's; empty when
    // the model is not.
    QString deviceFor(int modelCode) const;
};

// A family's window text or column title in the user's language.
QString shownText(const QString &text);

const ViewerFamily &kv12Family();
const ViewerFamily &kv6Family();
const ViewerFamily &familyOf(bool largerFamily);

// The header keys of a .log file, in the order the reader tests them.
enum Key {
    LoggerNumberKey,
    LocationKey,
    TimeKey,
    DateKey,
    AudioCarrierKey,
    AudioFrequencyKey,
    UnitsKey,
    ThresholdKey,
    ChannelPlanKey,
    ChannelNumberKey,
    KeyCount
};
const char *keyText(int key);

struct LoggerContents
{
    std::array<QString, KeyCount> values; // the edits' texts, by Key
    int loggerType = 0;
    int expectedRows = 0; // "CHANNEL NUMBER"; 0 reads rows to the end
    QList<QStringList> rows; // one per measurement line shown, columnCount cells each

    QString value(Key key) const { return values[key]; }
};

// A .log file read once, as every reader of it takes it (the viewers, the printout, the report,
// the catalogue): the header's values and the measurement lines' fields, raw Latin-1 text. Each
// reader presents them its own way. Whole lines are read; a CR before a line feed is dropped.
struct LogText
{
    using LogLine = LoggerDecoding::LogLine;
    // Measurement fields held of a line, its running number first.
    static constexpr int kFields = 14;
    struct Row
    {
        QByteArrayList fields; // as LoggerDecoding::lineFields reads them
        bool hasValues = false; // the line holds a comma
    };

    // The value of each header key (the last line of a key counting); empty when it is missing.
    std::array<QByteArray, int(LogLine::Other)> values;
    QByteArray device; // the value of the first "DEVICE" line; empty without one
    bool hasColumnLine = false;
    int headerLines = 0; // the lines up to the column line, itself included
    QList<Row> rows; // the lines after the column line, to the end of the text

    QByteArray value(LogLine kind) const { return values[static_cast<int>(kind)]; }
};
// The header is looked for in the first kMaxLines lines: a text that is no log is not read on.
LogText readLog(const QByteArray &text);
// The file's first `maxBytes` bytes (all of it for -1) read as readLog; false when the file
// cannot be read.
bool readLogFile(const QString &path, LogText &log, qint64 maxBytes = -1);

// What a viewer of the family with the run's model shows of a read file; the result is as
// ReadLoggerText's.
int viewerContents(const LogText &log, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents);

// Reads the file for a viewer of the family with the run's model: 0 when loaded, -65 when the
// file cannot be read, has no measurement title line or belongs to another model, -100 for the
// file of all loggers, which the viewers do not show.
int ReadLoggerFile(const QString &path, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents);
// The same from the file's bytes.
int ReadLoggerText(const QByteArray &text, const ViewerFamily &family, int modelCode,
                   LoggerContents &contents);

// The cells of one grid row from a measurement line's fields, placed by the logger type; at
// most the family's `maxFields` fields are shown.
QStringList FillLoggerRow(const QByteArrayList &fields, const ViewerFamily &family, int loggerType);
// The same from a measurement line.
QStringList FillLoggerRow(const QByteArray &line, const ViewerFamily &family, int loggerType);

// True when the cell is drawn gray: the larger family's modulation, annex and symbol rate of a
// row that has no channel power.
bool isGrayCell(const ViewerFamily &family, const QStringList &row, int column);

// Writes the source to the target with its "LOCATION" lines replaced by `location` (cut to 69
// characters). The source is read whole and the target replaced only once completely written,
// so a copy onto the source itself, or a failure, loses nothing. False when nothing was written.
bool CopyWithLocation(const QString &source, const QString &target, const QString &location);

// The location saved in a .log file (its "LOCATION" line, trimmed); empty when there is none or
// the file cannot be read. A freshly received file has none: a text here is the user's.
QString SavedLocation(const QString &path);

// True when the two paths name one existing file (whatever letter case the system ignores).
bool isSameFile(const QString &a, const QString &b);

// The contents as CSV: the header keys and values, a blank line, the column titles and the
// rows; RFC 4180 quoting, CR LF line ends, UTF-8, values trimmed, fields between `separator`.
QByteArray csvText(const LoggerContents &contents, const ViewerFamily &family,
                   char separator = ',');
// csvText written as Csv::write writes a file; false on failure.
bool ExportCsv(const QString &path, const LoggerContents &contents, const ViewerFamily &family,
               char separator = ',');

} // namespace LoggerFile
