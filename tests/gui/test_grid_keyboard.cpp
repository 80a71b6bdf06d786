// The shared grid keyboard on plain tables, as the datalogger index and viewers use it: a
// read-only grid moves and passes Enter on, an editable one edits the cell it shows as current.

#include "base/ui/GridKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Sends only a key press, never a release, straight to the target, then drains the event queue so
// every check after it sees the finished result; the text argument matters for keys that type,
// since an editor inserts the event's text rather than the key code.
void key(QWidget *target, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(target, &press);
    // The view commits an edit ended by Enter through a queued call.
    QApplication::processEvents();
}

// Where the keys go: the in-place editor once open, else the grid.
QWidget *focusOf(QTableWidget &table)
{
    // Null while no editor is open on the current cell, so keys then fall back to the grid itself.
    QWidget *editor = table.indexWidget(table.currentIndex());
    return editor ? editor : &table;
}

// Each cell holds its row digit followed by its column digit, so row 1, column 0 reads "10" and
// row 0, column 0 reads "00"; the table owns the items.
void fill(QTableWidget &table, int rows, int columns)
{
    table.setRowCount(rows);
    table.setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
}

TEST(GridKeyboard, ReadOnlyGridMovesAndLetsEnterThrough)
{
    QTableWidget table;
    fill(table, 4, 3);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With column 1 hidden only columns 0 and 2 are visible, which is why Right from column 0
    // lands on column 2 below.
    table.setColumnHidden(1, true);
    GridKeyboard::attach(&table);
    table.show();

    // Starts at -1 so a missing activation is not mistaken for one on row 0.
    int activated = -1;
    QObject::connect(&table, &QAbstractItemView::activated,
                     [&](const QModelIndex &index) { activated = index.row(); });
    struct Step
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPoint cell; // column, row after the key
    };
    // Traced on 4 rows and 3 columns: Tab from the last visible column of row 1 wraps to column 0
    // of row 2, Backtab undoes it, Ctrl+End reaches the bottom-right cell (2, 3), Home keeps the
    // row, and PageUp on four rows reaches row 0.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, {0, 0}}, // nothing current yet: the first cell
        {Qt::Key_Down, Qt::NoModifier, {0, 1}},
        {Qt::Key_Right, Qt::NoModifier, {2, 1}}, // over the hidden column
        {Qt::Key_Right, Qt::NoModifier, {2, 1}}, // the edge holds
        {Qt::Key_Tab, Qt::NoModifier, {0, 2}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 1}},
        {Qt::Key_End, Qt::ControlModifier, {2, 3}},
        {Qt::Key_Home, Qt::NoModifier, {0, 3}},
        {Qt::Key_PageUp, Qt::NoModifier, {0, 0}},
    };
    for (const Step &step : steps) {
        // The moves need no text, so none is sent.
        key(&table, step.key, step.modifiers);
        EXPECT_EQ(QPoint(table.currentColumn(), table.currentRow()), step.cell)
            << "after key " << std::hex << step.key;
    }
    // After PageUp the current row is 0, so an Enter that reaches the view shows up as activated
    // == 0.
    key(&table, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(activated, 0) << "Enter reaches the view for the window";
    EXPECT_EQ(table.indexWidget(table.currentIndex()), nullptr) << "never edited";

    // Tab past the last cell leaves the grid: the key is not taken.
    table.setCurrentCell(3, 2);
    // Asked of target directly: an empty index is how it declines a key, here from the last row
    // and last visible column, where Tab has no cell left.
    EXPECT_EQ(GridKeyboard::target(&table, table.currentIndex(), Qt::Key_Tab, Qt::NoModifier),
              QModelIndex());
}

// Edit triggers stay at their defaults here, so the grid is editable.
TEST(GridKeyboard, EditableGridTypesIntoTheCellShownAsCurrent)
{
    QTableWidget table;
    fill(table, 3, 2);
    GridKeyboard::attach(&table);
    table.show();
    table.setCurrentCell(0, 0);

    key(&table, Qt::Key_Down);
    // No editor is open yet, so the "q" goes to the grid, which must start editing row 1 (current
    // after Down) and replace its "10"; row 0 staying "00" shows the edit did not land on the old
    // current cell.
    key(focusOf(table), Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    key(focusOf(table), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("q"));
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("00"));

    // F2 opens the editor on row 1; the assert stops the test before keys meant for an editor
    // would go to the grid.
    key(&table, Qt::Key_F2);
    ASSERT_NE(table.indexWidget(table.currentIndex()), nullptr);
    key(focusOf(table), Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    key(focusOf(table), Qt::Key_Escape);
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("q")) << "Escape cancels";

    // On an editable grid Return opens the editor instead of activating; End puts the caret after
    // "q" so the typed "w" makes "qw".
    key(&table, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    key(focusOf(table), Qt::Key_End);
    key(focusOf(table), Qt::Key_W, Qt::NoModifier, QStringLiteral("w"));
    key(focusOf(table), Qt::Key_Down); // commits and moves on
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("qw"));
    EXPECT_EQ(table.currentRow(), 2);
}

TEST(GridKeyboard, CtrlTabLeavesTheGridTabStaysInIt)
{
    // Buttons before and after the table in one layout give the focus chain before, table, after,
    // which Ctrl+Tab and Ctrl+Shift+Tab are checked against.
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("Before"), &window);
    auto *table = new QTableWidget(&window);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(table),
                       static_cast<QWidget *>(after)})
        layout->addWidget(w);
    fill(*table, 3, 3);
    GridKeyboard::attach(table);
    window.show();
    // Focus is only reported for the active window, so the window is activated before any focus
    // check.
    QApplication::setActiveWindow(&window);
    struct Case
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget *focus;
    };
    const Case cases[] = {
        {"Tab stays", Qt::Key_Tab, Qt::NoModifier, table},
        {"Ctrl+Tab to the next", Qt::Key_Tab, Qt::ControlModifier, after},
        {"Ctrl+Shift+Tab to the previous", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         before},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the table with focus and from cell (1, 1), so a plain Tab has a
        // next cell within the grid and the previous case's focus move does not carry over.
        table->setFocus();
        table->setCurrentCell(1, 1);
        key(table, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
}

} // namespace
