// Every window on a small or scaled screen: its frame inside the screen's available area and
// every button of it in sight, whatever size it was last closed at on a larger screen; the
// remembered sizes come back exactly. Run at the usual size and again on 1366x768, on 1366x768
// at 150 % and on 1920x1080 at 200 % (tests/CMakeLists.txt).

#include "app/ui/MainWindow.h"
#include "app/ui/SobreKV440.h"
#include "base/ui/WindowMemory.h"
#include "firmware/ui/LlistatFirmware.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerKv6.h"
#include "loggers/ui/DataloggerResum.h"
#include "loggers/ui/ReportDialog.h"
#include "loggers/ui/TamanyFont.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/TestRig.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Window
{
    const char *key; // its group in windows.ini
    std::function<QWidget *(TestRig &, QPrinter &)> make;
};

const std::vector<Window> &windows()
{
    static const std::vector<Window> all = {
        {"TMainWindow",
         [](TestRig &rig, QPrinter &) {
             return new TMainWindow(rig.context, rig.base());
         }},
        {"TResumLogger",
         [](TestRig &rig, QPrinter &printer) {
             return new TResumLogger(rig.context, printer, {});
         }},
        {"TKv12Datalogger",
         [](TestRig &rig, QPrinter &printer) {
             return new TKv12Datalogger(rig.context, printer);
         }},
        {"TKv6Datalogger",
         [](TestRig &rig, QPrinter &printer) {
             return new TKv6Datalogger(rig.context, printer);
         }},
        {"TNewPlan",
         [](TestRig &rig, QPrinter &) {
             return new TNewPlan(rig.context);
         }},
        {"TChannelPlan",
         [](TestRig &rig, QPrinter &) {
             return new TChannelPlan(rig.context);
         }},
        {"TUpGradeFiles",
         [](TestRig &rig, QPrinter &) {
             return new TUpGradeFiles(rig.context);
         }},
        {"TTransmit",
         [](TestRig &rig, QPrinter &) {
             return new TTransmit(rig.context);
         }},
        {"ReportDialog",
         [](TestRig &rig, QPrinter &) {
             return new ReportDialog(rig.interaction, 3, nullptr,
                                     QDir(rig.base()).filePath("limits.txt"),
                                     QDir(rig.base()).filePath("fields.txt"));
         }},
        {"TFontSize",
         [](TestRig &rig, QPrinter &) {
             return new TFontSize(rig.settings, rig.interaction);
         }},
        {"TAboutKV440",
         [](TestRig &, QPrinter &) {
             return new TAboutKV440;
         }},
    };
    return all;
}

// A button is in sight when each of its parents, up to the window, holds it whole.
bool inSight(const QWidget *button, const QWidget *window)
{
    QRect rect = button->rect();
    for (const QWidget *w = button; w != window; w = w->parentWidget()) {
        rect.translate(w->pos());
        if (!w->parentWidget()->rect().contains(rect))
            return false;
    }
    return true;
}

class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = QDir(folder.path()).filePath(QStringLiteral("windows.ini"));
        memory = std::make_unique<WindowMemory>(store);
        qApp->installEventFilter(memory.get());
    }
    void TearDown() override { qApp->removeEventFilter(memory.get()); }

    QTemporaryDir folder;
    QString store;
    std::unique_ptr<WindowMemory> memory;
};

TEST_F(ScreenTest, EveryWindowLiesWithinTheScreenWithEveryButtonInSight)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    TestRig rig;
    QPrinter printer;
    for (bool savedLarge : {false, true}) {
        if (savedLarge) {
            // Each window last closed large on a larger screen (the index at 1100x850).
            QSettings settings(store, QSettings::IniFormat);
            for (const Window &window : windows()) {
                settings.setValue(QStringLiteral("%1/geometry").arg(QLatin1String(window.key)),
                                  QRect(300, 200, 1100, 850));
                settings.setValue(QStringLiteral("%1/screen").arg(QLatin1String(window.key)),
                                  QStringLiteral("elsewhere"));
            }
        }
        for (const Window &made : windows()) {
            SCOPED_TRACE(std::string(made.key) + (savedLarge ? " saved large" : " first start"));
            std::unique_ptr<QWidget> window(made.make(rig, printer));
            window->show();
            QApplication::processEvents();
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(available.contains(frame))
                << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                << frame.height() << " on " << available.width() << "x" << available.height();
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (button->isVisibleTo(window.get()) && !button->inherits("QHeaderView")) {
                    EXPECT_TRUE(inSight(button, window.get()))
                        << button->objectName().toStdString() << " "
                        << button->text().toStdString();
                }
            }
            window->close();
        }
    }
}

