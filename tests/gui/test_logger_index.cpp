// The datalogger index window against the emulated meter: the index in the grid, the print
// marks and their counter, the files each command writes and the jobs it runs.

#include "app/ui/Program.h"
#include "base/ui/FitTexts.h"
#include "link/Models.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerPrintout.h"
#include "loggers/ui/DataloggerResum.h"
#include "loggers/ui/ReportDialog.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One request the window made of its job runner, as the fixture records it; whole vectors of these
// are compared against each case's expected list.
struct Job
{
    // The job's code as an integer, taken from the window's JobCode through toInt, so expected
    // jobs can be written with plain numbers such as 38 or 39.
    int code;
    // The file the job writes into, in native separators, as tempPath builds it.
    QString path;
    // The meter slot the job is for; jobs that name no slot carry 0.
    int loggerNumber;
    // The status line when the job began.
    QString status;

    // The defaulted comparison checks all four fields, so an expected job must also name the exact
    // status line the job began under.
    bool operator==(const Job &other) const = default;
};

// googletest calls this to print a Job when an expectation fails; it prints the code, the path,
// the logger number and the quoted status.
void PrintTo(const Job &job, std::ostream *out)
{
    *out << job.code << " " << job.path.toStdString() << " " << job.loggerNumber << " \""
         << job.status.toStdString() << "\"";
}

// The built-in meter with only the given slots holding a logger (each a copy of the built-in
// slot 0 run).
sim::Scenario meterWithLoggersAt(std::initializer_list<int> slots,
                                 const QString &model = QStringLiteral("KAVIRO-12 LT"))
{
    // Starts from the built-in meter for the model, whose first logger entry serves as the run
    // copied into every requested slot.
    sim::Scenario scenario = meterScenario(model);
    // Taken before the loggers are cleared; clearing first would leave nothing to copy. With an
    // empty slot list the meter ends up holding no logger at all.
    const sim::SimLogger run = scenario.loggers[0];
    scenario.loggers = {};
    for (int slot : slots)
        scenario.loggers[slot] = run;
    return scenario;
}

// Runs the index window against an emulated meter, recording everything the window hands to its
// callbacks (jobs, viewers, printing calls) so each test can check them.
class LoggerIndexTest : public ::testing::Test
{
protected:
    // The printer writes a PDF into the rig's folder, so any real printing stays inside the test's
    // files.
    LoggerIndexTest()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(rig.base()).filePath("out.pdf"));
    }

    // The model code is set before the meter starts, so the window and the meter agree on the
    // model; 44 is the default.
    void startMeter(sim::Scenario scenario, int model = 44)
    {
        rig.settings.ModelCode = model;
        // The global startMeter is named explicitly, since an unqualified call here would pick
        // this member instead. The previous simulator is replaced, so callers that restart a meter
        // reset it first.
        meter = ::startMeter(rig, 1, std::move(scenario));
        // An ASSERT here only returns from this helper; the test itself carries on after a
        // failure.
        ASSERT_TRUE(meter);
    }

    // The window with the real transfer window (its waits shortened); the jobs it ran, the
    // viewers it opened and, unless `realPrinting`, the printing calls are recorded.
    TResumLogger &open(bool realPrinting = false)
    {
        // Each window is fresh and replaces the previous one; the viewer callback only records
        // which family of viewer would open and which file it would show.
        window = std::make_unique<TResumLogger>(rig.context, printer,
                                                [this](bool largerFamily, const QString &path) {
                                                    viewers.emplace_back(largerFamily, path);
                                                });
        // The status text is read before anything runs, so the recorded status is the one the job
        // began under, not the one it ends with.
        window->setJobRunner([this](JobCode code, const QString &path, int loggerNumber) {
            jobs.push_back({toInt(code), path, loggerNumber, window->Missatge->text()});
            // A nonzero transferResult stands for a transfer that failed in that way: it is
            // returned at once and no transfer window is opened.
            if (transferResult != 0)
                return transferResult;
            // Otherwise a real transfer window, using the rig's shortened waits, runs the job
            // modally. Accepted counts as 0; any other end returns the window's own JobResult.
            TTransmit transmit(rig.fastContext, window.get());
            transmit.SetJob(code, path, loggerNumber);
            return transmit.exec() == QDialog::Accepted ? 0 : transmit.JobResult();
        });
        // The recording printing hooks write each call as a line of text; format reports success
        // with 0, so the print step that follows it still runs.
        if (!realPrinting) {
            LoggerPrinting printing;
            printing.format = [this](const QString &log, const QString &print, int model) {
                printed << QStringLiteral("format %1 %2 %3")
                               .arg(QFileInfo(log).fileName(), QFileInfo(print).fileName())
                               .arg(model);
                return 0;
            };
            printing.setTitle = [this](const QString &title) {
                printed << title;
            };
            printing.print = [this](const QString &path, int size) {
                printed << QStringLiteral("print %1 %2").arg(QFileInfo(path).fileName()).arg(size);
            };
            window->setPrinting(printing);
        }
        // The window is shown so that visibility checks and the grid's cell geometry have real
        // values.
        window->show();
        return *window;
    }

    // Presses and releases the mouse on a slot cell, as the user clicks it.
    void click(int column, int row)
    {
        // The row is scrolled into view first; a row off screen would give an empty cell rectangle
        // and the click would land nowhere.
        IndexGrid *grid = window->Graella;
        grid->showRow(row);
        const QRect rect = grid->cellRect(column, row);
        ASSERT_FALSE(rect.isEmpty()) << column << "," << row;
        QWidget *target = grid->viewport();
        const QPointF at(rect.center());
        // The press carries the left button among the pressed buttons, while the release carries
        // none, as a real click does; both go to the viewport, which is where the grid takes its
        // mouse events.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }

    // Receives an index through the button and checks it ran exactly one job, code 38, into
    // logger.tlg. The job list is emptied both before and after, so a test sees only the jobs of
    // its own later steps.
    void receiveIndex()
    {
        jobs.clear();
        window->ReceiveIndex->click();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].code, 38);
        EXPECT_EQ(jobs[0].path, tempPath("logger.tlg"));
        jobs.clear();
    }

    // Native separators match the paths the window passes to its jobs.
    QString tempPath(const QString &name) const
    {
        return QDir::toNativeSeparators(QDir(rig.base()).filePath("temp/" + name));
    }
    // Row 0 is the header and row r holds slot r − 1. Column 0 holds the slot number, so only the
    // five data columns are collected.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int column = 1; column <= 5; ++column)
            cells << window->Graella->cell(column, r);
        return cells;
    }
    // Which of the six commands are enabled, in the order Receive Index, Receive All, Single
    // File, Print Loggers, Print Setup, Font Size.
    std::vector<bool> commands() const
    {
        // The order here must match kAll and kIndexOnly below.
        const TResumLogger &w = *window;
        return {w.ReceiveIndex->isEnabled(), w.ReceiveAll->isEnabled(),
                w.TipusFitxer->isEnabled(),  w.PrintLoggers->isEnabled(),
                w.PrintSetup->isEnabled(),   w.FontSizeCall->isEnabled()};
    }
    // Tells whether the meter was asked for loggers, by looking for any received command that
    // starts with "*?GL".
    bool askedForLoggers() const
    {
        for (const QByteArray &command : meter->commandTexts())
            if (command.startsWith("*?GL"))
                return true;
        return false;
    }

    // Every one of the six commands enabled.
    const std::vector<bool> kAll = {true, true, true, true, true, true};
    // Only Receive Index, Print Setup and Font Size enabled: the state before an index has
    // arrived.
    const std::vector<bool> kIndexOnly = {true, false, false, false, true, true};

    TestRig rig;
    QPrinter printer;
    std::unique_ptr<sim::Simulator> meter;
    std::unique_ptr<TResumLogger> window;
    std::vector<Job> jobs;
    // 0 lets the real transfer run; any other value is returned as that job's result.
    int transferResult = 0;
    std::vector<std::pair<bool, QString>> viewers;
    QStringList printed;
};

