#pragma once

#include "base/Pump.h"

class Clock;
class Interaction;
class Messages;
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
    Pump pump;
};
