#include "loggers/LoggerReport.h"

#include "base/ResultCode.h"
#include "link/Models.h"
#include "link/TextFile.h"
#include "loggers/LoggerDecoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace LoggerReport {

namespace {

struct LimitKey
{
    const char *section;
    const char *key;
    std::optional<double> KindLimits::*member;
    bool digital;
};

const LimitKey kLimitKeys[] = {
    {"Analogue", "LevelMin", &KindLimits::levelMin, false},
    {"Analogue", "LevelMax", &KindLimits::levelMax, false},
    {"Analogue", "CNMin", &KindLimits::cnMin, false},
    {"Analogue", "VAMin", &KindLimits::vaMin, false},
    {"Digital", "PowerMin", &KindLimits::levelMin, true},
    {"Digital", "PowerMax", &KindLimits::levelMax, true},
    {"Digital", "MERMin", &KindLimits::merMin, true},
};

QString configFolder()
{
    // Named here rather than through the application's name, which the program sets to its title.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kaviro-remote"));
}

QString number(double value)
{
    return QString::number(value, 'g', 8);
}

// One comparison of a reading with a limit.
struct Check
{
    Verdict verdict = Verdict::NotJudged;
    std::optional<double> margin;
    bool bound = false; // the margin of a value beyond the meter's range: at least that much
};

// A minimum is met when the value is at least the limit; a bound decides only when it lies on
// the right side of the limit.
Check checkMin(const Reading &r, double limit)
{
    const double margin = r.value - limit;
    switch (r.kind) {
    case Reading::Exact:
        return {margin >= 0 ? Verdict::Pass : Verdict::Fail, margin};
    case Reading::Below:
        return r.value <= limit ? Check {Verdict::Fail, margin} : Check {};
    case Reading::AtMost:
        return r.value < limit ? Check {Verdict::Fail, margin} : Check {};
    case Reading::Above:
        return r.value >= limit ? Check {Verdict::Pass, margin} : Check {};
    }
    return {};
}

Check checkMax(const Reading &r, double limit)
{
    const double margin = limit - r.value;
    switch (r.kind) {
    case Reading::Exact:
        return {margin >= 0 ? Verdict::Pass : Verdict::Fail, margin};
    case Reading::Below:
    case Reading::AtMost:
        return r.value <= limit ? Check {Verdict::Pass, margin} : Check {};
    case Reading::Above:
        return r.value >= limit ? Check {Verdict::Fail, margin} : Check {};
    }
    return {};
}

// Gathers the checks of one channel: any failure fails it, else anything undecided leaves it
// not judged, else it passes.
struct Gather
{
    Judgement result;
    bool anyCheck = false;
    bool undecided = false;
    QString undecidedReason;
    QStringList failures;