// An index in which all 55 slots are empty leaves the window with nothing to view, mark or print.
TEST_F(LoggerIndexTest, AMeterWithEverySlotEmpty)
{
    startMeter(meterWithLoggersAt({}));
    TResumLogger &w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Datalogger Index"));
    EXPECT_EQ(w.Missatge->text(), QStringLiteral("Status : Ready"));
    EXPECT_EQ(commands(), kIndexOnly);
    // The header row uses English captions, because the test runs without an installed
    // translation.
    EXPECT_EQ(row(0), QStringList({"TIME", "DATE", "AUDIO", "UNITS", "PRINT"}));
    // Slot numbers start at 0 on row 1, so row 55 shows slot 54.
    EXPECT_EQ(w.Graella->cell(0, 1), QStringLiteral("0"));
    EXPECT_EQ(w.Graella->cell(0, 55), QStringLiteral("54"));

    receiveIndex();
    for (int r = 1; r <= 55; ++r)
        ASSERT_EQ(row(r), QStringList({"---", "---", "---", "---", "N"})) << "row " << r;
    EXPECT_EQ(w.LoggerCount(), 0);
    EXPECT_EQ(w.MarkedCount(), 0);
    // No logger: only Receive Index, Print Setup and Font Size, and Receive All again.
    EXPECT_EQ(commands(), std::vector<bool>({true, true, false, false, true, true}));
    EXPECT_EQ(w.Missatge->text(), QStringLiteral("Status : Ready"));
    EXPECT_TRUE(rig.interaction.messages.empty());

    // An empty slot starts nothing and cannot be marked.
    meter->clearReceived();
    // Row 8 is slot 7: a click on its time cell and one on its print cell. Neither may start a job
    // or send any command to the meter.
    click(1, 8);
    click(5, 8);
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(meter->commandTexts().isEmpty());
    EXPECT_EQ(w.Graella->cell(5, 8), QStringLiteral("N"));
    EXPECT_EQ(w.MarkedCount(), 0);
    EXPECT_FALSE(w.PrintLoggers->isEnabled());
}

