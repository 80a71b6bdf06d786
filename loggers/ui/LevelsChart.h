#pragma once

#include "loggers/paint/LevelsPicture.h"

#include <QWidget>

// "Levels" in a window: the levels picture (paintLevels) as a widget.
class LevelsChart : public QWidget
{
public:
    explicit LevelsChart(QWidget *parent = nullptr);

    void setLevels(const LevelsData &levels);
    const LevelsData &levels() const { return m_levels; }

    QSize sizeHint() const override { return {380, 300}; }
    QSize minimumSizeHint() const override { return {240, 180}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LevelsData m_levels;
};
