// The gradient design: rows of blocks whose colour runs from one end colour to the other
// down the screen, radial blocks growing with the distance from the focus, one stroke per
// row in palette mode; a pass that messages interrupt goes on at its row; nothing in
// desktop mode; its construction by palette mode, speed and spread type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/spread/spread.h"
#include "designs/gradient/gradient_saver.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

int32_t red_of(COLORREF c) { return GetRValue(c); }

class GradientSaverTest : public ScreenDesignTest {
protected:
    // A design of the end colours over the whole view in one pane, in or out of palette mode.
    void prepare(GradientSaver& s, COLORREF from, COLORREF to, bool palette) {
        display.palette->palette_mode = palette;
        quiet(s);
        s.from = Colour(from);
        s.to = Colour(to);
        s.at = 0;
        s.lt = 0;
        s.passes = 1;
        s.shadow = 0;
        s.shape_colour_mode = s.stroke_colour_mode = 0;
        s.function_mode = 0;
        s.cr[0] = 0.5f;
        s.mlw = s.min_width = 1;
        s.step_delay = 0;
        s.decr = 1;
        s.ic = 1000;
        lay_out(s, 1, 1, false);
        s.step_x = 7.5f * s.x_unit;
        s.step_y = (palette ? 1.0f : 7.5f) * s.y_unit;
        s.cur_y = -1;
    }
    void TearDown() override {
        display.palette->palette_mode = 1;
        ScreenDesignTest::TearDown();
    }
    // The colours of the screen's rows between x0 and x1, each row one colour; fails at the
    // first pixel of a row that is not.
    std::vector<COLORREF> uniform_rows(int16_t x0, int16_t x1) {
        std::vector<COLORREF> rows;
        for (int16_t y = 0; y < height - 1; ++y) {
            rows.push_back(pixel(x0, y));
            for (int16_t x = x0; x < x1; ++x)
                if (pixel(x, y) != rows.back()) {
                    ADD_FAILURE() << "row " << y << " changes at " << x;
                    break;
                }
        }
        return rows;
    }
    // (The last row's stroke reaches down to the row below the screen.)
    // Blocks start on the grid of the step, so the first lies up to a step inside the
    // area's left edge.
    std::vector<COLORREF> block_rows() { return uniform_rows(8, int16_t(width - 8)); }
};

TEST_F(GradientSaverTest, RowsOfBlocksRunFromOneColourToTheOther) {
    // Slopes trunc((to - from) / 2) per channel; a difference of 1 gives a constant channel.
    GradientSaver s;
    prepare(s, RGB(0, 10, 0), RGB(200, 11, 100), false);
    s.radial = 0;
    run(s, &Saver::draw);
    snapshot("gradient_rows");
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(objects_left, 0);
    const std::vector<COLORREF> rows = block_rows();
    EXPECT_EQ(rows.front(), RGB(0, 10, 0));
    EXPECT_GE(red_of(rows.back()), 180);
    for (size_t y = 1; y < rows.size(); ++y) {
        EXPECT_GE(red_of(rows[y]), red_of(rows[y - 1])) << y;
        EXPECT_EQ(GetGValue(rows[y]), 10);
        EXPECT_EQ(GetBValue(rows[y]), red_of(rows[y]) / 2) << y;
    }
}

TEST_F(GradientSaverTest, EqualEndColoursFillTheAreaWithOne) {
    GradientSaver s;
    prepare(s, RGB(30, 60, 90), RGB(30, 60, 90), false);
    run(s, &Saver::draw);
    const std::vector<COLORREF> rows = block_rows();
    for (const COLORREF c : rows) EXPECT_EQ(c, RGB(30, 60, 90));
}

TEST_F(GradientSaverTest, RadialBlocksGrowWithTheDistanceFromTheFocus) {
    GradientSaver s;
    prepare(s, RGB(0, 0, 0), RGB(255, 255, 255), false);
    s.radial = 1;
    s.focus_x = s.focus_y = 0;
    run(s, &Saver::draw);
    snapshot("gradient_radial");
    // Slope trunc(255 / sqrt 8) = 90 per unit of distance.
    const int16_t cx = int16_t(width / 2), cy = int16_t(height / 2);
    EXPECT_LE(red_of(pixel(cx, cy)), 10);
    EXPECT_GE(red_of(pixel(10, 10)), 100);
    for (int16_t d = 10; d + 10 < cx - 8; d = int16_t(d + 10)) {
        EXPECT_LT(red_of(pixel(int16_t(cx + d), cy)), red_of(pixel(int16_t(cx + d + 10), cy))) << d;
        EXPECT_LT(red_of(pixel(int16_t(cx - d), cy)), red_of(pixel(int16_t(cx - d - 10), cy))) << d;
        EXPECT_LT(red_of(pixel(cx, int16_t(cy - d / 2))), red_of(pixel(cx, int16_t(cy - d / 2 - 10)))) << d;
    }
    EXPECT_EQ(s.ic, 0);
}

