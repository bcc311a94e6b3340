// Ending and holding a picture, and its time limit, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/spread.h"
#include "core/support.h"
#include "platform/testing.h"
#include "platform/win16/clock.h"

namespace core_test {
namespace {

class PacingTest : public CoreTest {
protected:
    // A design started `elapsed` milliseconds ago on a clock that stands still.
    TestSaver& started(int32_t elapsed, int16_t duration) {
        if (!design) design = std::make_unique<TestSaver>();
        TestSaver& saver = *design;
        quiet(saver);
        user_testing::set_virtual_clock(0);
        user_testing::advance_clock(3600000);
        saver.start_ms = crt::clock_ms() - elapsed;
        saver.duration_value = duration;
        saver.ic = 1000;
        saver.decr = 1;
        return saver;
    }
    std::unique_ptr<TestSaver> design;
};

TEST_F(PacingTest, TimeIsUpByMinutesAndSpeed) {
    struct Case {
        int16_t speed, duration;
        int32_t elapsed_ms;
        int16_t up;
    } cases[] = {
        {1, 1, 1800000, 0},  {1, 1, 1800001, 1},           // 30 minutes, strictly more
        {2, 1, 30000, 0},    {2, 1, 30001, 1},             // duration / 2 minutes
        {2, 3, 90000, 0},    {2, 3, 90001, 1},             // 1.5 minutes
        {2, 10, 300000, 0},  {2, 10, 300001, 1},           //
        {3, 27, 120000, 0},  {3, 27, 120001, 1},           // 2 minutes whatever the duration
        {0, 1, 100000000, 0}, {4, 1, 100000000, 0},        // other speeds: never
    };
    for (const Case& c : cases) {
        swin->speed = c.speed;
        TestSaver& s = started(c.elapsed_ms, c.duration);
        EXPECT_EQ(time_up(s), c.up) << "speed " << c.speed << " duration " << c.duration << " ms " << c.elapsed_ms;
        EXPECT_EQ(s.ic, c.up ? 0 : 1000);
    }
}

TEST_F(PacingTest, TimeUpStaysUp) {
    swin->speed = 3;
    TestSaver& s = started(200000, 1);
    EXPECT_EQ(time_up(s), 1);
    s.ic = 50;
    EXPECT_EQ(time_up(s), 1);  // the start time is not reset
    EXPECT_EQ(s.ic, 0);
}

TEST_F(PacingTest, HoldPictureHalvesTheSpreadLife) {
    const int32_t lives[][2] = {{7, 3}, {-7, -3}, {-5, -2}, {1, 0}, {0, 0}, {2147483647, 1073741823}};
    for (const auto& l : lives) {
        TestSaver& s = started(0, 4);
        s.ic = 1;  // the step inside ends the budget without spending the spread's life
        spread_life = l[0];
        const int32_t steps = s.steps;
        hold_picture(s);
        EXPECT_EQ(spread_life, l[1]);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(s.steps, steps + 1);
    }
}

// Milliseconds on the clock that hold_picture spends.
int32_t held_ms(TestSaver& s) {
    user_testing::set_virtual_clock(1);
    const int32_t t0 = crt::clock_ms();
    hold_picture(s);
    return crt::clock_ms() - t0;
}

TEST_F(PacingTest, LongDesignsHoldTheirPicture) {
    struct Case {
        int16_t speed, duration;
        int32_t hold;
    } cases[] = {{2, 8, 5000}, {3, 5, 5000}, {1, 8, 15000}, {2, 4, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        swin->speed = c.speed;
        TestSaver& s = started(0, c.duration);
        const int32_t ms = held_ms(s);
        if (c.hold == 0) {
            EXPECT_LT(ms, 200) << "duration " << c.duration;
        } else {
            EXPECT_GT(ms, c.hold) << "speed " << c.speed;
            EXPECT_LT(ms, c.hold + 200) << "speed " << c.speed;
        }
    }
}

TEST_F(PacingTest, AWaitingMessageEndsTheHold) {
    swin->speed = 1;
    TestSaver& s = started(0, 10);
    message_after(0);
    EXPECT_LT(held_ms(s), 200);
    EXPECT_EQ(s.ic, 0);  // the picture counts as finished all the same
    message_after(5);  // the message comes during the hold
    EXPECT_LT(held_ms(s), 1000);
}

TEST_F(PacingTest, StepWaitLastsItsDelayOrUntilAMessage) {
    user_testing::set_virtual_clock(1);
    int32_t t0 = crt::clock_ms();
    step_wait(300);
    int32_t ms = crt::clock_ms() - t0;
    EXPECT_GE(ms, 300);
    EXPECT_LT(ms, 400);
    message_after(0);
    t0 = crt::clock_ms();
    step_wait(300);
    EXPECT_LT(crt::clock_ms() - t0, 100);
}

}  // namespace
}  // namespace core_test
