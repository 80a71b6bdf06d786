#pragma once

#include "loggers/LoggerFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A measurement report: a set of .log files read as the viewers read them, every measured
// channel judged against limits. Drawing it is the windows' business; this is what it says.
namespace LoggerReport {

enum class Verdict { Pass, Fail, NotJudged };
// "Pass", "Fail", "Not judged".
QString verdictText(Verdict verdict);

// Limits in dBµV for levels and channel power, in dB for the ratios. An unset limit is not
// applied; a set one whose field a logger does not carry leaves the channel not judged.
struct KindLimits
{
    std::optional<double> levelMin; // level (analogue) or channel power (digital)
    std::optional<double> levelMax;
    std::optional<double> cnMin; // analogue only
    std::optional<double> vaMin; // analogue only
    std::optional<double> merMin; // digital only
};

struct Limits
{
    KindLimits analogue;
    KindLimits digital;
};

Limits defaultLimits();

// report-limits.ini in the per-user configuration folder of the program.
QString defaultLimitsPath();
// Reads a limits file; when it does not exist yet, the defaults are written there first. False
// (with the reason) when the file cannot be read or written, or a value is not a number.
bool loadLimits(const QString &path, Limits &limits, QString *error = nullptr);
// The file's text for the limits, CR LF line ends.
QByteArray limitsText(const Limits &limits);
// Writes the limits to a file of that form, whole or not at all.
bool saveLimits(const QString &path, const Limits &limits);
// The folder of the named sets of limits beside a limits file ("limit-sets"), and the sets in
// it by name: each set is a limits file "<name>.ini".
QString limitSetsFolder(const QString &limitsPath);
QStringList limitSetNames(const QString &limitsPath);
// One line per limit in force, for the report and its dialog ("Analogue level 60 to 77 dBµV").
QStringList describeLimits(const Limits &limits);

// The title page's texts; each may be empty.
struct TitleFields
{
    QString title;
    QString company;
    QString technician;
    QString site;
    QString date;
    QString notes;
};
// report.ini in the per-user configuration folder: the fields as last used.
QString defaultFieldsPath();
TitleFields loadFields(const QString &path);
bool saveFields(const QString &path, const TitleFields &fields);
// The folder the last report was written to, kept in the fields' file; empty when none yet.
QString lastReportFolder(const QString &fieldsPath);
void rememberReportFolder(const QString &fieldsPath, const QString &folder);
// The name proposed for a report: its title, else its site, else `fallback`, then the date
// ("Hotel Sol 2026-12-13.pdf"), with the characters no file name may hold replaced.
QString reportFileName(const TitleFields &fields, const QDate &date, const QString &fallback);

// The units as the report writes them: "dBuV" as dBµV, the others as they stand.
QString shownUnits(const QString &units);
// Units of a logger by the text of its "UNITS" line; the offset that turns dBµV into them.
std::optional<double> unitsOffset(const QString &units);

// A measured value as the .log file shows it: "41", "<45" (under: the value is below the bound),
// ">120" (over: above it), "UL" (the MER at most 16), " 31" with the meter's flag blank.
struct Reading
{
    enum Kind { Exact, Below, Above, AtMost };
    Kind kind = Exact;
    double value = 0;
};
std::optional<Reading> parseReading(const QString &text);

struct Judgement
{
    Verdict verdict = Verdict::NotJudged;
    QString reason; // every failing field, or the first unjudged one, for the table
    std::optional<double> margin; // smallest distance inside the limits, negative outside
    // The margin is of a value beyond the meter's range ("<50"): at least that far, not exactly.
    bool marginIsBound = false;
};

// One channel: `digital` selects the limits; `level` is the level or channel power in the
// logger's units; an empty text is a field the logger does not carry. Missing units leave the
// level not judged.
Judgement judge(const Limits &limits, bool digital, const QString &units, const QString &level,
                const QString &cn, const QString &va, const QString &mer);

struct Channel
{
    QStringList cells; // the viewer's grid row
    bool digital = false;
    Judgement judgement;
};

struct Logger
{
    QString path;
    QString device; // the "DEVICE" line's value; empty when the file has none
    LoggerFile::LoggerContents contents;
    bool largerFamily = true;
    QList<Channel> channels; // the measured ones: rows with a level or channel power
    int loggerNumber = 0;
    int passed = 0;
    int failed = 0;
    int notJudged = 0;
    std::optional<double> worstMargin;
    bool worstMarginIsBound = false;
    QString worstChannel;
    // "Change since the previous visit of this site", when the report asks for it: the visit
    // (empty: none was found) and a row per change (channel, field, before, after, change).
    bool withChanges = false;
    QString previousVisit;
    QList<QStringList> changes;

    int measured() const { return passed + failed + notJudged; }

    const LoggerFile::ViewerFamily &family() const { return LoggerFile::familyOf(largerFamily); }
};

struct Report
{
    TitleFields fields;
    Limits limits;
    QList<Logger> loggers; // in slot order
};

// Reads and judges the files. The family comes from each file's "DEVICE" line, or from
// `modelCode` when a file has none; all files must be of one family. On failure returns false
// and names the file and the reason in `error`.
bool buildReport(const QStringList &paths, int modelCode, const Limits &limits, Report &report,
                 QString *error);

} // namespace LoggerReport
