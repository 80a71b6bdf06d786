// The line under the transfer window's bars: words, percentage and time left.

#include "transfer/JobPlan.h"
#include "transfer/ProgressText.h"

#include <gtest/gtest.h>

TEST(ProgressText, WordsPercentAndTimeLeft)
{
    struct Case
    {
        QString step;
        int percent;
        int seconds;
        const char *expected;
    };
    const Case cases[] = {
        {"Writing firmware", 42, 65, "Writing firmware \u00b7 42 % \u00b7 about 1 min 5 s left"},
        {"Erasing sector 3 of 6", 0, -1, "Erasing sector 3 of 6 \u00b7 0 %"},
        {"Uploading loader", 7, 40, "Uploading loader \u00b7 7 % \u00b7 about 40 s left"},
        {"", 100, 0, "100 % \u00b7 about 0 s left"},
        {"Waiting for the meter to restart", -1, 120,
         "Waiting for the meter to restart \u00b7 about 2 min left"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(progressLine(c.step, c.percent, c.seconds), QString::fromUtf8(c.expected));
}

TEST(ProgressText, TimeLeftFromHowFastTheBarMoved)
{
    TimeLeft left;
    left.restart(1000, 10);
    EXPECT_EQ(left.seconds(1500, 30, 110), -1); // its first second: too soon to tell
    EXPECT_EQ(left.seconds(3000, 10, 110), -1); // not moved: nothing to tell from
    EXPECT_EQ(left.seconds(3000, 30, 110), 8); // 20 units in 2 s, 80 to go
    EXPECT_EQ(left.seconds(3000, 110, 110), 0);
    // Across the tick's wrap.
    left.restart(0xFFFFFC00u, 0);
    EXPECT_EQ(left.seconds(0x00000400u, 50, 100), 3);
}

// The phases weigh by their expected time; phases a step passes over count as done; a plan made
// anew keeps what was done.
TEST(JobPlan, WeighsPhasesByTheirExpectedTime)
{
    JobPlan plan;
    plan.set({{PhaseKind::Wait, 1000}, {PhaseKind::Stream, 8000}, {PhaseKind::Wait, 1000}});
    plan.enter(PhaseKind::Wait);
    plan.setPhaseDone(1);
    EXPECT_NEAR(plan.done(), 0.1, 1e-9);
    plan.enter(PhaseKind::Stream);
    plan.setPhaseDone(0.5);
    EXPECT_NEAR(plan.done(), 0.5, 1e-9);
    EXPECT_NEAR(plan.expectedLeftMs(), 5000, 1e-9);
    // A bar started over within the phase does not take the figure back.
    plan.setPhaseDone(0.1);
    EXPECT_NEAR(plan.done(), 0.5, 1e-9);
    plan.replanRest({{PhaseKind::Queries, 100}, {PhaseKind::Queries, 100}});
    plan.enter(PhaseKind::Queries);
    plan.enter(PhaseKind::Queries);
    EXPECT_NEAR(plan.done(), 0.75, 1e-9);
    // The end is the job's to say.
    plan.setPhaseDone(1);
    EXPECT_LT(plan.done(), 1);
    plan.finish();
    EXPECT_EQ(plan.done(), 1);
}

// The time left runs down with the clock and leans towards a new estimate; a rate that changes
// at once (the slow erase over, the fast stream begun) does not make the figure leap.
TEST(JobPlan, TimeLeftDoesNotJump)
{
    SmoothedTimeLeft left;
    left.restart(0);
    EXPECT_EQ(left.seconds(0, 0, -1), -1);
    EXPECT_EQ(left.seconds(0, 0, 112000), 112);
    int shown = 112;
    // Half the job done in 4 s: the measured rate says 4 s more, the plan said much more.
    for (uint32_t now = 500; now <= 4000; now += 500) {
        const int next = left.seconds(now, now / 8000.0, 100000);
        EXPECT_LE(next, shown) << now;
        EXPECT_GE(next, shown - 20) << now << ": no leap";
        shown = next;
    }
    for (uint32_t now = 4500; now <= 30000; now += 500)
        shown = left.seconds(now, std::min(0.99, now / 8000.0), 1000);
    EXPECT_LE(shown, 2);
}
