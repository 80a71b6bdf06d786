// The grid the editor, the logger index and the logger viewers draw their cells in.
#include "base/ui/CellGrid.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

// ---- CellGridModel --------------------------------------------------------------------------

CellGridModel::CellGridModel(bool numberColumn, QObject *parent)
    : QAbstractTableModel(parent)
    , m_firstColumn(numberColumn ? 1 : 0)
{ }

QVariant CellGridModel::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid())
        return {};
    return cell(index.column() + m_firstColumn, index.row() + 1);
}

QVariant CellGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return cell(section + m_firstColumn, 0);
    return m_firstColumn > 0 ? cell(0, section + 1) : QVariant();
}

// ---- CellDelegate ---------------------------------------------------------------------------

CellDelegate::CellDelegate(CellGrid *grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{ }

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    m_grid->drawCell(painter, m_grid->columnOf(index), index.row() + 1, option.rect);
    if (m_grid->framesCurrentCell() && (option.state & QStyle::State_HasFocus)) {
        painter->save();
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}

// ---- CellGrid -------------------------------------------------------------------------------

CellGrid::CellGrid(const Shape &shape, QWidget *parent)
    : QTableView(parent)
    , m_shape(shape)
{
    const auto draw = [this](QPainter *painter, int column, int row, const QRect &rect) {
        drawCell(painter, column, row, rect);
    };
    setHorizontalHeader(
        new FixedCellHeader(Qt::Horizontal, this, draw, shape.fixedLine, shape.numberColumn));
    if (shape.numberColumn) {
        setVerticalHeader(new FixedCellHeader(Qt::Vertical, this, draw, shape.fixedLine, true));
    } else {
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    setItemDelegate(new CellDelegate(this));
    // The cells draw no selection; the current cell is what the window acts on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (shape.numberColumn) {
        // The top-left cell is the view's corner button: drawn as the fixed cell (0, 0).
        m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
        if (m_corner)
            m_corner->installEventFilter(this);
    }
    if (shape.pressableFixedCells) {
        // Headers, like the grid, take their mouse through their viewports.
        horizontalHeader()->viewport()->installEventFilter(this);
        verticalHeader()->viewport()->installEventFilter(this);
    }
}

void CellGrid::drawCell(QPainter *painter, int column, int row, const QRect &rect) const
{
    if (m_drawCell)
        m_drawCell(painter, column, row, rect);
}

void CellGrid::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void CellGrid::setNumberColumnWidth(int width)
{
    verticalHeader()->setFixedWidth(width);
}

QModelIndex CellGrid::bodyIndex(int column, int row) const
{
    return model() ? model()->index(row - 1, column - firstColumn()) : QModelIndex();
}

int CellGrid::selectedColumn() const
{
    return currentIndex().isValid() ? columnOf(currentIndex()) : firstColumn();
}

int CellGrid::selectedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 1;
}

void CellGrid::selectCell(int column, int row)
{
    const QModelIndex index = bodyIndex(column, row);
    if (index.isValid())
        setCurrentIndex(index);
}

QRect CellGrid::bodyCellRect(int column, int row) const
{
    const QModelIndex index = bodyIndex(column, row);
    if (!index.isValid())
        return {};
    return visualRect(index).intersected(viewport()->rect());
}

void CellGrid::showRow(int row)
{
    const QModelIndex index = bodyIndex(firstColumn(), row);
    if (index.isValid())
        scrollTo(index);
}

void CellGrid::fixedCellPressed(QMouseEvent *, int, int) { }

bool CellGrid::eventFilter(QObject *object, QEvent *event)
{
    if (object == m_corner && event->type() == QEvent::Paint) {
        QPainter painter(m_corner);
        drawCell(&painter, 0, 0, m_corner->rect());
        return true;
    }
    if (!m_shape.pressableFixedCells)
        return QTableView::eventFilter(object, event);
    const bool corner = object == m_corner;
    const QHeaderView *header = object == horizontalHeader()->viewport() ? horizontalHeader()
        : object == verticalHeader()->viewport()                       ? verticalHeader()
                                                                       : nullptr;
    if (!corner && !header)
        return QTableView::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QPoint cell(0, 0);
        if (header) {
            const int section = header->logicalIndexAt(mouse->position().toPoint());
            if (section < 0)
                cell = {-1, -1};
            else if (header->orientation() == Qt::Horizontal)
                cell = {section + firstColumn(), 0};
            else
                cell = {0, section + 1};
        }
        fixedCellPressed(mouse, cell.x(), cell.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return QTableView::eventFilter(object, event);
    }
}
