#include "plans/ui/PlanGrid.h"

#include "base/ui/Look.h"
#include "plans/FieldCheck.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Translated where shown; a column is 56 pixels wide, so the titles stay as short.
const char *const kHeaderTexts[] = {
    //: Column title: the channel's name.
    QT_TRANSLATE_NOOP("PlanGridModel", "Name"),
    //: Column title: the analogue (carrier) frequency, MHz. Keep it as short.
    QT_TRANSLATE_NOOP("PlanGridModel", "F.Anlg"),
    //: Column title: the digital (centre) frequency, MHz. Keep it as short.
    QT_TRANSLATE_NOOP("PlanGridModel", "F.Dig"),
    //: Column title: the frequency offset, MHz.
    QT_TRANSLATE_NOOP("PlanGridModel", "Offset"),
    //: Column title: the bandwidth, MHz.
    QT_TRANSLATE_NOOP("PlanGridModel", "BW"),
    //: Column title: ON or OFF.
    QT_TRANSLATE_NOOP("PlanGridModel", "Status"),
    //: Column title: DIGITAL or ANALOG.
    QT_TRANSLATE_NOOP("PlanGridModel", "Mode"),
    //: Column title: the symbol rate, kbaud.
    QT_TRANSLATE_NOOP("PlanGridModel", "S.R."),
    //: Column title: the cable standard's annex (DVB, B, C).
    QT_TRANSLATE_NOOP("PlanGridModel", "Annex"),
    //: Column title: the modulation (QAM16...).
    QT_TRANSLATE_NOOP("PlanGridModel", "Mod"),
    //: Column title: the attenuator (AUTO, 0 dB...).
    QT_TRANSLATE_NOOP("PlanGridModel", "Att."),
};
constexpr int kNumberColumnWidth = 38;
constexpr int kColumnWidth = 56;
constexpr int kRowHeight = 18;
const QColor kFixedLine(160, 160, 160);
// Set on an editor once it holds the cell's text: the view hands the editor the cell again on
// every change of the cell, which must not count as a fresh start of editing.
const char *const kEditorStarted = "kaviroEditorStarted";

} // namespace

// ---- PlanGridModel --------------------------------------------------------------------------

int PlanGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_channels.size());
}

int PlanGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kChannelFields;
}

Qt::ItemFlags PlanGridModel::flags(const QModelIndex &index) const
{
    // The grid decides which one cell may be edited; the model lets any be.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QString PlanGridModel::cell(int column, int row) const
{
    if (column < 0 || column > kChannelFields || row < 0)
        return {};
    if (row == 0)
        return column == 0 ? QString() : tr(kHeaderTexts[column - 1]);
    if (column == 0)
        return row <= kMaxPlanChannels ? QString::number(row) : QString();
    if (row > m_channels.size())
        return {};
    return m_channels[row - 1].field(column);
}

void PlanGridModel::setCell(int column, int row, const QString &text)
{
    if (column < 1 || column > kChannelFields || row < 1 || row > m_channels.size())
        return;
    QString &field = m_channels[row - 1].field(column);
    if (field == text)
        return;
    field = text;
    const QModelIndex changed = index(row - 1, column - 1);
    Q_EMIT dataChanged(changed, changed);
}

void PlanGridModel::setChannels(const QList<Channel> &channels)
{
    beginResetModel();
    m_channels = channels;
    endResetModel();
}

void PlanGridModel::insertChannel(int position, const Channel &channel)
{
    position = std::clamp(position, 0, static_cast<int>(m_channels.size()));
    beginInsertRows({}, position, position);
    m_channels.insert(position, channel);
    endInsertRows();
}

void PlanGridModel::removeChannel(int position)
{
    if (position < 0 || position >= m_channels.size())
        return;
    beginRemoveRows({}, position, position);
    m_channels.removeAt(position);
    endRemoveRows();
}

// ---- PlanCellDelegate -----------------------------------------------------------------------

PlanCellDelegate::PlanCellDelegate(PlanGrid *grid)
    : CellDelegate(grid)
    , m_grid(grid)
{ }

QWidget *PlanCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(Look::programFont());
    // Pasting or dropping would carry in what the key filter keeps out.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAcceptDrops(false);
    connect(editor, &QLineEdit::textEdited, m_grid, &PlanGrid::editTextChanged);
    m_grid->m_editor = editor;
    return editor;
}

void PlanCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || line->property(kEditorStarted).toBool())
        return;
    line->setProperty(kEditorStarted, true);
    line->setText(index.data().toString());
    line->selectAll();
    Q_EMIT m_grid->editorOpened();
}

void PlanCellDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
    // The cell already follows the text as it is typed.
}

