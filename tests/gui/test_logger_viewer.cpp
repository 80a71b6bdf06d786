// The datalogger viewers: loading after the timer, the grid and the levels picture, the failures
// that close the window, Save / Save As and the CSV export.

#include "app/ui/Program.h"
#include "base/Csv.h"
#include "base/ui/FitTexts.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerKv6.h"
#include "loggers/ui/LevelsChart.h"
#include "loggers/ui/ReportDialog.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/Files.h"
#include "tests/support/LoggerFixtures.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The viewer's title for a file: its name, not its whole path.
QString shownTitle(const QString &path)
{
    return QStringLiteral("Datalogger: ") + QFileInfo(path).fileName();
}

void waitUntil(const std::function<bool()> &done, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

struct ViewerTest : ::testing::Test
{
    TestRig rig;
    QPrinter printer {QPrinter::HighResolution};
    QString logPath = QDir(rig.base()).filePath(QStringLiteral("Logger7.log"));

    void SetUp() override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(rig.base()).filePath(QStringLiteral("out.pdf")));
        writeAll(logPath, kType3Logger);
    }

    // Shows the viewer and waits for its one load.
    void open(DataloggerViewer &viewer)
    {
        viewer.SetLoggerFile(logPath);
        viewer.show();
        waitUntil(
            [&] { return !viewer.isVisible() || viewer.windowTitle() == shownTitle(logPath); });
    }
};

} // namespace

TEST_F(ViewerTest, LoadsAfterItsTimerIntoEditsGridAndLevels)
{
    TKv12Datalogger viewer(rig.context, printer);
    viewer.SetLoggerFile(logPath);
    viewer.show();
    EXPECT_EQ(viewer.LoggerKv12->cell(4, 0), "Mod") << "titles as soon as shown";
    EXPECT_EQ(viewer.LoggerNumber->text(), "") << "loading waits for the timer";
    EXPECT_EQ(viewer.Timer1->interval(), 250);
    open(viewer);

    EXPECT_EQ(viewer.windowTitle(), shownTitle(logPath));
    EXPECT_EQ(viewer.LoggerNumber->text(), "0");
    EXPECT_EQ(viewer.Time->text(), "09:15:30");
    EXPECT_EQ(viewer.Threshold->text(), "OFF");
    EXPECT_EQ(viewer.ChannelPlanNumber->text(), "3");
    EXPECT_EQ(viewer.loggerType(), 3);
    EXPECT_EQ(viewer.Location->maxLength(), 69);
    const QStringList row1
        = {"CH21", "474.00", "8.00", "-1.25", "QAM64", "DVB", "6875", "", "", "", "65", "34", ""};
    for (int column = 0; column < 13; ++column)
        EXPECT_EQ(viewer.LoggerKv12->cell(column, 1), row1[column]) << column;
    EXPECT_EQ(viewer.LoggerKv12->cell(7, 3), "<40");
    EXPECT_EQ(viewer.LoggerKv12->cell(0, 4), "");

    // The levels picture draws the same rows: a digital power, a level, an under mark.
    const LevelsData &levels = viewer.Levels->levels();
    ASSERT_EQ(levels.bars.size(), 3);
    EXPECT_TRUE(levels.bars[0].digital);
    EXPECT_EQ(levels.bars[1].value, 71);
    EXPECT_TRUE(levels.bars[2].under);
    EXPECT_FALSE(levels.hasThreshold) << "OFF";
    EXPECT_TRUE(rig.interaction.messages.empty());

    // The keys move a current cell through the rows.
    QAbstractItemView *grid = viewer.LoggerKv12;
    const QModelIndex start = grid->currentIndex();
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    }
    EXPECT_EQ(grid->currentIndex().row(), start.row() + 2);
    EXPECT_EQ(grid->currentIndex().column(), grid->model()->columnCount() - 1);
    // And the File menu from the keyboard: Alt+F, then a letter.
    const QMenuBar *menus = viewer.findChild<QMenuBar *>();
    ASSERT_NE(menus, nullptr);
    expectDistinctMnemonics(QStringLiteral("menu bar"), menus->actions());
    expectDistinctMnemonics(QStringLiteral("File"),
                            menus->actions().constFirst()->menu()->actions());

    // Printing needs the logger number as an integer; without one it says so and prints nothing.
    viewer.LoggerNumber->setText(QStringLiteral("7a"));
    viewer.ImprimirClick();
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"'7a' is not a valid integer value"});
}

