// The shape painter's frame: the cycle value, the depth, the box kept in the square, the
// restart of a connection and the shape colour of the shaded shapes.
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include "core/pane_painters_fixture.h"
#include "core/shapes/shape_painter.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

// Draws single shapes on a 320 x 240 screen and reads the lit pixels back. The drawing tests
// prepare a Saver with predictable and mirrored_layout, then work inside with_dc: clear to black,
// draw, and measure before the next clear. Without that clear an earlier shape would be measured
// too, since the readers look at the whole screen. The cycle value is tested on its own, with no
// drawing.
class ShapePainterTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        use_screen(320, 240, 24);
    }
    void clear(Saver& s) { s.dc->fill_rect(Rect(0, 0, width, height), Brush(Colour(RGB(0, 0, 0)))); }
    // The colour of the top-left corner of the lit pixels.
    static COLORREF corner_colour() {
        // Needs a lit shape on a cleared screen. The mask below drops the top byte, so the result
        // compares equal to an RGB value.
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        return gdi_testing::screen_colour(box.left, box.top) & 0xFFFFFF;
    }
    static COLORREF entry(int16_t i) {
        const PALETTEENTRY& e = display.palette->entry(uint16_t(i));
        return RGB(e.peRed, e.peGreen, e.peBlue);
    }
};

TEST_F(ShapePainterTest, CycleValueByMode) {
    // The mode 1 values fit 1 - 2 * (steps mod 100) / 100: 199 leaves 99, which gives 1 - 1.98 =
    // -0.98, and 200 starts again at 1.
    struct Case {
        int16_t mode;
        int32_t steps;
        float value;
    } cases[] = {
        {1, 0, 1.0f},   {1, 150, 0.0f},  {1, 199, -0.98f}, {1, 200, 1.0f},
        {2, 50, 1.0f},  {2, 150, -1.0f}, {2, 0, 0.0f},
        {0, 77, -1.0f}, {4, 77, -1.0f},
    };
    Saver s;
    for (const Case& c : cases) {
        s.cycle_mode = c.mode;
        s.steps = c.steps;
        EXPECT_NEAR(cycle_value(s), c.value, 1e-6) << "mode " << c.mode << " steps " << c.steps;
    }
    s.cycle_mode = 1;
    s.steps = -1;  // taken as unsigned: 4294967295 mod 100 = 95
    EXPECT_NEAR(cycle_value(s), -0.9f, 1e-6);
    s.cycle_mode = 3;
    // The division is between whole numbers, so 0 and 99 both read the wave at 0, 100 at 1 and 250
    // at 2.
    for (const int32_t n : {0, 99, 100, 250}) {
        s.steps = n;
        EXPECT_FLOAT_EQ(cycle_value(s), float(s.wave2.value(float(n / 100)))) << n;
    }
}

TEST_F(ShapePainterTest, DepthDividesThePointAndTheSize) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    Rect far, near;
    with_dc(s, [&] {
        clear(s);
        // Depth 1 divides by 3 and depth -1 by 1: 60 x 30 at (0.6, -0.3) becomes 20 x 10 at (0.2,
        // -0.1), the numbers of the second call.
        draw_shape(s, 10, 60, 30, 0.6f, -0.3f, 1, &s.colour);
        far = lit_box(Rect(0, 0, 319, 239));
        clear(s);
        draw_shape(s, 10, 20, 10, 0.2f, -0.1f, -1, &s.colour);
        near = lit_box(Rect(0, 0, 319, 239));
    });
    EXPECT_NEAR(far.left, near.left, 1);
    EXPECT_NEAR(far.right, near.right, 1);
    EXPECT_NEAR(far.top, near.top, 1);
    EXPECT_NEAR(far.bottom, near.bottom, 1);
}

TEST_F(ShapePainterTest, BoxesEndAtTheSquaresEdge) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    with_dc(s, [&] {
        clear(s);
        // Half size 0.2 world units at x = 0.95: kept to 0.05, so the box ends at x = 1.
        draw_shape(s, 10, 0.4f / s.x_unit, 20, 0.95f, 0, -1, &s.colour);
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        // The square spans -1 to 1 over 320 pixels, so 0.9 falls at 1.9 / 2 * 320 = 304. With the
        // full half size the box would start at 0.75, pixel 280.
        EXPECT_EQ(box.left, 304);  // x = 0.9
        EXPECT_EQ(box.right, 319);
    });
}

