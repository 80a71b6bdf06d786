#include "app/cli/Cli.h"
#include "base/ResultCode.h"
#include "loggers/LoggerDecoding.h"
#include "loggers/LoggerDownload.h"
#include "loggers/LoggerIndex.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QDir>
#include <algorithm>

// "kaviro-cli loggers index|get N|all": the datalogger downloads of the index window, into the
// same working files, printed as the window shows them. "loggers print" lives in
// LoggerPrintCommand.cpp, "loggers report" in LoggerReportCommand.cpp.

namespace {

struct LoggerOptions
{
    QString subcommand;
    int slot = -1;
    QString singleFile;
};

QString usage()
{
    return usageText({
        QStringLiteral("kaviro-cli loggers index | get N | all [--single-file FILE]"),
        //: %1 is the options, "[--port N] [--baud 19200|57600]".
        Cli::tr("(each also takes %1)").arg(QStringLiteral("[--port N] [--baud 19200|57600]")),
        QStringLiteral("kaviro-cli loggers print FILE.log --pdf OUT.pdf [--model 40..45]"),
        QStringLiteral("[--font-size N]"),
        QStringLiteral("kaviro-cli loggers report FILE.log... --pdf OUT.pdf [--title T]"),
        QStringLiteral("[--company C] [--technician N] [--site S] [--limits FILE]"),
    });
}

bool readOptions(Cli &cli, const QStringList &args, LoggerOptions &options)
{
    if (args.isEmpty())
        return false;
    options.subcommand = args.first();
    int i = 1;
    if (options.subcommand == QLatin1String("get")) {
        bool ok = false;
        options.slot = args.value(i++).toInt(&ok);
        if (!ok || options.slot < 0 || options.slot >= LoggerDecoding::kLoggerSlots) {
            printReason(Cli::tr("the logger slot is a number from 0 to %1, not '%2'")
                            .arg(QString::number(LoggerDecoding::kLoggerSlots - 1), args.value(1)));
            return false;
        }
    } else if (options.subcommand != QLatin1String("index")
               && options.subcommand != QLatin1String("all")) {
        return false;
    }
    QStringList linkOptions;
    for (; i < args.size(); i += 2) {
        const QString &option = args.at(i);
        if (i + 1 >= args.size())
            return false;
        if (option == QLatin1String("--single-file") && options.subcommand == QLatin1String("all"))
            options.singleFile = args.at(i + 1);
        else
            linkOptions << option << args.at(i + 1);
    }
    return readLinkOptions(cli, linkOptions);
}

int runJob(Cli &cli, JobCode code, const QString &path, int parameter, QStringList &written)
{
    HeadlessJobContext context(cli.port, cli.settings, cli.context.clock);
    JobEngine engine(context, cli.context.jobs);
    engine.SetJob(code, path, parameter);
    const int result = engine.Run();
    written = context.state().filesWritten;
    return result;
}

// The codes the window shows nothing for still deserve a word here.
int finishJob(Cli &cli, int result)
{
    // The code stays a number in every language.
    if (result == ResultCode::JobPortNotOpened) {
        cli.out << Cli::tr("The port did not open (%1)").arg(result) << Qt::endl;
        return 1;
    }
    if (result == ResultCode::FileNotWritten) {
        cli.out << Cli::tr("The output file could not be created (%1)").arg(result) << Qt::endl;
        return 1;
    }
    return cli.finish(result);
}

// The 55 rows as the index grid shows them: an empty slot is "---" throughout.
void printIndex(Cli &cli, const QString &path)
{
    // Texts from the meter are padded, never formatted: they may hold anything.
    const auto row = [](const QString &slot, const QStringList &columns) {
        return slot.leftJustified(4) + QStringLiteral("  ") + columns.at(0).leftJustified(8)
            + QStringLiteral("  ") + columns.at(1).leftJustified(10) + QStringLiteral("  ")
            + columns.at(2).leftJustified(5) + QStringLiteral("  ") + columns.at(3);
    };
    // The titles are for a person; the rows below them are the meter's.
    const QStringList titles = {
        //: Title of the index table's column of times, upper case, at most 8 characters.
        Cli::tr("TIME"),
        //: Title of the index table's column of dates, upper case, at most 10 characters.
        Cli::tr("DATE"),
        //: Title of the index table's column of audio modes, upper case, at most 5 characters.
        Cli::tr("AUDIO"),
        //: Title of the index table's last column, the units of the levels, upper case.
        Cli::tr("UNITS"),
    };
    //: Title of the index table's column of logger numbers (0 to 54), upper case, at most 4
    //: characters.
    cli.out << row(Cli::tr("SLOT"), titles) << '\n';
    int slot = 0;
    for (const QByteArray &line : LoggerIndex::readSlotLines(path).value_or(QByteArrayList())) {
        QStringList columns = LoggerDecoding::indexColumns(line);
        // An empty line leaves its row as it was: empty.
        if (columns.isEmpty())
            columns = QStringList(4, QString());
        cli.out << row(QString::number(slot++), columns).trimmed() << '\n';
    }
    cli.out.flush();
}

// The index window's side of the downloads, for a terminal: the slot comes from the command
// line, the index is printed, and the outcome is told by loggersCommand.
class TerminalLoggerView final : public LoggerDownloadView
{
public:
    TerminalLoggerView(Cli &cli, const LoggerOptions &options)
        : m_cli(cli)
        , m_options(options)
    { }