// Marks toggle only on slots that hold a logger, and Print Loggers is enabled only while at least
// one logger is marked.
TEST_F(LoggerIndexTest, PrintMarksAndTheirCounter)
{
    startMeter(sim::Scenario::builtIn()); // loggers in slots 0, 2 and 3
    TResumLogger &w = open();

    // Before any index a mark can only be "N", and nothing is counted.
    click(5, 1);
    EXPECT_EQ(w.Graella->cell(5, 1), QStringLiteral("N"));
    EXPECT_EQ(w.MarkedCount(), 0);
    EXPECT_TRUE(jobs.empty());

    receiveIndex();
    // Rows 1, 3 and 4 are slots 0, 2 and 3. A received logger starts out marked "Y", and row 2,
    // slot 1, is empty.
    EXPECT_EQ(row(1), QStringList({"09:15:30", "14/03/2024", "FM", "dBuV", "Y"}));
    EXPECT_EQ(row(2), QStringList({"---", "---", "---", "---", "N"}));
    EXPECT_EQ(row(3), QStringList({"08:05:00", "02/11/2023", "AM", "dBmV", "Y"}));
    EXPECT_EQ(row(4).last(), QStringLiteral("Y"));
    EXPECT_EQ(w.LoggerCount(), 3);
    EXPECT_EQ(w.MarkedCount(), 3);
    EXPECT_EQ(commands(), kAll);

    // One click on a row's PRINT cell, with the mark that cell should show afterwards and the
    // marked count that should follow.
    struct Step
    {
        int row;
        const char *mark;
        int marked;
    };
    // Traced from three marks: row 2 stays 3; rows 1, 3 and 4 bring the count to 2, 1 and 0; row 4
    // gives 1; row 2 leaves it at 1; row 4 brings it to 0; row 1 gives 1.
    const Step steps[] = {
        {2, "N", 3}, // an empty slot stays "N" and counts nothing
        {1, "N", 2}, {3, "N", 1}, {4, "N", 0}, // Print Loggers goes off with the last mark
        {4, "Y", 1}, {2, "N", 1}, {4, "N", 0}, {1, "Y", 1},
    };
    for (const Step &step : steps) {
        click(5, step.row);
        EXPECT_EQ(w.Graella->cell(5, step.row), QLatin1String(step.mark)) << "row " << step.row;
        EXPECT_EQ(w.MarkedCount(), step.marked) << "row " << step.row;
        EXPECT_EQ(w.PrintLoggers->isEnabled(), step.marked > 0) << "row " << step.row;
    }
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(w.LoggerCount(), 3);
}

// Presence is the slot's own flag: a logger whose units the meter gives as unknown shows no
// units, and is still marked, unmarked and counted like any other.
TEST_F(LoggerIndexTest, ALoggerOfUnknownUnitsIsMarkedLikeAnyOther)
{
    // Slots 2 and 7 hold loggers, and slot 7's units are set to 3, the value this test treats as
    // unknown units.
    sim::Scenario scenario = meterWithLoggersAt({2, 7});
    scenario.loggers[7].units = 3;
    startMeter(scenario);
    TResumLogger &w = open();
    receiveIndex();
    // Row 8 is slot 7; mid(3) keeps the UNITS and PRINT columns, which should be empty and "Y".
    EXPECT_EQ(row(8).mid(3), QStringList({"", "Y"}));
    EXPECT_EQ(w.LoggerCount(), 2);
    EXPECT_EQ(w.MarkedCount(), 2);

    struct Step
    {
        int row;
        const char *mark;
        int marked;
    };
    // From two marks: unmarking slot 7 leaves 1, unmarking slot 2 leaves 0, and marking slot 7
    // again gives 1.
    for (const Step &step : {Step {8, "N", 1}, Step {3, "N", 0}, Step {8, "Y", 1}}) {
        click(5, step.row);
        EXPECT_EQ(w.Graella->cell(5, step.row), QLatin1String(step.mark)) << "row " << step.row;
        EXPECT_EQ(w.MarkedCount(), step.marked) << "row " << step.row;
        EXPECT_EQ(w.PrintLoggers->isEnabled(), step.marked > 0) << "row " << step.row;
    }
    EXPECT_TRUE(jobs.empty());
}

// End, Return, Down and Space act on the grid's selected cell as a click would, and like a click
// on PRINT they start no job.
TEST_F(LoggerIndexTest, KeysMoveThroughTheSlotsAndActAsAClick)
{
    startMeter(sim::Scenario::builtIn()); // loggers in slots 0, 2 and 3
    TResumLogger &w = open();
    receiveIndex();
    const auto press = [&w](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w.Graella, &event);
    };

    // Starting from the TIME cell of row 1, which is slot 0.
    w.Graella->selectCell(1, 1);
    press(Qt::Key_End);
    EXPECT_EQ(w.Graella->selectedColumn(), 5) << "the PRINT column of slot 0";
    // Return on slot 0's PRINT cell unmarks it: 3 → 2 marks.
    press(Qt::Key_Return);
    EXPECT_EQ(w.Graella->cell(5, 1), QStringLiteral("N"));
    // Two rows down from row 1 is row 3, slot 2; Space unmarks it too, leaving 1 mark.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(w.Graella->selectedRow(), 3);
    press(Qt::Key_Space);
    EXPECT_EQ(w.Graella->cell(5, 3), QStringLiteral("N"));
    EXPECT_EQ(w.MarkedCount(), 1);
    EXPECT_TRUE(jobs.empty());
}

// Model 44 opens the larger family's viewer and model 43 the other one; everything else about the
// click is the same.
TEST_F(LoggerIndexTest, ClickingALoggerReceivesItAndOpensTheViewerOfTheFamily)
{
    struct Case
    {
        int code;
        bool largerFamily;
    };
    for (const Case &c : {Case {44, true}, Case {43, false}}) {
        SCOPED_TRACE(c.code);
        // The previous case's simulator is dropped before the next one starts.
        meter.reset();
        viewers.clear();
        startMeter(meterWithLoggersAt({7}, Models::name(c.code)), c.code);
        TResumLogger &w = open();
        receiveIndex();
        EXPECT_EQ(w.LoggerCount(), 1);

        // Any data cell of a logger's row receives that slot: job 39 writes slot 7 into
        // temp07.log, the viewer opens on that same file, and the status returns to Ready.
        click(2, 8); // slot 7's date
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].code, 39);
        EXPECT_EQ(jobs[0].path, tempPath("temp07.log"));
        EXPECT_EQ(jobs[0].loggerNumber, 7);
        EXPECT_TRUE(readAll(tempPath("temp07.log")).contains("[MEASURES]"));
        ASSERT_EQ(viewers.size(), 1u);
        EXPECT_EQ(viewers[0], std::make_pair(c.largerFamily, tempPath("temp07.log")));
        EXPECT_EQ(commands(), kAll);
        EXPECT_EQ(w.Missatge->text(), QStringLiteral("Status : Ready"));
        EXPECT_TRUE(rig.interaction.messages.empty());
        jobs.clear();
    }
}

