// The channel plan group editor: the library and group commands through its buttons, and
// "Transmit" / "Receive" through the transfer window against the emulated meter.

#include "app/ui/Program.h"
#include "base/ui/FitTexts.h"
#include "link/Models.h"
#include "plans/Ch6File.h"
#include "plans/ui/ChannelPlanAlert.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/ClippedTexts.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/PlanFixtures.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "tests/support/TextsInLanguage.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The items' texts in row order, so a list can be compared with an expected QStringList.
QStringList texts(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Answers the next channel plan warning as the user would, noting what it said.
void answerWarning(bool ok, QStringList *seen = nullptr)
{
    // Polls every 20 ms because the alert only appears once the following click is inside its
    // modal loop, so it must be armed before that click; the parentless timer deletes itself after
    // answering one alert and keeps polling until then.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ok, seen] {
        auto *alert = qobject_cast<TChannelPlanAlert *>(QApplication::activeModalWidget());
        if (!alert)
            return;
        if (seen) {
            *seen << alert->windowTitle();
            // Title first, then each label's text in findChildren order; the cancelling test
            // expects exactly that sequence.
            for (const QLabel *label : alert->findChildren<QLabel *>())
                *seen << label->text();
        }
        (ok ? alert->OK : alert->Cancel)->click();
        timer->deleteLater();
    });
    timer->start();
}

// Each test gets its own rig, whose settings name the library folder (ChannelDirectory) and the
// working folder (TempDirectory), and whose interaction records the messages, questions and file
// dialogs the window would show and supplies their answers.
class GroupEditorTest : public ::testing::Test
{
protected:
    // The library folder exists before any test saves a plan into it or opens the window.
    GroupEditorTest() { QDir().mkpath(rig.settings.ChannelDirectory); }

    void addToLibrary(const QString &name, int variant = 0)
    {
        // The plan's inner name is the file's base name in capitals, e.g. "alfa.ch6" gives "ALFA";
        // variant picks which content planNamed builds, so the receive test can rebuild the same
        // plan to compare.
        const QString plan = QFileInfo(name).baseName().toUpper();
        ASSERT_TRUE(Ch6File::save(QDir(rig.settings.ChannelDirectory).filePath(name),
                                  planNamed(plan, variant), false));
    }

    TNewPlan &open()
    {
        // The new window is built before any previous one is destroyed by the assignment; it reads
        // the library when built, so plans must be added before this call or the list refreshed
        // after it.
        window = std::make_unique<TNewPlan>(rig.context);
        window->show();
        return *window;
    }

    void selectLibrary(const QString &name)
    {
        // Exactly one exact match is required; the ASSERT only ends this helper, and the calling
        // test goes on.
        const auto found = window->LlistatLlibreria->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        window->LlistatLlibreria->setCurrentItem(found.first());
    }
    // The library plans, in order, carried into the group with "<<".
    void gather(const QStringList &names)
    {
        // Duplicates are passed through unchanged, leaving it to the window to add a plan only
        // once.
        for (const QString &name : names) {
            selectLibrary(name);
            window->SumaGroup->click();
        }
    }

    QStringList group() const { return texts(window->LlistatCanalitzacio); }
    QStringList workingCopies() const
    {
        // The group's working copies, sorted by name; other files in the working folder, such as a
        // saved .TX6 group or a .hex file, are not counted.
        return QDir(rig.settings.TempDirectory).entryList({"*.ch6"}, QDir::Files, QDir::Name);
    }
    QString tempPath(const QString &name) const
    {
        return QDir(rig.settings.TempDirectory).filePath(name);
    }
    // Each button set is probed through one of its members: Transmit for the group set, Receive
    // for the library set.
    bool groupSetEnabled() const { return window->TransmitGroup->isEnabled(); }
    bool librarySetEnabled() const { return window->ReceiveGroup->isEnabled(); }

    void startMeterAt(int model, sim::MeterState state)
    {
        // The model code goes into the settings before the simulated meter starts, and the
        // scenario takes its name from the same code.
        rig.settings.ModelCode = model;
        meter = startMeter(rig, 1, meterScenario(Models::name(model), state));
        ASSERT_TRUE(meter);
        // Both loader files are written into the rig's base folder, four records each, every line
        // ended with CRLF; one test removes one of them to see the job fail.
        for (const char *loader : {"loaderF.hex", "loadtwl.hex"})
            writeAll(QDir(rig.base()).filePath(QLatin1String(loader)),
                     loaderRecords(4).join("\r\n") + "\r\n");
    }
    // The real transfer window with the job's waits shortened; records the jobs it ran.
    void useQuickTransferWindow()
    {
        // The hook runs before SetJob, so it sees the editor while the job is about to run;
        // Accepted counts as success (0), anything else returns the transfer window's own result.
        window->setJobRunner([this](JobCode code, const QString &path, int planIndex) {
            jobs.push_back(toInt(code));
            TTransmit transmit(rig.fastContext, window.get());
            if (onTransmit)
                onTransmit(transmit);
            transmit.SetJob(code, path, planIndex);
            return transmit.exec() == QDialog::Accepted ? 0 : transmit.JobResult();
        });
    }

    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;
    std::unique_ptr<TNewPlan> window;
    // Job codes in the order the runner was called; onTransmit stays empty unless a test sets it.
    std::vector<int> jobs;
    std::function<void(TTransmit &)> onTransmit;
};

