#include "link/Dades.h"

#include "link/Clock.h"

#include <QThread>

void Dades::WaitSeconds(double seconds, const Clock &clock, const Pump &pump)
{
    const uint32_t start = clock.tick();
    bool done = false;
    do {
        done = static_cast<float>(clock.tick() - start) * 0.001f >= seconds;
        pumpIfSet(pump);
        if (!done)
            QThread::msleep(1); // the windows stay alive without spinning a core
    } while (!done);
}