TEST_F(ShapePainterTest, AConnectionRestartDrawsNothingOnce) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.connect_restart = 1;
    with_dc(s, [&] {
        clear(s);
        draw_shape(s, 2, 10, 10, 0.5f, 0.5f, -1, &s.colour);
        // The suppressed shape uses the restart up; left at 1, the flag would suppress the next
        // connecting shape too.
        EXPECT_EQ(s.connect_restart, 0);
        EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 0);
        s.connect_restart = 1;
        draw_shape(s, 10, 10, 10, 0.5f, 0.5f, -1, &s.colour);  // not a connecting kind
        EXPECT_EQ(s.connect_restart, 1);
        EXPECT_GT(lit_count(Rect(0, 0, 319, 239)), 0);
    });
}

TEST_F(ShapePainterTest, FixedColourIsTheDesignsOrAPaletteNeighbour) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.dt = 10;
    s.mfbw = s.mfbh = 20;
    s.colour = Colour(display.palette->colour(40));
    s.colour_index = 40;
    std::set<COLORREF> seen;
    with_dc(s, [&] {
        clear(s);
        draw_shape_shaded(s, 0, 0, -1);
        EXPECT_EQ(corner_colour(), entry(40));  // index_jitter 0: the design's colour
        s.index_jitter = 3;
        // The index moves by -3, 0 or 3, not by the values between. If the three are equally
        // likely, 40 draws miss one about 3 times in ten million, so the exact set can be
        // expected.
        for (int i = 0; i < 40; ++i) {
            clear(s);
            draw_shape_shaded(s, 0, 0, -1);
            seen.insert(corner_colour());
        }
    });
    EXPECT_EQ(seen, (std::set<COLORREF>{entry(37), entry(40), entry(43)}));
}

TEST_F(ShapePainterTest, AngularColourGoesRoundThePreviousPoint) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.dt = 10;
    s.mfbw = s.mfbh = 20;
    s.shape_colour_mode = 2;
    s.stroke_colour_mode = 0;  // a palette ramp
    s.prev_x = 0.2f;
    s.prev_y = 0.1f;
    const int16_t size = display.palette->size;
    with_dc(s, [&] {
        clear(s);
        draw_shape_shaded(s, 0.2f, 0.1f, -1);  // at the previous point itself: t = 0
        EXPECT_EQ(corner_colour(), entry(0));
        clear(s);
        draw_shape_shaded(s, 0.2f, -0.4f, -1);  // straight above in world y: t = 1/2
        EXPECT_EQ(corner_colour(), entry(int16_t(size / 2)));
        s.mirror_x = 1;
        clear(s);
        // -0.3 and 0.7 lie 0.5 to either side of 0.2, in opposite directions, so equal colours
        // show that mirror_x folds one side onto the other.
        draw_shape_shaded(s, -0.3f, 0.1f, -1);
        const COLORREF left = corner_colour();
        clear(s);
        draw_shape_shaded(s, 0.7f, 0.1f, -1);
        EXPECT_EQ(corner_colour(), left);  // the same distance either side: the same colour
    });
}

TEST_F(ShapePainterTest, RadialColourBlendsWithTheDistance) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.dt = 10;
    s.mfbw = s.mfbh = 20;
    s.shape_colour_mode = 1;
    s.stroke_colour_mode = 1;  // between the two blend colours
    s.blend_a = Colour(RGB(0, 0, 0));
    s.blend_b = Colour(RGB(200, 100, 40));
    s.prev_x = -0.5f;
    s.prev_y = 0;
    with_dc(s, [&] {
        clear(s);
        draw_shape_shaded(s, 0.2071068f, 0, -1);  // 0.7071 away: t = 1/2
        EXPECT_EQ(corner_colour(), RGB(100, 50, 20));
        clear(s);
        // The distance is sqrt(1.4 * 1.4 + 0.9 * 0.9) = 1.66, and 1.66 / 1.414 = 1.18 is held to
        // 1. Unheld, red would come to 235 instead of 200.
        draw_shape_shaded(s, 0.9f, 0.9f, -1);  // further than the square's half diagonal: t = 1
        EXPECT_EQ(corner_colour(), RGB(200, 100, 40));
    });
}

}  // namespace
}  // namespace core_test