bool PlanCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int column = m_grid->m_editable.isValid() ? m_grid->m_editable.column() + 1 : 0;
        if (!PlanGrid::isKeyLetThrough(column, *key))
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Q_EMIT m_grid->enterPressed();
            return true;
        }
        if (key->key() == Qt::Key_Escape)
            Q_EMIT m_grid->editCancelled();
    }
    return CellDelegate::eventFilter(object, event);
}

// ---- PlanGrid -------------------------------------------------------------------------------

PlanGrid::PlanGrid(QWidget *parent)
    : CellGrid({.numberColumn = true, .fixedLine = kFixedLine, .pressableFixedCells = true},
               parent)
    , m_model(new PlanGridModel(this))
    , m_delegate(new PlanCellDelegate(this))
{
    setFont(Look::boldFont());
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    setRowHeight(kRowHeight);
    setNumberColumnWidth(kNumberColumnWidth);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
}

void PlanGrid::selectCell(int column, int row, bool editable)
{
    const bool channelCell = column >= 1 && row >= 1 && row <= channelCount();
    const QModelIndex index = channelCell ? m_model->index(row - 1, column - 1) : QModelIndex();
    m_editable = editable ? index : QModelIndex();
    setCurrentIndex(index);
}

bool PlanGrid::openEditor()
{
    if (!m_editable.isValid())
        return false;
    if (isEditorOpen())
        return true;
    edit(m_editable);
    return isEditorOpen();
}

void PlanGrid::finishEditing()
{
    if (isEditorOpen())
        closeEditor(m_editor, QAbstractItemDelegate::NoHint);
}

bool PlanGrid::isEditorOpen() const
{
    return m_editor && state() == QAbstractItemView::EditingState;
}

QWidget *PlanGrid::cellWidget(int column, int row) const
{
    if (column < 0 || column > kChannelFields || row < 0 || row > channelCount())
        return nullptr;
    if (column == 0 && row == 0)
        return cornerCell();
    // Headers, like the grid, take their mouse through their viewports.
    if (row == 0)
        return horizontalHeader()->viewport();
    if (column == 0)
        return verticalHeader()->viewport();
    return viewport();
}

QRect PlanGrid::cellRect(int column, int row) const
{
    const QWidget *widget = cellWidget(column, row);
    if (!widget)
        return {};
    if (column == 0 && row == 0)
        return widget->rect();
    if (row == 0) {
        const QHeaderView *header = horizontalHeader();
        return {header->sectionViewportPosition(column - 1), 0, header->sectionSize(column - 1),
                header->height()};
    }
    if (column == 0) {
        const QHeaderView *header = verticalHeader();
        return {0, header->sectionViewportPosition(row - 1), header->width(),
                header->sectionSize(row - 1)};
    }
    return bodyCellRect(column, row);
}

bool PlanGrid::isKeyLetThrough(int column, const QKeyEvent &event)
{
    const bool name = column == ColName;
    const bool decimal
        = column == ColFAnlg || column == ColFDig || column == ColOffset || column == ColBW;
    const bool integer = column == ColSR;
    if (!name && !decimal && !integer)
        return true;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete: // removes, never adds, what the filter keeps out
    case Qt::Key_Escape: // cancels the edit
        return true;
    default:
        break;
    }
    if (event.matches(QKeySequence::Paste))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return true; // arrows, Home, End and the like move the cursor only
    if (text.size() != 1)
        return false;
    return isTypedCharacter(text.front(), column);
}

bool PlanGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!m_editable.isValid() || index != m_editable)
        return false;
    return QTableView::edit(index, trigger, event);
}

void PlanGrid::keyPressEvent(QKeyEvent *event)
{
    // Enter outside the in-place editor changes nothing, and must not reach the window's buttons.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    const int column = currentIndex().isValid() ? currentIndex().column() + 1 : 0;
    if (event->key() != Qt::Key_Escape && !isKeyLetThrough(column, *event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QPoint PlanGrid::cellAt(const QPoint &viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid())
        return {-1, -1};
    return {index.column() + 1, index.row() + 1};
}

void PlanGrid::firePress(QEvent::Type type, int column, int row, Qt::MouseButton button,
                         const QPoint &globalPos)
{
    finishEditing();
    setFocus(Qt::MouseFocusReason);
    if (type == QEvent::MouseButtonDblClick)
        Q_EMIT doubleClicked(column, row, button, globalPos);
    else
        Q_EMIT pressed(column, row, button, globalPos);
}

void PlanGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint cell = cellAt(event->position().toPoint());
    firePress(event->type(), cell.x(), cell.y(), event->button(),
              event->globalPosition().toPoint());
}

void PlanGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void PlanGrid::fixedCellPressed(QMouseEvent *event, int column, int row)
{
    firePress(event->type(), column, row, event->button(), event->globalPosition().toPoint());
}
