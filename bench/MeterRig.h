#pragma once

// What the benchmarks share: an emulated meter on COM1 of a scratch base directory with the
// program's link to it, and a library group of full plans.

#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlanGroup.h"
#include "sim/Simulator.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace bench {

constexpr int kBaud = 57600;

// A meter at 57600 baud whose every byte takes its wire time; a KAVIRO-12 LT running its
// program unless the scenario says otherwise.
inline sim::Scenario paced(sim::Scenario scenario = sim::Scenario::builtIn())
{
    scenario.baud = kBaud;
    scenario.pacing = true;
    return scenario;
}

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Members in the order they must come up: the folder, the meter in it, then the link.
template<class Device = QtSerialDevice> struct MeterRig
{
    explicit MeterRig(const sim::Scenario &scenario)
        : meter(scenario)
    {
        settings.BaseDirectory = folder.path();
        settings.ActiveBaud = scenario.baud;
        started = meter.start(path(QStringLiteral("ports/COM1")));
        if (!started)
            std::fprintf(stderr, "cannot start the emulated meter\n");
    }

    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    sim::Simulator meter;
    RunSettings settings;
    Device device;
    SystemPortMap ports {settings};
    PortSerie port {device, ports, SteadyClock::instance(), settings};
    bool started = false;
};

// Library plans p0.ch6 ... of 140 channels each, every third one analogue, gathered into the
// group. False when a plan cannot be saved.
inline bool fillGroup(ChannelPlanGroup &group, const RunSettings &settings, int plans)
{
    QDir().mkpath(settings.ChannelDirectory);
    for (int p = 0; p < plans; ++p) {
        ChannelPlan plan = ChannelPlan::defaults();
        plan.name = QStringLiteral("P%1").arg(p);
        plan.channels.clear();
        for (int c = 0; c < kMaxPlanChannels; ++c) {
            Channel channel = Channel::defaults();
            channel.field(ColName) = QStringLiteral("C%1").arg(c);
            channel.field(ColFAnlg) = QString::number(47.25 + 5.5 * c, 'f', 2);
            channel.field(ColOffset) = c % 2 ? QStringLiteral("-1.25") : QStringLiteral("0.50");
            channel.field(ColMode) = c % 3 ? QStringLiteral("DIGITAL") : QStringLiteral("ANALOG");
            plan.channels.append(channel);
        }
        plan.channelCount = kMaxPlanChannels;
        const QString name = QStringLiteral("p%1.ch6").arg(p);
        if (!Ch6File::save(QDir(settings.ChannelDirectory).filePath(name), plan, false))
            return false;
        group.addLibraryPlan(name);
    }
    return true;
}

} // namespace bench
