#pragma once

#include "base/Pump.h"

#include <cstdint>

class Clock;

// The one fixed wait: `ms` on the clock, in slices of a millisecond with the pump run between
// them (and at least once, so that even no wait lets the windows catch up). A pump that moves a
// fake clock on makes the wait as short as the pumping.
void waitOut(uint32_t ms, const Clock &clock, const Pump &pump);
// The same for a wait given in seconds, rounded up to whole milliseconds.
void waitSeconds(double seconds, const Clock &clock, const Pump &pump);