TEST_F(ViewerTest, FailuresShowTheirOneMessageAndClose)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        int model;
        QString message;
    };
    const Case cases[] = {
        {"a file of another model", kType3Logger, 45, "Error : Unable To Open File"},
        {"the file of all loggers",
         QByteArray(kType3Logger).replace("KAVIRO-12 LT", "MULTIPLE LOGGER FILE"), 45,
         "Multilogger file type not supported. Only for external printing."},
        {"no title line", QByteArray(kType3Logger).replace("NUMBER,CHANNEL", "X"), 41,
         "Error : Unable To Open File"},
    };
    for (const Case &c : cases) {
        rig.interaction.messages.clear();
        rig.settings.ModelCode = c.model;
        writeAll(logPath, c.file);
        TKv6Datalogger viewer(rig.context, printer);
        EXPECT_EQ(viewer.windowTitle(), "Loggers");
        // The message is read over the window it is about, which closes only after it.
        bool openDuringMessage = false;
        rig.interaction.onMessage = [&](const ScriptedInteraction::Shown &) {
            openDuringMessage = viewer.isVisible();
        };
        open(viewer);
        rig.interaction.onMessage = nullptr;
        EXPECT_FALSE(viewer.isVisible()) << c.name;
        EXPECT_TRUE(openDuringMessage) << c.name;
        ASSERT_EQ(rig.interaction.messages.size(), 1u) << c.name;
        EXPECT_TRUE(rig.interaction.messages[0].text.startsWith(c.message)) << c.name;
    }
}

TEST_F(ViewerTest, SaveAsMakesTheCopyTheViewersFile)
{
    TKv12Datalogger viewer(rig.context, printer);
    open(viewer);
    const QString location = QString(69, QLatin1Char('L'));
    viewer.Location->setText(location + QStringLiteral("more"));
    ASSERT_EQ(viewer.Location->text(), location);

    // Save writes the location into the opened file and leaves no work copy behind.
    EXPECT_TRUE(viewer.Notice->text().isEmpty());
    viewer.Save1Click();
    EXPECT_EQ(viewer.Notice->text(), "Saved " + QFileInfo(logPath).fileName());
    QByteArray saved = kType3Logger;
    saved.replace("LOCATION=\r\n", "LOCATION=" + location.toLatin1() + "\r\n");
    EXPECT_EQ(readAll(logPath), saved);
    EXPECT_TRUE(QDir(QDir(rig.base()).filePath(QStringLiteral("temp")))
                    .entryList({QStringLiteral("*.tmp")})
                    .isEmpty());

    // Save As onto the opened file itself behaves as Save.
    viewer.Location->setText(QStringLiteral("Roof"));
    rig.interaction.saveFiles.push_back(logPath);
    viewer.SaveAs1Click();
    saved = QByteArray(kType3Logger).replace("LOCATION=\r\n", "LOCATION=Roof\r\n");
    EXPECT_EQ(readAll(logPath), saved);
    EXPECT_EQ(viewer.windowTitle(), shownTitle(logPath));
    EXPECT_EQ(viewer.loggerFile(), logPath);

    // The same name in other letter case: where the system tells them apart it is another file,
    // which the viewer shows from then on.
    const QString otherCase = QDir(rig.base()).filePath(QStringLiteral("LOGGER7.LOG"));
    // A case-blind system (Windows) finds the opened file under that name too.
    const bool caseBlind = QFile::exists(otherCase);
    viewer.Location->setText(QStringLiteral("Mast"));
    rig.interaction.saveFiles.push_back(otherCase);
    viewer.SaveAs1Click();
    const QByteArray mast = QByteArray(kType3Logger).replace("LOCATION=\r\n", "LOCATION=Mast\r\n");
    EXPECT_EQ(readAll(otherCase), mast);
    EXPECT_EQ(readAll(logPath), caseBlind ? mast : saved);
    EXPECT_EQ(viewer.loggerFile(), caseBlind ? logPath : otherCase);

    // Another name: the copy is the viewer's file, its name in the caption; Save writes it and
    // leaves the file first opened (often a temporary one) alone.
    const QByteArray opened = readAll(logPath);
    const QString copy = QDir(rig.base()).filePath(QStringLiteral("copy.log"));
    rig.interaction.saveFiles.push_back(copy);
    viewer.SaveAs1Click();
    EXPECT_EQ(viewer.Notice->text(), QStringLiteral("Saved as copy.log"));
    EXPECT_EQ(viewer.Notice->toolTip(), QDir::toNativeSeparators(copy));
    EXPECT_EQ(readAll(copy), mast);
    EXPECT_EQ(viewer.loggerFile(), copy);
    EXPECT_EQ(viewer.windowTitle(), shownTitle(copy)) << "the name alone, as when opened";
    ASSERT_FALSE(rig.interaction.fileDialogs.empty());
    EXPECT_EQ(rig.interaction.fileDialogs.back().filter, "Data Files (*.log)|*.log");
    EXPECT_EQ(rig.interaction.fileDialogs.back().defaultExtension, "log");
    viewer.Location->setText(QStringLiteral("Tower"));
    viewer.Save1Click();
    EXPECT_EQ(readAll(copy),
              QByteArray(kType3Logger).replace("LOCATION=\r\n", "LOCATION=Tower\r\n"));
    EXPECT_EQ(readAll(logPath), opened);
    EXPECT_TRUE(rig.interaction.messages.empty()) << "saving reports nothing";

    // Everything saved: closing asks nothing.
    viewer.Exit1Click();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(rig.interaction.questions.empty());
}

