// The collage: its draws in their order; the source rectangle stretched into every pane of
// every layout, a plain copy every period-th time and the raster operation between; the
// clip to the drawing area, mirrored with the pane while the copy is not, and left out in
// large panes; empty view boxes; the walk resumed after a message; safe mode and the
// declined spread types, on both screen depths with nothing left behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "designs/collage/collage_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

constexpr COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), yellow = RGB(255, 255, 0);

struct Source {
    int16_t x, y, w, h;
};

// The source rectangle of a draw whose generator starts as r.
Source source_of(Random& r, int16_t w, int16_t h) {
    Source s{};
    s.x = ftoi16(r.uniform() * w);
    s.y = ftoi16(r.uniform() * h);
    s.w = int16_t(ftoi16(r.uniform() * (w - s.x)) + 1);
    s.h = int16_t(ftoi16(r.uniform() * (h - s.y)) + 1);
    return s;
}

class CollageTest : public ScreenDesignTest {
protected:
    void SetUp() override {
        ScreenDesignTest::SetUp();
        swin->blob_shape = 1;  // the area's own outline, never a random polar one
        swin->safe_mode = 0;
    }
    std::unique_ptr<CollageSaver> collage(int16_t columns, int16_t rows, bool mirrored) {
        auto s = std::make_unique<CollageSaver>();
        quiet(*s);
        lay_out(*s, columns, rows, mirrored);
        s->at = 0;
        return s;
    }
    // A seed whose source lies inside the red quadrant, clear of the white cross.
    int32_t seed_in_red() {
        const int16_t w = width, h = height;
        return seed_where([w, h](Random& r) {
            const Source s = source_of(r, w, h);
            return s.x + s.w < w / 2 - 22 && s.y + s.h < h / 2 - 22 && s.w > 4 && s.h > 4;
        });
    }
    void draw(CollageSaver& s, int32_t seed) {
        s.rand = Random(seed);
        run(s, &Saver::draw);
    }
    // The colour a whole rectangle shares, or 0xFFFFFFFF.
    COLORREF uniform(int16_t x0, int16_t y0, int16_t x1, int16_t y1) const {
        const COLORREF c = pixel(x0, y0);
        for (int16_t y = y0; y <= y1; ++y)
            for (int16_t x = x0; x <= x1; ++x)
                if (pixel(x, y) != c) return 0xFFFFFFFF;
        return c;
    }
    // The outer quarter of pane i of a 2 x 2 layout, clear of its edges and of the cross.
    COLORREF quadrant(int16_t i) const {
        const int16_t w = int16_t(width / 2), h = int16_t(height / 2);
        const int16_t x = int16_t(i % 2 ? w + w / 2 : 2), y = int16_t(i / 2 ? h + h / 2 : 2);
        return uniform(x, y, int16_t(x + w / 2 - 3), int16_t(y + h / 2 - 3));
    }
};

TEST_F(CollageTest, ItsDrawsInOrder) {
    app.rand.set_seed(31);
    spread_life = 1000000000;
    Saver base;
    Random r = base.rand;
    app.rand.set_seed(31);
    spread_life = 1000000000;
    CollageSaver s;
    const DWORD high = DWORD(ftoi32(256 * r.uniform()));
    const DWORD low = DWORD(ftoi32(32767 * r.uniform()));
    EXPECT_EQ(s.rop, high << 16 | low);
    EXPECT_LE(s.rop >> 16, 255u);
    EXPECT_LE(s.rop & 0xFFFF, 32766u);
    EXPECT_EQ(s.period, r.range(16, 3) + 1);
    EXPECT_EQ(s.copies, 0);
    EXPECT_EQ(s.shadow, 0);
    EXPECT_EQ(s.rand.next(), r.next());
}

TEST_F(CollageTest, EveryPaneTakesTheSourceAndEveryOtherCopyTheOperation) {
    const int32_t seed = seed_in_red();
    const struct {
        int16_t period;
        COLORREF panes[4];
    } cases[] = {
        {1, {red, red, red, red}},  // every copy plain
        // Plain copies 0 and 2; copies 1 and 3 invert what their pane holds.
        {2, {red, RGB(255, 0, 255), red, RGB(0, 0, 255)}},
    };
    for (const auto& c : cases) {
        paint_quadrants();
        auto s = collage(2, 2, false);
        s->period = c.period;
        s->rop = DSTINVERT;
        draw(*s, seed);
        EXPECT_EQ(objects_left, 0);
        snapshot("collage_period" + std::to_string(c.period));
        for (int16_t i = 0; i < 4; ++i) EXPECT_EQ(quadrant(i), c.panes[i]) << c.period << " pane " << i;
        EXPECT_EQ(s->copies, 4);
        EXPECT_EQ(s->ic, 0);  // one tick, one picture
    }
}

