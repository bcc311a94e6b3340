// The backdrop: at most once per design, by chance, never over the desktop, none for the
// first design after a clear; its pane fills, line wash and block mosaic.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/spread/panes.h"
#include "core/pane_shape_support.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

class BackdropTest : public ShapeTest {
protected:
    void SetUp() override {
        ShapeTest::SetUp();
        open_screen(24);
        backdrop_armed = 1;
        swin->backdrop_chance = 1;
        swin->desktop_mode = 0;
        swin->run_rands[65] = 0;  // the wash runs from the colour to black
    }
    // The design as a new one whose backdrop of the kind is due, seeded so that its colour
    // is bright.
    TestSaver& design(int16_t kind) {
        TestSaver& s = restart();
        s.backdrop_kind = kind;
        for (int32_t seed = 1; seed <= 1000; ++seed) {
            s.rand.set_seed(seed);
            const Rgb c = backdrop_colour(s);
            if (std::max({c.r, c.g, c.b}) >= 96) return s;
        }
        ADD_FAILURE() << "no seed gives a bright backdrop colour";
        return s;
    }
    // The colour the design's backdrop will draw: the entry of its second draw.
    static Rgb backdrop_colour(const TestSaver& s) {
        Random r = s.rand;
        r.next();
        const double u = r.uniform();
        return Colour(display.palette->colour(ftoi16(u * display.palette->size))).rgb();
    }
    // The design's generator after n more draws.
    static Random advanced(const Saver& s, int n) {
        Random r = s.rand;
        for (int i = 0; i < n; ++i) r.next();
        return r;
    }
    static bool same_state(Random a, Random b) { return a.next() == b.next() && a.next() == b.next(); }
};

TEST_F(BackdropTest, FirstDesignAfterAClearDrawsNone) {
    listed_pane(0, 0, 63, 63);
    backdrop_armed = 0;
    TestSaver& first = design(0);
    const Random before = first.rand;
    draw_backdrop(first);
    EXPECT_EQ(painted(), 0);
    EXPECT_EQ(backdrop_armed, 1);
    EXPECT_EQ(first.backdrop_done, 1);
    EXPECT_EQ(first.backdrop_on, 0);
    EXPECT_TRUE(same_state(first.rand, before));  // no draw
    TestSaver& next = design(0);
    draw_backdrop(next);
    EXPECT_GT(painted(), 0);
}

TEST_F(BackdropTest, DrawnOnceOnly) {
    listed_pane(0, 0, 63, 63);
    TestSaver& s = design(0);
    draw_backdrop(s);
    EXPECT_GT(painted(), 0);
    clear_screen();
    const Random before = s.rand;
    draw_backdrop(s);
    EXPECT_EQ(painted(), 0);
    EXPECT_TRUE(same_state(s.rand, before));
}

TEST_F(BackdropTest, ItsChanceIsDrawnEvenWhenNothingIsDrawn) {
    listed_pane(0, 0, 63, 63);
    struct Case {
        float chance;
        int16_t desktop, on, kind;
        int draws;
    } cases[] = {
        {0.0f, 0, 1, 0, 1},  // before the first spread: never
        {1.0f, 1, 1, 0, 1},  // the desktop shows
        {1.0f, 0, 0, 0, 0},  // the design's backdrop is off
        {1.0f, 0, 1, 3, 2},  // no such kind: the colour is drawn all the same
    };
    for (const Case& c : cases) {
        swin->backdrop_chance = c.chance;
        swin->desktop_mode = c.desktop;
        TestSaver& s = design(c.kind);
        s.backdrop_on = c.on;
        const Random expected = advanced(s, c.draws);
        draw_backdrop(s);
        EXPECT_EQ(painted(), 0) << "chance " << c.chance << " desktop " << c.desktop << " on " << c.on;
        EXPECT_TRUE(same_state(s.rand, expected)) << "chance " << c.chance << " desktop " << c.desktop;
        EXPECT_EQ(s.backdrop_done, 1);
    }
}

TEST_F(BackdropTest, PaneFillsInAnEighthOfTheColour) {
    listed_pane(0, 0, 63, 31);
    listed_pane(0, 40, 5, 63);    // its view box narrower than an eighth of the screen
    listed_pane(0, 32, 63, 63, 1);  // another layout
    TestSaver& s = design(0);
    const Rgb c = backdrop_colour(s);
    draw_backdrop(s);
    const Rect r = painted_bounds();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 63);
    EXPECT_EQ(r.bottom, 31);
    EXPECT_EQ(painted(), 64 * 32);
    EXPECT_EQ(at(10, 10), RGB(c.r / 8, c.g / 8, c.b / 8));
}

