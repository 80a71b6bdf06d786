#pragma once

#include "sim/Scenario.h"
#include "sim/Simulator.h"

#include <QString>
#include <memory>

struct TestRig;

// Path of the COM n link in a ports folder: <portsDir>/COM<n>.
QString comLinkPath(const QString &portsDir, int comNumber);

// Starts the emulated meter linked as <rig base>/ports/COM<n>; fails the current test (and
// returns null) when it cannot start. It stops when the pointer goes.
std::unique_ptr<sim::Simulator> startMeter(const TestRig &rig, int comNumber,
                                           sim::Scenario scenario = sim::Scenario::builtIn());
// The same for a ports folder given by path.
std::unique_ptr<sim::Simulator> startMeterAt(const QString &portsDir, int comNumber,
                                             sim::Scenario scenario = sim::Scenario::builtIn());

// A port that opens but where nothing ever answers, linked as <rig base>/ports/COM<n>.
std::unique_ptr<sim::SilentPort> linkSilentPort(const TestRig &rig, int comNumber);
std::unique_ptr<sim::SilentPort> linkSilentPortAt(const QString &portsDir, int comNumber);

// The built-in meter with another model name, state or rate: the common variations in one call.
sim::Scenario meterScenario(const QString &model, sim::MeterState state = sim::MeterState::Version,
                            int baud = 19200);

// A fault of the meter: `kind` on the command, after letting `skip` of them through, `times`
// times over (-1: every time).
inline sim::FaultRule fault(sim::FaultKind kind, const QByteArray &command, int skip,
                            int times = 1)
{
    sim::FaultRule rule;
    rule.kind = kind;
    rule.commands = {command};
    rule.skip = skip;
    rule.times = times;
    return rule;
}
