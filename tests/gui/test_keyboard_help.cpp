// Keyboard and help in every dialog: each button reachable by Alt and one letter, no letter used
// twice in a window, and a tooltip on every button.

#include "app/ui/BuscarDeNou.h"
#include "app/ui/Folder.h"
#include "app/ui/SeleccioModel.h"
#include "app/ui/Seleccioport.h"
#include "app/ui/SobreKV440.h"
#include "app/ui/Wait.h"
#include "firmware/ui/LlistatFirmware.h"
#include "link/Identification.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerResum.h"
#include "loggers/ui/TamanyFont.h"
#include "plans/ui/ChannelPlanAlert.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/TestRig.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QChar mnemonic(const QString &text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2)) {
        if (text.at(at + 1) != QLatin1Char('&'))
            return text.at(at + 1).toLower();
    }
    return {};
}

// The windows both checks walk, each made afresh.
struct WindowCase
{
    const char *name;
    std::function<QWidget *()> make;
};

std::vector<WindowCase> windowCases(TestRig &rig, QPrinter &printer, IdentificationView &view)
{
    return {
        {"index",
         [&] {
             return new TResumLogger(rig.context, printer, {});
         }},
        {"group editor",
         [&] {
             return new TNewPlan(rig.context);
         }},
        {"channel plan editor",
         [&] {
             return new TChannelPlan(rig.context);
         }},
        {"firmware",
         [&] {
             return new TUpGradeFiles(rig.context);
         }},
        {"transfer",
         [&] {
             return new TTransmit(rig.context);
         }},
        {"viewer",
         [&] {
             return new TKv12Datalogger(rig.context, printer);
         }},
        {"General Settings",
         [&] {
             return new TPortComunicacio(rig.settings, rig.interaction);
         }},
        {"model",
         [&] {
             return new TModel(rig.settings, view);
         }},
    };
}

TEST(KeyboardAndHelp, EveryButtonHasAMnemonicOfItsOwnAndATooltip)
{
    TestRig rig;
    QPrinter printer;
    IdentificationView view;
    const std::vector<WindowCase> cases = windowCases(rig, printer, view);
    // The arrows between the group editor's lists are symbols, not words to take a letter from.
    const QStringList symbols = {"<<", ">>"};
    for (const WindowCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        QMap<QChar, QString> taken;
        const auto take = [&](const QString &text) {
            const QChar letter = mnemonic(text);
            if (letter.isNull())
                return false;
            EXPECT_FALSE(taken.contains(letter))
                << text.toStdString() << " and " << taken.value(letter).toStdString();
            taken.insert(letter, text);
            return true;
        };
        int buttons = 0;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue; // the grids' corner buttons
            ++buttons;
            if (!symbols.contains(button->text())) {
                EXPECT_TRUE(take(button->text())) << button->text().toStdString();
            }
            if (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)) {
                EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
            }
        }
        EXPECT_GT(buttons, 0);
        // Labels that lead to a field and the menu bar share the window's letters.
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy())
                take(label->text());
        if (auto *bar = window->findChild<QMenuBar *>())
            for (QAction *menu : bar->actions())
                take(menu->text());
    }
}

// Tab walks a window as it is read: rows from the top, within a row from the left, a column of
// controls beside another one at a time. Disabled controls count: they are in the order once
// enabled.
TEST(KeyboardAndHelp, TabFollowsTheLayout)
{
    TestRig rig;
    QPrinter printer;
    IdentificationView view;
    // The windows a technician fills in; the others hold a button or two.
    const QStringList walked
        = {"index", "group editor", "channel plan editor", "firmware", "General Settings"};
    for (const WindowCase &c : windowCases(rig, printer, view)) {
        if (!walked.contains(QLatin1String(c.name)))
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        window->show();
        QCoreApplication::processEvents();
        std::vector<QWidget *> chain;
        for (QWidget *w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window.get())
                && !w->focusProxy())
                chain.push_back(w);
        ASSERT_GT(chain.size(), 1u);
        const auto place = [&](QWidget *w) {
            return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
        };
        for (size_t i = 1; i < chain.size(); ++i) {
            const QRect a = place(chain[i - 1]);
            const QRect b = place(chain[i]);
            // On down the column, on along the row, or over to the next column.
            const bool overlapV = b.top() < a.bottom() && a.top() < b.bottom();
            const bool overlapH = b.left() < a.right() && a.left() < b.right();
            const bool ok = b.top() >= a.bottom() || b.left() >= a.right()
                || (overlapV && b.left() > a.left()) || (overlapH && b.top() > a.top());
            EXPECT_TRUE(ok) << chain[i - 1]->objectName().toStdString() << " " << a.x() << ","
                            << a.y() << " then " << chain[i]->objectName().toStdString() << " "
                            << b.x() << "," << b.y();
        }
    }
}

} // namespace
