#include "app/cli/Cli.h"

#include "base/MessageText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <iterator>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

void TerminalInteraction::showMessage(const QString &, const QString &text, Icon)
{
    QTextStream(stdout) << text << Qt::endl;
}

Interaction::Answer TerminalInteraction::ask(const QString &, const QString &text, Buttons buttons,
                                             Icon)
{
    QTextStream(stdout) << text << " -> declined" << Qt::endl;
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::No
                                                                        : Answer::Cancel;
}

Cli::Cli() : out(stdout) { }

void printReason(const QString &reason)
{
    QTextStream(stderr) << "kaviro-cli: " << reason << Qt::endl;
}

QString portProblem(const Cli &cli)
{
    const QString com = QStringLiteral("COM") + cli.settings.ActivePort;
    const QString device = cli.ports.devicePath(cli.settings.ActivePort.toInt());
    if (device.isEmpty())
        return com + QStringLiteral(" is no port of this system (no ports/") + com
            + QStringLiteral(" entry and no serial device of that number)");
#ifdef Q_OS_UNIX
    if (!QFileInfo::exists(device))
        return com + QStringLiteral(" names ") + device + QStringLiteral(", which does not exist");
    // Open without taking it as a terminal, nor waiting for a modem line.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        const bool terminal = ::isatty(fd);
        ::close(fd);
        if (!terminal)
            return com + QStringLiteral(" names ") + device
                + QStringLiteral(", which is not a serial device");
    }
#endif
    return {};
}

int Cli::finish(int result)
{
    // A link that failed: say first what is wrong with the port, when the system can tell.
    static constexpr int kLinkFailures[] = {-96, -89, -87, -6, -5, -4, -3, -2, -1};
    if (std::find(std::begin(kLinkFailures), std::end(kLinkFailures), result)
        != std::end(kLinkFailures)) {
        if (const QString problem = portProblem(*this); !problem.isEmpty())
            printReason(problem);
    }
    const QString text = composedMessage(result);
    if (!text.isEmpty())
        out << text << Qt::endl;
    out.flush();
    return result >= 0 ? 0 : 1;
}

bool readLinkOptions(Cli &cli, const QStringList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (option != QLatin1String("--port") && option != QLatin1String("--baud")) {
            printReason(QStringLiteral("unknown option '%1'").arg(option));
            return false;
        }
        if (i + 1 >= args.size()) {
            printReason(option + QStringLiteral(" needs a value"));
            return false;
        }
        const QString value = args.at(++i);
        bool ok = false;
        const int number = value.toInt(&ok);
        if (option == QLatin1String("--port")) {
            if (!ok || number < 1 || number > 255) {
                printReason(
                    QStringLiteral("--port takes a COM number (3 for COM3), not '%1'").arg(value));
                return false;
            }
            cli.settings.ActivePort = QString::number(number);
        } else {
            if (!ok || (number != 19200 && number != 57600)) {
                printReason(QStringLiteral("--baud takes 19200 or 57600, not '%1'").arg(value));
                return false;
            }
            cli.settings.ActiveBaud = number;
        }
    }
    return true;
}
