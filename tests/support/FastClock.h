#pragma once

#include "base/AppContext.h"
#include "link/Clock.h"

#include <cstdint>

// A clock that runs `factor` times as fast as the steady one. A job's fixed pauses read it and
// end sooner, yet still in real time, so the emulated meter keeps pace with what is sent between
// them; the link keeps its own steady clock, so its answer time-outs stay real.
class FastClock final : public Clock
{
public:
    explicit FastClock(double factor)
        : m_factor(factor)
        , m_start(SteadyClock::instance().tick())
    { }

    uint32_t tick() const override
    {
        const uint32_t real = SteadyClock::instance().tick() - m_start;
        return m_base + static_cast<uint32_t>(real * m_factor);
    }
    // From now on at `factor` times real time (1: real time), without a jump.
    void setFactor(double factor)
    {
        m_base = tick();
        m_start = SteadyClock::instance().tick();
        m_factor = factor;
    }

private:
    double m_factor;
    uint32_t m_start;
    uint32_t m_base = 0;
};

// The same program with `clock` for the waits of its windows and flows.
inline AppContext withClock(const AppContext &app, const Clock &clock)
{
    return {app.settings, app.port, app.interaction, app.messages, clock, app.jobs, app.pump};
}
