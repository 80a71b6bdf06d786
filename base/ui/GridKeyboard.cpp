#include "base/ui/GridKeyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

namespace GridKeyboard {

namespace {

bool isMoveKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool isEditable(const QAbstractItemView *view, const QModelIndex &index)
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable)
        && view->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// Watches the view's keys and paints the frame of the current cell over its viewport.
class Keyboard : public QObject
{
public:
    Keyboard(QAbstractItemView *view, Hooks hooks)
        : QObject(view)
        , m_view(view)
        , m_hooks(std::move(hooks))
    {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // Without a focus the keys never come.
        if (view->focusPolicy() == Qt::NoFocus)
            view->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_view->viewport())
            return event->type() == QEvent::Paint && paintOver(event);
        if (object != m_view)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            m_view->viewport()->update();
            return false;
        default:
            return false;
        }
    }

private:
    void leaveGrid(bool back)
    {
        QWidget *window = m_view->window();
        QWidget *next = m_view;
        do {
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
            // The grid's own children (its editor, its scroll bars) are still the grid.
            const bool inside = m_view->isAncestorOf(next);
            if (!inside && next->window() == window && next->isVisibleTo(window)
                && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                return;
            }
        } while (next != m_view);
    }

    bool keyPress(QKeyEvent *event)
    {
        const int key = event->key();
        if (event->modifiers() & Qt::AltModifier)
            return false; // mnemonics and menus
        // Tab moves between cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next or
        // previous control, as in any grid of the desktop.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab)
            && (event->modifiers() & Qt::ControlModifier)) {
            leaveGrid(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
            return true;
        }
        const QModelIndex current = m_view->currentIndex();
        if (isMoveKey(key)) {
            const QModelIndex next = target(m_view, current, key, event->modifiers());
            if (!next.isValid())
                return false; // Tab past the end: focus moves on
            if (next != current)
                moveTo(next);
            return true;
        }
        // A key that comes up from a child is one the in-place editor left alone.
        const bool editing = (QApplication::focusWidget() && QApplication::focusWidget() != m_view)
            || (current.isValid() && m_view->indexWidget(current));
        if (editing || !current.isValid() || (event->modifiers() & Qt::ControlModifier))
            return false;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter || key == Qt::Key_F2 || key == Qt::Key_Space) {
            if (m_hooks.activate && m_hooks.activate(current))
                return true;
            if ((enter || key == Qt::Key_F2) && isEditable(m_view, current)) {
                m_view->edit(current);
                return true;
            }
        }
        // Typing goes to the view, which starts the editor with the typed text.
        return false;
    }

    void moveTo(const QModelIndex &index)
    {
        if (m_hooks.moveTo)
            m_hooks.moveTo(index);
        else
            m_view->setCurrentIndex(index);
        m_view->scrollTo(index);
        m_view->viewport()->update();
    }

    // Lets the view paint, then frames its current cell on top.
    bool paintOver(QEvent *event)
    {
        if (m_painting)
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(m_view->viewport(), event);
        m_painting = false;

        const QModelIndex current = m_view->currentIndex();
        if (current.isValid()) {
            const QRect cell = m_view->visualRect(current);
            if (cell.isValid()) {
                QPainter painter(m_view->viewport());
                const bool focused = m_view->hasFocus();
                QPen pen(focused ? m_view->palette().color(QPalette::Highlight) : Qt::gray);
                pen.setWidth(2);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.drawRect(cell.adjusted(1, 1, -1, -1));
            }
        }
        return true;
    }

    QAbstractItemView *m_view;
    Hooks m_hooks;
    bool m_painting = false;
};

} // namespace

QModelIndex target(const QAbstractItemView *view, const QModelIndex &from, int key,
                   Qt::KeyboardModifiers modifiers)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return {};
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    const int columns = model->columnCount(root);
    const auto *table = qobject_cast<const QTableView *>(view);
    const auto rowShown = [&](int row) {
        return !table || !table->isRowHidden(row);
    };
    const auto columnShown = [&](int column) {
        return !table || !table->isColumnHidden(column);
    };
    // The next shown row or column from `start` going by `step`; -1 when there is none.
    const auto seek = [](int start, int step, int count, const auto &shown) {
        for (int i = start; i >= 0 && i < count; i += step) {
            if (shown(i))
                return i;
        }
        return -1;
    };
    const int firstRow = seek(0, 1, rows, rowShown);
    const int lastRow = seek(rows - 1, -1, rows, rowShown);
    const int firstColumn = seek(0, 1, columns, columnShown);
    const int lastColumn = seek(columns - 1, -1, columns, columnShown);
    if (firstRow < 0 || firstColumn < 0)
        return {};
    // Nothing current yet: any move key starts at the first cell.
    if (!from.isValid())
        return model->index(firstRow, firstColumn, root);

    int row = from.row();
    int column = from.column();
    const auto orStay = [](int found, int here) {
        return found < 0 ? here : found;
    };
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Up:
        row = orStay(seek(row - 1, -1, rows, rowShown), row);
        break;
    case Qt::Key_Down:
        row = orStay(seek(row + 1, 1, rows, rowShown), row);
        break;
    case Qt::Key_Left:
        column = orStay(seek(column - 1, -1, columns, columnShown), column);
        break;
    case Qt::Key_Right:
        column = orStay(seek(column + 1, 1, columns, columnShown), column);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool back = key == Qt::Key_Backtab || shift;
        const int step = back ? -1 : 1;
        const int next = seek(column + step, step, columns, columnShown);
        if (next >= 0) {
            column = next;
            break;
        }
        const int nextRow = seek(row + step, step, rows, rowShown);
        if (nextRow < 0)
            return {};
        row = nextRow;
        column = back ? lastColumn : firstColumn;
        break;
    }
    case Qt::Key_Home:
        column = firstColumn;
        if (ctrl)
            row = firstRow;
        break;
    case Qt::Key_End:
        column = lastColumn;
        if (ctrl)
            row = lastRow;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int rowHeight = std::max(1, view->visualRect(from).height());
        const int page = std::max(1, view->viewport()->height() / rowHeight - 1);
        const bool down = key == Qt::Key_PageDown;
        int moved = row;
        for (int left = page; left > 0; --left) {
            const int next = seek(moved + (down ? 1 : -1), down ? 1 : -1, rows, rowShown);
            if (next < 0)
                break;
            moved = next;
        }
        row = moved;
        break;
    }
    default:
        break;
    }
    return model->index(row, column, root);
}

void attach(QAbstractItemView *view, Hooks hooks)
{
    if (view)
        new Keyboard(view, std::move(hooks));
}

} // namespace GridKeyboard