TEST_F(CollageTest, PanesOfEveryLayoutAreDrawn) {
    const int32_t seed = seed_in_red();
    paint_quadrants();
    auto s = collage(2, 2, false);
    // Panes 1 and 3 belong to another layout.
    ListIter<Pane*> it(panes);
    int16_t i = 0;
    for (it.to_first(); it.cur; it++, i++) it.cur->value->layout = int16_t(i % 2);
    s->period = 1;
    draw(*s, seed);
    for (int16_t q = 0; q < 4; ++q) EXPECT_EQ(quadrant(q), red) << q;
}

TEST_F(CollageTest, TheClipFollowsAMirroredPaneWhileTheCopyDoesNot) {
    const int32_t seed = seed_in_red();
    for (int16_t mirrored : {0, 1}) {
        paint_quadrants();
        auto s = collage(1, 1, false);
        (*panes.at(0))->flip_x = mirrored;
        // The left half of the square.
        s->view.x_lo = -1;
        s->view.x_hi = 0;
        s->view.derive();
        s->period = 1;
        draw(*s, seed);
        snapshot("collage_mirrored" + std::to_string(mirrored));
        // The copy lands on the left half; the clip of the mirrored pane is the right half.
        EXPECT_EQ(uniform(2, 2, int16_t(width / 2 - 3), int16_t(height - 3)), mirrored ? 0xFFFFFFFF : red) << mirrored;
        EXPECT_EQ(quadrant(1), green) << mirrored;
        EXPECT_EQ(s->copies, 1);
    }
}

TEST_F(CollageTest, AnEmptyViewBoxLeavesThePaneAsItWas) {
    const int32_t seed = seed_in_red();
    paint_quadrants();
    auto s = collage(2, 2, false);
    s->view.x_lo = 0.2f;
    s->view.x_hi = 0.2001f;
    s->view.derive();
    s->period = 1;
    draw(*s, seed);
    EXPECT_EQ(quadrant(1), green);
    EXPECT_EQ(quadrant(3), yellow);
    EXPECT_EQ(s->copies, 4);  // the refused copies count
}

TEST_F(CollageTest, AMessageStopsTheWalkAndTheNextTickResumesAtThatPane) {
    const int32_t seed = seed_in_red();
    paint_quadrants();
    auto s = collage(2, 2, false);
    s->period = 1;
    s->ic = 1000;
    const int32_t decr = s->decr;
    message_after(0);
    draw(*s, seed);
    message_after(-1);
    Pane* const first = *panes.at(0);
    EXPECT_EQ(s->pane, first);
    EXPECT_EQ(s->copies, 1);
    EXPECT_EQ(quadrant(1), green);
    // The refunds of the tick and of its one pane; the step after the message spends nothing.
    EXPECT_EQ(s->ic, 1000 + 2 * (decr + 1));
    draw(*s, seed + 1);
    EXPECT_EQ(s->pane, nullptr);
    EXPECT_EQ(s->copies, 5);  // the first pane again, then the other three
    EXPECT_EQ(s->ic, 0);
}

TEST_F(CollageTest, NothingInSafeModeOrUnderTheDeclinedSpreadTypes) {
    for (int variant = 0; variant < 6; ++variant) {
        paint_quadrants();
        auto s = collage(2, 2, false);
        swin->safe_mode = variant == 0;
        void (Saver::*const operations[6])() = {&Saver::draw,          &Saver::draw_spread8,  &Saver::draw_spread9,
                                                &Saver::draw_spread10, &Saver::draw_spread11, &Saver::draw_spread12};
        s->rand = Random(3);
        run(*s, operations[variant]);
        swin->safe_mode = 0;
        EXPECT_EQ(quadrant(1), green) << variant;
        EXPECT_EQ(s->copies, 0) << variant;
        EXPECT_EQ(s->ic, 0) << variant;
        if (variant > 0) {
            EXPECT_EQ(spread_life, 0) << variant;
        }
    }
}

TEST_F(CollageTest, ItsSlots) {
    CollageSaver s;
    EXPECT_EQ(s.number(), 12);
    EXPECT_EQ(s.duration(), 4);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
}

// On a screen of 320 x 240 a pane over all of it has more than 65536 pixels and is copied
// without the clip; the panes of a 2 x 1 layout are clipped. Both depths.
class CollageLarge : public CollageTest, public ::testing::WithParamInterface<int16_t> {
protected:
    CollageLarge() {
        width = 320;
        height = 240;
        depth = GetParam();
    }
};

TEST_P(CollageLarge, LargePanesAreCopiedWithoutTheClip) {
    const int32_t seed = seed_in_red();
    for (int16_t columns : {1, 2}) {
        paint_quadrants();
        auto s = collage(columns, 1, false);
        s->at = 1;  // the disc: the ellipse of the view box
        s->period = 1;
        draw(*s, seed);
        EXPECT_EQ(objects_left, 0);
        snapshot("collage_large" + std::to_string(columns) + "_" + std::to_string(depth));
        // A corner of the pane lies outside the ellipse.
        EXPECT_EQ(pixel(int16_t(width - 2), 1), columns == 1 ? red : green) << columns;
        EXPECT_EQ(pixel(int16_t(width / columns / 2), int16_t(height / 2)), red) << columns;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, CollageLarge, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