TEST_F(ViewerTest, ClosingWithAnUnsavedLocationAsksFirst)
{
    struct Case
    {
        const char *name;
        Interaction::Answer answer;
        bool fileGone; // the file went away while the viewer was open
        bool closed;
        QByteArray fileLocation;
        QStringList messages;
    };
    const Case cases[] = {
        {"save", Interaction::Answer::Save, false, true, "DEVICE ROOM 2", {}},
        {"discard", Interaction::Answer::Discard, false, true, "", {}},
        {"cancel", Interaction::Answer::Cancel, false, false, "", {}},
        {"save fails",
         Interaction::Answer::Save,
         true,
         false,
         "",
         {"Error : Unable To Save File (-93)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.interaction.questions.clear();
        rig.interaction.messages.clear();
        writeAll(logPath, kType3Logger);
        TKv12Datalogger viewer(rig.context, printer);
        open(viewer);
        viewer.Location->setText(QStringLiteral("DEVICE ROOM 2"));
        if (c.fileGone)
            QFile::remove(logPath);
        rig.interaction.answers = {c.answer};
        viewer.Exit1Click();

        ASSERT_EQ(rig.interaction.questions.size(), 1u);
        EXPECT_EQ(rig.interaction.questions[0].buttons, Interaction::Buttons::SaveDiscardCancel);
        EXPECT_EQ(rig.interaction.questions[0].text,
                  QStringLiteral("The location has changed. Save it?"));
        EXPECT_EQ(viewer.isVisible(), !c.closed);
        // The message names the file under the code's text.
        QStringList firstLines;
        for (const QString &text : rig.interaction.messageTexts()) {
            firstLines << text.section('\n', 0, 0);
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(logPath)));
        }
        EXPECT_EQ(firstLines, c.messages);
        if (!c.fileGone) {
            EXPECT_EQ(readAll(logPath),
                      QByteArray(kType3Logger).replace("LOCATION=", "LOCATION=" + c.fileLocation));
        }
    }

    // The location saved reads back: no value makes the file unopenable.
    TKv12Datalogger again(rig.context, printer);
    writeAll(logPath, QByteArray(kType3Logger).replace("LOCATION=", "LOCATION=DEVICE ROOM 2"));
    rig.interaction.messages.clear();
    open(again);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Location->text(), QStringLiteral("DEVICE ROOM 2"));
    EXPECT_TRUE(rig.interaction.messages.empty());
}

// A Save that cannot write says so, and the edit stays in the window to be saved elsewhere.
TEST_F(ViewerTest, ASaveThatFailsSaysSo)
{
    writeAll(logPath, kType3Logger);
    TKv12Datalogger viewer(rig.context, printer);
    open(viewer);
    viewer.Location->setText(QStringLiteral("Mast"));
    QFile::remove(logPath);
    rig.interaction.messages.clear();
    viewer.Save1Click();
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList {"Error : Unable To Save File (-93)\n" + QDir::toNativeSeparators(logPath)
                           + " could not be written."});
    EXPECT_EQ(viewer.Location->text(), QStringLiteral("Mast"));
}

