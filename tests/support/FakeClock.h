#pragma once

#include "base/Pump.h"
#include "link/Clock.h"

#include <cstdint>

// A clock that stands still until told: by advance(), or by `step` ms each time the pump from
// pumpThatAdvances() runs. Waits on it end as soon as the code under test has pumped enough,
// however little real time went by.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(uint32_t start = 0)
        : m_now(start)
    { }

    uint32_t tick() const override { return m_now; }
    void advance(uint32_t ms) { m_now += ms; }

    // A pump that moves the clock `step` ms on, then runs `then` (if any).
    Pump pumpThatAdvances(uint32_t step, Pump then = {})
    {
        return [this, step, then] {
            advance(step);
            pumpIfSet(then);
        };
    }

private:
    uint32_t m_now;
};
