#include "loggers/ui/LevelsChart.h"

#include <QPainter>

LevelsChart::LevelsChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Levels"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LevelsChart::setLevels(const LevelsData &levels)
{
    m_levels = levels;
    update();
}

void LevelsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    ::paintLevels(painter, rect(), font(), m_levels);
}