TEST_F(GroupEditorTest, OpensOnTheLibraryWithAnEmptyGroup)
{
    struct Case
    {
        const char *name;
        QStringList library;
    };
    // Both cases share one fixture, so the empty-library case removes its extra plan at the end,
    // leaving the second case's library exactly a.ch6 and b.ch6.
    for (const Case &c : {Case {"empty library", {}}, Case {"two plans", {"a.ch6", "b.ch6"}}}) {
        SCOPED_TRACE(c.name);
        for (const QString &name : c.library)
            addToLibrary(name);
        TNewPlan &w = open();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Channel Plan Group"));
        EXPECT_EQ(w.Missatge->text(), QStringLiteral("Status : Ready"));
        EXPECT_EQ(texts(w.LlistatLlibreria), c.library);
        // A non-empty library opens with its first row current; an empty one has none (-1).
        EXPECT_EQ(w.LlistatLlibreria->currentRow(), c.library.isEmpty() ? -1 : 0);
        EXPECT_TRUE(group().isEmpty());
        EXPECT_FALSE(groupSetEnabled());
        EXPECT_FALSE(w.SaveGroup->isEnabled());
        EXPECT_FALSE(w.SumaLlibreria->isEnabled());
        EXPECT_TRUE(w.OpenGroup->isEnabled());
        EXPECT_EQ(w.SumaGroup->isEnabled(), !c.library.isEmpty());
        EXPECT_EQ(w.EditarLlibreria->isEnabled(), !c.library.isEmpty());
        // Library "Delete" belongs to neither set; on an empty library it does nothing.
        EXPECT_TRUE(w.Button1->isEnabled());
        // An empty library says where it is.
        ASSERT_NE(w.EmptyLibrary, nullptr);
        EXPECT_EQ(w.EmptyLibrary->isVisibleTo(&w), c.library.isEmpty());
        EXPECT_TRUE(w.EmptyLibrary->text().contains(
            QDir::toNativeSeparators(rig.settings.ChannelDirectory)));
        if (c.library.isEmpty()) {
            // Button1 is the library Delete; on an empty library it must neither act nor show a
            // message.
            w.Button1->click();
            EXPECT_TRUE(rig.interaction.messages.empty());
            // A first plan saved by the editor ("New") can go into the group at once.
            addToLibrary("n.ch6");
            // The list is reread and both button states updated before the hint and "<<" are
            // checked, so the new plan is current and can be added.
            w.refreshLibraryList();
            w.enableLibraryEdit();
            w.updateLibraryButtons();
            EXPECT_FALSE(w.EmptyLibrary->isVisibleTo(&w));
            w.SumaGroup->click();
            EXPECT_EQ(group(), QStringList {"n.ch6"});
            QFile::remove(QDir(rig.settings.ChannelDirectory).filePath("n.ch6"));
        }
    }
}

TEST_F(GroupEditorTest, GatheringPlansIntoTheGroup)
{
    QStringList library;
    // Eleven names padded to two digits, e.g. i = 3 gives "p03", so name order equals number
    // order.
    for (int i = 0; i < 11; ++i)
        library << QStringLiteral("p%1.ch6").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString &name : library)
        addToLibrary(name);
    open();

    // The same plan twice is added once.
    gather({"p00.ch6", "p00.ch6"});
    EXPECT_EQ(group(), QStringList {"p00.ch6"});
    EXPECT_TRUE(groupSetEnabled());
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 0);
    EXPECT_TRUE(rig.interaction.messages.empty());

    // mid(1, 9) is p01 to p09; with p00 already there the group holds the first ten, and the row
    // last added, 9, is current.
    gather(library.mid(1, 9));
    EXPECT_EQ(group(), library.mid(0, 10));
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 9);
    EXPECT_EQ(workingCopies(), library.mid(0, 10));

    // The eleventh plan is refused with the limit message, and no working copy is made for it.
    gather({library.last()});
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Limit 10 Channel Plans (-17)"});
    EXPECT_EQ(group().size(), 10);
    EXPECT_FALSE(QFile::exists(tempPath(library.last())));
}

TEST_F(GroupEditorTest, AFileThatIsNoChannelPlanIsRefused)
{
    addToLibrary("good.ch6");
    // Refused three ways, one message each: adding bad.ch6 to the group, editing it from the
    // library, and editing good.ch6 from the group once its working copy is overwritten with a
    // bare "#" line.
    writeAll(QDir(rig.settings.ChannelDirectory).filePath("bad.ch6"), "#\r\nnot a plan\r\n");
    open();
    selectLibrary("bad.ch6");
    window->SumaGroup->click();
    window->EditarLlibreria->click();
    gather({"good.ch6"});
    writeAll(tempPath("good.ch6"), "#\r\n");
    window->EditarGroup->click();
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList(3, QStringLiteral("Incorrect Format File (-153)")));
    EXPECT_EQ(group(), QStringList {"good.ch6"});
    // The refused edit keeps the entry and its working copy, checked by name only.
    EXPECT_EQ(workingCopies(), QStringList {"good.ch6"});
}

