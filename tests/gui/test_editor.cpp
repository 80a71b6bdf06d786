// The channel plan editor driven through real mouse and key events on its grid: presses, the
// in-place editor with its key filter and Enter, the pop-up menus, Insert/Delete, the header
// boxes, "Save as" and the close question.

#include "plans/Ch6File.h"
#include "plans/ui/EditarCanalitzacio.h"
#include "plans/ChannelList.h"
#include "plans/ui/LibraryView.h"
#include "plans/ui/NewFromBandTable.h"
#include "plans/ui/PlanGrid.h"
#include "tests/support/TestRig.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

// Readable failures for texts.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

class RecordingLibrary : public LibraryView
{
public:
    void refreshLibraryList() override { calls << QStringLiteral("refresh"); }
    void enableLibraryEdit() override { calls << QStringLiteral("enable edit"); }
    void updateLibraryButtons() override { calls << QStringLiteral("update buttons"); }
    QStringList calls;
};

Channel channel(const QString &name, const QString &status, const QString &mode)
{
    Channel c = Channel::defaults();
    c.field(ColName) = name;
    c.field(ColStatus) = status;
    c.field(ColMode) = mode;
    return c;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendKey(QWidget *widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

int keyOf(QChar c)
{
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    return c.unicode(); // digits and punctuation share their Latin-1 code
}

class EditorTest : public ::testing::Test
{
protected:
    // A new plan when no channels are given, otherwise a file holding them.
    TChannelPlan &open(const QList<Channel> &channels = {})
    {
        editor = std::make_unique<TChannelPlan>(rig.context, &library);
        if (channels.isEmpty()) {
            editor->openNewPlan();
        } else {
            ChannelPlan plan;
            plan.name = QStringLiteral("TEST");
            plan.channels = channels;
            plan.channelCount = static_cast<int>(channels.size());
            const QString path = QDir(rig.base()).filePath(QStringLiteral("test.ch6"));
            EXPECT_TRUE(Ch6File::save(path, plan, false));
            editor->openFile(path);
        }
        editor->show();
        return *editor;
    }

    PlanGrid *grid() const { return editor->grid(); }

    void mouseAt(int column, int row, bool doubleClick, Qt::MouseButton button)
    {
        grid()->showRow(row);
        QWidget *widget = grid()->cellWidget(column, row);
        ASSERT_NE(widget, nullptr) << column << "," << row;
        const QPoint centre = grid()->cellRect(column, row).center();
        sendMouse(widget, QEvent::MouseButtonPress, centre, button);
        sendMouse(widget, QEvent::MouseButtonRelease, centre, button);
        if (doubleClick) {
            sendMouse(widget, QEvent::MouseButtonDblClick, centre, button);
            sendMouse(widget, QEvent::MouseButtonRelease, centre, button);
        }
    }
    void press(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        mouseAt(column, row, false, button);
    }
    void doubleClick(int column, int row) { mouseAt(column, row, true, Qt::LeftButton); }

    // Keys go where the user's typing would: the in-place editor once open, else the grid.
    QWidget *typingTarget() const
    {
        return grid()->isEditorOpen() ? static_cast<QWidget *>(grid()->editor())
                                      : static_cast<QWidget *>(grid());
    }
    void type(const QString &text)
    {
        for (QChar c : text)
            sendKey(typingTarget(), keyOf(c), QString(c));
    }
    void backspace() { sendKey(typingTarget(), Qt::Key_Backspace, QStringLiteral("\b")); }
    void enter() { sendKey(typingTarget(), Qt::Key_Return, QStringLiteral("\r")); }

    // Selects the cell, then types into it as a user does.
    void typeInto(int column, int row, const QString &text)
    {
        press(column, row);
        type(text);
    }

    QPushButton *button(const char *name) const
    {
        return editor->findChild<QPushButton *>(QLatin1String(name));
    }
    void click(const char *name) const { button(name)->click(); }

    // Asks the window to close; true when it did.
    bool close(std::optional<Interaction::Answer> answer = std::nullopt)
    {
        if (answer)
            rig.interaction.answers.push_back(*answer);
        editor->reject();
        return !editor->isVisible();
    }

    TestRig rig;
    RecordingLibrary library;
    std::unique_ptr<TChannelPlan> editor;
};

} // namespace

TEST_F(EditorTest, NewPlanShowsTheDefaultChannelAndAsksToSaveOnlyAfterAPress)
{
    TChannelPlan &window = open();
    EXPECT_EQ(window.windowTitle(), "Channel Plan");
    EXPECT_EQ(window.channelCount(), 1);
    const QStringList row1
        = {"CH--", "47.75", "50.50", "0.0", "8.0", "ON", "DIGITAL", "6875", "DVB", "QAM16", "AUTO"};
    for (int column = 1; column <= kChannelFields; ++column)
        EXPECT_EQ(window.cell(column, 1), row1[column - 1]) << column;
    EXPECT_EQ(window.cell(ColFAnlg, 0), "F.Anlg");
    EXPECT_EQ(window.cell(0, 140), "140");
    EXPECT_EQ(window.cell(0, 141), "");
    EXPECT_EQ(window.findChild<QLineEdit *>("ChannelPlan")->text(), "CH--");
    EXPECT_EQ(window.findChild<QLineEdit *>("AudioFrequency")->text(), "5.50");
    EXPECT_EQ(window.findChild<QComboBox *>("TipusAudio")->currentText(), "FM");
    EXPECT_FALSE(button("InsertChannel")->isEnabled());
    EXPECT_FALSE(button("DeleteChannel")->isEnabled());

    EXPECT_TRUE(close());
    EXPECT_TRUE(rig.interaction.questions.empty());
    EXPECT_EQ(library.calls, QStringList {"update buttons"});

    open();
    press(ColName, 1);
    EXPECT_TRUE(button("InsertChannel")->isEnabled());
    EXPECT_TRUE(close(Interaction::Answer::Discard));
    ASSERT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_EQ(rig.interaction.questions[0].caption, "Channel Plan");
    EXPECT_EQ(rig.interaction.questions[0].text, "The channel plan has changed. Save it?");
    EXPECT_EQ(rig.interaction.questions[0].buttons, Interaction::Buttons::SaveDiscardCancel);
}

TEST_F(EditorTest, CancelInTheCloseQuestionKeepsTheWindowAndItsEdits)
{
    TChannelPlan &window = open();
    typeInto(ColName, 1, "AB");
    enter();
    EXPECT_FALSE(close(Interaction::Answer::Cancel));
    EXPECT_EQ(window.cell(ColName, 1), "AB");
    // Asked again: the edits still count as unsaved.
    EXPECT_TRUE(close(Interaction::Answer::Discard));
    EXPECT_EQ(rig.interaction.questions.size(), 2u);
    EXPECT_TRUE(rig.interaction.fileDialogs.empty());
}

TEST_F(EditorTest, TypingBeforeTheFirstPressEditsNothing)
{
    TChannelPlan &window = open();
    type("ZZ");
    enter();
    EXPECT_FALSE(grid()->isEditorOpen());
    EXPECT_EQ(window.cell(ColName, 1), "CH--");
    EXPECT_TRUE(close());
}

// Each typed field is completed both ways: Enter in the editor, and a press on another cell.
struct FieldEdit
{
    const char *label;
    int column;
    QString mode;
    QString typed;
    QString stored;
    int coupledColumn;
    QString coupled;
    QString message;
};

TEST_F(EditorTest, TypedFieldsAreCheckedFormattedAndCoupled)
{
    const std::vector<FieldEdit> cases = {
        {"bad name", ColName, "DIGITAL", "12345", "C1", ColFAnlg, "47.75",
         "Error : Incorrect Channel Name (-33)"},
        {"digital centre", ColFDig, "DIGITAL", "474", "474.00", ColFAnlg, "471.25", ""},
        {"analogue carrier", ColFAnlg, "ANALOG", "471.25", "471.25", ColFDig, "474.00", ""},
        {"digital bandwidth", ColBW, "DIGITAL", "7", "7.0", ColFAnlg, "48.25", ""},
        {"frequency too high", ColFDig, "DIGITAL", "900", "50.50", ColFAnlg, "47.75",
         "Error : Incorrect Frequency (-34)"},
        {"two points", ColOffset, "DIGITAL", "1.2.", "0.0", ColOffset, "0.0",
         "Error:Incorrect Offset (-213)"},
        {"symbol rate", ColSR, "DIGITAL", "999", "6875", ColSR, "6875",
         "Error : Incorrect Symbol Rate (-71)"},
    };
    for (const bool byEnter : {true, false}) {
        for (const FieldEdit &edit : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(edit.label, byEnter ? "Enter" : "press")
                             .toStdString());
            rig.interaction.messages.clear();
            TChannelPlan &window = open({channel("C1", "ON", edit.mode)});
            typeInto(edit.column, 1, edit.typed);
            ASSERT_TRUE(grid()->isEditorOpen());
            if (byEnter)
                enter();
            else
                press(0, 1); // the row number: a cell that changes nothing itself
            EXPECT_FALSE(grid()->isEditorOpen());
            EXPECT_EQ(window.cell(edit.column, 1), edit.stored);
            EXPECT_EQ(window.cell(edit.coupledColumn, 1), edit.coupled);
            EXPECT_EQ(rig.interaction.messageTexts().join('|'), edit.message);
        }
    }
}

