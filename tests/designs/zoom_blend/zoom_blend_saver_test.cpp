// The zoom blend design: the screen's pixels mixed with a magnified piece of the screen by
// the weight, shifted per channel modulo 256; a mirrored pane reads the piece mirrored; a
// walk that messages interrupt blends every pixel once; nothing in safe mode, on a first
// pane under 4 pixels or under the declined spreads; its construction's draws.
#include <gtest/gtest.h>

#include <string>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/gradient/gradient_saver.h"
#include "designs/zoom_blend/zoom_blend_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

class ZoomBlendSaverTest : public ScreenDesignTest {
protected:
    void prepare(ZoomBlendSaver& s, float weight, int16_t columns, int16_t rows, bool mirrored) {
        quiet(s);
        s.weight = weight;
        s.red_shift = s.green_shift = s.blue_shift = 0;
        s.at = 0;
        s.ic = 1000;
        s.decr = 1;
        lay_out(s, columns, rows, mirrored);
    }
    // Columns of distinct reds, 0 .. width - 1, so that a column tells where it came from.
    void paint_columns() {
        for (int16_t x = 0; x < width; ++x) paint_rect(x, 0, int16_t(x + 1), height, RGB(x, 0, 255 - x));
    }
    int count(COLORREF c) {
        int n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) == c;
        return n;
    }
};

TEST_F(ZoomBlendSaverTest, ShiftsWrapEachChannelModulo256) {
    // On one colour the piece is that colour too, whatever its place and size. (One pane:
    // the walk of a pane reaches the first row and column past it, which a neighbouring
    // pane would blend again.)
    for (const float weight : {0.0f, 0.5f, 1.0f}) {
        paint_rect(0, 0, width, height, RGB(100, 200, 250));
        ZoomBlendSaver s;
        prepare(s, weight, 1, 1, false);
        s.red_shift = 10;
        s.green_shift = 60;
        s.blue_shift = 255;
        run(s, &Saver::draw);
        EXPECT_EQ(count(RGB(110, 4, 249)), width * height) << weight;
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(objects_left, 0);
    }
}

TEST_F(ZoomBlendSaverTest, WithoutWeightThePieceReplacesThePictureMirroredInMirroredPanes) {
    paint_columns();
    ZoomBlendSaver s;
    prepare(s, 0.0f, 2, 1, true);
    s.rand = Random(7);
    run(s, &Saver::draw);
    snapshot("zoom_blend_columns");
    // The piece is stretched across: reds grow left to right in the first pane and right to
    // left in its mirror, and every row is the same.
    const int16_t half = int16_t(width / 2);
    for (int16_t x = 1; x < half; ++x) {
        EXPECT_GE(GetRValue(pixel(x, 10)), GetRValue(pixel(int16_t(x - 1), 10))) << x;
        EXPECT_LE(GetRValue(pixel(int16_t(half + x), 10)), GetRValue(pixel(int16_t(half + x - 1), 10))) << x;
    }
    EXPECT_EQ(pixel(half / 2, 10), pixel(int16_t(width - 1 - half / 2), 10));
    for (int16_t y = 0; y < height - 1; ++y) EXPECT_EQ(pixel(30, y), pixel(30, 10)) << y;
    // The columns of the piece are magnified: fewer distinct reds than the pane is wide.
    int distinct = 1;
    for (int16_t x = 1; x < half; ++x) distinct += pixel(x, 10) != pixel(int16_t(x - 1), 10);
    EXPECT_LT(distinct, half);
}

TEST_F(ZoomBlendSaverTest, AnInterruptedWalkBlendsEveryPixelOnce) {
    // Every tick magnifies a new piece of the screen as it stands, so the screen's own
    // pixels alone (weight 1) show what was blended how often.
    paint_rect(0, 0, width, height, RGB(100, 100, 100));
    ZoomBlendSaver s;
    prepare(s, 1.0f, 1, 1, false);
    s.red_shift = 7;
    int ticks = 0;
    for (; s.ic > 0 && ticks < 200; ++ticks) {
        message_after(3000);
        run(s, &Saver::draw);
        EXPECT_EQ(objects_left, 0);
    }
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(count(RGB(107, 100, 100)), width * height);
}

