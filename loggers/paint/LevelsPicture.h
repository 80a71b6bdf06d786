// The levels picture of a logger: its bars and lines, drawn on any painter (a window, a PDF).
#pragma once

#include "loggers/LoggerFile.h"

#include <QList>
#include <QString>

class QFont;
class QPainter;
class QRect;

// One bar of the levels picture: a measured channel's level (analogue) or channel power
// (digital) in the logger's units.
struct LevelBar
{
    QString name;
    QString text; // as the grid shows it: "41", "<45", ">120"
    double value = 0;
    bool digital = false;
    bool under = false; // below the threshold: the value is the threshold
    bool over = false; // above the meter's range: the value is the range's top
};

// A limit of a report drawn across the bars, in the logger's units.
struct LimitLine
{
    double value = 0;
    QString label; // "Analogue min 60"
};

struct LevelsData
{
    QList<LevelBar> bars;
    bool hasThreshold = false; // the meter's own threshold, not a limit
    double threshold = 0;
    QString units;
    QList<LimitLine> limits;
};

// The bars of the rows a viewer shows: rows without a level or channel power give none.
LevelsData levelsOf(const LoggerFile::LoggerContents &contents,
                    const LoggerFile::ViewerFamily &family);

// "Levels": a bar per measured channel, the threshold as a dashed line, under and over marks,
// the channel names along the axis, drawn into `area` of any painter (the viewer's widget, a PDF
// page).
void paintLevels(QPainter &painter, const QRect &area, const QFont &font, const LevelsData &levels);
