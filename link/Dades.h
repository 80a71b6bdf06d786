#pragma once

#include "base/Pump.h"

class Clock;

// What is left of the old shared toolbox: the plain wait. Its other parts went to WorkFiles
// (folders, paths), MeterQueries (questions to the meter), Answers and Commands (hex fields) and
// the plan and logger code.
class Dades
{
public:
    // Waits the seconds out on the clock, calling the pump all the while.
    static void WaitSeconds(double seconds, const Clock &clock, const Pump &pump);
};