    void add(const QString &field, const QString &text, std::optional<double> limit, bool isMin,
             double offset, const QString &unit)
    {
        if (!limit)
            return;
        anyCheck = true;
        const double bound = *limit - offset;
        //: A limit in a verdict's reason: "min 60 dBuV".
        const QString limitText = (isMin ? QCoreApplication::translate("LoggerReport", "min %1")
                                         //: A limit in a verdict's reason: "max 77 dBuV".
                                         : QCoreApplication::translate("LoggerReport", "max %1"))
                                      .arg(number(bound) + unit);
        const std::optional<Reading> reading = parseReading(text);
        if (!reading) {
            //: Why a channel is not judged: %1 is the measurement ("C/N", "Level").
            note(text.trimmed().isEmpty()
                     ? QCoreApplication::translate("LoggerReport", "%1 not measured").arg(field)
                     //: Why a channel is not judged: %1 is the measurement.
                     : QCoreApplication::translate("LoggerReport", "%1 unreadable").arg(field));
            return;
        }
        Check check = isMin ? checkMin(*reading, bound) : checkMax(*reading, bound);
        check.bound = reading->kind != Reading::Exact;
        if (check.margin && check.verdict != Verdict::NotJudged
            && (!result.margin || *check.margin < *result.margin)) {
            result.margin = check.margin;
            result.marginIsBound = check.bound;
        }
        if (check.verdict == Verdict::Fail) {
            // Every reason, not the first only.
            result.verdict = Verdict::Fail;
            failures << field + QLatin1Char(' ') + text.trimmed() + QStringLiteral(", ")
                    + limitText;
        } else if (check.verdict == Verdict::NotJudged) {
            note(field + QLatin1Char(' ') + text.trimmed() + QStringLiteral(", ") + limitText);
        }
    }
    void note(const QString &reason)
    {
        if (!undecided)
            undecidedReason = reason;
        undecided = true;
    }
    Judgement finish()
    {
        if (result.verdict == Verdict::Fail) {
            result.reason = failures.join(QStringLiteral("; "));
            return result;
        }
        if (!anyCheck)
            //: Why a channel is not judged.
            note(QCoreApplication::translate("LoggerReport", "no limits"));
        if (undecided) {
            result.verdict = Verdict::NotJudged;
            result.reason = undecidedReason;
        } else {
            result.verdict = Verdict::Pass;
        }
        return result;
    }
};

int columnTitled(const LoggerFile::ViewerFamily &family, std::initializer_list<const char *> titles)
{
    for (const char *title : titles) {
        const qsizetype column = family.titles.indexOf(QLatin1String(title));
        if (column >= 0)
            return static_cast<int>(column);
    }
    return -1;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Pass:
        //: A channel's verdict in the report.
        return QCoreApplication::translate("LoggerReport", "Pass");
    case Verdict::Fail:
        //: A channel's verdict in the report.
        return QCoreApplication::translate("LoggerReport", "Fail");
    case Verdict::NotJudged:
        break;
    }
    //: A channel's verdict in the report: no limit could be applied.
    return QCoreApplication::translate("LoggerReport", "Not judged");
}

Limits defaultLimits()
{
    // Common figures for a subscriber outlet: analogue vision carriers 60 to 77 dBµV with a C/N
    // of 43 dB, digital channels 45 to 74 dBµV with a MER of 28 dB (enough for QAM64).
    Limits limits;
    limits.analogue = {60, 77, 43, 10, std::nullopt};
    limits.digital = {45, 74, std::nullopt, std::nullopt, 28};
    return limits;
}

QString defaultLimitsPath()
{
    return QDir(configFolder()).filePath(QStringLiteral("report-limits.ini"));
}

QString defaultFieldsPath()
{
    return QDir(configFolder()).filePath(QStringLiteral("report.ini"));
}

QByteArray limitsText(const Limits &limits)
{
    QByteArray text = "; Limits of the measurement report. Levels and channel power in dBuV\n"
                      "; (converted to each logger's units), C/N, V/A and MER in dB.\n"
                      "; An empty value applies no limit.\n";
    const char *section = "";
    for (const LimitKey &key : kLimitKeys) {
        if (qstrcmp(section, key.section) != 0) {
            section = key.section;
            text += QByteArray("\n[") + section + "]\n";
        }
        const KindLimits &kind = key.digital ? limits.digital : limits.analogue;
        const std::optional<double> &value = kind.*key.member;
        text += QByteArray(key.key) + '=' + (value ? number(*value).toLatin1() : QByteArray())
            + '\n';
    }
    return QByteArray(text).replace('\n', "\r\n");
}

bool saveLimits(const QString &path, const Limits &limits)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(limitsText(limits)) >= 0 && file.commit();
}

QString limitSetsFolder(const QString &limitsPath)
{
    return QFileInfo(limitsPath).dir().filePath(QStringLiteral("limit-sets"));
}

QStringList limitSetNames(const QString &limitsPath)
{
    QStringList names;
    const QDir folder(limitSetsFolder(limitsPath));
    for (const QFileInfo &file : folder.entryInfoList({QStringLiteral("*.ini")}, QDir::Files,
                                                      QDir::Name | QDir::IgnoreCase))
        names << file.completeBaseName();
    return names;
}

