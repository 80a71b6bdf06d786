#include "base/ui/FixedCellHeader.h"

#include <QPainter>

FixedCellHeader::FixedCellHeader(Qt::Orientation orientation, QWidget *grid, DrawCell draw,
                                 QColor line, bool numberColumn)
    : QHeaderView(orientation, grid)
    , m_draw(std::move(draw))
    , m_line(line)
    , m_firstColumn(numberColumn ? 1 : 0)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setHighlightSections(false);
    setSectionsClickable(false);
}

void FixedCellHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (orientation() == Qt::Horizontal)
        m_draw(painter, logicalIndex + m_firstColumn, 0, rect);
    else
        m_draw(painter, 0, logicalIndex + 1, rect);
    if (!m_line.isValid())
        return;
    painter->save();
    painter->setPen(m_line);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}