TEST_F(ZoomBlendSaverTest, NothingInSafeModeOnATinyFirstPaneOrUnderTheDeclinedSpreads) {
    const struct {
        int16_t safe;
        bool tiny;
        void (Saver::*op)();
    } cases[] = {
        {1, false, &Saver::draw},
        {0, true, &Saver::draw},
        {0, false, &Saver::draw_spread10},
        {0, false, &Saver::draw_spread11},
        {0, false, &Saver::draw_spread12},
    };
    for (const auto& c : cases) {
        paint_rect(0, 0, width, height, RGB(100, 100, 100));
        ZoomBlendSaver s;
        prepare(s, 0.5f, 2, 2, false);
        s.red_shift = 7;
        if (c.tiny) (*panes.at(0))->set(0, 0, 2, 10);
        swin->safe_mode = c.safe;
        run(s, c.op);
        swin->safe_mode = 0;
        EXPECT_EQ(count(RGB(100, 100, 100)), width * height);
        EXPECT_EQ(s.ic, 0);
    }
    ZoomBlendSaver s;
    prepare(s, 0.5f, 1, 1, false);
    s.red_shift = 7;
    run(s, &Saver::draw_spread8);
    EXPECT_EQ(count(RGB(107, 100, 100)), width * height);
}

TEST_F(ZoomBlendSaverTest, ConstructionDrawsTheWeightTheKindAndTheShifts) {
    spread_life = 1000000000;
    int shifted = 0;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        app.rand.set_seed(seed);
        Saver base;
        Random r = base.rand;
        const double weight = r.uniform();
        app.rand.set_seed(seed);
        ZoomBlendSaver s;
        EXPECT_EQ(s.variant, 0);
        EXPECT_EQ(s.weight, float(weight)) << seed;
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        if (s.red_shift || s.green_shift || s.blue_shift) ++shifted;
    }
    // Shifts with a chance of 1 in 5, each skewed towards 0.
    EXPECT_GT(shifted, 0);
    EXPECT_LT(shifted, 20);
    ZoomBlendSaver s;
    EXPECT_EQ(s.number(), 17);
    EXPECT_EQ(s.duration(), 8);
    EXPECT_EQ(s.variant_count(), 1);
    EXPECT_EQ(s.works_on_erased(), 0);
}

class ZoomBlendOnPalette : public ZoomBlendSaverTest {
protected:
    ZoomBlendOnPalette() { depth = 8; }
};

TEST_F(ZoomBlendOnPalette, ItBlendsOnAPaletteScreen) {
    paint_quadrants();
    ZoomBlendSaver s;
    prepare(s, 0.3f, 2, 2, true);
    s.green_shift = 90;
    run(s, &Saver::draw);
    snapshot("zoom_blend_palette");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(s.ic, 0);
    EXPECT_LT(count(RGB(255, 0, 0)), width * height / 8);
}

// On the spreads the saver builds, over a picture of the gradient design, ticked as the
// saver ticks it.
class ZoomBlendOnRealSpreads : public ZoomBlendSaverTest {
protected:
    ZoomBlendOnRealSpreads() { width = 320, height = 240; }
};

TEST_F(ZoomBlendOnRealSpreads, ItEndsItsPictureOverAGradient) {
    for (int32_t seed = 1; seed <= 4; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        {
            GradientSaver g;
            painting_ticks(g, 20);
        }
        snapshot("zoom_blend_real_before_" + std::to_string(seed));
        ZoomBlendSaver s;
        painting_ticks(s, 20);
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_EQ(objects_left, 0) << seed;
        snapshot("zoom_blend_real_" + std::to_string(seed));
    }
}

}  // namespace