// Escape closes the viewer from the grid, the picture or an edit alike.
TEST_F(ViewerTest, EscapeClosesTheViewerWhereverTheFocusIs)
{
    writeAll(logPath, kType3Logger);
    for (const char *focused : {"grid", "levels", "location"}) {
        SCOPED_TRACE(focused);
        TKv12Datalogger viewer(rig.context, printer);
        open(viewer);
        ASSERT_TRUE(viewer.isVisible());
        QWidget *target = qstrcmp(focused, "grid") == 0 ? static_cast<QWidget *>(viewer.Grid)
            : qstrcmp(focused, "levels") == 0           ? static_cast<QWidget *>(viewer.Levels)
                                                        : viewer.Location;
        target->setFocus();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &escape);
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST_F(ViewerTest, ExportCsvWritesWhatIsShown)
{
    TKv6Datalogger viewer(rig.context, printer);
    rig.settings.ModelCode = 45;
    writeAll(logPath,
             QByteArray(kType3Logger)
                 .replace("DEVICE=KAVIRO-12 LT\r\n", "")
                 .replace("LOGGER TYPE=3", "LOGGER TYPE=1"));
    open(viewer);
    viewer.Location->setText(QStringLiteral("Roof, north"));
    const QString csv = QDir(rig.base()).filePath(QStringLiteral("logger.csv"));
    rig.interaction.saveFiles.push_back(csv);
    viewer.ExportCsv1Click();
    EXPECT_EQ(viewer.Notice->text(), QStringLiteral("Exported logger.csv"));
    const QByteArray text = readAll(csv);
    // A byte order mark first, for a spreadsheet to read it as UTF-8.
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFLOGGER NUMBER,0\r\nLOCATION,\"Roof, north\"\r\n"));
    EXPECT_TRUE(text.contains("Name,Freq,Bw,Offset,Level,V/A,C/N,Ch.Pwr,Dig.C/N\r\n"));
    EXPECT_TRUE(text.endsWith("S10,231.25,8.00,0.50,<40,,,,\r\n")) << text.toStdString();
    EXPECT_EQ(readAll(logPath).count("Roof"), 0) << "exporting saves nothing";

    // A file that cannot be written is named, with why when the system can tell.
    const QString nowhere = QDir(rig.base()).filePath(QStringLiteral("gone/out.csv"));
    rig.interaction.saveFiles.push_back(nowhere);
    viewer.ExportCsv1Click();
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList("Error : Unable To Open File (-65)\n"
                          + QDir::toNativeSeparators(nowhere)
                          + " cannot be written: the folder "
                          + QDir::toNativeSeparators(QFileInfo(nowhere).absolutePath())
                          + " is missing or refuses it."));

    // The save dialog offers both kinds, the locale's first; the other one is taken when chosen.
    const Interaction::FileDialog &offered = rig.interaction.fileDialogs.back();
    const QString first = QLocale::system().decimalPoint() == QStringLiteral(",")
        ? QStringLiteral("CSV, semicolon-separated (*.csv)|*.csv|CSV, comma-separated (*.csv)|*.csv")
        : QStringLiteral("CSV, comma-separated (*.csv)|*.csv|CSV, semicolon-separated (*.csv)|*.csv");
    EXPECT_EQ(offered.filter, first);
    rig.interaction.saveFiles.push_back(csv);
    rig.interaction.saveFilters.push_back(1);
    viewer.ExportCsv1Click();
    const char otherSeparator = Csv::separatorFor(QLocale::system()) == ';' ? ',' : ';';
    EXPECT_TRUE(readAll(csv).contains(QByteArray("Name") + otherSeparator + "Freq"));

    // Where the decimal separator is ",", fields go between ";".
    EXPECT_EQ(Csv::separatorFor(QLocale(QLocale::Spanish, QLocale::Spain)), ';');
    EXPECT_EQ(Csv::separatorFor(QLocale(QLocale::Catalan, QLocale::Spain)), ';');
    EXPECT_EQ(Csv::separatorFor(QLocale(QLocale::English, QLocale::UnitedStates)), ',');
    LoggerFile::LoggerContents contents;
    contents.values[LoggerFile::LocationKey] = QStringLiteral("Roof; north");
    contents.rows = {{QStringLiteral("S10"), QStringLiteral("231.25")}};
    const QByteArray semicolons = LoggerFile::csvText(contents, LoggerFile::familyOf(true), ';');
    EXPECT_TRUE(semicolons.contains("LOCATION;\"Roof; north\"\r\n")) << semicolons.toStdString();
    EXPECT_TRUE(semicolons.contains("S10;231.25\r\n"));
}

