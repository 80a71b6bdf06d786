#pragma once

#include "link/PortSerie.h"

#include <QString>

class Messages;
struct RunSettings;

// What the program tells under the message of a failed exchange: what it saw on the port,
// whether the meter was changed, and what the user can do next. The codes keep their texts; this
// is the line a technician acts on.
namespace FailureDetail {

enum class Seen {
    NoByte, // nothing at all came back, at either rate
    OtherRate, // the meter answers, but only at the other rate
    NoAnswer, // bytes came, but no answer of a meter
    Vanished, // the device is gone (the adapter was unplugged)
    NoPort, // nothing on this system stands for the port
    Busy, // another program holds the port
    NoPermission, // the user may not open the port
    AnswersNow, // the meter answers again: the link was lost for a while
};

struct Finding
{
    Seen seen = Seen::NoByte;
    int com = 0;
    QString device; // "/dev/ttyUSB0"; empty when nothing maps the port
    int baud = 0; // the rate the program used
    int otherBaud = 0; // the rate it tried besides
};

// Looks at the port of the run-wide settings again: the device as the system sees it, then
// "*?VE" once at the rate in use and once at the other. Nothing that could change the meter is
// sent, and the settings are left as they are; the port is closed afterwards.
Finding examine(PortSerie &port, const RunSettings &settings);

// One line: what was seen, what became of the meter, what to do next.
QString text(const Finding &finding, PortSerie::MeterChange change);

// Whether a result code is a failure of the link, which gets the line.
bool isLinkFailure(int code);

// The line for `code` after a look at the port; empty for a code that is no link failure.
QString forCode(int code, PortSerie &port, const RunSettings &settings);

// Puts the line under every link failure the message routine shows.
void wire(Messages &messages, PortSerie &port, const RunSettings &settings);

} // namespace FailureDetail
