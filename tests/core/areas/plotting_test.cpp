// Plotting world points: straight to the screen at speed 1, as the design's shape in
// every pane of the layout otherwise, and in palette indices through the index window.
#include <gtest/gtest.h>

#include "app/saver_win.h"
#include "core/areas/plotting.h"
#include "core/pane_shape_support.h"
#include "platform/win16/clock.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

class PlottingTest : public ShapeTest {
protected:
    void SetUp() override {
        ShapeTest::SetUp();
        open_screen(24);
        restart(0);
    }
};

TEST_F(PlottingTest, SpeedOneSetsOneScreenPixelIgnoringPanesAndView) {
    swin->speed = 1;
    saver->dt = 13;
    saver->view.mid_x = 0.5f;
    saver->view.half_w = 0.25f;
    listed_pane(0, 0, 31, 31, 0, 1, 1);
    const struct {
        float x, y;
        int16_t px, py;
    } cases[] = {{1, 1, 63, 63}, {-1, -1, 0, 0}, {0, 0, 32, 32}, {0.5f, -0.5f, 48, 16}, {2, -3, 63, 0}};
    for (const auto& c : cases) {
        clear_screen();
        plot(*saver, c.x, c.y, orange());
        EXPECT_EQ(painted(), 1) << c.x << ", " << c.y;
        EXPECT_EQ(at(c.px, c.py), RGB(200, 150, 100)) << c.x << ", " << c.y;
    }
}

TEST_F(PlottingTest, SpeedOneAsksTheTimeAtTheRowStartOnly) {
    swin->speed = 1;
    saver->start_ms = crt::clock_ms() - 31 * 60000;  // over the 30 minutes of speed 1
    saver->ic = 1000;
    saver->cur_x = saver->cur_y = -0.5f;
    plot(*saver, 0.5f, 0, orange());
    EXPECT_EQ(saver->ic, 1000);
    EXPECT_EQ(saver->cur_x, -0.5f);
    plot(*saver, -1, 0, orange());
    EXPECT_EQ(saver->ic, 0);
    EXPECT_EQ(saver->cur_x, 1.0f);  // the scan ends
    EXPECT_EQ(saver->cur_y, 1.0f);
    // Within the time the row start changes nothing.
    saver->start_ms = crt::clock_ms();
    saver->ic = 1000;
    saver->cur_x = saver->cur_y = -0.5f;
    plot(*saver, -1, 0, orange());
    EXPECT_EQ(saver->ic, 1000);
    EXPECT_EQ(saver->cur_x, -0.5f);
}

TEST_F(PlottingTest, OtherSpeedsDrawTheShapeInEveryPaneOfTheLayout) {
    saver->view.mid_x = 0.5f;  // world x 0 is layout x 0.5
    saver->view.half_w = 0.5f;
    listed_pane(0, 0, 31, 63);
    listed_pane(32, 0, 63, 63, 0, 1, 0);
    listed_pane(0, 0, 63, 63, 1);  // another layout
    for (int16_t speed : {2, 3}) {
        swin->speed = speed;
        clear_screen();
        plot(*saver, 0, 0.25f, orange());
        EXPECT_EQ(painted(), 2);
        EXPECT_EQ(at(24, 40), RGB(200, 150, 100));
        EXPECT_EQ(at(40, 40), RGB(200, 150, 100));  // mirrored in x
    }
    clear_screen();
    message_after(0);
    plot(*saver, 0, 0.25f, orange());
    EXPECT_EQ(painted(), 1);  // the walk stops after the first pane
    EXPECT_EQ(at(24, 40), RGB(200, 150, 100));
}

// plot_index of a sequence of indices at successive points of one row.
class IndexWindowTest : public PlottingTest {
protected:
    void SetUp() override {
        PlottingTest::SetUp();
        listed_pane(0, 0, 63, 63);
        saver->index_lo = 10;
        saver->index_hi = 20;
    }
    struct Step {
        int16_t c;
        bool drawn;
        int16_t window, hit, misses;  // after the step
    };
    void run(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& st = steps[i];
            const int16_t x = int16_t(2 * i);
            plot_index(*saver, (x - 32) * unit, 0, st.c);
            const Rgb e = Colour(display.palette->colour(st.c)).rgb();
            SCOPED_TRACE(testing::Message() << "step " << i << " index " << st.c);
            EXPECT_EQ(at(x, 32) == RGB(e.r, e.g, e.b) && e.r + e.g + e.b > 0, st.drawn);
            EXPECT_EQ(saver->index_window, st.window);
            EXPECT_EQ(saver->index_state[0], st.hit);
            EXPECT_EQ(saver->index_state[1], st.misses);
        }
    }
    // Entries that show a colour, so that a drawn point can be seen.
    static int16_t bright(int16_t from) {
        for (int16_t i = from;; ++i) {
            const Rgb e = Colour(display.palette->colour(i)).rgb();
            if (e.r + e.g + e.b > 0) return i;
        }
    }
};

TEST_F(IndexWindowTest, InsideTheWindowDrawsAndAfterAHitOutsideDoesNot) {
    run({{bright(12), true, 0, 1, 0}, {21, false, 0, 1, 0}, {9, false, 0, 1, 0}, {bright(15), true, 0, 1, 0},
         {20, true, 0, 1, 0}, {10, true, 0, 1, 0}});
}

TEST_F(IndexWindowTest, AFirstMissDropsTheWindowForGood) {
    run({{bright(30), true, 1, 0, 1}, {bright(40), true, 1, 1, 1}, {bright(5), true, 1, 1, 1}});
}

TEST_F(IndexWindowTest, NoWindowDrawsEveryIndex) {
    saver->index_window = 1;
    run({{bright(0), true, 1, 1, 0}, {bright(50), true, 1, 1, 0}});
}

}  // namespace
}  // namespace core_test
