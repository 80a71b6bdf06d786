// The link's retries (one command tried again) and its waits (pumping in slices, on the clock).

#include "link/Wait.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PeerLinkTest.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QDir>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class RetryTest : public PeerLinkTest
{
public:
    void SetUp() override
    {
        PeerLinkTest::SetUp();
        context.onPump = [this] {
            ++pumps;
        };
    }

    HeadlessJobContext context {rig.port, rig.settings, SteadyClock::instance()};
    int pumps = 0;
};

// Every retry sends the same frames, pumps between failed attempts alike, and stops at once when
// the command before was refused: asking again would hide that it failed.
TEST_F(RetryTest, EachRetryTriesAlikeAndStopsOnAnEarlierRefusal)
{
    rig.port.SetTimeout(50);
    struct Case
    {
        const char *name;
        QByteArray waiting; // on the line before the first attempt (XON: clear to send)
        std::function<int(RetryTest &)> retry;
        int result;
        QByteArray sent; // each frame's CR shown as '|'
        int pumps;
    };
    const auto transactRetry = [](RetryTest &t) {
        return t.rig.port.TransactRetry("*?GC00", nullptr, 2);
    };
    const auto queryWithRetry = [](RetryTest &t) {
        QByteArray answer;
        return QueryWithRetry(t.context, "*?GC00", &answer);
    };
    const auto eraseSectors = [](RetryTest &t) {
        return EraseSectors(t.context, 5);
    };
    const Case cases[] = {
        // After a time-out the line is out of step: each retry first resyncs, which fails here.
        {"TransactRetry, silence", kXon, transactRetry, -4,
         "*?GC00|" + QByteArray("*?VE|").repeated(3), 0},
        {"QueryWithRetry, silence", kXon, queryWithRetry, -96,
         "*?GC00|" + QByteArray("*?VE|").repeated(12), 5},
        {"TransactRetry, earlier refusal", kNak, transactRetry, -5, "", 0},
        {"QueryWithRetry, earlier refusal", kNak, queryWithRetry, -96, "", 0},
        {"EraseSectors, earlier refusal", kNak, eraseSectors, -96, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.port.Close();
        ASSERT_EQ(rig.port.OpenActive(), 0);
        peer.take(50);
        pumps = 0;
        peer.send(c.waiting);
        EXPECT_EQ(c.retry(*this), c.result);
        EXPECT_EQ(peer.take().replace('\r', '|'), c.sent);
        EXPECT_EQ(pumps, c.pumps);
    }
}

// A wait runs through on the clock, pumping between slices: a 4 s wait on a clock that moves
// 50 ms a pump ends after about 80 pumps and far less real time, even across the 32-bit wrap. The
// bar runs through it and is put back as it was.
TEST(Wait, ALongWaitPumpsThroughItsSlicesWithoutSleepingItsLength)
{
    TestRig rig;
    for (uint32_t start : {0u, 0xFFFFF000u}) {
        SCOPED_TRACE(start);
        FakeClock clock(start);
        HeadlessJobContext context {rig.port, rig.settings, clock};
        context.progress().setRange(3, 40);
        context.progress().setPosition(7);
        int pumps = 0;
        int highest = 0;
        context.onPump = clock.pumpThatAdvances(50, [&] {
            ++pumps;
            highest = std::max(highest, context.progress().position());
        });

        QElapsedTimer wall;
        wall.start();
        WaitThrough(context, 4, QStringLiteral("Waiting for the meter"));
        EXPECT_LT(wall.elapsed(), 1000);
        EXPECT_GE(pumps, 80);
        EXPECT_LE(pumps, 81);
        EXPECT_EQ(highest, 1000);
        EXPECT_EQ(context.steps(), QStringList {QStringLiteral("Waiting for the meter")});
        EXPECT_EQ(context.progress().minimum(), 3);
        EXPECT_EQ(context.progress().maximum(), 40);
        EXPECT_EQ(context.progress().position(), 7);

        // The same wait without its words, and the one of the upgrade's restart.
        pumps = 0;
        WaitSeconds(context, 4);
        EXPECT_GE(pumps, 80);
        EXPECT_LE(pumps, 81);
        pumps = 0;
        waitSeconds(4, clock, context.onPump);
        EXPECT_GE(pumps, 80);
        EXPECT_LE(pumps, 81);
        EXPECT_LT(wall.elapsed(), 3000);
    }
}

} // namespace