TEST_F(EditorTest, AnalogueBandwidthMovesTheCentreFrequency)
{
    Channel analogue = channel("C21", "ON", "ANALOG");
    analogue.field(ColFAnlg) = QStringLiteral("471.25");
    TChannelPlan &window = open({analogue});
    typeInto(ColBW, 1, "7");
    enter();
    EXPECT_EQ(window.cell(ColBW, 1), "7.0");
    EXPECT_EQ(window.cell(ColFDig, 1), "473.50");
}

TEST_F(EditorTest, RefusedEditOnPressRestoresTheCellAndSkipsTheInversion)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    typeInto(ColFDig, 1, "900");
    press(ColStatus, 1);
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Incorrect Frequency (-34)"});
    EXPECT_EQ(window.cell(ColFDig, 1), "50.50");
    EXPECT_EQ(window.cell(ColStatus, 1), "ON");
    // The pending text was settled once: the next press inverts as usual.
    press(ColStatus, 1);
    EXPECT_EQ(window.cell(ColStatus, 1), "OFF");
    EXPECT_EQ(rig.interaction.messages.size(), 1u);
}

TEST_F(EditorTest, EmptiedCellIsCheckedLikeAnyOtherEdit)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    press(ColName, 1);
    press(ColName, 1); // a press on the selected cell opens its editor
    ASSERT_TRUE(grid()->isEditorOpen());
    for (int i = 0; i < 4; ++i)
        backspace();
    EXPECT_EQ(window.cell(ColName, 1), "");
    press(0, 1);
    EXPECT_EQ(window.cell(ColName, 1), "C1");
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Incorrect Channel Name (-33)"});
}

