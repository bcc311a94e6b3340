// The scroll design: the screen under the view window slid in n equal moves by the
// design's offsets, each move one step; a marker in the window shows where the slide took
// the picture. Offsets that would move the window off the screen stop at its edge; a spent
// budget or a waiting message cuts the slide short; no moves for n = 0; declined spreads.
#include <gtest/gtest.h>

#include <string>

#include "core/spread.h"
#include "designs/gradient_saver.h"
#include "designs/scroll_saver.h"
#include "platform/win16/convert.h"
#include "screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

constexpr COLORREF ground = RGB(0, 0, 80), marker = RGB(255, 255, 255);

class ScrollSaverTest : public ScreenDesignTest {
protected:
    // The view window (-0.5, 0.5) on both axes: screen pixels 40..120 by 30..90.
    void prepare(ScrollSaver& s, float x_adj, float y_adj, int16_t moves) {
        quiet(s);
        s.step_delay = 0;
        s.decr = 1;
        s.ic = 1000;
        s.view.x_lo = s.view.y_lo = -0.5f;
        s.view.x_hi = s.view.y_hi = 0.5f;
        s.view.mid_x = s.view.mid_y = 0;
        s.view.half_w = s.view.half_h = 0.5f;
        s.x_adj = x_adj;
        s.y_adj = y_adj;
        s.rand = Random(seed_where([moves](Random& r) { return ftoi16(32 * r.uniform()) == moves; }));
        paint_rect(0, 0, width, height, ground);
        paint_rect(45, 35, 48, 38, marker);
    }
    // The pixels a scroll uncovers keep their colours, so a slide leaves a trail of markers
    // behind the moved one: the markers whose top-left corner is most to the right and
    // down, or to the left and down when the slide went left.
    POINT moved_marker(bool leftward = false) {
        POINT best{-1, -1};
        for (int16_t y = 0; y + 2 < height; ++y)
            for (int16_t x = 0; x + 2 < width; ++x) {
                if (pixel(x, y) != marker || pixel(int16_t(x + 2), int16_t(y + 2)) != marker) continue;
                if (x > 0 && pixel(int16_t(x - 1), y) == marker) continue;
                if (y > 0 && pixel(x, int16_t(y - 1)) == marker) continue;
                if (best.x < 0 || y > best.y || (y == best.y && (leftward ? x < best.x : x > best.x))) best = POINT{x, y};
            }
        return best;
    }
};

TEST_F(ScrollSaverTest, TheWindowSlidesInEqualMoves) {
    // x: trunc((160 x 1.5 / 2 - 80) / 4) = 10 a move; y: trunc((120 x 1.75 / 2 - 60) / 4) = 11.
    const struct {
        int32_t ic;
        int16_t expect_x, expect_y;
    } cases[] = {
        {1000, 45 + 40, 35 + 44},  // all four moves
        {3, 45 + 20, 35 + 22},     // the budget lasts two steps
    };
    for (const auto& c : cases) {
        ScrollSaver s;
        prepare(s, 0.5f, 0.75f, 4);
        s.ic = c.ic;
        run(s, &Saver::draw);
        const POINT m = moved_marker();
        EXPECT_EQ(m.x, c.expect_x) << c.ic;
        EXPECT_EQ(m.y, c.expect_y) << c.ic;
        EXPECT_EQ(pixel(10, 10), ground);  // outside the window
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(objects_left, 0);
    }
}

TEST_F(ScrollSaverTest, OffsetsStopAtTheScreensEdges) {
    // One move of 79 (or -80) pixels across; the window may move 39 right or 40 left.
    for (const float x_adj : {0.99f, -1.0f}) {
        ScrollSaver s;
        prepare(s, x_adj, 0.1f, 1);
        run(s, &Saver::draw);
        snapshot(x_adj > 0 ? "scroll_right" : "scroll_left");
        const POINT m = moved_marker(x_adj < 0);
        EXPECT_EQ(m.x, x_adj > 0 ? 45 + 39 : 45 - 40) << x_adj;
        EXPECT_EQ(m.y, 35 + 6);
    }
}

