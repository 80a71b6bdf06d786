// The grid the editor, the logger index and the logger viewers draw their cells in.
#pragma once

#include "base/ui/FixedCellHeader.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>

class CellGrid;

// The cells of a grid, addressed as the grid addresses them; the body cells are the model's
// items and the fixed ones its header sections.
class CellGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CellGridModel(bool numberColumn, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Cells out of range read as empty.
    virtual QString cell(int column, int row) const = 0;

protected:
    int firstColumn() const { return m_firstColumn; }

private:
    int m_firstColumn;
};

// Draws every cell of the grid's body through the grid's drawing callback, and, when the grid
// asks for it, a dotted frame round the current cell.
class CellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CellDelegate(CellGrid *grid);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    CellGrid *grid() const { return m_grid; }

private:
    CellGrid *m_grid;
};

// A table whose cells are addressed as (column, row) and drawn by one callback. Row 0 is the
// fixed title row; with a number column, column 0 is the fixed number column. Both are the view's
// headers so that they stay in place while the body scrolls; the cell they share, (0, 0), is the
// view's corner button. The model's (row, column) is the body cell (column + first, row + 1),
// where first is 1 with a number column and 0 without.
class CellGrid : public QTableView
{
    Q_OBJECT
public:
    using DrawCell = FixedCellHeader::DrawCell;

    struct Shape
    {
        bool numberColumn = true;
        // The line closing each fixed cell on its right and bottom; none when invalid.
        QColor fixedLine;
        // The dotted frame round the current cell, for a grid whose window acts on it.
        bool framedCurrentCell = false;
        // Presses on the fixed cells go to fixedCellPressed, and nothing else reaches them.
        bool pressableFixedCells = false;
    };

    CellGrid(const Shape &shape, QWidget *parent = nullptr);

    void setDrawCell(DrawCell draw) { m_drawCell = std::move(draw); }
    void drawCell(QPainter *painter, int column, int row, const QRect &rect) const;

    // Every row, the title row too, takes the one height.
    void setRowHeight(int height);
    void setNumberColumnWidth(int width);

    bool hasNumberColumn() const { return m_shape.numberColumn; }
    bool framesCurrentCell() const { return m_shape.framedCurrentCell; }
    // The grid's column of a model column, and the model index of a body cell (invalid for the
    // fixed cells and out of range).
    int columnOf(const QModelIndex &index) const { return index.column() + firstColumn(); }
    QModelIndex bodyIndex(int column, int row) const;

    // The current cell; (first, 1) until another is chosen.
    int selectedColumn() const;
    int selectedRow() const;
    // Makes a body cell the current one; a cell out of range changes nothing.
    void selectCell(int column, int row);

    // The rectangle of a body cell in the viewport, for pressing it from outside; empty when it
    // is out of range or scrolled out of view.
    QRect bodyCellRect(int column, int row) const;
    // Brings a body row into view.
    void showRow(int row);

protected:
    int firstColumn() const { return m_shape.numberColumn ? 1 : 0; }
    // The corner button standing for cell (0, 0); null without a number column.
    QWidget *cornerCell() const { return m_corner; }
    // A press or double click on a fixed cell of a grid whose fixed cells are pressable;
    // (-1, -1) past the last section.
    virtual void fixedCellPressed(QMouseEvent *event, int column, int row);
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    Shape m_shape;
    DrawCell m_drawCell;
    QWidget *m_corner = nullptr;
};
