/*
 * Builds a measurement report PDF from one or more .log files named on the command line.
 * readOptions takes the leading arguments, up to the first one starting with "--", as log paths.
 * It then reads the rest as option and value pairs into ReportOptions and into the Cli settings.
 * loggerReportCommand checks the limits file, loads the limits, makes every path absolute and
 * hands everything to ReportPdf::makeReport. Built without KAVIRO_CLI_PRINTING, the command does
 * nothing but return what withoutPrinting gives.
 */
#include "app/cli/Cli.h"

// "kaviro-cli loggers report FILE.log... --pdf OUT.pdf": the measurement report of the index
// window's "Report", from files already received.

#ifdef KAVIRO_CLI_PRINTING

#include "app/ProgramOptions.h"
#include "link/Models.h"
#include "loggers/LoggerReport.h"
#include "loggers/paint/ReportPdf.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The syntax is split into three lines, each handed to usageText as its own entry.
const char *const kSyntax[] = {
    "kaviro-cli loggers report FILE.log... --pdf OUT.pdf [--title T]",
    "[--company C] [--technician N] [--site S] [--date D] [--notes X]",
    "[--limits FILE] [--model 40..45]",
};

// fields gathers the title values given by --title, --company, --technician, --site, --date and
// --notes; limitsPath stays empty unless --limits is given.
struct ReportOptions
{
    QStringList logPaths;
    QString pdfPath;
    QString limitsPath;
    LoggerReport::TitleFields fields;
};

bool readOptions(Cli &cli, const QStringList &args, ReportOptions &options)
{
    // Example: "a.log b.log --pdf r.pdf" stops the first loop at i = 2 with two log paths, and the
    // pair loop starts there.
    int i = 0;
    for (; i < args.size() && !args.at(i).startsWith(QLatin1String("--")); ++i)
        options.logPaths << args.at(i);
    for (; i < args.size(); i += 2) {
        // An option with nothing after it, such as a trailing "--pdf", makes the whole command
        // line unusable.
        if (i + 1 >= args.size())
            return false;
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--pdf")) {
            options.pdfPath = value;
        } else if (option == QLatin1String("--title")) {
            options.fields.title = value;
        } else if (option == QLatin1String("--company")) {
            options.fields.company = value;
        } else if (option == QLatin1String("--technician")) {
            options.fields.technician = value;
        } else if (option == QLatin1String("--site")) {
            options.fields.site = value;
        } else if (option == QLatin1String("--date")) {
            options.fields.date = value;
        } else if (option == QLatin1String("--notes")) {
            options.fields.notes = value;
        } else if (option == QLatin1String("--limits")) {
            options.limitsPath = value;
        } else if (option == QLatin1String("--model")) {
            // A --model that is not a number, or is not a known model, fails the whole parse
            // rather than being ignored.
            bool ok = false;
            const int code = value.toInt(&ok);
            if (!ok || !Models::isKnown(code))
                return false;
            cli.settings.ModelCode = code;
        } else {
            return false;
        }
    }
    // At least one log and a --pdf are required; every other option may be left out.
    return !options.logPaths.isEmpty() && !options.pdfPath.isEmpty();
}

} // namespace

int loggerReportCommand(Cli &cli, const QStringList &args)
{
    ReportOptions options;
    const bool read = readOptions(cli, args, options);
    // Logs given without --pdf get this reason printed before the usage text, so the user sees
    // what was missing.
    if (!options.logPaths.isEmpty() && options.pdfPath.isEmpty())
        //: "--pdf" is an option and stays as it is.
        printReason(Cli::tr("the report is a PDF: give the file to write with --pdf OUT.pdf"));
    if (!read) {
        QStringList lines;
        for (const char *line : kSyntax)
            lines << QString::fromLatin1(line);
        cli.out << usageText(lines) << Qt::endl;
        return 1;
    }
    // A limits file named on the command line must be there; the user's own is made on first use.
    QString limitsPath = LoggerReport::defaultLimitsPath();
    // Without --limits the default path is passed on unchecked, and loadLimits decides what
    // happens to it.
    if (!options.limitsPath.isEmpty()) {
        limitsPath = QFileInfo(options.limitsPath).absoluteFilePath();
        if (!QFileInfo(limitsPath).isFile()) {
            cli.out << Cli::tr("The limits file %1 does not exist")
                           .arg(QDir::toNativeSeparators(limitsPath))
                    << Qt::endl;
            return 1;
        }
    }
    LoggerReport::Limits limits;
    QString error;
    if (!LoggerReport::loadLimits(limitsPath, limits, &error)) {
        cli.out << error << Qt::endl;
        return 1;
    }
    QStringList logPaths;
    // Relative paths are resolved against the current directory before they reach makeReport.
    for (const QString &path : std::as_const(options.logPaths))
        logPaths << QFileInfo(path).absoluteFilePath();
    const QString pdfPath = QFileInfo(options.pdfPath).absoluteFilePath();
    ReportPdf::Options pdf;
    pdf.creator = versionLine(QStringLiteral("kaviro-remote"));
    pdf.pageSize = ReportPdf::localePageSize();
    if (!ReportPdf::makeReport(logPaths, cli.settings.ModelCode, limits, options.fields, pdfPath,
                               pdf, &error)) {
        cli.out << error << Qt::endl;
        return 1;
    }
    cli.out << QDir::toNativeSeparators(pdfPath) << Qt::endl;
    return 0;
}

#else

int loggerReportCommand(Cli &cli, const QStringList &)
{
    return withoutPrinting(cli);
}

#endif