TEST_F(GradientSaverTest, InPaletteModeEveryRowIsOneStroke) {
    GradientSaver s;
    prepare(s, RGB(0, 0, 0), RGB(0, 254, 0), true);
    run(s, &Saver::draw);
    snapshot("gradient_strokes");
    EXPECT_EQ(objects_left, 0);
    // Rows one pixel apart: slope 127 a unit, so green grows by about 127 / 60 a row.
    const std::vector<COLORREF> rows = uniform_rows(0, int16_t(width - 1));
    EXPECT_EQ(rows.front(), RGB(0, 0, 0));
    EXPECT_GE(GetGValue(rows.back()), 245);
    EXPECT_NEAR(GetGValue(rows[size_t(height / 2)]), 127, 3);
}

TEST_F(GradientSaverTest, AnInterruptedPassGoesOnAtItsRow) {
    GradientSaver whole;
    prepare(whole, RGB(0, 0, 40), RGB(250, 100, 40), true);
    run(whole, &Saver::draw);
    const std::vector<COLORREF> expected = uniform_rows(0, int16_t(width - 1));

    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    GradientSaver s;
    prepare(s, RGB(0, 0, 40), RGB(250, 100, 40), true);
    int ticks = 0;
    float last_y = -2;
    for (; s.ic > 0 && ticks < 100; ++ticks) {
        message_after(40);
        run(s, &Saver::draw);
        if (s.ic > 0) {
            EXPECT_GT(s.cur_y, last_y);
            last_y = s.cur_y;
        }
    }
    EXPECT_GT(ticks, 3);
    // A message that comes while a row is drawn leaves that row out.
    const std::vector<COLORREF> rows = uniform_rows(0, int16_t(width - 1));
    int left_out = 0;
    for (size_t y = 0; y < rows.size(); ++y) {
        if (rows[y] == RGB(0, 0, 0)) {
            ++left_out;
        } else {
            EXPECT_EQ(rows[y], expected[y]) << y;
        }
    }
    EXPECT_LE(left_out, ticks);
}

TEST_F(GradientSaverTest, NothingInDesktopMode) {
    GradientSaver s;
    prepare(s, RGB(0, 0, 0), RGB(255, 255, 255), false);
    swin->desktop_mode = 1;
    paint_rect(0, 0, width, height, RGB(9, 9, 9));
    run(s, &Saver::draw);
    swin->desktop_mode = 0;
    EXPECT_EQ(uniform_rows(0, width), std::vector<COLORREF>(size_t(height - 1), RGB(9, 9, 9)));
    EXPECT_EQ(s.ic, 0);
}

TEST_F(GradientSaverTest, ItDeclinesOnlySpreadTypeEleven) {
    GradientSaver s;
    prepare(s, RGB(0, 0, 0), RGB(255, 255, 255), false);
    paint_rect(0, 0, width, height, RGB(9, 9, 9));
    run(s, &Saver::draw_spread11);
    EXPECT_EQ(pixel(50, 50), RGB(9, 9, 9));
    EXPECT_EQ(spread_life, 0);
    EXPECT_EQ(s.number(), 15);
    EXPECT_EQ(s.duration(), 2);
    EXPECT_EQ(s.works_on_erased(), 1);
}

class GradientOnPalette : public GradientSaverTest {
protected:
    GradientOnPalette() { depth = 8; }
};