TEST_F(GroupEditorTest, RenameMovesThePlanToTheEndUnderItsNewName)
{
    for (const char *name : {"a.ch6", "b.ch6", "c.ch6"})
        addToLibrary(QLatin1String(name));
    open();
    gather({"a.ch6", "b.ch6", "c.ch6"});
    const QByteArray first = readAll(tempPath("a.ch6"));

    // A target outside the working folder is refused and nothing moves.
    window->LlistatCanalitzacio->setCurrentRow(0);
    // saveFiles supplies the answer to the next save dialog; a target in the library folder lies
    // outside the working folder.
    rig.interaction.saveFiles = {QDir(rig.settings.ChannelDirectory).filePath("z.ch6")};
    window->RenameGroup->click();
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : File Name Not Found (-32)"});
    EXPECT_EQ(group(), QStringList({"a.ch6", "b.ch6", "c.ch6"}));
    EXPECT_FALSE(QFile::exists(QDir(rig.settings.ChannelDirectory).filePath("z.ch6")));

    window->LlistatCanalitzacio->setCurrentRow(0);
    // A path with native separators is accepted when it lies inside the working folder.
    rig.interaction.saveFiles = {QDir::toNativeSeparators(tempPath("z.ch6"))};
    window->RenameGroup->click();
    const Interaction::FileDialog &dialog = rig.interaction.fileDialogs.back();
    EXPECT_EQ(dialog.title, QStringLiteral("Save a Channel Plan"));
    EXPECT_EQ(dialog.directory, rig.settings.TempDirectory);
    EXPECT_EQ(dialog.defaultExtension, QStringLiteral("ch6"));
    EXPECT_TRUE(dialog.confirmOverwrite);
    // The renamed entry moves to the end and becomes current (row 2), its working copy moves with
    // it byte for byte, and the only message remains the earlier refusal.
    EXPECT_EQ(group(), QStringList({"b.ch6", "c.ch6", "z.ch6"}));
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 2);
    EXPECT_EQ(workingCopies(), QStringList({"b.ch6", "c.ch6", "z.ch6"}));
    EXPECT_EQ(readAll(tempPath("z.ch6")), first);
    EXPECT_EQ(rig.interaction.messages.size(), 1u);
}

TEST_F(GroupEditorTest, CommandsOnTheSelectedEntryDoNothingWithoutOne)
{
    for (const char *name : {"a.ch6", "b.ch6"})
        addToLibrary(QLatin1String(name));
    open();
    gather({"a.ch6", "b.ch6"});
    // SumaLlibreria copies a group entry into the library; with no current row in either list none
    // of these five may change anything or ask, show or open anything.
    for (QPushButton *button : {window->Button1, window->EditarGroup, window->EsborrarGroup,
                                window->RenameGroup, window->SumaLlibreria}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Both selections are cleared before every button, since a previous click could have set
        // one.
        window->LlistatLlibreria->setCurrentRow(-1);
        window->LlistatCanalitzacio->setCurrentRow(-1);
        button->click();
        EXPECT_EQ(group(), QStringList({"a.ch6", "b.ch6"}));
        EXPECT_EQ(workingCopies(), QStringList({"a.ch6", "b.ch6"}));
        EXPECT_EQ(texts(window->LlistatLlibreria), QStringList({"a.ch6", "b.ch6"}));
        EXPECT_TRUE(rig.interaction.fileDialogs.empty());
        EXPECT_TRUE(rig.interaction.questions.empty());
        EXPECT_TRUE(rig.interaction.messages.empty());
    }
}

TEST_F(GroupEditorTest, CopyingAGroupPlanIntoTheLibrary)
{
    struct Case
    {
        const char *name;
        bool inLibrary;
        Interaction::Answer answer;
        const char *question;
        bool copied;
    };
    const Case cases[] = {
        {"new, OK", false, Interaction::Answer::Ok, "Do you wish to add channel Plan?", true},
        {"new, Cancel", false, Interaction::Answer::Cancel, "Do you wish to add channel Plan?",
         false},
        {"existing, OK", true, Interaction::Answer::Ok, "Library already exits.Save Anyway?", true},
    };
    // Each case rebuilds the library and opens a fresh window, then changes the working copy so
    // that a copy into the library can be told by its bytes from the plan already there.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(rig.settings.ChannelDirectory).removeRecursively();
        QDir().mkpath(rig.settings.ChannelDirectory);
        addToLibrary("a.ch6");
        open();
        gather({"a.ch6"});
        // The working copy changes, as the editor would change it.
        writeAll(tempPath("a.ch6"), readAll(tempPath("a.ch6")).replace("CH21", "CH99"));
        if (!c.inLibrary) {
            // Removing the library file and rereading the list makes the plan new to the library,
            // which changes the question asked.
            ASSERT_TRUE(QFile::remove(QDir(rig.settings.ChannelDirectory).filePath("a.ch6")));
            window->refreshLibraryList();
        }
        rig.interaction.questions.clear();
        rig.interaction.answers = {c.answer};
        window->SumaLlibreria->click();
        ASSERT_EQ(rig.interaction.questions.size(), 1u);
        EXPECT_EQ(rig.interaction.questions[0].text, QLatin1String(c.question));
        EXPECT_EQ(rig.interaction.questions[0].caption, QStringLiteral("Warning"));
        // Copied means the library file now holds the changed working copy byte for byte.
        const QByteArray library = readAll(QDir(rig.settings.ChannelDirectory).filePath("a.ch6"));
        EXPECT_EQ(library == readAll(tempPath("a.ch6")), c.copied);
        // The list shows a.ch6 when it was copied or was already in the library.
        EXPECT_EQ(texts(window->LlistatLlibreria).contains("a.ch6"), c.copied || c.inLibrary);
        // The window is destroyed so the next case opens a fresh one on its rebuilt library.
        window.reset();
    }
}