TEST_F(EditorTest, KeyFilterLetsThroughOnlyWhatTheColumnTakes)
{
    const struct
    {
        int column;
        QString typed;
        QString kept;
    } cases[] = {
        // The keys ask the rule the cell is checked by: no point in a name, a minus for an
        // offset below zero.
        {ColName, "a.b-_ Z!", "ab-_ Z"},
        {ColFDig, "1-2x3.5", "123.5"},
        {ColOffset, "-1.5", "-1.5"},
        {ColBW, "-7.5", "7.5"},
        {ColSR, "12.5e", "125"},
    };
    for (const auto &filtered : cases) {
        SCOPED_TRACE(filtered.typed.toStdString());
        open({channel("C1", "ON", "DIGITAL")});
        typeInto(filtered.column, 1, filtered.typed);
        ASSERT_TRUE(grid()->isEditorOpen());
        EXPECT_EQ(grid()->editor()->text(), filtered.kept);
    }
}

TEST_F(EditorTest, PressesInvertStatusAndModeAndHeaderDoubleClickInvertsEveryChannel)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL"), channel("C2", "OFF", "DIGITAL"),
                                 channel("C3", "ON", "ANALOG")});
    EXPECT_FALSE(window.isCellActive(ColName, 2));
    press(ColStatus, 2);
    EXPECT_EQ(window.cell(ColStatus, 2), "ON");
    EXPECT_TRUE(window.isCellActive(ColName, 2));
    press(ColStatus, 2);
    EXPECT_EQ(window.cell(ColStatus, 2), "OFF");

    doubleClick(ColStatus, 0);
    EXPECT_EQ(window.cell(ColStatus, 1), "OFF");
    EXPECT_EQ(window.cell(ColStatus, 2), "ON");
    EXPECT_EQ(window.cell(ColStatus, 3), "OFF");

    doubleClick(ColMode, 0);
    EXPECT_EQ(window.cell(ColMode, 1), "ANALOG");
    EXPECT_EQ(window.cell(ColMode, 3), "DIGITAL");

    // On a channel only the first press of a double-click inverts.
    doubleClick(ColMode, 1);
    EXPECT_EQ(window.cell(ColMode, 1), "DIGITAL");

    // Other headers and other buttons change nothing.
    doubleClick(ColName, 0);
    press(ColStatus, 1, Qt::RightButton);
    EXPECT_EQ(window.cell(ColName, 1), "C1");
    EXPECT_EQ(window.cell(ColStatus, 1), "OFF");
}

