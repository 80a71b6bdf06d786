#include "tests/support/SimHarness.h"

#include "tests/support/TestRig.h"

#include <QDir>
#include <gtest/gtest.h>

QString comLinkPath(const QString &portsDir, int comNumber)
{
    return QDir(portsDir).filePath(QStringLiteral("COM%1").arg(comNumber));
}

std::unique_ptr<sim::Simulator> startMeterAt(const QString &portsDir, int comNumber,
                                             sim::Scenario scenario)
{
    auto meter = std::make_unique<sim::Simulator>(std::move(scenario));
    if (!meter->start(comLinkPath(portsDir, comNumber))) {
        ADD_FAILURE() << "the emulated meter did not start: " << meter->errorString().toStdString();
        return nullptr;
    }
    return meter;
}

std::unique_ptr<sim::Simulator> startMeter(const TestRig &rig, int comNumber,
                                           sim::Scenario scenario)
{
    return startMeterAt(rig.portsDir(), comNumber, std::move(scenario));
}

std::unique_ptr<sim::SilentPort> linkSilentPortAt(const QString &portsDir, int comNumber)
{
    auto port = std::make_unique<sim::SilentPort>();
    if (!port->start(comLinkPath(portsDir, comNumber))) {
        ADD_FAILURE() << "the silent port did not start: " << port->errorString().toStdString();
        return nullptr;
    }
    return port;
}

std::unique_ptr<sim::SilentPort> linkSilentPort(const TestRig &rig, int comNumber)
{
    return linkSilentPortAt(rig.portsDir(), comNumber);
}

sim::Scenario meterScenario(const QString &model, sim::MeterState state, int baud)
{
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.model = model;
    scenario.state = state;
    scenario.baud = baud;
    return scenario;
}
