// The line under the transfer window's bars: the step in words, how far it is and how long it
// has still to go.
#pragma once

#include <QString>
#include <cstdint>

// "about 40 s left", "about 2 min 5 s left"; empty for a negative (unknown) time.
QString timeLeftText(int seconds);

// "Writing firmware · 42 % · about 1 min left". A negative percent or time is left out, and so
// is an empty step.
QString progressLine(const QString &step, int percent, int secondsLeft);

// Estimates the time a step has left from how fast its bar moved since it began: unknown (-1)
// in its first second or while it has not moved.
class TimeLeft
{
public:
    // A new step, or a bar given a new range: the estimate starts over.
    void restart(uint32_t now, int position);
    int seconds(uint32_t now, int position, int maximum) const;

private:
    uint32_t m_start = 0;
    int m_startPosition = 0;
};