#ifndef Q_OS_WIN // reads the report back with pdftotext
TEST_F(ViewerTest, ReportOfThisLogger)
{
    // The dialog's limits and remembered fields live in the test's folder.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QDir(rig.base()).filePath(QStringLiteral("config")).toLocal8Bit());
    const auto restore = qScopeGuard([&] {
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    TKv12Datalogger viewer(rig.context, printer);
    rig.settings.ModelCode = 44;
    open(viewer);
    ASSERT_TRUE(viewer.Report1);
    // An edited location: cancelling the question reports nothing; saving puts it in the report.
    viewer.Location->setText(QStringLiteral("Hall, outlet 2"));
    rig.interaction.answers.push_back(Interaction::Answer::Cancel);
    viewer.Report1->trigger();
    EXPECT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_TRUE(rig.interaction.fileDialogs.empty());
    rig.interaction.answers.push_back(Interaction::Answer::Save);
    const QString pdf = QDir(rig.base()).filePath(QStringLiteral("one.pdf"));
    rig.interaction.saveFiles.push_back(pdf);
    bool oneLogger = false;
    QTimer::singleShot(50, [&] {
        auto *dialog = dynamic_cast<ReportDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        oneLogger = dialog->Marked == nullptr && dialog->Files == nullptr;
        dialog->accept();
    });
    viewer.Report1->trigger();
    EXPECT_TRUE(oneLogger) << "nothing to choose: the report is of this logger";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(report.contains(QLatin1String("Logger 0: Hall, outlet 2")));
    EXPECT_TRUE(readAll(logPath).contains("LOCATION=Hall, outlet 2\r\n"));
    // "<40" is under the analogue minimum of 60 whatever it was.
    QString s10;
    for (const QString &line : report.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("S10")))
            s10 = line;
    EXPECT_TRUE(s10.contains(QLatin1String("Fail"))) << s10.toStdString();
}
#endif

// In Spanish and Catalan the viewer's titles and commands are translated, fit and keep a letter
// each in the File menu; what it saves and exports is what it writes in English.
TEST_F(ViewerTest, InSpanishAndCatalanItWritesTheEnglishFiles)
{
    struct Case
    {
        const char *code;
        const char *nameTitle;
        const char *print;
    };
    const Case cases[] = {{"es", "Nombre", "&Imprimir"}, {"ca", "Nom", "&Imprimeix"}};
    const QString csv = QDir(rig.base()).filePath(QStringLiteral("logger.csv"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const TextsInLanguage inLanguage(c.code);
        ASSERT_TRUE(inLanguage.installed());
        writeAll(logPath, kType3Logger);
        TKv12Datalogger viewer(rig.context, printer);
        open(viewer);
        EXPECT_EQ(viewer.LoggerKv12->cell(0, 0), QLatin1String(c.nameTitle));
        EXPECT_EQ(viewer.Imprimir->text(), QLatin1String(c.print));
        EXPECT_EQ(describeClippedTexts(&viewer), "");
        const QMenuBar *menus = viewer.findChild<QMenuBar *>();
        ASSERT_NE(menus, nullptr);
        expectDistinctMnemonics(QStringLiteral("File"),
                                menus->actions().constFirst()->menu()->actions());

        viewer.Location->setText(QStringLiteral("Roof"));
        viewer.Save1Click();
        EXPECT_EQ(readAll(logPath),
                  QByteArray(kType3Logger).replace("LOCATION=\r\n", "LOCATION=Roof\r\n"));
        rig.interaction.saveFiles.push_back(csv);
        viewer.ExportCsv1Click();
        EXPECT_TRUE(readAll(csv).contains(
            "Name,Freq,Bw,Offset,Mod,Annex,S.R.,Level,V/A,C/N,Ch.Pwr,MER,BER\r\n"));
        EXPECT_TRUE(rig.interaction.messages.empty());
    }
}

TEST(LoggerViewerCommand, WiredWhereTheProgramIsAssembled)
{
    QTemporaryDir folder;
    Program program(folder.path());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("temp00.log"));
    writeAll(path, QByteArray(kType3Logger).replace("DEVICE=KAVIRO-12 LT\r\n", ""));
    for (const bool larger : {true, false}) {
        SCOPED_TRACE(larger ? "larger family" : "smaller family");
        QString opened;
        // Checked once the viewer has loaded, then closed like the user would.
        auto *check = new QTimer;
        check->setInterval(20);
        QObject::connect(check, &QTimer::timeout, [&] {
            auto *viewer = dynamic_cast<DataloggerViewer *>(QApplication::activeModalWidget());
            if (!viewer || viewer->windowTitle() != shownTitle(path))
                return;
            opened = QLatin1String(dynamic_cast<TKv12Datalogger *>(viewer) ? "Kv12" : "")
                + (dynamic_cast<TKv6Datalogger *>(viewer) ? "Kv6" : "") + ' '
                + viewer->LoggerNumber->text();
            viewer->close();
        });
        check->start();
        program.MainWindow->openLoggerViewer(larger, path);
        delete check;
        EXPECT_EQ(opened, larger ? "Kv12 0" : "Kv6 0");
    }
}
