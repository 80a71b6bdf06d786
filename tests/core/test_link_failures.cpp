// When the cable, the meter or a hand slips: the windows stay alive through every wait, Cancel
// ends a wait at once, and a failure says what was seen and what to do next. Against the
// emulated meter: silent, gone, at the wrong rate, stopped mid-job and back.

#include "link/Dades.h"
#include "link/FailureDetail.h"
#include "link/Identification.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"
#include "transfer/JobSteps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The benchmark holds these to 100 ms; a loaded test machine gets room.
constexpr qint64 kGapBound = 300;
constexpr qint64 kCancelBound = 500;

// The longest time between two pump calls, from start() to stop().
struct PumpGaps
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
    }
    void pump()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    void stop() { pump(); }
};

sim::FaultRule silentFrom(int skip)
{
    sim::FaultRule rule;
    rule.kind = sim::FaultKind::Silent;
    rule.skip = skip;
    rule.times = -1;
    return rule;
}

class QuietView : public IdentificationView
{
public:
    std::function<bool()> cancel;
    bool cancelRequested() const override { return cancel && cancel(); }
};

} // namespace

// ---- The window never freezes ----------------------------------------------------------------

TEST(LinkWaits, ThePumpRunsThroughEveryLongWait)
{
    struct Case
    {
        const char *name;
        std::function<qint64()> run; // the longest gap
    };
    const std::vector<Case> cases = {
        {"a silent port in the search",
         [] {
             TestRig rig;
             auto silent = linkSilentPort(rig, 1);
             PumpGaps gaps;
             QuietView view;
             Identification search(rig.port, rig.settings, view, [&] { gaps.pump(); });
             rig.port.SetTimeout(600);
             gaps.start();
             EXPECT_EQ(search.SearchPort(), -1);
             gaps.stop();
             return gaps.longest;
         }},
        {"a 3 s erase",
         [] {
             TestRig rig;
             sim::Scenario scenario = meterScenario("KAVIRO-12 LT", sim::MeterState::Loader);
             scenario.eraseMs = 3000;
             auto meter = startMeter(rig, 1, scenario);
             HeadlessJobContext context(rig.port, rig.settings, SteadyClock::instance());
             PumpGaps gaps;
             context.onPump = [&] { gaps.pump(); };
             JobEngine engine(context);
             EXPECT_TRUE(engine.SetJob(120, QString()));
             gaps.start();
             const int result = engine.Run([](JobContext &c) {
                 c.port().OpenActive();
                 const int erased = EraseSectors(c, 5);
                 c.port().Close();
                 return erased;
             });
             gaps.stop();
             EXPECT_GE(result, 0);
             EXPECT_GE(gaps.clock.elapsed(), 2900);
             return gaps.longest;
         }},
        {"a 2 s XOFF",
         [] {
             TestRig rig;
             sim::Scenario scenario = sim::Scenario::builtIn();
             sim::FaultRule stall;
             stall.kind = sim::FaultKind::Stall;
             stall.commands = {"*?VE"};
             stall.ms = 2000;
             scenario.faults.push_back(stall);
             auto meter = startMeter(rig, 1, scenario);
             PumpGaps gaps;
             ScopedWaitHooks hooks(rig.port, {[&] { gaps.pump(); }, {}});
             rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
             rig.port.SetTimeout(4000);
             EXPECT_EQ(rig.port.OpenActive(), 0);
             gaps.start();
             EXPECT_GT(rig.port.Transact("*?VE"), 0);
             EXPECT_GT(rig.port.Transact("*?VE"), 0);
             gaps.stop();
             rig.port.Close();
             EXPECT_GE(gaps.clock.elapsed(), 1900);
             return gaps.longest;
         }},
    };
    for (const Case &c : cases)
        EXPECT_LE(c.run(), kGapBound) << c.name;
}

TEST(LinkWaits, CancelEndsTheWaitItCameIn)
{
    // A job that honours Cancel anywhere, on a meter that fell silent: the click must not wait
    // for the time-outs of five attempts.
    TestRig rig;
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    meter->addFault(silentFrom(0));
    HeadlessJobContext context(rig.port, rig.settings, SteadyClock::instance());
    JobEngine engine(context);
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    context.onPump = [&] {
        if (clickedAt < 0 && clock.elapsed() >= 300) {
            clickedAt = clock.elapsed();
            EXPECT_TRUE(engine.Cancel());
        }
    };
    ASSERT_TRUE(engine.SetJob(38, QDir(rig.base()).filePath("logger.tlg")));
    clock.start();
    EXPECT_EQ(engine.Run(), JobEngine::kUserBreak);
    ASSERT_GE(clickedAt, 0);
    EXPECT_LE(clock.elapsed() - clickedAt, kCancelBound);

    // The search's Cancel, on a port that never answers.
    auto silent = linkSilentPort(rig, 2);
    QuietView view;
    qint64 cancelAt = -1;
    view.cancel = [&] { return cancelAt >= 0 && clock.elapsed() >= cancelAt; };
    Identification search(rig.port, rig.settings, view);
    rig.settings.ActivePort = QStringLiteral("2");
    clock.restart();
    cancelAt = 400;
    EXPECT_EQ(search.SearchPort(), -98);
    EXPECT_LE(clock.elapsed() - cancelAt, kCancelBound);
}