TEST_F(EditorTest, MenusWriteTheirChoiceAndAnnexBNarrowsTheModulation)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    press(ColAnnex, 1);
    ASSERT_NE(window.openMenu(), nullptr);
    EXPECT_EQ(window.openMenu()->objectName(), "Annex");
    ASSERT_TRUE(window.chooseMenuItem("B"));
    EXPECT_EQ(window.openMenu(), nullptr);
    EXPECT_EQ(window.cell(ColAnnex, 1), "B");
    EXPECT_EQ(window.cell(ColSR, 1), "5057");
    EXPECT_EQ(window.cell(ColMod, 1), "QAM64"); // QAM16 is no annex B modulation

    press(ColMod, 1);
    ASSERT_NE(window.openMenu(), nullptr);
    QStringList enabled;
    for (QAction *item : window.openMenu()->actions()) {
        if (item->isEnabled())
            enabled << item->text().remove('&');
    }
    EXPECT_EQ(enabled, (QStringList {"QAM64", "QAM256"}));
    EXPECT_FALSE(window.chooseMenuItem("QAM32"));
    ASSERT_TRUE(window.chooseMenuItem("QAM256"));
    EXPECT_EQ(window.cell(ColMod, 1), "QAM256");

    press(ColAnnex, 1);
    ASSERT_TRUE(window.chooseMenuItem("C"));
    press(ColMod, 1);
    EXPECT_TRUE(window.chooseMenuItem("QAM128"));
    EXPECT_EQ(window.cell(ColMod, 1), "QAM128");

    press(ColAtt, 1);
    ASSERT_TRUE(window.chooseMenuItem("40 dB"));
    EXPECT_EQ(window.cell(ColAtt, 1), "40 dB");
}

TEST_F(EditorTest, AnnexBLeavesOnlyItsOwnModulations)
{
    struct Case
    {
        QString before;
        QString after;
    };
    const std::vector<Case> cases
        = {{"QAM16", "QAM64"}, {"QAM32", "QAM64"}, {"QAM128", "QAM64"}, {"", "QAM64"},
           {"QAM99", "QAM64"}, {"QAM64", "QAM64"}, {"QAM256", "QAM256"}};
    QList<Channel> channels;
    for (const Case &c : cases) {
        channels << channel("C1", "ON", "DIGITAL");
        channels.last().field(ColMod) = c.before;
    }
    TChannelPlan &window = open(channels);
    for (int row = 1; row <= int(cases.size()); ++row) {
        const Case &c = cases[row - 1];
        SCOPED_TRACE(c.before.toStdString());
        ASSERT_EQ(window.cell(ColMod, row), c.before);
        press(ColAnnex, row);
        ASSERT_TRUE(window.chooseMenuItem("B"));
        EXPECT_EQ(window.cell(ColMod, row), c.after);
    }
}

TEST_F(EditorTest, InactiveCellsOpenNoMenuAndTakeNoTyping)
{
    // Smaller family: the receiver settings; an analogue channel: its centre and settings.
    struct Case
    {
        const char *label;
        int model;
        QString mode;
        QList<int> inactive;
        QList<int> active;
    };
    const std::vector<Case> cases = {
        {"smaller family",
         45,
         "DIGITAL",
         {ColSR, ColAnnex, ColMod, ColAtt},
         {ColName, ColFDig, ColBW}},
        {"analogue", 44, "ANALOG", {ColFDig, ColSR, ColAnnex, ColMod, ColAtt}, {ColFAnlg, ColBW}},
        {"larger family", 44, "DIGITAL", {ColFAnlg}, {ColSR, ColAnnex, ColMod, ColAtt}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        rig.settings.ModelCode = c.model;
        TChannelPlan &window = open({channel("C1", "ON", c.mode)});
        for (int column : c.inactive) {
            EXPECT_FALSE(window.isCellActive(column, 1)) << column;
            const QString before = window.cell(column, 1);
            typeInto(column, 1, "1234");
            EXPECT_EQ(window.openMenu(), nullptr) << column;
            EXPECT_FALSE(grid()->isEditorOpen()) << column;
            EXPECT_EQ(window.cell(column, 1), before) << column;
        }
        for (int column : c.active)
            EXPECT_TRUE(window.isCellActive(column, 1)) << column;
    }
}

TEST_F(EditorTest, InsertFollowsTheSelectedChannelAndDeleteKeepsOne)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL"), channel("C2", "ON", "DIGITAL"),
                                 channel("C3", "ON", "DIGITAL"), channel("C4", "ON", "DIGITAL")});
    press(0, 3);
    click("InsertChannel");
    ASSERT_EQ(window.channelCount(), 5);
    const QStringList names = {"C1", "C2", "C3", "CH--", "C4"};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(window.cell(ColName, row), names[row - 1]);
        EXPECT_EQ(window.cell(0, row), QString::number(row));
    }
    EXPECT_EQ(window.cell(ColFAnlg, 4), "47.75");

    // Deleting from the last row on: the selection past the end acts on the last channel.
    press(0, 5);
    for (int i = 0; i < 6; ++i)
        click("DeleteChannel");
    ASSERT_EQ(window.channelCount(), 1);
    EXPECT_EQ(window.cell(ColName, 1), "C1");
    EXPECT_TRUE(rig.interaction.messages.empty());
}