TEST_F(GroupEditorTest, SaveNewAndOpenAGroup)
{
    for (const char *name : {"a.ch6", "b.ch6", "c.ch6"})
        addToLibrary(QLatin1String(name));
    open();
    gather({"c.ch6", "a.ch6"});
    const QString file = tempPath("Mine.TX6");
    // The save dialog is answered with a mixed-case name; after saving the name shown is
    // lowercased, while opening the same file later shows it as given.
    rig.interaction.saveFiles = {file};
    window->SaveGroup->click();
    EXPECT_EQ(window->NomGroup->text(), QStringLiteral("mine.tx6"));

    rig.interaction.answers = {Interaction::Answer::Ok};
    // New asks before clearing; with Ok it empties the group, its name and its working copies and
    // disables the group set.
    window->NewGroup->click();
    EXPECT_EQ(rig.interaction.questions.back().text,
              QStringLiteral("Do you want erase channel plan selected?"));
    EXPECT_TRUE(group().isEmpty());
    EXPECT_TRUE(window->NomGroup->text().isEmpty());
    EXPECT_TRUE(workingCopies().isEmpty());
    EXPECT_FALSE(groupSetEnabled());

    rig.interaction.openFiles = {file};
    window->OpenGroup->click();
    EXPECT_EQ(rig.interaction.fileDialogs.back().title,
              QStringLiteral("Open a Channel Plan Group"));
    // The group comes back in the order it was gathered (c before a), not sorted, with its last
    // entry current.
    EXPECT_EQ(group(), QStringList({"c.ch6", "a.ch6"}));
    EXPECT_EQ(window->NomGroup->text(), QStringLiteral("Mine.TX6"));
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 1);
    EXPECT_TRUE(groupSetEnabled());
    EXPECT_TRUE(rig.interaction.messages.empty());
}

TEST_F(GroupEditorTest, ClosingDeletesEveryWorkingCopy)
{
    for (const char *name : {"a.ch6", "b.ch6", "c.ch6"})
        addToLibrary(QLatin1String(name));
    open();
    gather({"a.ch6", "b.ch6", "c.ch6"});
    window->LlistatCanalitzacio->setCurrentRow(1);
    // Deleting row 1 removes b.ch6's working copy, and row 1 stays current, now holding c.ch6.
    window->EsborrarGroup->click();
    EXPECT_EQ(workingCopies(), QStringList({"a.ch6", "c.ch6"}));
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 1);

    // Closing the window must remove every remaining working copy.
    window->reject();
    EXPECT_TRUE(workingCopies().isEmpty());
    // The library is never touched.
    EXPECT_EQ(texts(window->LlistatLlibreria), QStringList({"a.ch6", "b.ch6", "c.ch6"}));
    // The library folder still holds all three files.
    EXPECT_EQ(QDir(rig.settings.ChannelDirectory).entryList({"*.ch6"}).size(), 3);
}

// The system's trash, made to lie in the test's folder for one test.
class TrashIn
{
public:
    // Saves the current HOME and XDG_DATA_HOME, then points them at the test's folders; the
    // destructor restores the saved values, so the change lasts for the object's lifetime.
    TrashIn(const QString &home, const QString &dataHome)
        : m_home(qgetenv("HOME"))
        , m_dataHome(qgetenv("XDG_DATA_HOME"))
    {
        // The home on the same file system as the library, so its trash is the one used.
        qputenv("HOME", QFile::encodeName(home));
        // Trashed files then land under dataHome in Trash/files, where the test reads the plan
        // back.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }
    ~TrashIn()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_DATA_HOME", m_dataHome);
    }

private:
    QByteArray m_home;
    QByteArray m_dataHome;
};

TEST_F(GroupEditorTest, LibraryDeleteMovesThePlanToTheTrashOrAsksFirst)
{
    struct Case
    {
        const char *name;
        bool trash;
        Interaction::Answer answer; // to the question asked where there is no trash
        bool deleted;
        QString status;
    };
    const Case cases[] = {
        {"to the trash", true, Interaction::Answer::Cancel, true,
         "Status : a.ch6 moved to the trash"},
        {"no trash, Cancel", false, Interaction::Answer::Cancel, false, "Status : Ready"},
        {"no trash, OK", false, Interaction::Answer::Ok, true, "Status : a.ch6 deleted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The home folder is rebuilt empty for each case, so the trash starts empty.
        const QString home = QDir(rig.base()).filePath(QStringLiteral("home"));
        QDir(home).removeRecursively();
        QDir().mkpath(QDir(home).filePath("share"));
        // Lives to the end of the loop body, after window.reset(), so the environment is restored
        // only once the window is gone.
        const TrashIn trash(home, QDir(home).filePath("share"));
        QDir(rig.settings.ChannelDirectory).removeRecursively();
        QDir().mkpath(rig.settings.ChannelDirectory);
        addToLibrary("a.ch6");
        addToLibrary("b.ch6");
        const QByteArray plan = readAll(QDir(rig.settings.ChannelDirectory).filePath("a.ch6"));
        rig.interaction.questions.clear();
        // Answers are queued before the window opens; the trash case leaves its Cancel unused.
        rig.interaction.answers = {c.answer};
        open();
        if (!c.trash)
            window->setMoveToTrash([](const QString &) { return false; });
        selectLibrary("a.ch6");
        window->Button1->click();

        EXPECT_EQ(rig.interaction.questions.size(), c.trash ? 0u : 1u);
        // Guarded so questions[0] is not read when the count check above failed.
        if (!c.trash && !rig.interaction.questions.empty()) {
            EXPECT_EQ(rig.interaction.questions[0].caption, QStringLiteral("Warning"));
            EXPECT_EQ(rig.interaction.questions[0].buttons, Interaction::Buttons::OkCancel);
        }
        EXPECT_EQ(QFile::exists(QDir(rig.settings.ChannelDirectory).filePath("a.ch6")), !c.deleted);
        const QStringList left = c.deleted ? QStringList {"b.ch6"} : QStringList {"a.ch6", "b.ch6"};
        EXPECT_EQ(texts(window->LlistatLlibreria), left);
        EXPECT_EQ(window->Missatge->text(), c.status);
        if (c.trash) {
            // The trashed file must keep the plan's bytes.
            EXPECT_EQ(readAll(QDir(home).filePath("share/Trash/files/a.ch6")), plan);
        }
        EXPECT_TRUE(rig.interaction.messages.empty());
        window.reset();
    }
}

// Space on "Transmit" or "Receive" runs the job; the focus then must not be where the next
// Space deletes a plan, neither while the job runs nor after it.
TEST_F(GroupEditorTest, AfterAJobTheFocusIsNeverOnADeleteButton)
{
    startMeterAt(44, sim::MeterState::Version);
    for (const char *name : {"a.ch6", "b.ch6"})
        addToLibrary(QLatin1String(name));
    // The meter was started once, outside the loop, so both runs talk to the same meter.
    for (const bool transmit : {true, false}) {
        SCOPED_TRACE(transmit ? "Transmit" : "Receive");
        open();
        gather({"a.ch6"});
        useQuickTransferWindow();
        const QList<QWidget *> deletes = {window->Button1, window->EsborrarGroup};
        QWidget *focusDuringJob = nullptr;
        // Runs inside the job runner, recording which widget had focus as the job starts.
        onTransmit = [&](TTransmit &) {
            focusDuringJob = window->focusWidget();
        };
        // Only Transmit shows the warning, so only it is answered; Receive goes straight on.
        if (transmit)
            answerWarning(true);
        QPushButton *start = transmit ? window->TransmitGroup : window->ReceiveGroup;
        start->setFocus();
        ASSERT_EQ(window->focusWidget(), start);
        // Press then release, as a push button clicks on the release of Space; this is the
        // keyboard path the test guards.
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(start, &space);
        }

        EXPECT_FALSE(jobs.empty());
        ASSERT_NE(focusDuringJob, nullptr);
        // The delete buttons are Button1 and EsborrarGroup; after the job the focus must be back
        // on the start button and the library unchanged.
        EXPECT_FALSE(deletes.contains(focusDuringJob))
            << focusDuringJob->objectName().toStdString();
        EXPECT_EQ(window->focusWidget(), start);
        EXPECT_EQ(texts(window->LlistatLlibreria), QStringList({"a.ch6", "b.ch6"}));
        EXPECT_TRUE(rig.interaction.messages.empty())
            << rig.interaction.messageTexts().join('|').toStdString();
        jobs.clear();
        window.reset();
    }
}

