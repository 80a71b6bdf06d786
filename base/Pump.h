#pragma once

#include <functional>

// "Process pending window messages": long operations call it between transactions so that the
// windows stay alive. Headless callers pass a no-op.
using Pump = std::function<void()>;

inline void pumpIfSet(const Pump &pump)
{
    if (pump)
        pump();
}
