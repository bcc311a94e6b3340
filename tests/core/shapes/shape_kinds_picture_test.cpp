// Whole pictures: a design that walks a warped point and paints a shape at every step, for
// some ticks, in a spread of mirrored panes. Each picture is written as a PNG into the
// picture folder (MIROVANT_CORE_SNAPSHOTS, or one in the temporary directory); the test
// checks that it is neither empty nor noise and that the panes mirror one another.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/saver_win.h"
#include "core/pane_painters_fixture.h"
#include "core/spread/panes.h"
#include "core/shapes/shape_painter.h"
#include "core/spread/spread.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"

namespace core_test {
namespace {

// Walks a point with small random steps, bounced back at the square's edges, warps it and
// paints the design's shape kind there, shaded by its colour mode.
class WalkingSaver : public PaintSaver {
public:
    void draw() override {
        for (int unit = 0; unit < units_per_tick && step(); ++unit) {
            walk(cur_x);
            walk(cur_y);
            float x = cur_x, y = cur_y;
            warp(x, y);
            draw_shape_shaded(*this, x, y, cur_z);
        }
    }
    int units_per_tick = 60;

private:
    void walk(float& v) {
        const double u = rand.uniform();
        v = float(v + (u - 0.5) * 0.12);
        if (v > 0.95f) v = 0.95f - (v - 0.95f);
        if (v < -0.95f) v = -0.95f - (v + 0.95f);
    }
};

class ShapeKindsPictureTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        use_screen(640, 480, 24);
    }

    // A design that changes colour every few steps, widens and narrows its pen, twists
    // its points and colours its shapes by their angle round the previous point.
    void lively(WalkingSaver& s, int16_t kind) {
        predictable(s);
        mirrored_layout(s, 4, 2);
        s.rand.set_seed(1000 + kind);
        s.dt = kind;
        s.mfbw = s.mfbh = 26;
        s.colour_period = s.colour_countdown = 25;
        s.width_period = s.width_countdown = 40;
        s.mlw = 2;
        s.min_width = 1;
        s.shape_colour_mode = 2;
        s.stroke_colour_mode = 0;
        s.cr[0] = 0.6f;   // twist
        s.cr[2] = 0.9f;   // sine bends
        s.cr[6] = 0.7f;   // random sizes up to the box
        s.cr[21] = 0.7f;  // grass leans
        s.cr[22] = 0.9f;
        s.function_mode = 1;
        s.warp_count = 2;
        s.warp_ops[0] = 6;
        s.warp_ops[1] = 16;
        s.angle_cos = 1;
        s.angle_sin = 0;
        s.passes = 2;
        s.echo = 1;
        s.glow_mode = 2;
        s.daw = s.dah = 6;
        s.repeats = 4;
        s.spray_density = 0.8f;
        s.spray_skew = 2;
        s.prdt = 27;
        s.outline_param = 0.4f;
        s.cur_x = 0.3f;
        s.cur_y = -0.2f;
        s.cur_z = -1;
        s.hollow = 0;  // the tick's random brushes fill the outlined kinds
    }
};

TEST_F(ShapeKindsPictureTest, MirroredPicturesOfSomeKinds) {
    for (const int16_t kind : {2, 5, 7, 13, 16, 17, 25, 35, 36}) {
        WalkingSaver s;
        lively(s, kind);
        window->repaint([&](PaintDc& dc) { dc.fill_rect(Rect(0, 0, 640, 480), Brush(Colour(RGB(0, 0, 0)))); });
        swin->current_saver = &s;  // the running design, as the brush tip expects
        for (int t = 0; t < 12; ++t) window->repaint([&](PaintDc& dc) { s.paint(&dc); });
        swin->current_saver = nullptr;
        const std::string path = save_png("kind_" + std::to_string(kind));
        const int32_t lit_pixels = lit_count(Rect(0, 0, 639, 479));
        const double share = lit_pixels / (640.0 * 480.0);
        EXPECT_GT(share, 0.03) << path;
        EXPECT_LT(share, 0.95) << path;
        // The first two panes mirror one another about their common edge.
        int32_t agree = 0, lit_first = 0;
        for (int16_t y = 0; y < 240; ++y)
            for (int16_t x = 0; x < 160; ++x) {
                const bool a = lit(x, y), b = lit(319 - x, y);
                lit_first += a;
                agree += a && b;
            }
        EXPECT_GT(agree, lit_first * 0.6) << path;
        std::printf("%s: %.1f%% lit\n", path.c_str(), 100 * share);
    }
}

}  // namespace
}  // namespace core_test
