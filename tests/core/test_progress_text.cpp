// The line under the transfer window's bars: words, percentage and time left.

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
