// Converting a full group (ten plans of 140 channels) into the meter's flash commands, as
// "Transmit" does before anything goes on the line: it must feel instant.
#include "bench/MeterRig.h"
#include "plans/PlanImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

int main()
{
    constexpr double kLimitMs = 20.0;
    constexpr int kRuns = 9;

    QTemporaryDir dir;
    RunSettings settings;
    settings.BaseDirectory = dir.path();
    settings.ChannelDirectory = QDir(dir.path()).filePath(QStringLiteral("Channel"));
    settings.TempDirectory = QDir(dir.path()).filePath(QStringLiteral("Temp"));

    ChannelPlanGroup group(settings);
    if (!bench::fillGroup(group, settings, 10))
        return 2;

    QtSerialDevice device;
    SystemPortMap ports {settings};
    PortSerie port {device, ports, SteadyClock::instance(), settings};

    // Wall time on a shared build machine also measures its neighbours; the processor time the
    // conversion takes (files included) is what the limit holds.
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        const QString combined = group.combinedFilePath();
        const int results[]
            = {group.buildCombinedFile(combined), PlanImage::buildImageFile(settings, combined),
               PlanImage::writeFlashCommandFile(settings, combined)};
        if (std::any_of(std::begin(results), std::end(results), [](int r) { return r != 1; })) {
            std::printf("plan image: conversion failed (%d, %d, %d)\n", results[0], results[1],
                        results[2]);
            return 2;
        }
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double cpuMedian = median(cpu);
    std::printf("plan image: 10 plans x 140 channels in %.2f ms processor time, %.2f ms wall "
                "(medians of %d runs, limit %.0f ms)\n",
                cpuMedian, median(wall), kRuns, kLimitMs);
    group.clear();
    return cpuMedian <= kLimitMs ? 0 : 1;
}
