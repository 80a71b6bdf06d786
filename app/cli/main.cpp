#include "app/cli/Cli.h"
#include "app/StartupSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>

namespace {

struct Command
{
    const char *name;
    const char *usage;
    const char *summary;
    int (*run)(Cli &, const QStringList &);
};

constexpr Command kCommands[] = {
    {"search", "search", "find the port the meter answers on and its model", searchCommand},
    {"identify", "identify [--port N] [--baud B]", "model and state of the meter on a port",
     identifyCommand},
    {"count-plans", "count-plans [--port N] [--baud B]", "how many channel plans the meter holds",
     countPlansCommand},
    {"image", "image GROUP.tx6", "turn a group of the library into the meter's flash commands",
     imageCommand},
    {"loggers", "loggers index|get N|all [...]",
     "the datalogger index, one logger or all into temp/; --port, --baud",
     loggersCommand},
};

void printHelp(QTextStream &out)
{
    out << "usage: kaviro-cli COMMAND [options]\n\n"
           "Drives a KAVIRO-12 / KAVIRO-6 meter from the current directory: its st.stg and its\n"
           "ports/ folder (ports/COM3 -> /dev/ttyUSB0) apply as they do for the program. Unless\n"
           "given, the port is st.stg's (COM1 without one) and the rate 19200.\n\n"
           "commands:\n";
    for (const auto &command : kCommands)
        out << "  " << QString::fromLatin1(command.usage).leftJustified(36) << command.summary
            << '\n';
    out << "\nExit status 0 when the result is a success, 1 otherwise.\n";
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());

    QStringList args = app.arguments().mid(1);
    Cli cli;
    if (args.isEmpty() || args.first() == QLatin1String("--help")
        || args.first() == QLatin1String("-h")) {
        printHelp(cli.out);
        return args.isEmpty() ? 1 : 0;
    }
    const QString name = args.takeFirst();
    for (const auto &command : kCommands) {
        if (name == QLatin1String(command.name)) {
            applyStartupSettings(cli.settings, QDir::currentPath(),
                                 QCoreApplication::applicationDirPath());
            return command.run(cli, args);
        }
    }
    QTextStream err(stderr);
    err << "kaviro-cli: unknown command '" << name << "' (see --help)\n";
    return 1;
}
