#include "app/cli/Cli.h"

#include "app/MessageText.h"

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