// The Single File box chooses the job: 41 writes one file per logger into temp, while 40 writes a
// single file that the user is then asked where to keep.
TEST_F(LoggerIndexTest, ReceiveAllRunsTheJobOfTheSingleFileBox)
{
    const QString chosen = QDir(rig.base()).filePath("kept/day.log");
    QDir(rig.base()).mkpath("kept");
    struct Case
    {
        const char *name;
        bool singleFile;
        int code;
        QStringList files;
    };
    const Case cases[] = {
        {"one file each", false, 41, {"temp00.log", "temp02.log", "temp03.log"}},
        // The download goes into a working file of its own, no slot's, then into the user's.
        {"single file", true, 40, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter.reset();
        // The temp folder is emptied so that its list of logger files shows only this case's
        // output.
        QDir(rig.base() + "/temp").removeRecursively();
        rig.interaction.fileDialogs.clear();
        startMeter(sim::Scenario::builtIn());
        TResumLogger &w = open();
        // Label2 is the hint that goes away once an index has arrived.
        EXPECT_TRUE(w.Label2->isVisible());
        receiveIndex();
        EXPECT_FALSE(w.Label2->isVisible()); // an index arrived: the hint is done
        w.Graella->selectCell(1, 4);
        w.TipusFitxer->setChecked(c.singleFile);
        // The save dialog's answer is queued before the click, and only for the single file case.
        if (c.singleFile)
            rig.interaction.saveFiles.push_back(chosen);
        w.ReceiveAll->click();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].code, c.code);
        EXPECT_EQ(QDir(rig.base() + "/temp").entryList({"temp*.log"}, QDir::Files, QDir::Name),
                  c.files);
        if (c.singleFile) {
            ASSERT_EQ(rig.interaction.fileDialogs.size(), 1u);
            // The suggested name carries today's date, and an existing file must be confirmed
            // before it is overwritten.
            EXPECT_EQ(rig.interaction.fileDialogs[0].fileName,
                      "loggers-" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
            EXPECT_TRUE(rig.interaction.fileDialogs[0].confirmOverwrite);
            // The kept file is byte for byte the working loggers.log that the job wrote.
            EXPECT_EQ(readAll(chosen), readAll(tempPath("loggers.log")));
            EXPECT_TRUE(readAll(chosen).contains("MULTIPLE LOGGER FILE"));
        } else {
            EXPECT_TRUE(rig.interaction.fileDialogs.empty());
        }
        EXPECT_TRUE(viewers.empty());
        EXPECT_EQ(commands(), kAll);
        // Ready, with how many went where and the folder a click away.
        const QString folder
            = c.singleFile ? QDir(rig.base()).filePath("kept") : QDir(rig.base()).filePath("temp");
        const QString where = QDir::toNativeSeparators(c.singleFile ? chosen : folder);
        // The status line is rich text, so the path is HTML-escaped, and the link target is the
        // folder as a file URL.
        EXPECT_EQ(w.Missatge->text(),
                  QString::fromUtf8("Status : Ready \u00b7 3 loggers written into ")
                      + (c.singleFile ? "one file, " : "") + where.toHtmlEscaped() + " <a href=\""
                      + QUrl::fromLocalFile(folder).toString() + "\">Open folder</a>");
        EXPECT_TRUE(rig.interaction.messages.empty());
        jobs.clear();
    }
}