TEST_F(GradientOnPalette, StrokesBlocksAndRadialBlocksOnAPaletteScreen) {
    const struct {
        bool palette;
        int16_t radial;
    } forms[] = {{true, 0}, {false, 0}, {false, 1}};
    for (const auto& f : forms) {
        paint_rect(0, 0, width, height, RGB(0, 0, 0));
        GradientSaver s;
        prepare(s, PALETTERGB(0, 0, 255), PALETTERGB(255, 255, 0), f.palette);
        s.radial = f.radial;
        s.focus_x = s.focus_y = 0;
        run(s, &Saver::draw);
        snapshot(std::string("gradient_palette_") + (f.palette ? "strokes" : f.radial ? "radial" : "blocks"));
        EXPECT_EQ(objects_left, 0);
        EXPECT_EQ(s.ic, 0);
        // Blue at the top (or the focus), towards yellow at the bottom (or the corners).
        const COLORREF top = f.radial ? pixel(int16_t(width / 2), int16_t(height / 2)) : pixel(40, 1);
        const COLORREF bottom = f.radial ? pixel(9, int16_t(height - 5)) : pixel(40, int16_t(height - 4));
        EXPECT_GT(GetBValue(top), GetRValue(top)) << f.palette << f.radial;
        EXPECT_GE(GetRValue(bottom), GetBValue(bottom)) << f.palette << f.radial;
        EXPECT_NE(top, bottom);
    }
}

// Construction: palette mode gives rows a pixel apart and never the radial form; without
// it blocks 7.5 pixels apart, radial by a coin unless speed 3 or spread type 4 forbid it,
// and always under spread type 8.
TEST_F(GradientSaverTest, ConstructionByPaletteModeSpeedAndSpreadType) {
    spread_life = 1000000000;
    const struct {
        bool palette;
        int16_t speed, spread;
        int expect_radial;  // -1: either
    } cases[] = {
        {true, 2, 8, 0}, {false, 2, 8, 1}, {false, 3, 1, 0}, {false, 2, 4, 0}, {false, 3, 8, 1}, {false, 2, 1, -1},
    };
    for (const auto& c : cases) {
        display.palette->palette_mode = c.palette;
        swin->speed = c.speed;
        spread_type = c.spread;
        bool seen[2] = {false, false};
        for (int32_t seed = 1; seed <= 12; ++seed) {
            app.rand.set_seed(seed);
            GradientSaver s;
            EXPECT_EQ(backdrop_armed, 0);
            seen[s.radial] = true;
            if (c.expect_radial >= 0) {
                EXPECT_EQ(s.radial, c.expect_radial) << c.palette << c.speed << c.spread;
            }
            if (!s.radial) {
                const float pixels = c.palette ? 1.0f : 7.5f;
                EXPECT_GE(s.step_x, pixels * s.x_unit);
                EXPECT_GE(s.step_y, pixels * s.y_unit);
            } else {
                EXPECT_EQ(s.step_delay, 0);
                EXPECT_GE(s.step_x, s.x_unit);
            }
            backdrop_armed = 1;
        }
        if (c.expect_radial < 0) {
            EXPECT_TRUE(seen[0] && seen[1]);
        }
    }
    swin->speed = 2;
    spread_type = 1;
}

TEST_F(GradientSaverTest, PaletteModeRampsFromBlackToTheColourOrJoinsTwoRandomColours) {
    spread_life = 1000000000;
    display.palette->palette_mode = 1;
    spread_type = 1;
    for (const float chance : {0.0f, 1.0f}) {
        swin->run_rands[55] = chance;
        app.rand.set_seed(3);
        GradientSaver s;
        if (chance == 0.0f) {
            EXPECT_EQ(s.from.value, RGB(0, 0, 0));
            EXPECT_EQ(s.to.value, s.colour.value);
        } else {
            EXPECT_EQ(s.from.value >> 24, 1u);  // palette entries
            EXPECT_EQ(s.to.value >> 24, 1u);
        }
    }
}

}  // namespace

// On the spreads the saver builds, ticked as the saver ticks it: the pass ends its picture
// and leaves no GDI object behind.
class GradientOnRealSpreads : public GradientSaverTest {
protected:
    GradientOnRealSpreads() { width = 320, height = 240; }
};

TEST_F(GradientOnRealSpreads, ItEndsItsPicture) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        paint_rect(0, 0, width, height, RGB(0, 0, 0));
        app.rand.set_seed(seed);
        spread_life = 0;
        GradientSaver s;
        painting_ticks(s, 20);
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_EQ(objects_left, 0) << seed;
        snapshot("gradient_real_" + std::to_string(seed));
    }
}