TEST_F(GroupEditorTest, CancellingTheWarningSendsNothing)
{
    startMeterAt(44, sim::MeterState::Version);
    for (const char *name : {"a.ch6", "b.ch6"})
        addToLibrary(QLatin1String(name));
    open();
    gather({"a.ch6", "b.ch6"});
    // A runner that records the job and reports success without opening a transfer window; with
    // Cancel it must never be called.
    window->setJobRunner([this](JobCode code, const QString &, int) {
        jobs.push_back(toInt(code));
        return 0;
    });
    QStringList warning;
    answerWarning(false, &warning);
    window->TransmitGroup->click();

    // Title first, then the label texts in order.
    EXPECT_EQ(warning,
              QStringList({"Channel Plan Warning", "WARNING !!!",
                           "Changing Channel Plan in your unit will",
                           "erase all contents stored in Datalogger.",
                           "Unit will restart at initial Configuration"}));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(window->Missatge->text(), QStringLiteral("Status : Ready"));
    // Even when cancelled, the group has been written as temp.tx6 and its transmit file temp.hex,
    // starting "*FL:", built in the working folder, and both button sets are enabled again.
    EXPECT_EQ(window->NomGroup->text(), QStringLiteral("temp.tx6"));
    EXPECT_EQ(QDir::fromNativeSeparators(window->transmitPath()), tempPath("temp.hex"));
    EXPECT_TRUE(readAll(tempPath("temp.hex")).startsWith("*FL:"));
    // The meter never received that command and had no sector erased.
    EXPECT_FALSE(meter->commandTexts().contains("*5806&"));
    EXPECT_EQ(meter->erasedSectors(), std::vector<int> {});
    EXPECT_TRUE(groupSetEnabled());
    EXPECT_TRUE(librarySetEnabled());
    EXPECT_TRUE(rig.interaction.messages.empty());
    EXPECT_FALSE(window->isBusy());
}