// Each command's jobs, in order, with the status line each began under, and how the window
// stands after it: the statuses, messages and commands a user sees.
TEST_F(LoggerIndexTest, EachCommandRunsItsJobsUnderItsStatus)
{
    // A directory with a .log name: choosing it as the single file makes the save fail with -93.
    const QString chosen = QDir(rig.base()).filePath("day.log");
    const QString folder = QDir(rig.base()).filePath("a folder.log");
    const QString checking = QStringLiteral("Checking Device Version");
    const QString ready = QStringLiteral("Status : Ready");
    struct Case
    {
        const char *name;
        std::function<void(TResumLogger &)> act;
        std::vector<Job> jobs;
        QStringList messages;
        QString status; // empty: Ready
    };
    // In both Receive All cases row 4 is selected, and the job carries 3, the selected slot. The
    // case that fails to save selects nothing and carries 0.
    const std::vector<Case> cases = {
        {"receive index",
         [](TResumLogger &w) { w.ReceiveIndex->click(); },
         {{38, tempPath("logger.tlg"), 0, checking}},
         {},
         {}},
        {"view slot 2",
         [this](TResumLogger &) { click(1, 3); },
         {{39, tempPath("temp02.log"), 2, checking}},
         {},
         {}},
        {"receive all, a file each",
         [](TResumLogger &w) {
             w.Graella->selectCell(1, 4);
             w.ReceiveAll->click();
         },
         {{41, tempPath("temp03.log"), 3, QStringLiteral("Receiving All Logger")}},
         {},
         QStringLiteral(
             "Status : Ready \u00b7 3 loggers written into %1 <a href=\"%2\">Open folder</a>")
             .arg(QDir::toNativeSeparators(QDir(rig.base()).filePath("temp")).toHtmlEscaped(),
                  QUrl::fromLocalFile(QDir(rig.base()).filePath("temp")).toString())},
        {"receive all into one file",
         [&](TResumLogger &w) {
             w.Graella->selectCell(1, 4);
             w.TipusFitxer->setChecked(true);
             rig.interaction.saveFiles.push_back(chosen);
             w.ReceiveAll->click();
         },
         {{40, tempPath("loggers.log"), 3, QStringLiteral("Receiving All Logger")}},
         {},
         QStringLiteral("Status : Ready \u00b7 3 loggers written into one file, %1 <a "
                        "href=\"%2\">Open folder</a>")
             .arg(QDir::toNativeSeparators(chosen).toHtmlEscaped(),
                  QUrl::fromLocalFile(rig.base()).toString())},
        {"receive all into a file that cannot be written",
         [&](TResumLogger &w) {
             QDir().mkpath(folder);
             w.TipusFitxer->setChecked(true);
             rig.interaction.saveFiles.push_back(folder);
             w.ReceiveAll->click();
         },
         {{40, tempPath("loggers.log"), 0, QStringLiteral("Receiving All Logger")}},
         {QStringLiteral("Error : Unable To Save File (-93)")},
         QStringLiteral("Status : Error : Unable To Save File (-93)")},
        {"print the marked loggers",
         [](TResumLogger &w) { w.PrintLoggers->click(); },
         {{39, tempPath("prtemp00.log"), 0, QStringLiteral("Receiving Logger 0")},
          {39, tempPath("prtemp02.log"), 2, QStringLiteral("Receiving Logger 2")},
          {39, tempPath("prtemp03.log"), 3, QStringLiteral("Receiving Logger 3")}},
         {},
         {}},
    };
    // Every case starts from a new meter, a fresh window and a fresh index, so jobs and messages
    // from earlier cases cannot leak in.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter.reset();
        rig.interaction.messages.clear();
        startMeter(sim::Scenario::builtIn()); // loggers in slots 0, 2 and 3
        TResumLogger &w = open();
        receiveIndex();
        c.act(w);
        EXPECT_EQ(jobs, c.jobs);
        EXPECT_EQ(rig.interaction.messageTexts(), c.messages);
        EXPECT_EQ(w.Missatge->text(), c.status.isEmpty() ? ready : c.status);
        EXPECT_EQ(commands(), kAll);
        EXPECT_TRUE(w.Report->isEnabled());
        jobs.clear();
    }
}

// All loggers into one file replace no slot's own file: the report of this run takes a viewed
// slot's file as it is.
TEST_F(LoggerIndexTest, ReceiveAllIntoOneFileLeavesTheSlotsFilesAsTheyWere)
{
    // Slot 3 is viewed first, so its own working file exists before Receive All runs.
    startMeter(sim::Scenario::builtIn());
    TResumLogger &w = open();
    receiveIndex();
    click(1, 4); // slot 3, viewed
    const QByteArray viewed = readAll(tempPath("temp03.log"));
    ASSERT_TRUE(viewed.contains("LOGGER NUMBER=3"));
    w.TipusFitxer->setChecked(true);
    rig.interaction.saveFiles.push_back(QDir(rig.base()).filePath("day.log"));
    w.ReceiveAll->click();
    EXPECT_TRUE(readAll(QDir(rig.base()).filePath("day.log")).contains("MULTIPLE LOGGER FILE"));
    EXPECT_EQ(readAll(tempPath("temp03.log")), viewed);
}

// No save file is queued, so the file dialog returns no path.
TEST_F(LoggerIndexTest, ReceiveAllIntoOneFileCancelledAsksNothingOfTheMeter)
{
    startMeter(sim::Scenario::builtIn());
    TResumLogger &w = open();
    receiveIndex();
    // Counting the meter's commands before and after shows that the cancelled dialog led to none
    // being sent.
    const auto sentBefore = meter->commandTexts().size();
    w.TipusFitxer->setChecked(true);
    w.ReceiveAll->click(); // the save dialog is cancelled: no script
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(meter->commandTexts().size(), sentBefore);
    EXPECT_EQ(rig.interaction.fileDialogs.size(), 1u);
    EXPECT_EQ(commands(), kAll);
}

// When no printer output is set, the window asks a question first; answering No stops the print
// run before any job or meter command.
TEST_F(LoggerIndexTest, PrintLoggersWithoutAPrinterReceivesNothing)
{
    startMeter(meterWithLoggersAt({2}));
    printer.setOutputFileName(QString()); // no printer installed: PDF output to nowhere
    TResumLogger &w = open(/*realPrinting=*/true);
    receiveIndex();
    const auto sentBefore = meter->commandTexts().size();
    rig.interaction.answers = {Interaction::Answer::No};
    w.PrintLoggers->click();
    ASSERT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_TRUE(rig.interaction.questions[0].text.startsWith("No printer is available"));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(meter->commandTexts().size(), sentBefore);
    EXPECT_EQ(commands(), kAll);
}

// Only marked loggers are received into prtemp files and printed; the printing hooks record
// format, title and print, in that order.
TEST_F(LoggerIndexTest, PrintingTheMarkedLoggers)
{
    startMeter(meterWithLoggersAt({2, 7}));
    // The font size set here reaches the print call: "print print07.txt 9".
    rig.settings.PrintFontSize = 9;
    TResumLogger &w = open();
    receiveIndex();
    // Unmarking slot 2 leaves slot 7 as the only marked logger.
    click(5, 3); // slot 2 unmarked: only slot 7 is printed
    w.PrintLoggers->click();

    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].code, 39);
    EXPECT_EQ(jobs[0].path, tempPath("prtemp07.log"));
    EXPECT_EQ(jobs[0].loggerNumber, 7);
    EXPECT_TRUE(readAll(tempPath("prtemp07.log")).contains("[MEASURES]"));
    // format gets the received file, the print file and the model code 44; the title is
    // "DATALOGGER" and the slot number.
    EXPECT_EQ(
        printed,
        QStringList({"format prtemp07.log print07.txt 44", "DATALOGGER 7", "print print07.txt 9"}));
    EXPECT_EQ(commands(), kAll);
    EXPECT_EQ(w.Missatge->text(), QStringLiteral("Status : Ready"));
    EXPECT_TRUE(rig.interaction.messages.empty());

    // With no mark left nothing is received nor printed; the commands all come back.
    click(5, 8);
    jobs.clear();
    printed.clear();
    meter->clearReceived();
    w.PrintLoggersClick();
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_FALSE(askedForLoggers());
    EXPECT_EQ(commands(), kAll);
    EXPECT_TRUE(rig.interaction.messages.empty());
}

