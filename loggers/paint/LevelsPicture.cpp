// The levels picture of a logger, painted on any device.
#include "loggers/paint/LevelsPicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QColor kCard(252, 251, 243);
const QColor kCardBorder(176, 170, 120);
const QColor kGridLine(226, 222, 200);
const QColor kAxisText(70, 68, 50);
const QColor kAnalogue(58, 110, 165);
const QColor kDigital(46, 139, 112);
const QColor kUnder(150, 150, 150);
const QColor kOver(190, 60, 40);
const QColor kThreshold(200, 40, 40);
const QColor kLimit(30, 110, 40);

// "<45", ">120", "41" as the decoder writes them; false for anything else.
bool parseLevel(const QString &cell, LevelBar &bar)
{
    QString text = cell.trimmed();
    bar.text = text;
    if (text.startsWith(QLatin1Char('<'))) {
        bar.under = true;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1Char('>'))) {
        bar.over = true;
        text.remove(0, 1);
    }
    bool ok = false;
    bar.value = text.toDouble(&ok);
    return ok;
}

// The axis runs in whole tens around every value and the threshold.
void axisRange(const LevelsData &levels, double &low, double &high)
{
    low = 1e9;
    high = -1e9;
    for (const LevelBar &bar : levels.bars) {
        low = std::min(low, bar.value);
        high = std::max(high, bar.value);
    }
    if (levels.hasThreshold) {
        low = std::min(low, levels.threshold);
        high = std::max(high, levels.threshold);
    }
    for (const LimitLine &limit : levels.limits) {
        low = std::min(low, limit.value);
        high = std::max(high, limit.value);
    }
    if (low > high) {
        low = 0;
        high = 100;
    }
    low = std::floor((low - 5) / 10) * 10;
    high = std::ceil((high + 5) / 10) * 10;
    if (high - low < 30)
        high = low + 30;
}

void drawTriangle(QPainter &painter, QPointF tip, double size, bool up, const QColor &colour)
{
    QPainterPath path;
    const double base = up ? tip.y() + size : tip.y() - size;
    path.moveTo(tip);
    path.lineTo(tip.x() - size * 0.8, base);
    path.lineTo(tip.x() + size * 0.8, base);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

} // namespace

LevelsData levelsOf(const LoggerFile::LoggerContents &contents,
                    const LoggerFile::ViewerFamily &family)
{
    LevelsData levels;
    levels.units = contents.value(LoggerFile::UnitsKey).trimmed();
    const QString threshold = contents.value(LoggerFile::ThresholdKey).trimmed();
    // A threshold of 0 in the logger's units is written as nothing; "OFF" means none.
    if (threshold.compare(QLatin1String("OFF"), Qt::CaseInsensitive) != 0
        && !(threshold.isEmpty() && levels.units.isEmpty())) {
        bool ok = threshold.isEmpty();
        const double value = ok ? 0 : threshold.toDouble(&ok);
        levels.hasThreshold = ok;
        levels.threshold = ok ? value : 0;
    }
    for (const QStringList &row : contents.rows) {
        LevelBar bar;
        bar.name = row.value(0);
        const QString level = row.value(family.levelColumn);
        const QString power = row.value(family.channelPowerColumn);
        bar.digital = level.isEmpty() && !power.isEmpty();
        if (parseLevel(bar.digital ? power : level, bar))
            levels.bars.append(bar);
    }
    return levels;
}