TEST_F(EditorTest, DeleteOfTheOnlyChannelChangesNothingButCountsAsAnEdit)
{
    TChannelPlan &window = open();
    press(ColStatus, 0); // a header press enables the buttons and inverts nothing
    EXPECT_EQ(window.cell(ColStatus, 1), "ON");
    rig.interaction.saveFiles.push_back(QDir(rig.base()).filePath("one.ch6"));
    click("SaveChannelPlan");
    ASSERT_FALSE(window.isModified());
    click("DeleteChannel");
    EXPECT_EQ(window.channelCount(), 1);
    EXPECT_EQ(window.cell(ColName, 1), "CH--");
    EXPECT_FALSE(close(Interaction::Answer::Cancel));
}

TEST_F(EditorTest, InsertStopsAtTheLastNumberedRow)
{
    QList<Channel> full;
    for (int i = 1; i <= kMaxPlanChannels; ++i)
        full << channel(QStringLiteral("C%1").arg(i), "ON", "DIGITAL");
    TChannelPlan &window = open(full);
    press(0, kMaxPlanChannels);
    click("InsertChannel");
    EXPECT_EQ(window.channelCount(), kMaxPlanChannels);
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Unable to Insert New Channel (-101)"});
}

TEST_F(EditorTest, EditBeingTypedIsSettledBeforeRowsMove)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL"), channel("C2", "ON", "DIGITAL"),
                                 channel("C3", "ON", "DIGITAL")});
    typeInto(ColFDig, 2, "900");
    click("DeleteChannel");
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList {"Error : Incorrect Frequency (-34)"});
    ASSERT_EQ(window.channelCount(), 2);
    EXPECT_EQ(window.cell(ColName, 2), "C3");
    // The refused text is not carried onto the channel that moved up.
    press(ColName, 1);
    EXPECT_EQ(window.cell(ColFDig, 2), "50.50");
    EXPECT_EQ(rig.interaction.messages.size(), 1u);
}

TEST_F(EditorTest, HeaderBoxesCountAsEditsAndTheNameTakesLettersAndDigits)
{
    TChannelPlan &window = open();
    auto *name = window.findChild<QLineEdit *>("ChannelPlan");
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(name, &focus);
    name->selectAll();
    for (QChar c : QStringLiteral("A-b_12345"))
        sendKey(name, keyOf(c), QString(c));
    EXPECT_EQ(name->text(), "Ab123");
    EXPECT_EQ(window.plan().name, "Ab123");
    EXPECT_FALSE(close(Interaction::Answer::Cancel));
}