bool loadLimits(const QString &path, Limits &limits, QString *error)
{
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(limitsText(defaultLimits())) < 0
            || !file.commit())
            return fail(error,
                        QCoreApplication::translate("LoggerReport",
                                                    "The limits file %1 could not be written")
                            .arg(QDir::toNativeSeparators(path)));
    }
    QFile check(path);
    if (!check.open(QIODevice::ReadOnly))
        return fail(
            error,
            QCoreApplication::translate("LoggerReport", "The limits file %1 could not be read")
                .arg(QDir::toNativeSeparators(path)));
    check.close();
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return fail(
            error,
            QCoreApplication::translate("LoggerReport", "The limits file %1 could not be read")
                .arg(QDir::toNativeSeparators(path)));
    Limits read;
    for (const LimitKey &key : kLimitKeys) {
        const QString name = QLatin1String(key.section) + QLatin1Char('/') + QLatin1String(key.key);
        // A list means the value held a comma; it is no number either.
        const QVariant raw = settings.value(name);
        const QString value = raw.typeId() == QMetaType::QStringList
            ? raw.toStringList().join(QLatin1Char(','))
            : raw.toString().trimmed();
        if (value.isEmpty())
            continue;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return fail(error,
                        //: %1 the file, %2 the key in it (not translated), %3 its value.
                        QCoreApplication::translate(
                            "LoggerReport", "The limits file %1: %2 is not a number (\"%3\")")
                            .arg(QDir::toNativeSeparators(path), name, value));
        KindLimits &kind = key.digital ? read.digital : read.analogue;
        kind.*key.member = number;
    }
    limits = read;
    return true;
}

QStringList describeLimits(const Limits &limits)
{
    const auto range = [](const QString &what, const KindLimits &kind) -> QString {
        if (kind.levelMin && kind.levelMax)
            //: A limit line of the report: %1 what ("Analogue level"), %2 to %3 the range.
            return QCoreApplication::translate("LoggerReport", "%1 %2 to %3 dB\u00B5V")
                .arg(what, number(*kind.levelMin), number(*kind.levelMax));
        if (kind.levelMin)
            return QCoreApplication::translate("LoggerReport", "%1 at least %2 dB\u00B5V")
                .arg(what, number(*kind.levelMin));
        if (kind.levelMax)
            return QCoreApplication::translate("LoggerReport", "%1 at most %2 dB\u00B5V")
                .arg(what, number(*kind.levelMax));
        return {};
    };
    const auto minimum = [](const QString &what, const std::optional<double> &value) {
        return value ? QCoreApplication::translate("LoggerReport", "%1 at least %2 dB")
                           .arg(what, number(*value))
                     : QString();
    };
    QStringList lines = {
        range(QCoreApplication::translate("LoggerReport", "Analogue level"), limits.analogue),
        //: Carrier-to-noise ratio of the analogue channels.
        minimum(QCoreApplication::translate("LoggerReport", "Analogue C/N"), limits.analogue.cnMin),
        //: Vision-to-audio carrier ratio of the analogue channels.
        minimum(QCoreApplication::translate("LoggerReport", "Analogue V/A"), limits.analogue.vaMin),
        range(QCoreApplication::translate("LoggerReport", "Digital channel power"), limits.digital),
        //: Modulation error ratio of the digital channels.
        minimum(QCoreApplication::translate("LoggerReport", "Digital MER"), limits.digital.merMin)};
    lines.removeAll(QString());
    return lines;
}

TitleFields loadFields(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    TitleFields fields;
    fields.title = settings.value(QStringLiteral("Report/Title")).toString();
    fields.company = settings.value(QStringLiteral("Report/Company")).toString();
    fields.technician = settings.value(QStringLiteral("Report/Technician")).toString();
    fields.site = settings.value(QStringLiteral("Report/Site")).toString();
    fields.notes = settings.value(QStringLiteral("Report/Notes")).toString();
    return fields;
}

bool saveFields(const QString &path, const TitleFields &fields)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // QSettings does the quoting; its line ends are made the program's own below.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Report/Title"), fields.title);
        settings.setValue(QStringLiteral("Report/Company"), fields.company);
        settings.setValue(QStringLiteral("Report/Technician"), fields.technician);
        settings.setValue(QStringLiteral("Report/Site"), fields.site);
        settings.setValue(QStringLiteral("Report/Notes"), fields.notes);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.readAll().replace("\r\n", "\n");
    in.close();
    TextWriter out(path, TextWriter::Atomic);
    out.write(text);
    return out.commit();
}