// A group built in the window goes to the meter and comes back unchanged; working copies stay
// while a transfer runs, even when the window is closed meanwhile.
TEST_F(GroupEditorTest, TransmitAndReceiveAGroupUnchanged)
{
    startMeterAt(44, sim::MeterState::Version);
    const QStringList names = {"alfa.ch6", "beta.ch6", "gam.ch6"};
    // Each plan gets its own variant (0, 1, 2), so the plans differ and can be matched after the
    // round trip.
    for (int i = 0; i < names.size(); ++i)
        addToLibrary(names[i], i);
    open();
    gather(names);
    useQuickTransferWindow();
    QStringList statuses;
    onTransmit = [&](TTransmit &) {
        statuses << window->Missatge->text();
        EXPECT_TRUE(window->isBusy());
        EXPECT_FALSE(window->TransmitGroup->isEnabled());
        EXPECT_FALSE(window->ReceiveGroup->isEnabled());
    };
    // The user has gone to another window while the plans go: the end asks for attention.
    QList<QWidget *> alerted;
    // Replacing the alert with a recorder lets the test check that the end of the transfer asks
    // attention for the editor, exactly once.
    window->setAlert([&](QWidget *w) { alerted << w; });
    // Another window is shown, activated and events processed so the editor is no longer active;
    // the ASSERT confirms this before the transfer starts.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->isActiveWindow());
    answerWarning(true);
    window->TransmitGroup->click();
    // Exactly one job ran, with code 113; during it the status read "Status : Begin Data
    // Transmit", and it ends as "Channel plans sent".
    EXPECT_EQ(jobs, std::vector<int> {113});
    EXPECT_EQ(statuses, QStringList {"Status : Begin Data Transmit"});
    EXPECT_EQ(window->Missatge->text(), QStringLiteral("Channel plans sent"));
    EXPECT_EQ(alerted, QList<QWidget *> {window.get()});
    EXPECT_TRUE(rig.interaction.messages.empty())
        << rig.interaction.messageTexts().join('|').toStdString();
    // The meter now holds three plans, and only sector 0 was erased.
    EXPECT_EQ(meter->planCount(), 3);
    EXPECT_EQ(meter->erasedSectors(), std::vector<int> {0});

    // Back again: the window's own transfer window this time, with its real timing.
    window.reset();
    open();
    gather({"alfa.ch6"});
    jobs.clear();
    // No runner is set on the new window, so its own transfer window runs; the meter still holds
    // what was just sent.
    window->ReceiveGroup->click();
    EXPECT_TRUE(rig.interaction.messages.empty())
        << rig.interaction.messageTexts().join('|').toStdString();
    EXPECT_EQ(group(), QStringList({"alfa.ch6", "beta.ch6", "gam.ch6"}));
    // The received plans replace the one gathered, in the meter's order, with the last current.
    EXPECT_EQ(window->LlistatCanalitzacio->currentRow(), 2);
    EXPECT_TRUE(groupSetEnabled());
    EXPECT_TRUE(librarySetEnabled());
    EXPECT_EQ(window->Missatge->text(),
              "3 channel plans received into "
                  + QDir::toNativeSeparators(rig.settings.TempDirectory));
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        ChannelPlan received;
        ASSERT_TRUE(Ch6File::load(tempPath(names[i]), received));
        // The sent plan is rebuilt from the same name and variant and compared field by field,
        // channel by channel.
        const ChannelPlan sent = planNamed(QFileInfo(names[i]).baseName().toUpper(), i);
        EXPECT_EQ(received.name, sent.name);
        EXPECT_EQ(received.audioMode, sent.audioMode);
        EXPECT_EQ(received.audioFrequency, sent.audioFrequency);
        ASSERT_EQ(received.channels.size(), sent.channels.size());
        for (qsizetype k = 0; k < sent.channels.size(); ++k)
            EXPECT_EQ(received.channels[k].fields, sent.channels[k].fields) << k;
    }

    // Closed while a transfer runs, the window keeps the copies it works on; they go with it.
    useQuickTransferWindow();
    onTransmit = [&](TTransmit &) {
        window->reject();
        EXPECT_EQ(workingCopies().size(), 3);
    };
    answerWarning(true);
    window->TransmitGroup->click();
    EXPECT_EQ(workingCopies().size(), 3);
    window.reset();
    EXPECT_TRUE(workingCopies().isEmpty());
}

TEST_F(GroupEditorTest, TransmitWithoutTheModelsLoaderSendsNothingAndNamesIt)
{
    // The other family's loader is there; the meter, running its program, needs its own.
    startMeterAt(44, sim::MeterState::Version);
    // loaderF.hex is removed while loadtwl.hex is kept.
    QFile::remove(QDir(rig.base()).filePath("loaderF.hex"));
    addToLibrary("a.ch6");
    open();
    gather({"a.ch6"});
    useQuickTransferWindow();
    answerWarning(true);
    window->TransmitGroup->click();
    // The job still runs once; its failure is reported once, naming the file looked for and its
    // folder in native separators.
    EXPECT_EQ(jobs, std::vector<int> {113});
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList {"Loadtwl.hex not found (-13)\nLooked for loaderF.hex in "
                           + QDir::toNativeSeparators(rig.base())});
    // Identified, and left running its program.
    for (const QByteArray &command : meter->commandTexts())
        EXPECT_TRUE(command.startsWith("*?")) << command.toStdString();
    // The meter stays in the state it started in, and the status line repeats the loader error.
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
    EXPECT_EQ(window->Missatge->text(), QStringLiteral("Status : Loadtwl.hex not found (-13)"));
}

TEST_F(GroupEditorTest, ReceiveFailuresLeaveAnEmptyGroup)
{
    struct Case
    {
        const char *name;
        int model;
        sim::MeterState state;
        QByteArray failingCommand; // refused from its first time on
        QString message;
        QString status;
        bool groupSet;
        int jobResult = 0; // what the transfer window ends with; 0: the real one runs
    };
    // The first four cases leave jobResult at its default 0, so the real transfer window runs
    // against the meter.
    const Case cases[] = {
        {"meter in its loader",
         40,
         sim::MeterState::Loader,
         {},
         "Error : Device State Not Saved (-92)",
         "Checking Device Version",
         false},
        // An LT model in its loader is found, as any other, without its main program.
        {"LT meter in its loader",
         44,
         sim::MeterState::Loader,
         {},
         "Error : Device State Not Saved (-92)",
         "Checking Device Version",
         false},
        // The failure stays in the status line until the next action.
        {"second plan fails", 44, sim::MeterState::Version, "*?GC0201", "Communication Error (-96)",
         "Status : Communication Error (-96)", false},
        {"plan count fails", 44, sim::MeterState::Version, "*?GC00", "Communication Error (-96)",
         "Status : Communication Error (-96)", true},
        // A port that would not open ends the job with a positive code: still no plan came.
        {"transfer window ends with 54",
         44,
         sim::MeterState::Version,
         {},
         "Error : Unable To Open Comunication (-89)",
         "Status : Error : Unable To Open Comunication (-89)",
         false,
         54},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty working folder, no recorded messages and a new meter,
        // which replaces the previous one.
        QDir(rig.settings.TempDirectory).removeRecursively();
        rig.interaction.messages.clear();
        startMeterAt(c.model, c.state);
        // A Nak fault on the given command with times -1, which the Case comment reads as refused
        // every time.
        if (!c.failingCommand.isEmpty()) {
            sim::FaultRule rule;
            rule.kind = sim::FaultKind::Nak;
            rule.commands = {c.failingCommand};
            rule.times = -1;
            meter->addFault(rule);
        }
        addToLibrary("a.ch6");
        open();
        gather({"a.ch6"});
        // The runner returns the case's code without opening a transfer window; c is captured by
        // reference and lives for the whole iteration.
        if (c.jobResult != 0)
            window->setJobRunner([&c](JobCode, const QString &, int) { return c.jobResult; });
        window->ReceiveGroup->click();
        EXPECT_EQ(rig.interaction.messageTexts(), QStringList {c.message});
        // Whatever failed, the group is empty and the working folder holds no file at all.
        EXPECT_TRUE(group().isEmpty());
        EXPECT_TRUE(QDir(rig.settings.TempDirectory).entryList(QDir::Files).isEmpty())
            << QDir(rig.settings.TempDirectory).entryList(QDir::Files).join(' ').toStdString();
        EXPECT_EQ(window->Missatge->text(), c.status);
        EXPECT_TRUE(librarySetEnabled());
        // Only the failed plan count leaves the group set enabled.
        EXPECT_EQ(groupSetEnabled(), c.groupSet);
        EXPECT_FALSE(window->isBusy());
        window.reset();
        meter.reset();
    }
}