// The grid without a mouse: each row is a key sequence from the name of channel 1, the cell that
// is current afterwards, and the text one cell holds then. Words are keys; anything else is typed.
TEST_F(EditorTest, KeyboardMovesTheCurrentCellAndEditsWhereItShows)
{
    struct Case
    {
        const char *keys;
        QPoint current;
        QPoint cell;
        QString text;
        QString message = {};
    };
    const std::vector<Case> cases = {
        {"Down X9 Enter", {ColName, 2}, {ColName, 2}, "X9"},
        {"Down X9 Enter", {ColName, 2}, {ColName, 1}, "C1"},
        {"Up", {ColName, 1}, {ColName, 1}, "C1"},
        {"Right Right", {ColFDig, 1}, {ColName, 1}, "C1"},
        {"End Tab", {ColName, 2}, {ColName, 2}, "C2"},
        {"Down Home Backtab", {ColAtt, 1}, {ColName, 1}, "C1"},
        {"Ctrl+End", {ColAtt, 3}, {ColName, 1}, "C1"},
        {"Ctrl+End Ctrl+Home", {ColName, 1}, {ColName, 1}, "C1"},
        {"PageDown", {ColName, 3}, {ColName, 3}, "C3"},
        {"PageDown PageUp", {ColName, 1}, {ColName, 1}, "C1"},
        {"F2 ZZ Escape", {ColName, 1}, {ColName, 1}, "C1"},
        {"Enter N1 Enter", {ColName, 1}, {ColName, 1}, "N1"},
        {"Enter 12345 Enter",
         {ColName, 1},
         {ColName, 1},
         "C1",
         "Error : Incorrect Channel Name (-33)"},
        {"AB Down", {ColName, 2}, {ColName, 1}, "AB"},
        {"Down Down 7 Up", {ColName, 2}, {ColName, 3}, "7"},
        {"Right Right Right Right Right Enter", {ColStatus, 1}, {ColStatus, 1}, "OFF"},
        {"Right Right Right Right Right Space Space", {ColStatus, 1}, {ColStatus, 1}, "ON"},
    };
    const std::map<QString, std::pair<int, Qt::KeyboardModifiers>> named = {
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Ctrl+Home", {Qt::Key_Home, Qt::ControlModifier}},
        {"Ctrl+End", {Qt::Key_End, Qt::ControlModifier}},
        {"PageUp", {Qt::Key_PageUp, Qt::NoModifier}},
        {"PageDown", {Qt::Key_PageDown, Qt::NoModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"F2", {Qt::Key_F2, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        rig.interaction.messages.clear();
        TChannelPlan &window = open({channel("C1", "ON", "DIGITAL"), channel("C2", "ON", "DIGITAL"),
                                     channel("C3", "ON", "DIGITAL")});
        press(ColName, 1);
        for (const QString &word : QString::fromLatin1(c.keys).split(' ')) {
            const auto key = named.find(word);
            if (key == named.end()) {
                type(word);
                continue;
            }
            const QString text = key->first == QLatin1String("Enter") ? QStringLiteral("\r")
                : key->first == QLatin1String("Space")                ? QStringLiteral(" ")
                : key->first == QLatin1String("Escape")               ? QStringLiteral("\x1b")
                                                                      : QString();
            QKeyEvent press(QEvent::KeyPress, key->second.first, key->second.second, text);
            QApplication::sendEvent(typingTarget(), &press);
        }
        EXPECT_EQ(window.selectedCell(), c.current);
        // The grid's own current cell, the one it frames, is the one the window works on.
        EXPECT_EQ(grid()->currentIndex(),
                  grid()->cells().index(c.current.y() - 1, c.current.x() - 1));
        EXPECT_EQ(window.cell(c.cell.x(), c.cell.y()), c.text);
        EXPECT_EQ(rig.interaction.messageTexts(),
                  c.message.isEmpty() ? QStringList() : QStringList {c.message});
        editor.reset();
    }
}

TEST_F(EditorTest, SaveWritesTheOpenFileAndAsksForANameOnlyTheFirstTime)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    const QString path = window.filePath();
    typeInto(ColName, 1, "K1");
    button("SavePlan")->click();
    EXPECT_TRUE(rig.interaction.fileDialogs.empty());
    ChannelPlan loaded;
    ASSERT_TRUE(Ch6File::load(path, loaded));
    EXPECT_EQ(loaded.channels.value(0).field(ColName), "K1");
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(button("SavePlan")->shortcut(), QKeySequence(QKeySequence::Save));

    // A new plan: the first Save names it, the next writes there.
    TChannelPlan &fresh = open();
    const QString named = QDir(rig.settings.ChannelDirectory).filePath("fresh.ch6");
    rig.interaction.saveFiles.push_back(named);
    button("SavePlan")->click();
    ASSERT_EQ(rig.interaction.fileDialogs.size(), 1u);
    EXPECT_EQ(fresh.filePath(), named);
    typeInto(ColName, 1, "F2");
    enter();
    button("SavePlan")->click();
    EXPECT_EQ(rig.interaction.fileDialogs.size(), 1u);
    ASSERT_TRUE(Ch6File::load(named, loaded));
    EXPECT_EQ(loaded.channels.value(0).field(ColName), "F2");
}

TEST_F(EditorTest, SaveAsWritesAFileThatLoadsBackAndClearsTheChange)
{
    TChannelPlan &window = open();
    typeInto(ColName, 1, "S1");
    enter();
    click("InsertChannel");
    window.findChild<QComboBox *>("TipusAudio")->setCurrentIndex(1);
    const QString path = QDir(rig.settings.ChannelDirectory).filePath("saved.ch6");
    rig.interaction.saveFiles.push_back(path);
    click("SaveChannelPlan");

    ASSERT_EQ(rig.interaction.fileDialogs.size(), 1u);
    const auto &dialog = rig.interaction.fileDialogs[0];
    EXPECT_EQ(dialog.title, "Save a Channel Plan");
    EXPECT_EQ(dialog.directory, rig.settings.ChannelDirectory);
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(dialog.filter, "*.ch6");
    EXPECT_EQ(dialog.defaultExtension, "ch6");
    EXPECT_TRUE(dialog.confirmOverwrite);

    ChannelPlan loaded;
    ASSERT_TRUE(Ch6File::load(path, loaded));
    EXPECT_EQ(loaded, window.plan());
    EXPECT_EQ(loaded.audioMode, "AM");
    EXPECT_EQ(loaded.channels.size(), 2);
    EXPECT_EQ(loaded.channels[0].field(ColName), "S1");
    EXPECT_EQ(library.calls, (QStringList {"enable edit", "refresh"}));
    EXPECT_EQ(window.filePath(), path);
    EXPECT_TRUE(window.hasFile());

    EXPECT_TRUE(close());
    EXPECT_TRUE(rig.interaction.questions.empty());
}

TEST_F(EditorTest, YesInTheCloseQuestionSavesOverTheOpenFile)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    const QString path = window.filePath();
    typeInto(ColName, 1, "NEW");
    // Closing with the editor still open: the typed name is checked and saved.
    EXPECT_TRUE(close(Interaction::Answer::Save));
    EXPECT_TRUE(rig.interaction.fileDialogs.empty());
    ChannelPlan loaded;
    ASSERT_TRUE(Ch6File::load(path, loaded));
    EXPECT_EQ(loaded.channels.value(0).field(ColName), "NEW");
    EXPECT_EQ(library.calls, (QStringList {"enable edit", "refresh", "update buttons"}));
}

TEST_F(EditorTest, UnwrittenSaveIsReportedAndKeepsTheWindowOpen)
{
    TChannelPlan &window = open();
    press(ColName, 1);
    const QString nowhere = QDir(rig.base()).filePath("missing/folder/plan.ch6");
    rig.interaction.saveFiles.push_back(nowhere);
    EXPECT_FALSE(close(Interaction::Answer::Save));
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList {"Error : Unable To Save File (-93)\n" + QDir::toNativeSeparators(nowhere)
                           + " cannot be written: the folder "
                           + QDir::toNativeSeparators(QFileInfo(nowhere).absolutePath())
                           + " is missing or refuses it."});
    EXPECT_FALSE(window.hasFile());
    EXPECT_TRUE(window.isModified());
}

