// How the windows grow and where they open: the index and both editors take a larger size into
// their grids and lists, the viewers fit small screens, and every window comes back where it was.

#include "base/ui/FitTexts.h"
#include "base/ui/WindowMemory.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerKv6.h"
#include "loggers/ui/DataloggerResum.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/TestRig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every button's rectangle in the window.
QHash<QAbstractButton *, QRect> buttonPlaces(QWidget *window)
{
    QHash<QAbstractButton *, QRect> out;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        out.insert(button, QRect(button->mapTo(window, QPoint()), button->size()));
    return out;
}

// Growing may move buttons apart, but each keeps its size, and buttons of one column (or one
// row) keep their order in it.
void expectSameArrangement(const QHash<QAbstractButton *, QRect> &before,
                           const QHash<QAbstractButton *, QRect> &after)
{
    for (auto a = before.begin(); a != before.end(); ++a) {
        const QRect &ra = a.value();
        const QRect &na = after.value(a.key());
        EXPECT_EQ(na.size(), ra.size()) << a.key()->text().toStdString();
        for (auto b = before.begin(); b != before.end(); ++b) {
            const QRect &rb = b.value();
            const QRect &nb = after.value(b.key());
            const bool column = ra.left() <= rb.right() && rb.left() <= ra.right();
            const bool row = ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
            if (column && ra.bottom() < rb.top()) {
                EXPECT_LT(na.bottom(), nb.top())
                    << a.key()->text().toStdString() << " above " << b.key()->text().toStdString();
            }
            if (row && ra.right() < rb.left()) {
                EXPECT_LT(na.right(), nb.left()) << a.key()->text().toStdString() << " left of "
                                                 << b.key()->text().toStdString();
            }
        }
    }
}

TEST(WindowLayouts, GridsAndListsTakeTheRoomAWindowGrowsBy)
{
    TestRig rig;
    QPrinter printer;
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        QStringList growers; // object names, each with the share of the growth it takes
        double share;
    };
    const std::vector<Case> cases = {
        {"index", [&] { return new TResumLogger(rig.context, printer, {}); }, {"Graella"}, 1.0},
        {"group editor",
         [&] { return new TNewPlan(rig.context); },
         {"LlistatCanalitzacio", "LlistatLlibreria"},
         0.5},
        {"channel plan editor", [&] { return new TChannelPlan(rig.context); }, {"LlibreNou"}, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.make());
        window->show();
        QApplication::processEvents();
        const QSize first = window->size();
        EXPECT_EQ(window->minimumSize(), first);
        EXPECT_GT(window->maximumWidth(), first.width());
        EXPECT_GT(window->maximumHeight(), first.height());
        std::vector<QSize> before;
        for (const QString &name : c.growers)
            before.push_back(window->findChild<QWidget *>(name)->size());
        const auto buttons = buttonPlaces(window.get());

        window->resize(first + QSize(400, 300));
        QApplication::processEvents();
        for (int i = 0; i < c.growers.size(); ++i) {
            const QSize now = window->findChild<QWidget *>(c.growers[i])->size();
            EXPECT_NEAR(now.width() - before[i].width(), 400 * c.share, 1);
            EXPECT_NEAR(now.height() - before[i].height(), 300, 1);
        }
        // Buttons keep their size and order, and stay inside the window.
        expectSameArrangement(buttons, buttonPlaces(window.get()));
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            const QRect rect(button->mapTo(window.get(), QPoint()), button->size());
            EXPECT_TRUE(window->rect().contains(rect)) << button->text().toStdString();
        }
        // The room of the former right and bottom edges is taken, not left empty.
        const QRect grower(
            window->findChild<QWidget *>(c.growers.back())->mapTo(window.get(), QPoint()),
            window->findChild<QWidget *>(c.growers.back())->size());
        EXPECT_GT(grower.bottom(), first.height() - 60);
    }
}

TEST(WindowLayouts, ViewersFitSmallScreens)
{
    TestRig rig;
    QPrinter printer;
    // 1920x1080 at 200 % leaves 960x540 points, less a panel and the title bar.
    const QSize room(940, 480);
    for (int family = 0; family < 2; ++family) {
        SCOPED_TRACE(family);
        std::unique_ptr<QWidget> viewer;
        if (family == 0)
            viewer = std::make_unique<TKv12Datalogger>(rig.context, printer);
        else
            viewer = std::make_unique<TKv6Datalogger>(rig.context, printer);
        const QSize least = viewer->minimumSizeHint().expandedTo(viewer->minimumSize());
        EXPECT_LE(least.width(), room.width());
        EXPECT_LE(least.height(), room.height());
    }
}