TEST_F(ScrollSaverTest, NoMoveForNoMovesOrAWaitingMessageOrANilOffset) {
    const struct {
        int16_t moves;
        float y_adj;
        int32_t polls;
    } cases[] = {
        {0, 0.75f, -1},  // n = 0: no step
        {4, 0.75f, 0},   // a message waits at once
        {4, 0.0f, -1},   // no move in y: ScrollDC needs both
    };
    for (const auto& c : cases) {
        ScrollSaver s;
        prepare(s, 0.5f, c.y_adj, c.moves);
        const int32_t steps = s.steps;
        message_after(c.polls);
        run(s, &Saver::draw);
        message_after(-1);
        const POINT m = moved_marker();
        EXPECT_EQ(m.x, 45) << c.moves << c.polls;
        EXPECT_EQ(m.y, 35);
        EXPECT_EQ(s.ic, 0);
        if (c.moves == 0) {
            EXPECT_EQ(s.steps, steps + 1);  // hold_picture's step alone
        }
    }
}

TEST_F(ScrollSaverTest, ItDeclinesTheSpreadTypesOfManyLayouts) {
    for (auto op : {&Saver::draw_spread8, &Saver::draw_spread9, &Saver::draw_spread10, &Saver::draw_spread12,
                    &Saver::draw_spread11}) {
        ScrollSaver s;
        prepare(s, 0.5f, 0.75f, 4);
        run(s, op);
        EXPECT_EQ(moved_marker().x, 45);
        EXPECT_EQ(spread_life, 0);
        EXPECT_EQ(s.ic, 0);
    }
    ScrollSaver s;
    prepare(s, 0.5f, 0.75f, 4);
    run(s, &Saver::draw_spread4);
    EXPECT_EQ(moved_marker().x, 85);
}

TEST_F(ScrollSaverTest, ItNeedsAPictureAndPacesItsSteps) {
    for (int32_t seed = 1; seed < 30; ++seed) {
        app.rand.set_seed(seed);
        ScrollSaver s;
        EXPECT_GE(s.step_delay, 0);
        EXPECT_LE(s.step_delay, 9);
        EXPECT_EQ(s.shadow, 0);
    }
    ScrollSaver s;
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
    EXPECT_EQ(s.number(), 16);
    EXPECT_EQ(s.duration(), 4);
}

class ScrollOnPalette : public ScrollSaverTest {
protected:
    ScrollOnPalette() { depth = 8; }
};

TEST_F(ScrollOnPalette, TheWindowSlidesOnAPaletteScreen) {
    ScrollSaver s;
    prepare(s, 0.5f, 0.75f, 4);
    run(s, &Saver::draw);
    const POINT m = moved_marker();
    EXPECT_EQ(m.x, 85);
    EXPECT_EQ(m.y, 79);
}

}  // namespace

// On the spreads the saver builds, over a picture of the gradient design, ticked as the
// saver ticks it: one tick slides the picture and ends it (the picture moves only when the
// view window leaves room on both axes, as with seeds 11 and 12).
class ScrollOnRealSpreads : public ScrollSaverTest {
protected:
    ScrollOnRealSpreads() { width = 320, height = 240; }
};

TEST_F(ScrollOnRealSpreads, OneTickSlidesThePicture) {
    for (int32_t seed = 1; seed <= 12; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        {
            GradientSaver g;
            painting_ticks(g, 20);
        }
        snapshot("scroll_real_before_" + std::to_string(seed));
        ScrollSaver s;
        s.step_delay = 0;
        EXPECT_EQ(painting_ticks(s, 5), 1) << seed;
        EXPECT_EQ(objects_left, 0) << seed;
        snapshot("scroll_real_" + std::to_string(seed));
    }
}