TEST_F(ScreenTest, TheMainWindowComesBackWithItsPlaceSizeAndState)
{
    TestRig rig;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect placed;
    {
        TMainWindow window(rig.context, rig.base());
        placed = QRect(available.topLeft() + QPoint(20, 40),
                       (window.minimumSize() + QSize(11, 7)).boundedTo(available.size()
                                                                      - QSize(60, 80)));
        window.show();
        QApplication::processEvents();
        // Nothing remembered: it starts maximised.
        EXPECT_TRUE(window.isMaximized());
        window.showNormal();
        window.setGeometry(placed);
        QApplication::processEvents();
        window.close();
    }
    QSettings settings(store, QSettings::IniFormat);
    EXPECT_EQ(settings.value("TMainWindow/geometry").toRect(), placed);
    EXPECT_FALSE(settings.value("TMainWindow/maximised").toBool());
    {
        TMainWindow window(rig.context, rig.base());
        window.show();
        QApplication::processEvents();
        EXPECT_FALSE(window.isMaximized());
        EXPECT_EQ(window.geometry(), placed);
        window.showMaximized();
        QApplication::processEvents();
        window.close();
    }
    settings.sync();
    EXPECT_TRUE(settings.value("TMainWindow/maximised").toBool());
    EXPECT_EQ(settings.value("TMainWindow/geometry").toRect(), placed) << "its normal place";
    {
        TMainWindow window(rig.context, rig.base());
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.isMaximized());
        window.showNormal();
        QApplication::processEvents();
        EXPECT_EQ(window.geometry(), placed);
        window.close();
    }
}

// Sizes come back exactly, start after start, even where the window system reports them a
// pixel off (a scaled screen rounds them).
TEST_F(ScreenTest, RememberedSizesComeBackExactly)
{
    TestRig rig;
    QPrinter printer;
    QRect placed;
    {
        // An odd size between the least and what the screen holds.
        TResumLogger index(rig.context, printer, {});
        index.show();
        QApplication::processEvents();
        const QRect room = WindowMemory::fitted(
            QRect(index.geometry().topLeft(), QSize(10000, 10000)),
            QMargins(index.geometry().left() - index.frameGeometry().left(),
                     index.geometry().top() - index.frameGeometry().top(),
                     index.frameGeometry().right() - index.geometry().right(),
                     index.frameGeometry().bottom() - index.geometry().bottom()),
            QGuiApplication::primaryScreen()->availableGeometry());
        const auto between = [](int least, int most) {
            const int middle = (least + most) / 2;
            return middle % 2 == 0 && middle < most ? middle + 1 : middle;
        };
        placed = QRect(room.topLeft(),
                       QSize(between(index.minimumWidth(), room.width()),
                             between(index.minimumHeight(), room.height())));
        index.setGeometry(placed);
        index.close();
    }
    for (int start = 0; start < 3; ++start) {
        TResumLogger index(rig.context, printer, {});
        index.show();
        QApplication::processEvents();
        EXPECT_EQ(index.geometry(), placed) << "start " << start;
        // Rounded a pixel down by the window system.
        index.resize(index.size() - QSize(1, 1));
        index.close();
    }
}

TEST_F(ScreenTest, GridsTakeTheRoomTheyGetAndTheDivisionIsRemembered)
{
    TestRig rig;
    QPrinter printer;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The index's columns share a wider grid.
        TResumLogger index(rig.context, printer, {});
        index.show();
        QApplication::processEvents();
        auto *grid = index.findChild<QTableView *>(QStringLiteral("Graella"));
        const int before = grid->horizontalHeader()->length();
        index.resize(index.width() + 200, index.height());
        QApplication::processEvents();
        EXPECT_GE(grid->horizontalHeader()->length(), before + 190);
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        index.close();
    }
    {
        // The viewer wide enough shows all its columns; the picture has the rest.
        TKv12Datalogger viewer(rig.context, printer);
        viewer.show();
        viewer.resize(available.width() - 20, viewer.height());
        QApplication::processEvents();
        auto *grid = viewer.findChild<QTableView *>();
        auto *divider = viewer.findChild<QSplitter *>(QStringLiteral("Divider"));
        ASSERT_NE(divider, nullptr);
        if (viewer.width() >= grid->sizeHint().width() + 400) {
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width())
                << "every column in sight";
        }
        divider->setSizes({divider->sizes().at(0) + 60, divider->sizes().at(1) - 60});
        const QList<int> divided = divider->sizes();
        viewer.close();
        TKv12Datalogger again(rig.context, printer);
        again.show();
        QApplication::processEvents();
        EXPECT_EQ(again.findChild<QSplitter *>(QStringLiteral("Divider"))->sizes(), divided);
        again.close();
    }
}

} // namespace