TEST_F(EditorTest, FileWithFewerLinesThanAnnouncedShowsTheAnnouncedRows)
{
    const QString path = QDir(rig.base()).filePath("short.ch6");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("CHANNEL6(PL1,PAL,AM,6.50,5,1)\r\n[CHANNELS_OFFSET]\r\n"
                   "1,C1,47.75,50.50,0.0,8.0,ON,DIGITAL,6875,DVB,QAM16,AUTO,PAL/BG\r\n"
                   "2,C2,47.75,50.50,0.0,8.0,OFF,ANALOG,6875,DVB\r\n");
    }
    editor = std::make_unique<TChannelPlan>(rig.context, &library);
    editor->openFile(path);
    editor->show();
    EXPECT_EQ(editor->windowTitle(), "Channel Plan: " + QFileInfo(path).fileName());
    EXPECT_EQ(editor->channelCount(), 5);
    EXPECT_EQ(editor->cell(ColName, 2), "C2");
    EXPECT_EQ(editor->cell(ColMod, 2), "");
    EXPECT_EQ(editor->cell(ColName, 5), "");
    EXPECT_EQ(editor->plan().name, "PL1");
    EXPECT_EQ(editor->plan().audioMode, "AM");
    EXPECT_EQ(editor->plan().audioFrequency, "6.50");
    EXPECT_TRUE(close());
}