void paintLevels(QPainter &painter, const QRect &area, const QFont &font, const LevelsData &levels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    const int areaWidth = area.width();
    const int areaHeight = area.height();
    const QRect rect(0, 0, areaWidth, areaHeight);
    const QRectF card = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(kCardBorder);
    painter.setBrush(kCard);
    painter.drawRoundedRect(card, 4, 4);

    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();

    // Title and legend along the top.
    painter.setFont(bold);
    painter.setPen(kAxisText);
    const QString title = levels.units.isEmpty()
        ? QCoreApplication::translate("LevelsChart", "Levels")
        //: The picture's title: %1 the logger's units, as "dBµV".
        : QCoreApplication::translate("LevelsChart", "Levels (%1)")
              .arg(QString(levels.units).replace(QLatin1String("u"), QChar(0x00B5)));
    painter.drawText(QPointF(10, 8 + metrics.ascent()), title);
    painter.setFont(font);
    struct Key
    {
        QString text;
        QColor colour;
        int kind; // 0 bar, 1 line, 2 under, 3 over
    };
    const Key keys[]
        = {//: Legend: the level of an analogue channel.
           {QCoreApplication::translate("LevelsChart", "Level"), kAnalogue, 0},
           //: Legend: the channel power of a digital channel, as the viewer's column title.
           {QCoreApplication::translate("LevelsChart", "Ch.Pwr"), kDigital, 0},
           //: Legend: a value below the meter's range.
           {QCoreApplication::translate("LevelsChart", "Under"), kUnder, 2},
           //: Legend: a value above the meter's range.
           {QCoreApplication::translate("LevelsChart", "Over"), kOver, 3},
           //: Legend: the level threshold set in the meter for the logger, which is no limit of
           //: a report.
           {QCoreApplication::translate("LevelsChart", "Meter threshold"), kThreshold, 1}};
    // The legend sits right of the title, or on a line of its own when they would meet.
    int legendWidth = 0;
    for (const Key &key : keys) {
        if (key.kind != 1 || levels.hasThreshold)
            legendWidth += metrics.horizontalAdvance(key.text) + 26;
    }
    const bool legendBelow
        = QFontMetrics(bold).horizontalAdvance(title) + legendWidth + 30 > areaWidth;
    const int legendLine = legendBelow ? 1 : 0;
    double x = legendBelow ? 10 + legendWidth : areaWidth - 10;
    const double textY = 8 + metrics.ascent() + legendLine * (lineHeight + 2);
    const double keyY = textY - metrics.ascent() / 2.0 + 1;
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        if (key->kind == 1 && !levels.hasThreshold)
            continue;
        x -= metrics.horizontalAdvance(key->text);
        painter.setPen(kAxisText);
        painter.drawText(QPointF(x, textY), key->text);
        x -= 16;
        if (key->kind == 0) {
            painter.fillRect(QRectF(x, keyY - 4, 10, 8), key->colour);
        } else if (key->kind == 1) {
            painter.setPen(QPen(key->colour, 1.5, Qt::DashLine));
            painter.drawLine(QPointF(x - 2, keyY), QPointF(x + 12, keyY));
        } else {
            drawTriangle(painter, QPointF(x + 5, keyY + (key->kind == 2 ? 4 : -4)), 5,
                         key->kind == 3, key->colour);
        }
        x -= 10;
    }

    if (levels.bars.isEmpty()) {
        painter.setPen(kAxisText);
        painter.drawText(rect, Qt::AlignCenter,
                         QCoreApplication::translate("LevelsChart", "No measured channels"));
        painter.restore();
        return;
    }

    double low = 0;
    double high = 0;
    axisRange(levels, low, high);
    const qsizetype count = levels.bars.size();
    const int widestName = std::accumulate(
        levels.bars.begin(), levels.bars.end(), 0, [&](int widest, const LevelBar &bar) {
            return std::max(widest, metrics.horizontalAdvance(bar.name));
        });
    const int axisWidth = metrics.horizontalAdvance(QStringLiteral("-100")) + 10;
    const double plotLeft = 10 + axisWidth;
    const double plotRight = areaWidth - 12;
    const double slot = (plotRight - plotLeft) / static_cast<double>(count);
    // Names lie flat while they fit their slot, else they stand up.
    const bool upright = widestName + 4 > slot;
    const double namesHeight = upright ? widestName + 8 : lineHeight + 6;
    const double plotTop = 16 + lineHeight * (2 + legendLine);
    const QRectF plot(plotLeft, plotTop, plotRight - plotLeft,
                      areaHeight - plotTop - namesHeight - 8);
    if (plot.height() < 20 || slot < 1) {
        painter.restore();
        return;
    }
    const auto yOf = [&](double value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };

    // Grid lines every 10 dB, labelled on the left.
    const double step = (high - low) > 80 ? 20 : 10;
    for (double v = low; v <= high + 0.01; v += step) {
        const double y = yOf(v);
        painter.setPen(QPen(kGridLine, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kAxisText);
        const QString label = QString::number(v, 'f', 0);
        painter.drawText(QRectF(10, y - lineHeight / 2.0, axisWidth - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }

    // The bars; the label of a name or a value is left out when its slot is too narrow.
    const double barWidth = std::max(1.0, std::min(slot * 0.7, 36.0));
    const int nameEvery = upright ? std::max(1, static_cast<int>(std::ceil(lineHeight / slot))) : 1;
    for (qsizetype i = 0; i < count; ++i) {
        const LevelBar &bar = levels.bars[i];
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        const double top = yOf(std::clamp(bar.value, low, high));
        const QRectF body(centre - barWidth / 2, top, barWidth, plot.bottom() - top);
        const QColor colour = bar.digital ? kDigital : kAnalogue;
        if (bar.under) {
            // Nothing was measured above the threshold: an outline with hatching, no solid bar.
            painter.setPen(QPen(kUnder, 1));
            painter.setBrush(QBrush(kUnder, Qt::BDiagPattern));
            painter.drawRect(body);
            drawTriangle(painter, QPointF(centre, top + 1 + std::min(6.0, barWidth / 2)),
                         std::min(6.0, barWidth / 2), false, kUnder.darker(140));
        } else {
            QLinearGradient fill(body.topLeft(), body.topRight());
            fill.setColorAt(0, colour.lighter(125));
            fill.setColorAt(1, colour);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRect(body);
            if (bar.over)
                drawTriangle(painter, QPointF(centre, top - 1 - std::min(6.0, barWidth / 2)),
                             std::min(6.0, barWidth / 2), true, kOver);
        }
        if (metrics.horizontalAdvance(bar.text) + 2 <= slot) {
            painter.setPen(bar.over ? kOver : bar.under ? kUnder.darker(140) : kAxisText);
            const double labelBottom = top - (bar.over ? std::min(6.0, barWidth / 2) + 2 : 1);
            painter.drawText(QRectF(centre - slot / 2, labelBottom - lineHeight, slot, lineHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, bar.text);
        }
        if (i % nameEvery == 0) {
            painter.setPen(kAxisText);
            if (upright) {
                painter.save();
                painter.translate(centre + metrics.ascent() / 2.0 - 1, plot.bottom() + 4);
                painter.rotate(-90);
                painter.drawText(QRectF(-widestName, -metrics.ascent(), widestName, lineHeight),
                                 Qt::AlignRight | Qt::AlignTop, bar.name);
                painter.restore();
            } else {
                painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 3, slot, lineHeight),
                                 Qt::AlignHCenter | Qt::AlignTop, bar.name);
            }
        }
    }

    painter.setPen(QPen(kAxisText, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    if (levels.hasThreshold) {
        const double y = yOf(levels.threshold);
        painter.setPen(QPen(kThreshold, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // A report's limits: solid lines, each named at its right end.
    for (const LimitLine &limit : levels.limits) {
        const double y = yOf(limit.value);
        painter.setPen(QPen(kLimit, 1.2));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const double width = metrics.horizontalAdvance(limit.label) + 4;
        const QRectF label(plot.right() - width, y - lineHeight - 1, width, lineHeight);
        painter.fillRect(label, QColor(255, 255, 255, 200));
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, limit.label);
    }
    painter.restore();
}
