#pragma once

#include <QAction>
#include <QList>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

// Every item of a menu (or menu bar) has a mnemonic, and no two share a letter, so Alt+letter
// and then a letter reach any command.
inline void expectDistinctMnemonics(const QString &menu, const QList<QAction *> &actions)
{
    QSet<QChar> seen;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        const QChar letter = at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        EXPECT_FALSE(letter.isNull()) << menu.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(seen.contains(letter)) << menu.toStdString() << ": " << text.toStdString();
        seen.insert(letter);
    }
}
