#include "app/cli/Cli.h"

#include "base/MessageText.h"
#include "base/ResultCode.h"
#include "link/FailureDetail.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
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
    //: A question the terminal cannot ask (%1) and what the program answered it.
    QTextStream(stdout) << Cli::tr("%1 -> declined").arg(text) << Qt::endl;
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::No
                                                                        : Answer::Cancel;
}

Cli::Cli() : out(stdout)
{
    FailureDetail::wire(messages, port, settings);
}

void printReason(const QString &reason)
{
    QTextStream(stderr) << "kaviro-cli: " << reason << Qt::endl;
}

QString usageText(const QStringList &lines)
{
    //: Before the syntax of a command, as "usage: kaviro-cli identify [--port N]".
    const QString prefix = Cli::tr("usage:") + QLatin1Char(' ');
    QString text = prefix + lines.value(0);
    for (qsizetype i = 1; i < lines.size(); ++i)
        text += QLatin1Char('\n') + QString(prefix.size(), QLatin1Char(' ')) + lines.at(i);
    return text;
}

int withoutPrinting(Cli &cli)
{
    cli.out << Cli::tr("kaviro-cli was built without printing (Qt Gui was not found)") << Qt::endl;
    return 1;
}

QString portProblem(const Cli &cli)
{
    const QString com = QStringLiteral("COM") + cli.settings.ActivePort;
    const QString device = cli.ports.devicePath(cli.settings.ActivePort.toInt());
    if (device.isEmpty())
        //: %1 is a port, "COM3"; "ports/" is a folder and stays as it is.
        return Cli::tr("%1 is no port of this system (no ports/%1 entry and no serial device of "
                       "that number)")
            .arg(com);
#ifdef Q_OS_UNIX
    if (!QFileInfo::exists(device))
        //: %1 is a port ("COM3"), %2 the device it stands for ("/dev/ttyUSB0").
        return Cli::tr("%1 names %2, which does not exist").arg(com, device);
    // Open without taking it as a terminal, nor waiting for a modem line.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        const bool terminal = ::isatty(fd);
        ::close(fd);
        if (!terminal)
            //: %1 is a port ("COM3"), %2 the device it stands for ("/dev/ttyUSB0").
            return Cli::tr("%1 names %2, which is not a serial device").arg(com, device);
    }
#endif
    return {};
}

int Cli::finish(int result)
{
    // A link that failed: say first what is wrong with the port, when the system can tell.
    if (FailureDetail::isLinkFailure(result)) {
        if (const QString problem = portProblem(*this); !problem.isEmpty())
            printReason(problem);
    }
    const QString text = messages.messageWithDetail(result);
    if (!text.isEmpty())
        out << text << Qt::endl;
    out.flush();
    return result >= 0 ? 0 : 1;
}

int Cli::finishMissingFile(const QString &path)
{
    messages.ShowFileMessage(ResultCode::FileNotUsable, path);
    out.flush();
    return 1;
}

bool readLinkOptions(Cli &cli, const QStringList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (option != QLatin1String("--port") && option != QLatin1String("--baud")) {
            printReason(Cli::tr("unknown option '%1'").arg(option));
            return false;
        }
        if (i + 1 >= args.size()) {
            //: %1 is an option, "--port".
            printReason(Cli::tr("%1 needs a value").arg(option));
            return false;
        }
        const QString value = args.at(++i);
        bool ok = false;
        const int number = value.toInt(&ok);
        if (option == QLatin1String("--port")) {
            if (!ok || number < 1 || number > 255) {
                printReason(Cli::tr("--port takes a COM number (3 for COM3), not '%1'").arg(value));
                return false;
            }
            cli.settings.ActivePort = QString::number(number);
        } else {
            if (!ok || (number != 19200 && number != 57600)) {
                printReason(Cli::tr("--baud takes 19200 or 57600, not '%1'").arg(value));
                return false;
            }
            cli.settings.ActiveBaud = number;
        }
    }
    return true;
}
