#include "link/Wait.h"

#include "link/Clock.h"

#include <QThread>
#include <algorithm>
#include <cmath>

void waitOut(uint32_t ms, const Clock &clock, const Pump &pump)
{
    const uint32_t start = clock.tick();
    for (;;) {
        const bool done = hasExpired(clock.tick(), start, ms);
        pumpIfSet(pump);
        if (done)
            return;
        QThread::msleep(1); // the windows stay alive without spinning a core
    }
}

void waitSeconds(double seconds, const Clock &clock, const Pump &pump)
{
    waitOut(static_cast<uint32_t>(std::ceil(std::max(0.0, seconds) * 1000)), clock, pump);
}
