#pragma once

#include "base/Pump.h"

#include <span>

class Clock;
class Interaction;
class Messages;
struct JobEntry;
class PortSerie;
struct RunSettings;

// What every window and flow of the program works with: the run-wide settings, the one link,
// the dialogs, the message routine, the clock and the pump. main builds it; tests build their own.
struct AppContext
{
    RunSettings &settings;
    PortSerie &port;
    Interaction &interaction;
    Messages &messages;
    const Clock &clock;
    // The jobs a transfer window may run. Handed in with the rest of the wiring rather than read
    // from a global: the windows that run jobs stand below app/, which alone sees every
    // subsystem's jobs, and a test's rig can give a table of its own.
    std::span<const JobEntry> jobs;
    Pump pump;
};