TEST_F(BackdropTest, PaneFillReachesANearScreenEdge) {
    listed_pane(0, 0, 63, 63);
    // The view's right edge at pixel 32 + 32 * half_w; within 8 pixels of W it goes to W.
    const struct {
        float half_w;
        int16_t left, right;
    } cases[] = {{27 * unit, 5, 63}, {24 * unit, 8, 63}, {23 * unit, 9, 54}};
    for (const auto& c : cases) {
        clear_screen();
        TestSaver& s = design(0);
        s.view.half_w = c.half_w;
        draw_backdrop(s);
        EXPECT_EQ(painted_bounds().left, c.left) << "half width " << c.half_w;
        EXPECT_EQ(painted_bounds().right, c.right) << "half width " << c.half_w;
    }
}

TEST_F(BackdropTest, CircleAreaFillsAnEllipse) {
    listed_pane(0, 0, 63, 63);
    TestSaver& s = design(0);
    s.at = 1;
    draw_backdrop(s);
    EXPECT_EQ(at(1, 1), RGB(0, 0, 0));
    EXPECT_NE(at(32, 32), RGB(0, 0, 0));
    EXPECT_NE(at(3, 32), RGB(0, 0, 0));
}

TEST_F(BackdropTest, WashDrawsOneLinePerRowFromTheColourToBlack) {
    listed_pane(0, 0, 63, 63);
    TestSaver& s = design(1);
    const Rgb c = backdrop_colour(s);
    s.cur_y = 0.3f;
    s.shadow = 1;
    s.shadow_colour = Colour(RGB(0, 255, 0));
    draw_backdrop(s);
    EXPECT_EQ(painted(), 64 * 64);  // one line on every row, none past its row
    EXPECT_EQ(at(5, 0), RGB(c.r, c.g, c.b));
    // Row 32: half the way, the change halved in integers first.
    EXPECT_EQ(at(5, 32), RGB(c.r - c.r / 2, c.g - c.g / 2, c.b - c.b / 2));
    EXPECT_EQ(s.cur_y, 0.3f);
    EXPECT_EQ(s.shadow, 1);
    for (int16_t y = 0; y < 64; ++y) EXPECT_NE(at(63, y), RGB(0, 255, 0)) << "row " << y;
}

TEST_F(BackdropTest, WashFromBlack) {
    listed_pane(0, 0, 63, 63);
    swin->run_rands[65] = 1;
    TestSaver& s = design(1);
    const Rgb c = backdrop_colour(s);
    draw_backdrop(s);
    EXPECT_EQ(at(5, 0), RGB(0, 0, 0));
    EXPECT_EQ(at(5, 32), RGB(c.r / 2, c.g / 2, c.b / 2));
}

TEST_F(BackdropTest, WashSkipsSmallPanesAndStopsWhenAMessageWaits) {
    listed_pane(0, 0, 6, 63);
    TestSaver& s = design(1);
    draw_backdrop(s);
    EXPECT_EQ(painted(), 0);
    clear_panes();
    listed_pane(0, 0, 63, 63);
    TestSaver& t = design(1);
    t.cur_y = 0.5f;
    message_after(3);
    draw_backdrop(t);
    const Rect r = painted_bounds();
    EXPECT_EQ(r.top, 0);
    EXPECT_LT(r.bottom, 4);
    EXPECT_EQ(t.cur_y, 0.5f);
}

TEST_F(BackdropTest, MosaicCoversTheViewOfLargePanes) {
    listed_pane(0, 0, 47, 47);
    listed_pane(52, 52, 57, 63);  // too small
    TestSaver& s = design(2);
    draw_backdrop(s);
    EXPECT_GT(painted(), 0);
    const Rect r = painted_bounds();
    EXPECT_LE(r.right, 48);
    EXPECT_LE(r.bottom, 48);
}

TEST_F(BackdropTest, MosaicStopsAfterTheBlockAMessageFollows) {
    listed_pane(0, 0, 63, 63);
    listed_pane(0, 0, 63, 63, 0, 1, 1);
    TestSaver& s = design(2);
    message_after(0);
    draw_backdrop(s);
    const Rect r = painted_bounds();
    EXPECT_EQ(painted(), (r.right - r.left + 1) * (r.bottom - r.top + 1));  // one block
    EXPECT_LE(r.right - r.left + 1, 17);
}

}  // namespace
}  // namespace core_test
