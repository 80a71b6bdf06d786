#include "transfer/ProgressText.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

QString timeLeftText(int seconds)
{
    if (seconds < 0)
        return {};
    if (seconds < 60)
        //: The time a transfer still needs: %1 is seconds.
        return QCoreApplication::translate("ProgressText", "about %1 s left").arg(seconds);
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    if (rest == 0)
        //: %1 is minutes.
        return QCoreApplication::translate("ProgressText", "about %1 min left").arg(minutes);
    //: %1 is minutes, %2 seconds.
    return QCoreApplication::translate("ProgressText", "about %1 min %2 s left")
        .arg(minutes)
        .arg(rest);
}

QString progressLine(const QString &step, int percent, int secondsLeft)
{
    QStringList parts;
    if (!step.isEmpty())
        parts << step;
    if (percent >= 0)
        parts << QStringLiteral("%1 %").arg(percent);
    if (secondsLeft >= 0)
        parts << timeLeftText(secondsLeft);
    return parts.join(QStringLiteral(" \u00b7 "));
}

void TimeLeft::restart(uint32_t now, int position)
{
    m_start = now;
    m_startPosition = position;
}

int TimeLeft::seconds(uint32_t now, int position, int maximum) const
{
    const uint32_t elapsed = now - m_start;
    const int moved = position - m_startPosition;
    if (elapsed < 1000 || moved <= 0)
        return -1;
    const double perUnit = double(elapsed) / moved;
    return static_cast<int>(std::ceil(perUnit * std::max(0, maximum - position) / 1000.0));
}