// With real printing, the text sent to the printer is compared against a printout formatted
// separately from the same received file.
TEST_F(LoggerIndexTest, PrintingSlot7OnTheRealPrinter)
{
    startMeter(meterWithLoggersAt({7}));
    open(true);
    receiveIndex();
    window->PrintLoggers->click();
    ASSERT_TRUE(readAll(tempPath("prtemp07.log")).contains("[MEASURES]"));

    // What went to the printer is the printout of the received logger.
    const QString probe = QDir(rig.base()).filePath("probe.txt");
    ASSERT_EQ(LoggerPrintout::FormatLoggerPrintout(tempPath("prtemp07.log"), probe, 44), 0);
    EXPECT_TRUE(readAll(probe).contains("LOGGER NUMBER=7"));
    EXPECT_EQ(readAll(tempPath("print07.txt")), readAll(probe));
    EXPECT_EQ(printer.docName(), QStringLiteral("DATALOGGER 7"));
    EXPECT_TRUE(rig.interaction.messages.empty());
    // Into a file of its own beside the one chosen, so that the next logger does not replace it.
    const QFileInfo chosen(printer.outputFileName());
    // The PDF is named after the chosen output file, with the document title added: "out
    // DATALOGGER 7.pdf" beside out.pdf.
    EXPECT_GT(
        QFileInfo(chosen.absolutePath() + '/' + chosen.completeBaseName() + " DATALOGGER 7.pdf")
            .size(),
        0);
}

