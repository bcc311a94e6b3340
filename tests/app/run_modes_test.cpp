// The run modes: switches that force them, the start of a run, the modes left at 0 by the
// speed or a first run; and the spots, which end on any screen and stay on it.
#include <gtest/gtest.h>

#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "app_support.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "winlayer/display.h"
#include "winlayer/rect.h"

namespace {

// Calls the mode choice directly on a state object, with no saver window. The scratch directory is
// declared before the state, so it exists first and goes last, and the state's settings stay
// inside it. Speed 2 is the one at which the modes may vary.
class RunModes : public ::testing::Test {
protected:
    RunModes() {
        s.reset_votes();
        s.speed = 2;
    }
    // The total is a global that the tests set, so it goes back to 0 for the tests that follow.
    ~RunModes() override { duration_total = 0; }
    kernel::ScratchWindowsDir windows;
    SaverState s;
};

TEST_F(RunModes, SwitchesForceSpreadModeAndStartMode) {
    test::RunSetup run("/s -o2 -e", 4);
    // Speed 3 alone would keep the start mode at 0, so a 1 shows that the switch wins over the
    // speed. Totals 0 and 40 cover the start of a run and a later point.
    s.speed = 3;
    for (uint32_t total : {0u, 40u}) {
        duration_total = total;
        s.choose_modes();
        EXPECT_EQ(spread_mode, 2);
        EXPECT_EQ(s.start_mode, 1);
        EXPECT_EQ(s.blob_shape, 0);  // spread mode 2
    }
}

TEST_F(RunModes, AtTheStartOfARunEverythingIsPlain) {
    test::RunSetup run("/s", 4);
    // The choices are random, so 50 seeds are tried, each with the total still at one unit.
    for (int32_t seed = 0; seed < 50; ++seed) {
        app.rand.set_seed(seed);
        duration_total = 1;
        s.choose_modes();
        EXPECT_EQ(spread_mode, 0);
        EXPECT_EQ(s.start_mode, 0);
        EXPECT_GE(run_fraction, 0.1f);
        EXPECT_LE(run_fraction, 0.9f);
    }
}

TEST_F(RunModes, LaterModesVaryUnlessTheSpeedOrAFirstRunKeepsThemAt0) {
    test::RunSetup run("/s", 4);
    duration_total = 40;
    int blobs = 0, starts = 0, shadows = 0;
    for (int i = 0; i < 400; ++i) {
        s.choose_modes();
        blobs += s.blob_shape != 0;
        starts += s.start_mode != 0;
        shadows += s.shadows;
    }
    EXPECT_GT(blobs, 100);
    EXPECT_GT(starts, 0);
    // 400 draws at a chance of 0.1 give about 40 shadows; the bounds of 10 and 80 leave wide room
    // for the luck of the draw.
    EXPECT_GT(shadows, 10);  // shadow chance 0.1 after a reset
    EXPECT_LT(shadows, 80);
    for (const int16_t speed : {1, 3}) {
        s.speed = speed;
        for (int i = 0; i < 100; ++i) {
            s.choose_modes();
            EXPECT_EQ(s.start_mode, 0);
            // Speed 1 also holds the blob shape at 0; at speed 3 only the start mode is fixed.
            if (speed == 1) {
                EXPECT_EQ(s.blob_shape, 0);
            }
        }
    }
    // Back to the speed that let the modes vary above, so the zeros below come from the flags set
    // next.
    s.speed = 2;
    s.first_run = 1;
    s.bitmaps_often = 1;
    for (int i = 0; i < 100; ++i) {
        s.choose_modes();
        EXPECT_EQ(s.blob_shape, 0);
        EXPECT_EQ(s.start_mode, 0);
    }
}

TEST(Spots, EndAndStayOnTheScreenOfAnySize) {
    const int16_t saved_w = display.width, saved_h = display.height;
    // On the 1 by 1 screen the only point allowed is (0, 0), the hardest case for rounding and
    // margins.
    const struct {
        int16_t w, h;
    } screens[] = {{1, 1}, {40, 30}, {63, 200}, {640, 480}};
    SaverState s;
    int kinds_seen = 0;
    for (const auto& screen : screens) {
        display.width = screen.w;
        display.height = screen.h;
        for (int32_t seed = 0; seed < 60; ++seed) {
            test::RunSetup run("", seed);
            s.make_spots();
            // Counts the runs that made a spot at all; without it, lists that stayed empty would
            // pass every bounds check.
            kinds_seen += s.spots.count > 0;
            for (const ListNode<Point>* n = s.spots.last; n; n = n->prev) {
                ASSERT_GE(n->value.x, 0);
                ASSERT_LT(n->value.x, screen.w);
                ASSERT_GE(n->value.y, 0);
                ASSERT_LT(n->value.y, screen.h);
            }
        }
    }
    EXPECT_GT(kinds_seen, 0);
    display.width = saved_w;
    display.height = saved_h;
}

TEST(Spots, HasSpotInIncludesTheEdges) {
    SaverState s;
    s.spots.append(Point{10, 20});
    // A rectangle of the single point (10, 20) still contains it. The next two miss by one pixel:
    // the right edge 9 is short of x = 10, and the top edge 21 is below y = 20.
    EXPECT_EQ(s.has_spot_in(Rect(10, 20, 10, 20)), 1);
    EXPECT_EQ(s.has_spot_in(Rect(0, 0, 9, 100)), 0);
    EXPECT_EQ(s.has_spot_in(Rect(0, 21, 100, 100)), 0);
}

}  // namespace
