/*
 * Entry point of kaviro-cli. main creates the application, taking the GUI one only for printing
 * and reports, then takes the program-wide options, installs translators and handles --version,
 * --help and --catalogue. It sets the catalogue sink and passes the first remaining argument to
 * the first kCommands entry whose name matches, applying the startup settings just before.
 * kCommands serves both dispatch and help, so a command with several usage lines appears several
 * times with the same run function.
 */
#include "app/CatalogueSettings.h"
#include "app/Console.h"
#include "app/Language.h"
#include "app/ProgramOptions.h"
#include "app/StartupSettings.h"
#include "app/cli/Cli.h"
#include "base/NumberLocale.h"

#include <QCoreApplication>
#ifdef KAVIRO_CLI_PRINTING
#include <QGuiApplication>
#endif
#include <QDir>
#include <cstdio>
#include <memory>

namespace {

// name is matched against the command word, usage and summary serve only the help, and run gets
// the Cli and the arguments after the command word.
struct Command
{
    const char *name;
    const char *usage;
    const char *summary;
    int (*run)(Cli &, const QStringList &);
};

// The summaries are translated where the help prints them; the syntax stays as typed.
constexpr Command kCommands[] = {
    {"ports", "ports",
     QT_TRANSLATE_NOOP("Cli", "every COM number the search tries: device, adapter and state"),
     portsCommand},
    {"search", "search",
     QT_TRANSLATE_NOOP("Cli", "find the port the meter answers on and its model"), searchCommand},
    {"identify", "identify [--port N] [--baud B]",
     QT_TRANSLATE_NOOP("Cli", "model and state of the meter on a port"), identifyCommand},
    {"count-plans", "count-plans [--port N] [--baud B]",
     QT_TRANSLATE_NOOP("Cli", "how many channel plans the meter holds"), countPlansCommand},
    {"image", "image GROUP.tx6",
     QT_TRANSLATE_NOOP("Cli", "turn a group of the library into the meter's flash commands"),
     imageCommand},
    {"upgrade", "upgrade FILE [--delete-channels]",
     QT_TRANSLATE_NOOP("Cli", "upgrade the meter's firmware from a file (only with --yes)"),
     upgradeCommand},
    {"send-group", "send-group GROUP.tx6 --yes [...]",
     QT_TRANSLATE_NOOP("Cli",
                       "send a group to the meter, erasing its dataloggers; --port, --baud, "
                       "--model M"),
     sendGroupCommand},
    {"receive-plans", "receive-plans [...]",
     QT_TRANSLATE_NOOP("Cli",
                       "read the meter's channel plans into the working folder; --port, "
                       "--baud, --model M"),
     receivePlansCommand},
    {"loggers", "loggers index|get N|all [...]",
     QT_TRANSLATE_NOOP("Cli", "the datalogger index, one logger or all into temp/; --port, --baud"),
     loggersCommand},
    // The same command again, for its own line in the help.
    {"loggers", "loggers print FILE.log --pdf OUT",
     //: "Print" is the viewer's button of that name.
     QT_TRANSLATE_NOOP("Cli",
                       "print a .log file to a PDF as \"Print\" does (print file in temp/); "
                       "--model, --font-size"),
     loggersCommand},
    {"loggers", "loggers report FILE... --pdf OUT",
     QT_TRANSLATE_NOOP("Cli",
                       "measurement report PDF with verdicts; --title, --company, "
                       "--technician, --site, --limits"),
     loggersCommand},
    {"plan", "plan tables",
     QT_TRANSLATE_NOOP("Cli", "the band tables a channel plan can be made from, with their ids"),
     planCommand},
    {"plan", "plan new --table ID --from N --to N",
     QT_TRANSLATE_NOOP("Cli",
                       "a channel plan from a band table (OUT.ch6); --digital, --name and the "
                       "digital settings"),
     planCommand},
    {"plan", "plan import LIST.csv OUT.ch6",
     QT_TRANSLATE_NOOP("Cli", "a channel plan from a channel list (CSV); --name, --yes"),
     planCommand},
    {"plan", "plan export PLAN.ch6 LIST.csv",
     QT_TRANSLATE_NOOP("Cli", "a channel plan's channels as a channel list (CSV)"), planCommand},
    {"catalogue", "catalogue import PATH...",
     QT_TRANSLATE_NOOP("Cli", "put .log files and folders of them into the measurement catalogue"),
     catalogueCommand},
    {"catalogue", "catalogue list|show|compare [...]",
     QT_TRANSLATE_NOOP("Cli",
                       "search the catalogue (--site, --from, --to, --model, --plan, --text, "
                       "--json), show or compare entries"),
     catalogueCommand},
    {"catalogue", "catalogue push|export|report",
     QT_TRANSLATE_NOOP("Cli",
                       "copy this computer's catalogue to the team's server; entries back as "
                       ".log files (--dir) or a report (--pdf)"),
     catalogueCommand},
};

// Prints the usage lines, a translated description naming the per-user folder, one line per
// kCommands entry with the usage padded to 36 columns, then the exit status rule.
void printHelp(QTextStream &out)
{
    out << usageText(
        {QStringLiteral("kaviro-cli [--base-dir DIR] [--lang en|es|ca] [--catalogue URL] COMMAND"),
         QStringLiteral("kaviro-cli --version")})
        << "\n\n"
        //: The option names, folder and file names (st.stg, ports/, ports/COM3, /dev/ttyUSB0),
        //: DIR and the variables stay as they are; %1 is the per-user data folder. Lines of
        //: at most about 90 characters, for a terminal.
        << Cli::tr(
               "Drives a KAVIRO-12 / KAVIRO-6 meter from the base directory: its st.stg and its\n"
               "ports/ folder (ports/COM3 -> /dev/ttyUSB0) apply as they do for the program. The\n"
               "base is DIR when given; else the per-user data folder (%1)\n"
               "for an installed copy; else the current directory. Unless given, the port is\n"
               "st.stg's (COM1 without one) and the rate 19200. Messages come in the locale's\n"
               "language (LANG, LC_MESSAGES) or the one --lang names; files are the same in all.")
               .arg(QDir::toNativeSeparators(userDataFolder()))
        << "\n\n"
        //: The title of the list of commands in the help.
        << Cli::tr("commands:") << '\n';
    // The summaries are looked up in the "Cli" context only here, matching the context their
    // QT_TRANSLATE_NOOP marks give them.
    for (const auto &command : kCommands)
        out << "  " << QString::fromLatin1(command.usage).leftJustified(36)
            << Cli::tr(command.summary) << '\n';
    out << '\n' << Cli::tr("Exit status 0 when the result is a success, 1 otherwise.") << '\n';
    out.flush();
}

// Printing draws text, which needs the GUI side of Qt and a platform to draw on; every other
// command runs on Qt Core alone, so nothing but printing minds a missing display.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
#ifdef KAVIRO_CLI_PRINTING
    // Every adjacent pair of arguments is checked, not only the command position, so "--base-dir D
    // loggers print ..." is still found; i + 1 < argc keeps argv[i + 1] within range.
    for (int i = 1; i + 1 < argc; ++i) {
        if ((qstrcmp(argv[i], "loggers") == 0 || qstrcmp(argv[i], "catalogue") == 0)
            && (qstrcmp(argv[i + 1], "print") == 0 || qstrcmp(argv[i + 1], "report") == 0)) {
            // Nothing is shown: without a display the offscreen platform draws as well.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                && qEnvironmentVariableIsEmpty("DISPLAY")
                && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // The platform variable is set before this construction because the GUI application
            // picks its platform when it is built.
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
#endif
    // Without printing compiled in, or without a print or report pair, only Qt Core is started.
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    // The console object and the application are declared first, so they outlive everything else
    // in main.
    const ConsoleUtf8 console;
    const auto application = makeApplication(argc, argv);
    QCoreApplication &app = *application;
    usePointDecimalSeparator();

    // mid(1) drops the program's own name; args is handed to takeProgramOptions because that same
    // list is dispatched below.
    QStringList args = app.arguments().mid(1);
    const ProgramOptions options = takeProgramOptions(args);
    // The command line follows the locale, not the program's Language choice.
    installTranslators(app,
                       resolveLanguage(options.language, LanguageChoice::System, systemLanguage()));
    // Normal output goes through cli.out, while errors before dispatch go to stderr through err.
    Cli cli;
    QTextStream err(stderr);
    if (!options.error.isEmpty()) {
        err << "kaviro-cli: " << translatedError(options) << '\n';
        return 1;
    }
    if (options.version) {
        cli.out << versionLine(QStringLiteral("kaviro-cli")) << Qt::endl;
        return 0;
    }
    // No command at all prints the help and fails with 1, while --help prints it and succeeds with
    // 0.
    if (args.isEmpty() || options.help) {
        printHelp(cli.out);
        return options.help ? 0 : 1;
    }
    // --catalogue URL, wherever it stands before the command's own options.
    if (const qsizetype at = args.indexOf(QStringLiteral("--catalogue")); at >= 0) {
        if (at + 1 >= args.size()) {
            err << "kaviro-cli: " << Cli::tr("--catalogue needs a URL") << '\n';
            return 1;
        }
        cli.catalogue = args.at(at + 1);
        args.remove(at, 2);
    }
    // Removing --catalogue and its URL can leave nothing, as in "kaviro-cli --catalogue U".
    if (args.isEmpty()) {
        printHelp(cli.out);
        return 1;
    }
    // Every logger a command receives goes into the catalogue, unless General Settings says no.
    CatalogueRecorder::setSink([&cli](const QList<QByteArray> &loggers, int modelCode) {
        const CatalogueRecorder::Outcome outcome
            = CatalogueRecorder::record(loggers, modelCode, recorderSettings(cli.catalogue));
        if (!outcome.message.isEmpty())
            printReason(outcome.message);
    });
    // The first matching entry wins; repeated names share one run function, so their order does
    // not matter. Startup settings are applied only once a command is known.
    const QString name = args.takeFirst();
    for (const auto &command : kCommands) {
        if (name == QLatin1String(command.name)) {
            applyStartupSettings(cli.settings,
                                 chooseStartupFolders(options.baseDirectory, QDir::currentPath(),
                                                      QCoreApplication::applicationDirPath()));
            return command.run(cli, args);
        }
    }
    err << "kaviro-cli: " << Cli::tr("unknown command '%1' (see --help)").arg(name) << '\n';
    return 1;
}
