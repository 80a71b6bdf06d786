#pragma once

#include <QAction>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Every text of a window or menu has a mnemonic, and no two share a letter, so Alt+letter (and
// then a letter, in a menu) reaches any of them.
inline void expectDistinctMnemonics(const QString &where, const QStringList &texts)
{
    QSet<QChar> seen;
    for (const QString &text : texts) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        const QChar letter = at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
        EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << text.toStdString();
        EXPECT_FALSE(seen.contains(letter)) << where.toStdString() << ": " << text.toStdString();
        seen.insert(letter);
    }
}

// The same for the items of a menu (or menu bar), separators aside.
inline void expectDistinctMnemonics(const QString &menu, const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions) {
        if (!action->isSeparator())
            texts << action->text();
    }
    expectDistinctMnemonics(menu, texts);
}
