#include "app/cli/Cli.h"

// "kaviro-cli loggers print FILE.log --pdf OUT.pdf": the print file made as "Print" makes it, in
// the temp folder of the base directory, then printed to a PDF by the same routine.

#ifdef KAVIRO_CLI_PRINTING

#include "link/Models.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerPrintout.h"
#include "loggers/paint/PrintoutPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

const char kSyntax[]
    = "kaviro-cli loggers print FILE.log --pdf OUT.pdf [--model 40..45] [--font-size N]";

struct PrintOptions
{
    QString logPath;
    QString pdfPath;
};

bool readOptions(Cli &cli, const QStringList &args, PrintOptions &options)
{
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")))
        return false;
    options.logPath = args.first();
    for (int i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--pdf")) {
            options.pdfPath = value;
            continue;
        }
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return false;
        if (option == QLatin1String("--model") && Models::isKnown(number))
            cli.settings.ModelCode = number;
        else if (option == QLatin1String("--font-size"))
            cli.settings.PrintFontSize = number;
        else
            return false;
    }
    return !options.pdfPath.isEmpty();
}

// Puts the finished file in the target's place in one step, then drops it.
bool replaceFile(const QString &finished, const QString &target)
{
    QFile in(finished);
    QSaveFile out(target);
    const bool done = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)
        && out.write(in.readAll()) == in.size() && out.commit();
    in.close();
    QFile::remove(finished);
    return done;
}

} // namespace

int loggerPrintCommand(Cli &cli, const QStringList &args)
{
    PrintOptions options;
    if (!readOptions(cli, args, options)) {
        cli.out << usageText({QString::fromLatin1(kSyntax)}) << Qt::endl;
        return 1;
    }
    const QString logPath = QDir::toNativeSeparators(QFileInfo(options.logPath).absoluteFilePath());
    const QString pdfPath = QFileInfo(options.pdfPath).absoluteFilePath();

    // The viewer prints under the number its "Logger" box shows, and prints nothing when that
    // is no integer.
    LoggerFile::LogText log;
    if (!LoggerFile::readLogFile(logPath, log)) {
        cli.out << Cli::tr("The file %1 could not be opened").arg(logPath) << Qt::endl;
        return 1;
    }
    bool ok = false;
    const int loggerNumber
        = QString::fromLatin1(LoggerPrintout::headerOf(log).loggerNumberText).trimmed().toInt(&ok);
    if (!ok) {
        //: The logger number is the one in the file's header, which names the print file.
        cli.out << Cli::tr("The logger number of %1 is not an integer").arg(logPath) << Qt::endl;
        return 1;
    }

    // Written beside the target and put in its place only when whole: a failed print leaves an
    // older PDF of that name as it was.
    const QString partial = pdfPath + QStringLiteral(".part");
    QFile::remove(partial);
    int result = 0;
    {
        // The page of the program's printer printing to a PDF: A4 at 1200 dpi within margins
        // of 10 points.
        QPdfWriter writer(partial);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        result = PrintoutPages::printLoggerToPdf(writer, cli.settings, loggerNumber, logPath);
    }
    const bool printed = QFileInfo(partial).size() > 0;
    if (result != 0 || !printed) {
        QFile::remove(partial);
        if (result != 0)
            //: %1 is the .log file, %2 the result code, a number in every language.
            cli.out << Cli::tr("The print file could not be made from %1 (%2)")
                           .arg(logPath, QString::number(result))
                    << Qt::endl;
        else
            cli.out
                << Cli::tr("The PDF %1 could not be written").arg(QDir::toNativeSeparators(pdfPath))
                << Qt::endl;
        return 1;
    }
    if (!replaceFile(partial, pdfPath)) {
        cli.out << Cli::tr("The PDF %1 could not be written").arg(QDir::toNativeSeparators(pdfPath))
                << Qt::endl;
        return 1;
    }
    cli.out << LoggerPrintout::printFilePath(cli.settings.BaseDirectory, loggerNumber) << '\n'
            << QDir::toNativeSeparators(pdfPath) << Qt::endl;
    return 0;
}

#else

int loggerPrintCommand(Cli &cli, const QStringList &)
{
    return withoutPrinting(cli);
}

#endif
