// The clocks: ticks at 18.2 a second, milliseconds derived from them, the calendar; the
// virtual clock that each read moves on by a fixed step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

// A tick lasts 1000 / 18.2 = 54.945 ms, so 2 ticks are 109.89 ms and give 109. At -1 the result is
// -54, not -55: the fraction is cut toward zero, not floored.
TEST(Clock, MillisecondsAreTicksTimesTheTickLengthTruncated) {
    // 182 ticks are ten seconds on paper but must give 9999, so a conversion that rounds up to
    // 10000 breaks this row.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 54}, {2, 109}, {18, 989}, {182, 9999}, {-1, -54}};
    for (auto [ticks, ms] : cases) EXPECT_EQ(crt::ticks_to_ms(ticks), ms) << ticks;
}

TEST(Clock, EachVirtualReadAdvancesOneStep) {
    // The step is 1000 ms. The four reads below share one clock, whichever function makes them:
    // the third stands at 3000 ms (54.6 ticks, so 54) and the fourth at 4000 ms (72.8, so 72).
    user_testing::reset(8, 8, 8, 1000);
    EXPECT_EQ(crt::clock(), 18);   // 1000 ms: 18.2 ticks, counted whole
    EXPECT_EQ(crt::clock(), 36);   // 2000 ms
    EXPECT_EQ(crt::clock_ms(), crt::ticks_to_ms(54));
    EXPECT_EQ(GetTickCount(), DWORD(crt::ticks_to_ms(72)));
    // Starts again from zero with a 1 ms step. The loop uses up 53 ms, which puts the next two
    // reads on either side of the first tick boundary.
    user_testing::set_virtual_clock(1);
    for (int i = 0; i < 53; ++i) crt::clock();
    EXPECT_EQ(crt::clock_ms(), 0);  // 54 ms: still the first tick
    EXPECT_EQ(crt::clock_ms(), 54);  // 55 ms: the second began at 54.945 ms
    user_testing::advance_clock(5000);
    EXPECT_EQ(crt::clock(), 92);    // 5057 ms
}

TEST(Clock, VirtualCalendarStartsAtAFixedTimeAndMovesWithTheClock) {
    // The expected calendar fields are in UTC, and tzset must follow setenv for the new zone to
    // take effect.
    setenv("TZ", "UTC", 1);
    tzset();
    user_testing::reset(8, 8, 8, 1000);
    int32_t t = 0;
    // The read itself moves the clock by 1000 ms, hence one second past the start at 946728000.
    EXPECT_EQ(crt::time(&t), 946728001);
    EXPECT_EQ(t, 946728001);
    int32_t fixed = 946728000;
    EXPECT_STREQ(crt::ctime(&fixed), "Sat Jan 01 12:00:00 2000\n");
    int32_t feb = 951782400 + 3723;  // 29 February 2000, 01:02:03
    crt::tm* lt = crt::localtime(&feb);
    ASSERT_NE(lt, nullptr);
    EXPECT_EQ(lt->tm_year, 100);
    EXPECT_EQ(lt->tm_mon, 1);
    EXPECT_EQ(lt->tm_mday, 29);
    EXPECT_EQ(lt->tm_hour, 1);
    EXPECT_EQ(lt->tm_min, 2);
    EXPECT_EQ(lt->tm_sec, 3);
    EXPECT_EQ(lt->tm_wday, 2);
    // 31 days of January and 28 of February come before the 29th, and tm_yday counts from 0.
    EXPECT_EQ(lt->tm_yday, 59);
    EXPECT_STREQ(crt::ctime(&feb), "Tue Feb 29 01:02:03 2000\n");
    int32_t negative = -1;
    EXPECT_EQ(crt::ctime(&negative), nullptr);
    EXPECT_EQ(crt::localtime(nullptr), nullptr);
    // With the calendar's start at 0, what is left is the few seconds the clock has run.
    user_testing::set_virtual_calendar(0);
    EXPECT_LT(crt::time(nullptr), 100);
}

TEST(Clock, TheRealClockNeverGoesBack) {
    user_testing::reset();
    user_testing::set_real_clock();
    int32_t a = crt::clock();
    int32_t b = crt::clock();
    EXPECT_GE(b, a);
    EXPECT_GE(a, 0);
    int32_t now = crt::time(nullptr);
    // 1600000000 falls in September 2020, so a value above it must come from the machine's own
    // calendar.
    EXPECT_GT(now, 1600000000);
    // Puts a virtual clock back for tests that run later in the same process.
    user_testing::set_virtual_clock(1);
}

}  // namespace
