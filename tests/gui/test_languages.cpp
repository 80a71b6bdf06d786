// The windows in Spanish and Catalan: no English caption left and no text cut off by its control,
// at the usual size and at one and a half times it.

#include "app/ui/MainWindow.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerResum.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/Files.h"
#include "tests/support/LoggerFixtures.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Captions of each window that a translation must change (terms that may read the same in one of
// the languages, like "Datalogger", "&General" or "Model:", are left out).
const char *const kEnglishCaptions[] = {
    // main window
    "General &Settings",
    "E&xit",
    "&Open Logger File",
    "&Receive Logger",
    "&Add Upgrade File",
    "&About",
    "Channel Plan Group",
    "Datalogger &Index",
    // group editor
    "Channel Plan Library",
    "Status : Ready",
    "&Open",
    "&Save",
    "&New",
    "&Delete",
    "&Transmit",
    "Re&ceive",
    "Open a group file (.tx6)",
    // index
    "Datalogger Index",
    "Click Receive Index Button",
    "Receive &Index",
    "Receive &All",
    "&Single File",
    "&Print Loggers",
    "Print Se&tup",
    "&Font Size",
    "&Report",
    // viewer
    "Time",
    "Date",
    "Audio Frequency",
    "Location",
    "Save &As...",
    "&Export CSV",
    "Print Pre&view",
    // transfer window
    "Starting…",
    "&Cancel",
    "Stop the transfer",
};

// Every text the window shows: its title, labels, buttons, group boxes and menu entries.
QStringList shownTexts(QWidget *window)
{
    QStringList texts {window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        texts << box->title();
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        texts << menu->title();
        for (const QAction *action : menu->actions())
            texts << action->text();
    }
    return texts;
}

void settle(int ms = 200)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

class LanguageWindowsTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        texts.emplace(QLatin1String(GetParam()));
        ASSERT_TRUE(texts->installed());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(rig.base()).filePath(QStringLiteral("out.pdf")));
    }
    // No listed English caption, nothing cut off.
    void expectTranslatedAndWhole(QWidget *window, const char *name)
    {
        window->show();
        settle();
        const QStringList texts = shownTexts(window);
        for (const char *english : kEnglishCaptions) {
            EXPECT_FALSE(texts.contains(QString::fromUtf8(english)))
                << name << " still shows \"" << english << "\" in " << GetParam();
        }
        // The word is the instrument's in English; each language has its own for it.
        for (const QString &text : texts) {
            EXPECT_FALSE(text.contains(QLatin1String("Datalogger")))
                << name << " shows \"" << text.toStdString() << "\" in " << GetParam();
        }
        EXPECT_EQ(describeClippedTexts(window), "") << name << " in " << GetParam();
    }

    TestRig rig;
    QPrinter printer {QPrinter::HighResolution};
    std::optional<TextsInLanguage> texts;
};

TEST_P(LanguageWindowsTest, EveryWindowSpeaksTheLanguageAndCutsNoText)
{
    {
        TMainWindow window(rig.context, StartupFolders {rig.base(), rig.base(), true});
        expectTranslatedAndWhole(&window, "main window");
    }
    {
        TNewPlan window(rig.context);
        expectTranslatedAndWhole(&window, "group editor");
    }
    {
        TResumLogger window(rig.context, printer, {});
        expectTranslatedAndWhole(&window, "index");
    }
    {
        const QString log = QDir(rig.base()).filePath(QStringLiteral("Logger7.log"));
        writeAll(log, kType3Logger);
        TKv12Datalogger window(rig.context, printer);
        window.SetLoggerFile(log);
        expectTranslatedAndWhole(&window, "viewer");
    }
    {
        TTransmit window(rig.context);
        expectTranslatedAndWhole(&window, "transfer window");
    }
}

// The logo's banner line is words too, whether the picture is drawn from its SVG or, where the
// build has no SVG renderer, from a picture made when the program was built.
TEST_P(LanguageWindowsTest, TheLogosBannerComesInTheLanguage)
{
    // Wine's test prefix has no font at all: every text is a row of the same boxes there.
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "no font on this system to write any text with";
    const auto logo = [this] {
        TMainWindow window(rig.context, StartupFolders {rig.base(), rig.base(), true});
        return window.Image1->pixmap().toImage();
    };
    const QImage translated = logo();
    texts.reset();
    const QImage english = logo();
    ASSERT_FALSE(english.isNull());
    EXPECT_EQ(translated.size(), english.size());
    EXPECT_NE(translated, english) << "the banner stays English in " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(SpanishAndCatalan, LanguageWindowsTest, ::testing::Values("es", "ca"));

} // namespace