TEST_F(EditorTest, NewFromBandTableReplacesAChangedPlanOnlyWhenTheUserAgrees)
{
    TChannelPlan &window = open({channel("C1", "ON", "DIGITAL")});
    const QString path = window.filePath();
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    int shown = 0;
    window.setBandTableDialog([&](TNewFromBandTable &dialog) {
        ++shown;
        EXPECT_TRUE(dialog.chooseRange("eu-vhf", "E5", "E12"));
        EXPECT_TRUE(dialog.chooseRange("oirt", "R1", "R2"));
        dialog.setDigital(true);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    press(ColName, 1); // a change: the new plan takes its place only if the user says so

    rig.interaction.answers.push_back(Interaction::Answer::No);
    button("NewFromBandTable")->click();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_EQ(window.channelCount(), 1);
    EXPECT_EQ(window.cell(ColName, 1), "C1");

    rig.interaction.answers.push_back(Interaction::Answer::Yes);
    button("NewFromBandTable")->click();
    ASSERT_EQ(window.channelCount(), 10);
    EXPECT_EQ(window.cell(ColName, 1), "E5");
    EXPECT_EQ(window.cell(ColFDig, 1), "177.50");
    EXPECT_EQ(window.cell(ColFAnlg, 1), "175.25");
    EXPECT_EQ(window.cell(ColMod, 1), "QAM64");
    EXPECT_EQ(window.cell(ColName, 10), "R2");
    EXPECT_EQ(window.cell(ColBW, 10), "8.0");
    EXPECT_EQ(window.plan().audioFrequency, "5.50");
    // A new plan: the file it replaced is not written over without the user choosing it.
    EXPECT_FALSE(window.hasFile());
    EXPECT_TRUE(window.isModified());
    EXPECT_EQ(window.windowTitle(), "Channel Plan");
    EXPECT_TRUE(close(Interaction::Answer::Save)) << "the save dialog, cancelled";
    ASSERT_EQ(rig.interaction.fileDialogs.size(), 1u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(EditorTest, BandTableDialogCountsAndRefusesMoreThan140Channels)
{
    TNewFromBandTable dialog(rig.context);
    ASSERT_EQ(dialog.tables()->rowCount(), 12);
    ASSERT_TRUE(dialog.chooseRange("us-cable-hrc", "1", "135"));
    ASSERT_TRUE(dialog.chooseRange("eu-vhf", "2", "5"));
    EXPECT_EQ(dialog.channelCount(), 139);
    QLabel *count = dialog.findChild<QLabel *>("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->text().contains("139"));
    ASSERT_TRUE(dialog.chooseRange("eu-vhf", "2", "12"));
    EXPECT_EQ(dialog.channelCount(), 146);
    EXPECT_TRUE(count->text().contains("146 channels: a channel plan holds at most 140"))
        << count->text().toStdString();
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "no plan filled";
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    EXPECT_TRUE(rig.interaction.messages[0].text.contains("146"));

    // A digital setting the editor would refuse is said with its code.
    ASSERT_TRUE(dialog.chooseRange("eu-vhf", "2", "2"));
    dialog.setDigital(true);
    BandTables::Settings settings;
    settings.symbolRate = "999";
    dialog.setSettings(settings);
    dialog.accept();
    ASSERT_EQ(rig.interaction.messages.size(), 2u);
    EXPECT_EQ(rig.interaction.messages[1].text, "Error : Incorrect Symbol Rate (-71)");
    // Annex B brings its own symbol rate and modulations, as the editor's menus do.
    settings = {};
    settings.annex = "B";
    dialog.setSettings(settings);
    dialog.findChild<QComboBox *>("Annex")->setCurrentText("C");
    dialog.findChild<QComboBox *>("Annex")->setCurrentText("B");
    EXPECT_EQ(dialog.settings().symbolRate, "5057");
    EXPECT_EQ(dialog.settings().modulation, "QAM64");
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.plan().channels.size(), 136);
}

TEST_F(EditorTest, ImportListsTheBadRowsAndTakesTheValidOnesOnlyIfAgreed)
{
    TChannelPlan &window = open();
    const QString list = QDir(rig.base()).filePath("list.csv");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name;frequency;mode\r\nE5;175,25;A;7\r\nC1;900;D\r\n21;474;D\r\n");
    file.close();

    rig.interaction.openFiles = {list, list};
    rig.interaction.answers = {Interaction::Answer::No, Interaction::Answer::Yes};
    button("ImportChannelList")->click();
    ASSERT_EQ(rig.interaction.questions.size(), 1u);
    EXPECT_TRUE(rig.interaction.questions[0].text.contains(
        "line 3, \"900\": Error : Incorrect Frequency (-34)"))
        << rig.interaction.questions[0].text.toStdString();
    EXPECT_EQ(window.channelCount(), 1) << "declined: nothing imported";
    button("ImportChannelList")->click();
    ASSERT_EQ(window.channelCount(), 2);
    EXPECT_EQ(window.cell(ColName, 1), "E5");
    EXPECT_EQ(window.cell(ColFDig, 1), "177.50");
    EXPECT_EQ(window.cell(ColFAnlg, 2), "471.25");

    // Written back, the list reads as the same channels.
    const QString out = QDir(rig.base()).filePath("out.csv");
    rig.interaction.saveFiles = {out};
    button("ExportChannelList")->click();
    ChannelList::Import back;
    ASSERT_TRUE(ChannelList::readFile(out, back));
    EXPECT_EQ(back.channels, window.plan().channels);

    // A list longer than a plan: refused with its count.
    QByteArray many;
    for (int i = 0; i < 150; ++i)
        many += "C" + QByteArray::number(i % 100) + ",474,D\n";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(many);
    file.close();
    rig.interaction.openFiles = {list};
    button("ImportChannelList")->click();
    ASSERT_FALSE(rig.interaction.messages.empty());
    EXPECT_TRUE(rig.interaction.messages.back().text.contains("150 channels"));
    EXPECT_EQ(window.channelCount(), 2);
}
