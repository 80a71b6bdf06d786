#pragma once

#include <QList>
#include <QString>

class PortMap;
#ifdef Q_OS_WIN
struct WinApi;
#endif

// What the system can tell of a COM number without talking to any instrument: the device behind
// it, the adapter's identity and whether the program could open it now.
namespace PortCheck {

enum class State {
    Free, // opens
    Busy, // another program holds it
    NoPermission, // the user may not open it
    Missing, // mapped, but the device is gone
    NoDevice, // nothing maps this number
};

struct Port
{
    int com = 0;
    QString device; // "/dev/ttyUSB0", "COM7"; empty for NoDevice
    QString description; // the adapter's, where the system knows them
    QString manufacturer;
    QString serialNumber;
    QString vidPid; // "0403:6001"
    State state = State::NoDevice;
};

// Why a device that did not open could not: no device, missing, no permission or busy. It is
// at most opened without being set up, and nothing is sent, so the search can ask after its own
// open failed.
State explainFailedOpen(const QString &devicePath);
// The state now: a device that may be opened is opened and closed again (nothing is sent).
State probe(const QString &devicePath);
#ifdef Q_OS_WIN
// The same through other calls than the system's: the tests' stand-ins.
State explainFailedOpen(const QString &devicePath, const WinApi &api);
State probe(const QString &devicePath, const WinApi &api);
#endif

// The adapter fields of `port.device`, filled from the system's list of serial ports.
void describeAdapter(Port &port);
// The ports of a search (COM1..lastCom, then the others listed) that map to a device, each
// described and probed.
QList<Port> listPorts(const PortMap &map, int lastCom);

// "free", "busy (another program holds it)", "no permission", ...
QString stateText(State state);
// What a user can do about it; empty when there is nothing to say.
QString stateHint(State state);
// "/dev/ttyUSB0, FT232R USB UART" (the device alone when the adapter is unknown).
QString deviceSummary(const Port &port);

} // namespace PortCheck
