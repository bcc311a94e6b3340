// The scroll design: the screen under the view window slid in n equal moves by the
// design's offsets, each move one step; a marker in the window shows where the slide took
// the picture. Offsets that would move the window off the screen stop at its edge; a spent
// budget or a waiting message cuts the slide short; no moves for n = 0; declined spreads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/spread/spread.h"
#include "designs/scroll/scroll_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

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

// On the spreads the saver builds, over a ground whose every pixel differs from every
// other, one tick as the saver ticks it: n = trunc(32u) moves of the rectangle under the
// view window, each by the offsets cut at the screen's edges, as ScrollDC moves pixels
// inside the clip (0, 0, W - 1, H - 1), the pixels left behind keeping their colours. The
// picture moves only where the view leaves room on both axes, and stays where it leaves
// none or where the spread type is declined.
class ScrollOnRealSpreads : public ScrollSaverTest {
protected:
    ScrollOnRealSpreads() { width = 320, height = 240; }

    static COLORREF ground_at(int32_t x, int32_t y) { return RGB(x & 255, y & 255, (x >> 8) << 4 | y >> 8); }

    void paint_ground() const {
        HDC dc = GetDC(swin->hwnd);
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) SetPixel(dc, x, y, ground_at(x, y));
        ReleaseDC(swin->hwnd, dc);
    }

    struct Slide {
        int32_t left, top, right, bottom;  // the scrolled rectangle, right and bottom outside it
        int32_t dx, dy;
        int32_t moves;
    };

    // What the design's tick will do, from its view, offsets and next draw.
    Slide slide_of(const ScrollSaver& s) const {
        const int32_t W = width, H = height;
        Random r = s.rand;
        const int32_t n = int32_t(std::trunc(32 * r.uniform()));
        const ZoomWindow& v = s.view;
        Slide m{std::max(0, int32_t(std::trunc(W * (double(v.x_lo) + 1) / 2))),
                std::max(0, int32_t(std::trunc(H * (double(v.y_lo) + 1) / 2))),
                std::min(W - 1, int32_t(std::trunc(W * (double(v.x_hi) + 1) / 2))),
                std::min(H - 1, int32_t(std::trunc(H * (double(v.y_hi) + 1) / 2))),
                0, 0, 0};
        if (n == 0) return m;
        m.dx = int32_t(std::trunc((W * (double(s.x_adj) + 1) / 2 - W / 2) / n));
        m.dy = int32_t(std::trunc((H * (double(s.y_adj) + 1) / 2 - H / 2) / n));
        m.dx = std::clamp(m.dx, -m.left, W - 1 - m.right);
        m.dy = std::clamp(m.dy, -m.top, H - 1 - m.bottom);
        const bool declined = spread_type >= 8 && spread_type <= 12;
        m.moves = declined || m.dx == 0 || m.dy == 0 ? 0 : n;
        return m;
    }

    // The screen after the slide's moves, from the screen before.
    std::vector<COLORREF> slid(std::vector<COLORREF> px, const Slide& m) const {
        const int32_t W = width, clip_r = width - 1, clip_b = height - 1;
        const int32_t l = m.left, t = m.top, r = std::min(m.right, clip_r), b = std::min(m.bottom, clip_b);
        for (int32_t k = 0; k < m.moves; ++k) {
            const std::vector<COLORREF> old = px;
            for (int32_t y = std::max(0, t + m.dy); y < std::min(clip_b, b + m.dy); ++y)
                for (int32_t x = std::max(0, l + m.dx); x < std::min(clip_r, r + m.dx); ++x)
                    px[size_t(y * W + x)] = old[size_t((y - m.dy) * W + x - m.dx)];
        }
        return px;
    }
};

TEST_F(ScrollOnRealSpreads, OneTickSlidesThePictureWhereTheViewLeavesRoom) {
    int moved = 0, stayed = 0;
    for (int32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        app.rand.set_seed(seed);
        spread_life = 0;
        ScrollSaver s;
        s.step_delay = 0;
        s.ic = 1000000000;  // the budget outlasts every slide
        spread_life = 1000000000;
        paint_ground();
        const std::vector<COLORREF> before = screen();
        const Slide m = slide_of(s);
        EXPECT_EQ(painting_ticks(s, 5), 1);
        EXPECT_EQ(objects_left, 0);
        const std::vector<COLORREF> after = screen();
        const std::vector<COLORREF> expected = slid(before, m);
        int32_t wrong = 0;
        for (size_t i = 0; i < after.size(); ++i) wrong += after[i] != expected[i];
        EXPECT_EQ(wrong, 0) << "box " << m.left << "," << m.top << " " << m.right << "," << m.bottom << " by "
                            << m.dx << "," << m.dy << " x " << m.moves;
        if (m.moves > 0) {
            EXPECT_NE(after, before);
            ++moved;
        } else {
            EXPECT_EQ(after, before);
            ++stayed;
        }
        snapshot("scroll_real_" + std::to_string(seed));
    }
    EXPECT_GT(moved, 0);
    EXPECT_GT(stayed, 0);
}