TEST(WindowLayouts, WindowsOpenWhereTheyWereClosed)
{
    QTemporaryDir folder;
    const QString store = QDir(folder.path()).filePath("windows.ini");
    WindowMemory memory(store);
    qApp->installEventFilter(&memory);
    TestRig rig;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    const QRect placed(screen.topLeft() + QPoint(40, 30), QSize(700, 520));
    {
        TNewPlan editor(rig.context);
        editor.show();
        editor.setGeometry(placed);
        editor.hide();
    }
    {
        TNewPlan editor(rig.context);
        editor.show();
        EXPECT_EQ(editor.geometry(), placed);
        // The index is another window: its own place, untouched by the editor's.
        QPrinter printer;
        TResumLogger index(rig.context, printer, {});
        const QSize natural = index.size();
        index.show();
        EXPECT_EQ(index.size(), natural);
        editor.hide();
    }
    // st.stg is not where it goes.
    EXPECT_FALSE(QFile::exists(QDir(rig.base()).filePath("st.stg")));

    // A place off every screen (a monitor since removed) keeps the size only.
    {
        QSettings settings(store, QSettings::IniFormat);
        settings.setValue("TNewPlan/geometry", QRect(screen.right() + 3000, 200, 640, 400));
        settings.setValue("TNewPlan/screen", "gone");
    }
    {
        TNewPlan editor(rig.context);
        editor.show();
        EXPECT_EQ(editor.size(), QSize(640, 400));
        EXPECT_TRUE(screen.intersects(editor.geometry()));
        editor.hide();
    }
    qApp->removeEventFilter(&memory);
}

} // namespace

// A longer translation widens its control and moves the columns to its right together; a text
// with room beside it takes that room; a box grows to what its layout needs; a window grows to
// hold what moved.
TEST(WindowLayouts, LongerTextsWidenTheirControlsAndKeepColumnsAligned)
{
    QWidget window;
    window.resize(300, 120);
    auto *first = new QLabel(QStringLiteral("Name"), &window);
    first->setGeometry(8, 8, 60, 20);
    auto *firstEdit = new QLineEdit(&window);
    firstEdit->setGeometry(72, 8, 200, 20);
    auto *second = new QLabel(QStringLiteral("Site"), &window);
    second->setGeometry(8, 36, 60, 20);
    auto *secondEdit = new QLineEdit(&window);
    secondEdit->setGeometry(72, 36, 200, 20);
    auto *alone = new QPushButton(QStringLiteral("OK"), &window);
    alone->setGeometry(8, 80, 60, 24);
    auto *boxed = new QWidget(&window);
    boxed->setGeometry(200, 80, 60, 30);
    auto *laidOut = new QLabel(QStringLiteral("In a layout"), boxed);
    (new QVBoxLayout(boxed))->addWidget(laidOut);
    window.show();

    first->setText(QStringLiteral("Nombre completo del técnico"));
    alone->setText(QStringLiteral("Aceptar y seguir adelante"));
    EXPECT_EQ(clippedTexts(&window), (QList<QWidget *> {first, alone, laidOut}));

    fitTexts(&window);
    EXPECT_TRUE(clippedTexts(&window).isEmpty());
    EXPECT_GE(first->width(), textWidthNeeded(first));
    EXPECT_EQ(first->x(), 8);
    EXPECT_EQ(second->geometry(), QRect(8, 36, 60, 20)) << "fits already";
    EXPECT_GT(firstEdit->x(), first->x() + first->width() - 1);
    EXPECT_EQ(secondEdit->x(), firstEdit->x()) << "a column moves as one";
    EXPECT_EQ(firstEdit->width(), 200);
    EXPECT_GE(window.width(), firstEdit->x() + firstEdit->width());
    // The button had room on its row up to the box; the box moved only as far as needed.
    EXPECT_GE(alone->width(), textWidthNeeded(alone));
    EXPECT_GE(boxed->x(), alone->x() + alone->width());
    // A hand-placed box grows to what its layout needs; the layout places its own.
    EXPECT_GE(boxed->width(), boxed->layout()->minimumSize().width());

    // A control a layout places at a fixed width keeps it while its text fits.
    QWidget laidOutWindow;
    auto *row = new QHBoxLayout(&laidOutWindow);
    auto *fits = new QPushButton(QStringLiteral("Go"), &laidOutWindow);
    fits->setFixedWidth(75);
    auto *longer
        = new QPushButton(QStringLiteral("Detener la transferencia ahora"), &laidOutWindow);
    longer->setFixedWidth(75);
    row->addWidget(fits);
    row->addWidget(longer);
    fitTexts(&laidOutWindow);
    EXPECT_EQ(fits->width(), 75);
    EXPECT_EQ(longer->minimumWidth(), longer->maximumWidth());
    EXPECT_GE(longer->minimumWidth(), textWidthNeeded(longer));
}
