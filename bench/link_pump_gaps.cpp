// The longest stretch without a pump call while the link waits on the meter: a silent port in
// the search (and how soon its Cancel ends it), a 10 s flash erase and a 3 s XOFF. The window
// stays painted and its Cancel alive only if each is short. Bound: 100 ms; Cancel 200 ms.

#include "MeterRig.h"
#include "link/Identification.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

constexpr uint32_t kGapBound = 100;
constexpr uint32_t kCancelBound = 200;

// The pump as the bench sees it: when it ran, and the longest time between two runs.
struct PumpGaps
{
    uint32_t last = 0;
    uint32_t longest = 0;
    int calls = 0;

    void start() { last = SteadyClock::instance().tick(); }
    void pump()
    {
        const uint32_t now = SteadyClock::instance().tick();
        longest = std::max(longest, now - last);
        last = now;
        ++calls;
    }
    // The stretch from the last pump to the end counts too.
    void stop() { pump(); }
};

class CancellingView : public IdentificationView
{
public:
    uint32_t cancelAt = 0; // tick from which Cancel is pressed; 0 never
    bool cancelRequested() const override
    {
        return cancelAt != 0
            && static_cast<int32_t>(SteadyClock::instance().tick() - cancelAt) >= 0;
    }
};

bool report(const char *name, const PumpGaps &gaps, double seconds, int result)
{
    std::printf("%-32s result %4d after %6.2f s, %5d pump calls, longest gap %4u ms (bound %u)\n",
                name, result, seconds, gaps.calls, gaps.longest, kGapBound);
    return gaps.longest <= kGapBound;
}

// A search that finds only a silent COM1: every attempt at both rates waits its time-out.
bool silentSearch()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("ports"));
    sim::SilentPort silent;
    if (!silent.start(QDir(folder.path()).filePath(QStringLiteral("ports/COM1"))))
        return false;
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    QtSerialDevice device;
    SystemPortMap ports {settings};
    PortSerie port {device, ports, SteadyClock::instance(), settings};
    port.SetFlowMode(PortSerie::kFlowWatchXonXoff);

    CancellingView view;
    PumpGaps gaps;
    Identification search(port, settings, view, [&] { gaps.pump(); });
    auto start = std::chrono::steady_clock::now();
    gaps.start();
    int result = search.SearchPort();
    gaps.stop();
    bool ok = report("silent port in the search", gaps, bench::secondsSince(start), result);

    // Cancel pressed while the first attempt waits.
    view.cancelAt = SteadyClock::instance().tick() + 700;
    start = std::chrono::steady_clock::now();
    result = search.SearchPort();
    const uint32_t late = SteadyClock::instance().tick() - view.cancelAt;
    std::printf("%-32s result %4d, returned %4u ms after Cancel (bound %u)\n", "  its Cancel",
                result, late, kCancelBound);
    return ok && result == -98 && late <= kCancelBound;
}

// The erase of sector 0 on a meter that takes 10 s for it.
bool longErase()
{
    sim::Scenario scenario = bench::paced(sim::Scenario::builtIn());
    scenario.state = sim::MeterState::Loader;
    scenario.eraseMs = 10000;
    bench::MeterRig<> rig(scenario);
    if (!rig.started)
        return false;
    HeadlessJobContext context(rig.port, rig.settings, SteadyClock::instance());
    PumpGaps gaps;
    context.onPump = [&] {
        gaps.pump();
    };
    rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    if (rig.port.OpenActive() != 0)
        return false;
    ScopedWaitHooks hooks(rig.port, {[&] { context.pump(); }, {}});
    const auto start = std::chrono::steady_clock::now();
    gaps.start();
    const int result = EraseSectors(context, 5);
    gaps.stop();
    rig.port.Close();
    return report("10 s erase", gaps, bench::secondsSince(start), result) && result >= 0;
}

// A meter that holds the program back with XOFF for 3 s before the next command may go out.
bool longXoff()
{
    sim::Scenario scenario = bench::paced(sim::Scenario::builtIn());
    sim::FaultRule stall;
    stall.kind = sim::FaultKind::Stall;
    stall.commands = {"*?VE"};
    stall.ms = 3000;
    scenario.faults.push_back(stall);
    bench::MeterRig<> rig(scenario);
    if (!rig.started)
        return false;
    rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    if (rig.port.OpenActive() != 0)
        return false;
    PumpGaps gaps;
    ScopedWaitHooks hooks(rig.port, {[&] { gaps.pump(); }, {}});
    QByteArray answer;
    // Long enough for the XON, so that the wait is the XOFF's and not a time-out.
    rig.port.SetTimeout(5000);
    const auto start = std::chrono::steady_clock::now();
    gaps.start();
    int result = rig.port.Transact("*?VE", &answer);
    if (result >= 0)
        result = rig.port.Transact("*?VE", &answer);
    gaps.stop();
    rig.port.Close();
    const double seconds = bench::secondsSince(start);
    return report("3 s XOFF", gaps, seconds, result) && result >= 0 && seconds >= 2.5;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool search = silentSearch();
    const bool erase = longErase();
    const bool xoff = longXoff();
    return search && erase && xoff ? 0 : 1;
}