// Each way a print run can fail must stop it before anything is formatted or printed, and must
// leave the older prtemp07.log untouched.
TEST_F(LoggerIndexTest, AFailedCheckOrTransferRunsNothingMore)
{
    struct Case
    {
        const char *name;
        bool meterPresent;
        sim::MeterState state;
        int transferResult;
        QStringList messages;
        QString status;
        bool printed;
    };
    const Case cases[] = {
        {"no meter",
         false,
         sim::MeterState::Version,
         0,
         {"Communication Error (-96)"},
         "Communication Error",
         false},
        {"meter in its loader",
         true,
         sim::MeterState::Loader,
         0,
         {"Error : Device State Not Saved (-92)"},
         "Status : Ready",
         false},
        // A transfer that could not open the port never counts as done: the older file of
        // that name is not printed.
        {"port not opened",
         true,
         sim::MeterState::Version,
         54,
         {"Error : Unable To Open Comunication (-89)"},
         "Status : Error : Unable To Open Comunication (-89)", // kept until the next action
         false},
        {"cancelled",
         true,
         sim::MeterState::Version,
         -98,
         {"User  Break (-98)"},
         "Status : Ready",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter.reset();
        rig.interaction.messages.clear();
        printed.clear();
        QDir().mkpath(rig.base() + "/temp");
        // A stale file under the name the run would write; it must still hold these bytes
        // afterwards.
        writeAll(tempPath("prtemp07.log"), "an older logger\r\n");
        // The window opens before any meter starts, so the "no meter" case finds none at all.
        TResumLogger &w = open();
        if (c.meterPresent) {
            startMeter(meterWithLoggersAt({7}));
            receiveIndex();
        }
        // The same path whatever the index shows: the print run only reads the marks.
        w.Graella->setCell(5, 8, QStringLiteral("Y"));
        w.SetButtonState(IndexButtons::All);
        if (c.meterPresent)
            meter->setState(c.state);
        // Set only for this click and reset afterwards, so later cases run the real transfer.
        transferResult = c.transferResult;
        w.PrintLoggers->click();
        transferResult = 0;

        EXPECT_EQ(rig.interaction.messageTexts(), c.messages);
        EXPECT_EQ(w.Missatge->text(), c.status);
        EXPECT_TRUE(printed.isEmpty());
        EXPECT_EQ(readAll(tempPath("prtemp07.log")), QByteArray("an older logger\r\n"));
        jobs.clear();
    }
}

// Reading an index file keeps the grid to its 55 slot rows, whatever the length of a line or the
// number of lines, and restores the marks.
TEST_F(LoggerIndexTest, AnIndexFileKeepsEverySlotOnItsOwnRow)
{
    startMeter(sim::Scenario::builtIn());
    TResumLogger &w = open();
    receiveIndex();
    std::vector<QStringList> received;
    for (int r = 1; r <= 55; ++r)
        received.push_back(row(r));

    // A slot line far longer than any answer, and more lines than the meter has slots.
    QByteArrayList lines = readAll(tempPath("logger.tlg")).split('\n');
    // The first slot line follows the "[LOGGERS]" header; if the header is missing, indexOf gives
    // -1, first becomes 0 and the assertion fails.
    const int first = static_cast<int>(lines.indexOf(QByteArray("[LOGGERS]\r"))) + 1;
    ASSERT_GT(first, 0);
    // The '\r' is removed, 150 digits are appended, and the '\r' is added back, so the line still
    // ends as the file's other lines do.
    lines[first] = lines[first].chopped(1) + QByteArray(150, '7') + '\r';
    for (int i = 0; i < 20; ++i)
        lines.insert(first + 55, lines[first]);
    const QString path = QDir(rig.base()).filePath("long.tlg");
    writeAll(path, lines.join('\n'));

    // The PRINT column is cleared so that the read has to set every mark again.
    for (int r = 1; r <= 55; ++r)
        w.Graella->setCell(5, r, QString());
    // 1 means the file was read; a missing file gives 0.
    EXPECT_EQ(w.ReadIndexFile(path), 1);
    for (int r = 1; r <= 55; ++r)
        EXPECT_EQ(row(r), received[r - 1]) << "row " << r;
    EXPECT_EQ(w.LoggerCount(), 3);
    EXPECT_EQ(w.MarkedCount(), 3);
    EXPECT_EQ(w.ReadIndexFile(QDir(rig.base()).filePath("missing.tlg")), 0);
}

// Each of the three entries opens its own modal index window, which closes without leaving a child
// window behind.
TEST(LoggerIndexCommand, EveryEntryOfTheMainWindowOpensAFreshIndex)
{
    // The Program runs on a temporary folder, so nothing it writes outlives the test.
    QTemporaryDir folder;
    Program program(folder.path());
    TMainWindow &main = *program.MainWindow;
    const std::pair<const char *, std::function<void()>> entries[] = {
        {"tool button",
         [&] {
             main.BotoLoggers->click();
         }},
        {"menu",
         [&] {
             main.ReceiveLogger->trigger();
         }},
        {"quick menu",
         [&] {
             main.RapidDataloggerIndex->trigger();
         }},
    };
    EXPECT_TRUE(main.BotoLoggers->isEnabled());
    EXPECT_TRUE(main.ReceiveLogger->isEnabled());
    EXPECT_TRUE(main.RapidDataloggerIndex->isEnabled());
    for (const auto &[name, choose] : entries) {
        SCOPED_TRACE(name);
        QString opened;
        // The timer fires inside the modal window's event loop: it records the title and status
        // and rejects the window, so choose() returns.
        QTimer::singleShot(50, [&] {
            if (auto *index = qobject_cast<TResumLogger *>(QApplication::activeModalWidget())) {
                opened = index->windowTitle() + " " + index->Missatge->text();
                index->reject();
            }
        });
        choose();
        EXPECT_EQ(opened, QStringLiteral("Datalogger Index Status : Ready"));
        // After a rejected index, no TResumLogger is left among the main window's children.
        EXPECT_TRUE(main.findChildren<TResumLogger *>().isEmpty());
    }
}

// The report of the marked loggers: where it goes is asked first, then the marked ones are
// received as Print Loggers receives them and written into one PDF.
TEST_F(LoggerIndexTest, ReportOfTheMarkedLoggers)
{
    // The dialog's limits and remembered fields live in the test's folder.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME",
                                       QDir(rig.base()).filePath("config").toLocal8Bit());
    // Before the dialog's limits and remembered fields are read, the config home is moved into the
    // test's folder.
    startMeter(sim::Scenario::builtIn());
    open();
    EXPECT_TRUE(window->Report->isEnabled()) << "files can be reported before any index";
    receiveIndex();
    // Unmarking slot 3 leaves slots 0 and 2 for the report.
    click(5, 4); // slot 3 left out

    // Schedules the answer to the report dialog: it checks that Marked is on and that the limits
    // text is present, sets the title, and accepts or rejects. A failed ASSERT only leaves the
    // lambda.
    const auto answer = [](bool accept) {
        QTimer::singleShot(50, [accept] {
            auto *dialog = dynamic_cast<ReportDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->Marked->isChecked());
            EXPECT_TRUE(dialog->LimitsText->text().contains("Digital MER at least 28 dB"));
            dialog->Title->setText("Block B");
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
    };
    // No place for the PDF: nothing is received.
    meter->clearReceived();
    // The dialog is accepted but no save path is queued, so the report stops before any job or
    // meter command.
    answer(true);
    window->Report->click();
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(askedForLoggers());

    const QString pdf = QDir(rig.base()).filePath("report.pdf");
    rig.interaction.saveFiles.push_back(pdf);
    answer(true);
    window->Report->click();
    // One job for each marked slot, in slot order, into the same prtemp files that Print Loggers
    // uses.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].path, tempPath("prtemp00.log"));
    EXPECT_EQ(jobs[1].path, tempPath("prtemp02.log"));
    EXPECT_EQ(rig.interaction.messageTexts().last(),
              QStringLiteral("The report %1 was written.").arg(QDir::toNativeSeparators(pdf)));
    // The PDF's text is taken out with the pdftotext tool, and the wait for it may last up to 60
    // seconds.
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString report = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(report.contains("Block B"));
    EXPECT_TRUE(report.contains("Logger 0"));
    EXPECT_TRUE(report.contains("Logger 2"));
    EXPECT_FALSE(report.contains("Logger 3"));
    EXPECT_EQ(commands(), kAll);
    // The title is remembered for the next report.
    EXPECT_EQ(LoggerReport::loadFields(LoggerReport::defaultFieldsPath()).title,
              QStringLiteral("Block B"));
}

// In Spanish and Catalan the window's texts are translated and fit, the grid keeps its marks
// whatever letters it draws them with, and a received logger and its print file are the bytes
// they are in English.
TEST_F(LoggerIndexTest, InSpanishAndCatalanTheFilesAreTheEnglishOnes)
{
    // A single meter with one logger in slot 0 serves all three languages.
    startMeter(meterWithLoggersAt({0}));
    QByteArray englishLog;
    QByteArray englishPrint;
    for (const char *code : {"en", "es", "ca"}) {
        SCOPED_TRACE(code);
        // The translation stays installed only for this iteration; "en" comes first, so its files
        // become the reference for the other two.
        const TextsInLanguage inLanguage(code);
        ASSERT_TRUE(inLanguage.installed());
        // The files are removed first, so the bytes read later are the ones this language's run
        // wrote.
        QFile::remove(tempPath("temp00.log"));
        QFile::remove(tempPath("print00.txt"));
        // Each language gets a fresh window, with real printing, so print00.txt is actually
        // written.
        TResumLogger &w = open(true);
        EXPECT_EQ(describeClippedTexts(&w), "");
        receiveIndex();
        EXPECT_EQ(row(1).last(), QStringLiteral("Y"));
        // Clicking row 1 receives slot 0 into temp00.log, and Print Loggers then writes
        // print00.txt.
        click(1, 1);
        ASSERT_EQ(jobs.size(), 1u);
        w.PrintLoggers->click();
        const QByteArray log = readAll(tempPath("temp00.log"));
        const QByteArray print = readAll(tempPath("print00.txt"));
        ASSERT_TRUE(log.contains("[MEASURES]"));
        ASSERT_FALSE(print.isEmpty());
        if (QLatin1String(code) == QLatin1String("en")) {
            englishLog = log;
            englishPrint = print;
        } else {
            EXPECT_EQ(log, englishLog);
            EXPECT_EQ(print, englishPrint);
            // Under a translation these texts must differ from the English captions, while the
            // files written must match the English ones.
            EXPECT_NE(w.windowTitle(), QStringLiteral("Datalogger Index"));
            EXPECT_NE(w.Missatge->text(), QStringLiteral("Status : Ready"));
            EXPECT_NE(w.ReceiveIndex->text(), QStringLiteral("Receive &Index"));
            EXPECT_NE(row(0).first(), QStringLiteral("TIME"));
        }
        // The print job's title stays "DATALOGGER 0" in every language.
        EXPECT_EQ(printer.docName(), QStringLiteral("DATALOGGER 0"));
        EXPECT_TRUE(rig.interaction.messages.empty());
        jobs.clear();
    }
}

} // namespace