// The plan names come from the meter: with the working folder set to the library's, a received
// plan must not land on a library plan of that name.
TEST_F(GroupEditorTest, AReceivedPlanNeverOverwritesALibraryPlan)
{
    // The working folder is the library folder, so a received plan named after a library plan
    // would land on that file.
    rig.settings.TempDirectory = rig.settings.ChannelDirectory;
    startMeterAt(44, sim::MeterState::Version);
    // Its bytes are read now so the end of the test can prove the file was left as it was.
    addToLibrary("c21.ch6", 2);
    const QByteArray library = readAll(QDir(rig.settings.ChannelDirectory).filePath("c21.ch6"));
    open();
    window->ReceiveGroup->click();
    // The receive is refused with -93 instead of writing into the shared folder.
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Unable To Save File (-93)"});
    EXPECT_TRUE(group().isEmpty());
    window.reset();
    EXPECT_EQ(readAll(QDir(rig.settings.ChannelDirectory).filePath("c21.ch6")), library);

    // Nor does one land there beside them: the same refusal, where the transfer window used to
    // refuse it without a word.
    QFile::remove(QDir(rig.settings.ChannelDirectory).filePath("c21.ch6"));
    // With the library plan gone nothing is in the way, yet the refusal is the same and no .ch6
    // file is left in the folder.
    rig.interaction.messages.clear();
    open();
    window->ReceiveGroup->click();
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Unable To Save File (-93)"});
    EXPECT_TRUE(group().isEmpty());
    window.reset();
    EXPECT_TRUE(QDir(rig.settings.ChannelDirectory).entryList({"*.ch6"}).isEmpty());
}

TEST_F(GroupEditorTest, PlansOfOneNameAreAllKept)
{
    // Two plans share the name C21 but differ in audio mode, frequency and channel count, so each
    // file can be matched to its plan.
    sim::Scenario scenario = meterScenario(QStringLiteral("KAVIRO-12 LT"));
    sim::SimChannel one;
    one.name = QStringLiteral("CH21");
    scenario.plans
        = {{QStringLiteral("C21"), QStringLiteral("FM"), QStringLiteral("5.50"), {one}},
           {QStringLiteral("C21"), QStringLiteral("AM"), QStringLiteral("6.00"), {one, one}}};
    meter = startMeter(rig, 1, scenario);
    ASSERT_TRUE(meter);
    open();
    window->ReceiveGroup->click();
    EXPECT_TRUE(rig.interaction.messages.empty());
    // The second plan of a name gets "_2" after the lowercased name instead of replacing the
    // first.
    EXPECT_EQ(group(), QStringList({"c21.ch6", "c21_2.ch6"}));
    ChannelPlan first;
    ChannelPlan second;
    ASSERT_TRUE(Ch6File::load(tempPath("c21.ch6"), first));
    ASSERT_TRUE(Ch6File::load(tempPath("c21_2.ch6"), second));
    EXPECT_EQ(first.channels.size(), 1);
    EXPECT_EQ(second.channels.size(), 2);
    // The two-channel plan is the AM one, so the suffix went to the second plan received.
    EXPECT_EQ(second.audioMode, QStringLiteral("AM"));
}

TEST(GroupEditorCommand, EveryEntryOfTheMainWindowOpensAFreshGroupEditor)
{
    QTemporaryDir folder;
    // A whole program on a temporary folder, whose main window offers the three entries.
    Program program(folder.path());
    TMainWindow &main = *program.MainWindow;
    struct Case
    {
        const char *name;
        std::function<void()> choose;
        bool enabled;
    };
    // Each case's enabled flag is read while the table is built, before any entry is used.
    const Case cases[] = {
        {"tool button", [&] { main.BotoChannelPlan->click(); }, main.BotoChannelPlan->isEnabled()},
        {"menu", [&] { main.ChannelPlan->trigger(); }, main.ChannelPlan->isEnabled()},
        {"quick menu", [&] { main.RapidChannelPlan->trigger(); },
         main.RapidChannelPlan->isEnabled()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.enabled);
        QString opened;
        // The entry opens the editor modally, so choose() only returns after this timer has read
        // and rejected it; if no editor opens, opened stays empty and the check fails.
        QTimer::singleShot(50, [&] {
            if (auto *editor = qobject_cast<TNewPlan *>(QApplication::activeModalWidget())) {
                opened = editor->windowTitle() + " " + editor->Missatge->text();
                editor->reject();
            }
        });
        c.choose();
        EXPECT_EQ(opened, QStringLiteral("Channel Plan Group Status : Ready"));
        // No editor is left as a child of the main window after it closes.
        EXPECT_TRUE(main.findChildren<TNewPlan *>().isEmpty());
    }
}

