#pragma once

#include <cstdint>

// The millisecond tick every time-out and wait is measured with. 32 bits, as the instrument's
// timing was always thought of; compare with differences, never with absolute values.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual uint32_t tick() const = 0;
};

// Monotonic wall time (std::chrono::steady_clock).
class SteadyClock final : public Clock
{
public:
    uint32_t tick() const override;
    static const SteadyClock &instance();
};

// True once `timeout` ms have passed since `start`; safe across the 32-bit wrap.
inline bool hasExpired(uint32_t now, uint32_t start, uint32_t timeout)
{
    return static_cast<uint32_t>(now - start) >= timeout;
}