// A location the user saved in a received logger survives receiving that slot again (asked
// first), and the report takes the file this run received, so the location is in it.
TEST_F(LoggerIndexTest, ALocationSavedInAReceivedLoggerIsNeverLost)
{
    // The report dialog's remembered fields are kept inside the test's folder.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME",
                                       QDir(rig.base()).filePath("config").toLocal8Bit());
    startMeter(meterWithLoggersAt({7}));
    open();
    receiveIndex();
    click(2, 8); // slot 7
    ASSERT_EQ(jobs.size(), 1u);
    const QString file = tempPath("temp07.log");
    // The viewer's Save.
    ASSERT_TRUE(LoggerFile::CopyWithLocation(file, file, QStringLiteral("Roof north")));

    struct Case
    {
        Interaction::Answer answer;
        size_t jobs;
        size_t viewers;
    };
    // Clicking the slot again asks first. Cancel does nothing, No opens the viewer on the kept
    // file, and Yes receives the slot again; in each case the location is still in the file
    // afterwards.
    for (const Case &c :
         {Case {Interaction::Answer::Cancel, 0, 0}, Case {Interaction::Answer::No, 0, 1},
          Case {Interaction::Answer::Yes, 1, 1}}) {
        SCOPED_TRACE(int(c.answer));
        jobs.clear();
        viewers.clear();
        rig.interaction.questions.clear();
        rig.interaction.answers = {c.answer};
        click(2, 8);
        ASSERT_EQ(rig.interaction.questions.size(), 1u);
        EXPECT_TRUE(rig.interaction.questions[0].text.contains("\"Roof north\""));
        EXPECT_EQ(jobs.size(), c.jobs);
        EXPECT_EQ(viewers.size(), c.viewers);
        // Even after the Yes answer receives the slot again, the file still carries the saved
        // location.
        EXPECT_EQ(LoggerFile::SavedLocation(file), QStringLiteral("Roof north"));
        EXPECT_TRUE(readAll(file).contains("[MEASURES]"));
    }

    jobs.clear();
    const QString pdf = QDir(rig.base()).filePath("report.pdf");
    rig.interaction.saveFiles.push_back(pdf);
    // The report dialog is accepted with its defaults, and the slot 7 already received in this run
    // goes into the PDF unchanged.
    QTimer::singleShot(50, [] {
        auto *dialog = dynamic_cast<ReportDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->accept();
    });
    window->Report->click();
    EXPECT_TRUE(jobs.empty()) << "slot 7 was received by this run already";
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Roof north"));
}

// Without a file manager, "Open folder" says where the folder is.
TEST(LoggerIndexFolderLink, WithoutAFileManagerTheFolderIsNamed)
{
    // An opener that records the URL and returns false stands for a system with no file manager;
    // the window then shows one message that holds the folder's native path.
    TestRig rig;
    QPrinter printer;
    TResumLogger index(rig.context, printer, {});
    QList<QUrl> opened;
    index.setUrlOpener([&](const QUrl &url) {
        opened << url;
        return false;
    });
    index.openFolder(QUrl::fromLocalFile(rig.base()).toString());
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(rig.interaction.messageTexts().size(), 1);
    EXPECT_TRUE(
        rig.interaction.messageTexts().first().contains(QDir::toNativeSeparators(rig.base())));
}