// In Spanish and Catalan the plan windows show their own words, every text whole, and the group
// editor's buttons keep one accelerator each.
TEST_F(GroupEditorTest, PlanWindowsInSpanishAndCatalan)
{
    struct Case
    {
        const char *code;
        const char *title;
        const char *open;
        const char *statusColumn;
        const char *warningOk;
    };
    const Case cases[] = {
        {"es", "Grupo de planes de canales", "&Abrir", "Estado", "&Aceptar"},
        {"ca", "Grup de plans de canals", "&Obre", "Estat", "&D'acord"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Installs the language's texts for this loop body; the assert stops the case if they
        // could not be installed.
        const TextsInLanguage inLanguage(QLatin1String(c.code));
        ASSERT_TRUE(inLanguage.installed());

        TNewPlan &editor = open();
        EXPECT_EQ(editor.windowTitle(), QLatin1String(c.title));
        EXPECT_EQ(editor.OpenGroup->text(), QLatin1String(c.open));
        // An empty description means no text on the window is clipped.
        EXPECT_EQ(describeClippedTexts(&editor), "");
        QMap<QChar, QString> accelerators;
        // The character after each button's first '&' is its accelerator, compared in lower case;
        // a repeat fails and names both button texts.
        for (const QPushButton *button : editor.findChildren<QPushButton *>()) {
            const qsizetype mark = button->text().indexOf(QLatin1Char('&'));
            if (mark < 0)
                continue;
            const QChar key = button->text().at(mark + 1).toLower();
            EXPECT_FALSE(accelerators.contains(key))
                << button->text().toStdString() << " and " << accelerators[key].toStdString();
            accelerators[key] = button->text();
        }

        TChannelPlan plan(rig.context, &editor);
        // A new plan is opened so its first row's status cell shows the word checked.
        plan.openNewPlan();
        plan.show();
        EXPECT_EQ(plan.cell(ColStatus, 0), QLatin1String(c.statusColumn));
        EXPECT_EQ(describeClippedTexts(&plan), "");
        plan.hide();

        // The warning's OK button must carry the translated text with its accelerator.
        TChannelPlanAlert alert;
        alert.show();
        EXPECT_EQ(alert.OK->text(), QString::fromUtf8(c.warningOk));
        EXPECT_EQ(describeClippedTexts(&alert), "");
        window.reset();
    }
}

} // namespace

// Received plans that are not in the library are not dropped without a word when the window
// closes (Escape and the close button come the same way): copied into the library, discarded,
// or the window stays.
TEST_F(GroupEditorTest, ClosingWithReceivedPlansAsksWhatBecomesOfThem)
{
    // The meter is started once; every case receives its plans anew from it.
    startMeterAt(44, sim::MeterState::Version);
    const QString library = rig.settings.ChannelDirectory;
    const auto libraryFiles = [&] {
        return QDir(library).entryList({"*.ch6"}, QDir::Files, QDir::Name);
    };
    for (const Interaction::Answer answer :
         {Interaction::Answer::Cancel, Interaction::Answer::Discard, Interaction::Answer::Save}) {
        SCOPED_TRACE(int(answer));
        // Each case starts from an empty library, so only the plan added below can clash.
        QDir(library).removeRecursively();
        QDir().mkpath(library);
        rig.interaction.questions.clear();
        open();
        useQuickTransferWindow();
        // Receive shows no warning, so none is answered.
        window->ReceiveGroup->click();
        const QStringList received = group();
        ASSERT_GE(received.size(), 2);
        // The library already holds another plan under the first name.
        addToLibrary(received[0], 7);
        const QByteArray theirs = readAll(QDir(library).filePath(received[0]));

        rig.interaction.answers = {answer};
        // One Save/Discard/Cancel question naming every received plan; Cancel keeps the window and
        // its working copies, Discard and Save close it and remove them.
        window->reject();
        ASSERT_EQ(rig.interaction.questions.size(), 1u);
        EXPECT_EQ(rig.interaction.questions[0].buttons, Interaction::Buttons::SaveDiscardCancel);
        EXPECT_TRUE(rig.interaction.questions[0].text.contains(received.join(", ")));
        EXPECT_EQ(window->isVisible(), answer == Interaction::Answer::Cancel);
        EXPECT_EQ(workingCopies().size(), answer == Interaction::Answer::Cancel ? received.size() : 0);
        EXPECT_EQ(readAll(QDir(library).filePath(received[0])), theirs) << "never overwritten";
        if (answer == Interaction::Answer::Save) {
            // Save keeps the clashing plan as "<base>-2.ch6" beside the library's own, and the
            // listing is sorted by name, so the expected list is sorted too.
            const QString kept = QFileInfo(received[0]).completeBaseName() + "-2.ch6";
            QStringList expected {received[0], kept, received[1]};
            expected.sort();
            EXPECT_EQ(libraryFiles(), expected);
        } else {
            // Cancel and Discard leave only the library's own plan.
            EXPECT_EQ(libraryFiles(), QStringList {received[0]});
        }
        window.reset();
    }
}
