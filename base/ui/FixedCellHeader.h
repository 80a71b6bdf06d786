#pragma once

#include <QColor>
#include <QHeaderView>
#include <functional>

// The title row or the number column of a grid that draws its own cells: each section is drawn
// by the grid as the fixed cell it stands for (column c of the title row is cell (c + 1, 0), or
// (c, 0) in a grid without a number column; row r of the number column is cell (0, r + 1)),
// closed by a line on its right and bottom unless the line is invalid. Sections keep their sizes
// and take no clicks of their own.
class FixedCellHeader : public QHeaderView
{
public:
    using DrawCell = std::function<void(QPainter *, int column, int row, const QRect &)>;

    FixedCellHeader(Qt::Orientation orientation, QWidget *grid, DrawCell draw, QColor line,
                    bool numberColumn = true);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    DrawCell m_draw;
    QColor m_line;
    int m_firstColumn;
};