    int selectedSlot() const override { return std::max(m_options.slot, 0); }
    int showIndex(const QString &path) override
    {
        printIndex(m_cli, path);
        return 1;
    }
    int loggerCount() const override { return 0; }
    bool intoOneFile() const override { return !m_options.singleFile.isEmpty(); }
    QString askSingleFile() override
    {
        return QDir::toNativeSeparators(QDir().absoluteFilePath(m_options.singleFile));
    }
    // Nobody to ask: the logger is received again and the location the user saved kept.
    Interaction::Answer askReceiveAgain(int, const QString &, const QString &) override
    {
        return Interaction::Answer::Yes;
    }

private:
    Cli &m_cli;
    const LoggerOptions &m_options;
};

} // namespace

int loggersCommand(Cli &cli, const QStringList &args)
{
    // Printing works on a file and never talks to the meter.
    if (args.value(0) == QLatin1String("print"))
        return loggerPrintCommand(cli, args.mid(1));
    if (args.value(0) == QLatin1String("report"))
        return loggerReportCommand(cli, args.mid(1));
    LoggerOptions options;
    if (!readOptions(cli, args, options)) {
        cli.out << usage() << Qt::endl;
        return 1;
    }
    TerminalLoggerView view(cli, options);
    QStringList written;
    LoggerDownload download(cli.port, cli.settings, view,
                            [&cli, &written](JobCode code, const QString &path, int parameter) {
                                return runJob(cli, code, path, parameter, written);
                            });
    download.takeModelFromMeter(true);
    LoggerDownloadMode mode = LoggerDownloadMode::ReceiveAll;
    if (options.subcommand == QLatin1String("index"))
        mode = LoggerDownloadMode::ReceiveIndex;
    else if (options.subcommand == QLatin1String("get"))
        mode = LoggerDownloadMode::ReceiveSelected;
    const int result = download.run(mode);
    if (download.refused())
        return cli.finish(result);
    if (result >= 0) {
        if (mode == LoggerDownloadMode::ReceiveAll && view.intoOneFile())
            written = QStringList {view.askSingleFile()};
        if (mode != LoggerDownloadMode::ReceiveIndex) {
            for (const QString &file : std::as_const(written))
                cli.out << file << '\n';
        }
        cli.out.flush();
        return 0;
    }
    return finishJob(cli, download.failedJob() != 0 ? download.failedJob() : result);
}
