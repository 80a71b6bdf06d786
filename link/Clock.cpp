#include "link/Clock.h"

#include <chrono>

uint32_t SteadyClock::tick() const
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

const SteadyClock &SteadyClock::instance()
{
    static const SteadyClock clock;
    return clock;
}