QString lastReportFolder(const QString &fieldsPath)
{
    return QSettings(fieldsPath, QSettings::IniFormat)
        .value(QStringLiteral("Report/LastFolder"))
        .toString();
}

void rememberReportFolder(const QString &fieldsPath, const QString &folder)
{
    QDir().mkpath(QFileInfo(fieldsPath).absolutePath());
    QSettings settings(fieldsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Report/LastFolder"), folder);
}

QString reportFileName(const TitleFields &fields, const QDate &date, const QString &fallback)
{
    QString name = fields.title.trimmed();
    if (name.isEmpty())
        name = fields.site.trimmed();
    if (name.isEmpty())
        name = fallback.trimmed();
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    name.replace(unfit, QStringLiteral("-"));
    name = name.simplified();
    // A name of dots alone would be no name.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("report");
    return name.left(80) + QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

std::optional<double> unitsOffset(const QString &units)
{
    const QString text = units.trimmed();
    if (text.compare(QLatin1String("dBuV"), Qt::CaseInsensitive) == 0
        || text.compare(QStringLiteral("dB\u00B5V"), Qt::CaseInsensitive) == 0)
        return 0.0;
    if (text.compare(QLatin1String("dBmV"), Qt::CaseInsensitive) == 0)
        return 60.0;
    // On 75 ohms: 0 dBm is 108.75 dBµV.
    if (text.compare(QLatin1String("dBm"), Qt::CaseInsensitive) == 0)
        return 108.75;
    return std::nullopt;
}

std::optional<Reading> parseReading(const QString &text)
{
    QString value = text.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // The meter writes "UL" for a MER of 16 dB or less.
    if (value == QLatin1String("UL"))
        return Reading {Reading::AtMost, 16};
    Reading reading;
    if (value.startsWith(QLatin1Char('<'))) {
        reading.kind = Reading::Below;
        value.remove(0, 1);
    } else if (value.startsWith(QLatin1Char('>'))) {
        reading.kind = Reading::Above;
        value.remove(0, 1);
    }
    bool ok = false;
    reading.value = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(reading.value))
        return std::nullopt;
    return reading;
}

QString shownUnits(const QString &units)
{
    const QString trimmed = units.trimmed();
    if (trimmed.compare(QLatin1String("dBuV"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dB\u00B5V");
    return trimmed;
}

Judgement judge(const Limits &limits, bool digital, const QString &units, const QString &level,
                const QString &cn, const QString &va, const QString &mer)
{
    const KindLimits &kind = digital ? limits.digital : limits.analogue;
    //: The measurement in a verdict's reason: channel power of a digital channel, as the viewer's
    //: column title.
    const QString levelName = digital ? QCoreApplication::translate("LoggerReport", "Ch.Pwr")
                                      //: The measurement in a verdict's reason: an analogue level.
                                      : QCoreApplication::translate("LoggerReport", "Level");
    Gather gather;
    const std::optional<double> offset = unitsOffset(units);
    if (offset) {
        const QString unit = QLatin1Char(' ') + shownUnits(units);
        gather.add(levelName, level, kind.levelMin, true, *offset, unit);
        gather.add(levelName, level, kind.levelMax, false, *offset, unit);
    } else if (kind.levelMin || kind.levelMax) {
        gather.anyCheck = true;
        //: Why a channel is not judged: the logger names no units it knows.
        gather.note(QCoreApplication::translate("LoggerReport", "units unknown"));
    }
    if (!digital) {
        gather.add(QStringLiteral("C/N"), cn, kind.cnMin, true, 0, QStringLiteral(" dB"));
        gather.add(QStringLiteral("V/A"), va, kind.vaMin, true, 0, QStringLiteral(" dB"));
    } else {
        gather.add(QStringLiteral("MER"), mer, kind.merMin, true, 0, QStringLiteral(" dB"));
    }
    return gather.finish();
}

bool buildReport(const QStringList &paths, int modelCode, const Limits &limits, Report &report,
                 QString *error)
{
    report.limits = limits;
    report.loggers.clear();
    std::optional<bool> reportFamily;
    QString firstOfFamily;
    for (const QString &path : paths) {
        const QString shown = QDir::toNativeSeparators(path);
        LoggerFile::LogText log;
        if (!LoggerFile::readLogFile(path, log, LoggerFile::kReadLimit))
            return fail(
                error,
                QCoreApplication::translate("LoggerReport", "The logger file %1 could not be read")
                    .arg(shown));

        Logger logger;
        logger.path = path;
        const QByteArray device = log.device;
        logger.device = QString::fromLatin1(device);
        if (device.isEmpty()) {
            logger.largerFamily = !Models::isSmallerFamily(modelCode);
        } else if (device != LoggerDecoding::kMultipleLoggerDevice) {
            const int code = Models::codeOf(QString::fromLatin1(device));
            if (code == 0)
                return fail(error,
                            QCoreApplication::translate(
                                "LoggerReport", "The logger file %1 is of an unknown device (%2)")
                                .arg(shown, QString::fromLatin1(device)));
            logger.largerFamily = Models::isLargerFamily(code);
        }
        const int read = LoggerFile::viewerContents(log, logger.family(), 0, logger.contents);
        if (read == ResultCode::MultiloggerNotSupported)
            return fail(
                error,
                QCoreApplication::translate("LoggerReport",
                                            "The logger file %1 holds all loggers in one file; "
                                            "a report needs one file per logger")
                    .arg(shown));
        if (read != 0)
            return fail(error,
                        QCoreApplication::translate(
                            "LoggerReport",
                            "The logger file %1 could not be read: it holds no measurements")
                            .arg(shown));
        if (reportFamily && *reportFamily != logger.largerFamily)
            return fail(
                error,
                QCoreApplication::translate("LoggerReport",
                                            "The logger file %1 is not of the same family of "
                                            "meters as %2")
                    .arg(shown, QDir::toNativeSeparators(firstOfFamily)));
        if (!reportFamily) {
            reportFamily = logger.largerFamily;
            firstOfFamily = path;
        }

        const LoggerFile::ViewerFamily &family = logger.family();
        const int vaColumn = columnTitled(family, {"V/A"});
        const int cnColumn = columnTitled(family, {"C/N"});
        const int merColumn = columnTitled(family, {"MER", "Dig.C/N"});
        const QString units = logger.contents.value(LoggerFile::UnitsKey);
        logger.loggerNumber = LoggerDecoding::leadingInteger(
            logger.contents.value(LoggerFile::LoggerNumberKey).toLatin1());
        for (const QStringList &row : std::as_const(logger.contents.rows)) {
            Channel channel;
            channel.cells = row;
            const QString level = row.value(family.levelColumn);
            const QString power = row.value(family.channelPowerColumn);
            channel.digital = level.isEmpty() && !power.isEmpty();
            if (level.isEmpty() && power.isEmpty()) {
                //: Why a channel is not judged: the logger holds no level for it.
                channel.judgement.reason
                    = QCoreApplication::translate("LoggerReport", "not measured");
            } else {
                channel.judgement
                    = judge(limits, channel.digital, units, channel.digital ? power : level,
                            row.value(cnColumn), row.value(vaColumn), row.value(merColumn));
                switch (channel.judgement.verdict) {
                case Verdict::Pass:
                    ++logger.passed;
                    break;
                case Verdict::Fail:
                    ++logger.failed;
                    break;
                case Verdict::NotJudged:
                    ++logger.notJudged;
                    break;
                }
                const std::optional<double> &margin = channel.judgement.margin;
                if (margin && (!logger.worstMargin || *margin < *logger.worstMargin)) {
                    logger.worstMargin = margin;
                    logger.worstMarginIsBound = channel.judgement.marginIsBound;
                    logger.worstChannel = row.value(0);
                }
            }
            logger.channels.append(channel);
        }
        report.loggers.append(logger);
    }
    std::stable_sort(
        report.loggers.begin(), report.loggers.end(),
        [](const Logger &a, const Logger &b) { return a.loggerNumber < b.loggerNumber; });
    return true;
}

} // namespace LoggerReport
