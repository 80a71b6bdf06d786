#include "app/cli/Cli.h"

#include "base/MessageText.h"

#include <cstdio>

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

int Cli::finish(int result)
{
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
        if (i + 1 >= args.size())
            return false;
        const QString value = args.at(++i);
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return false;
        if (option == QLatin1String("--port"))
            cli.settings.ActivePort = QString::number(number);
        else if (option == QLatin1String("--baud") && (number == 19200 || number == 57600))
            cli.settings.ActiveBaud = number;
        else
            return false;
    }
    return true;
}
