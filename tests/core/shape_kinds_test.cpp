// What the shape kinds draw: each inside its panes, mirrored by the panes' flips, in every
// pane of the layout; the small-shape pixels, the invert's rectangle or ellipse, the
// pyramids' faces and the boxes that a pane past the screen's edge leaves empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/saver_win.h"
#include "core/pane_painters_fixture.h"
#include "core/panes.h"
#include "core/shape_painter.h"
#include "core/spread.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

class ShapeKindsTest : public PaintingTest {
protected:
    // Two panes with a margin round each, the right one mirrored in x.
    void two_panes(Saver& s) {
        clear_panes();
        left = *add_pane(10, 10, 149, 229, 0, 0, 0);
        right = *add_pane(170, 10, 309, 229, 0, 1, 0);
        s.layout = 0;
        layout_width = 140;
        layout_height = 220;
        s.set_pane_scales();
        s.x_unit = 2.0f / 140;
        s.y_unit = 2.0f / 220;
    }
    static Rect rect_of(const Pane& p) { return Rect(p.left, p.top, p.right, p.bottom); }

    // A colourful block that the magnifying kind copies from.
    void paint_source(Saver& s) {
        for (int16_t i = 0; i < 8; ++i) {
            Colour c;
            c.set_rgb(Rgb{30 * i, 255 - 30 * i, 128});
            s.dc->fill_rect(Rect(int16_t(160 + 10 * i), 120, int16_t(170 + 10 * i), 180), Brush(c));
        }
    }
    void clear(Saver& s) { s.dc->fill_rect(Rect(0, 0, width, height), Brush(Colour(RGB(0, 0, 0)))); }

    Pane left{0, 0, 1, 1, 0, 0, 0};
    Pane right{0, 0, 1, 1, 0, 0, 0};
};

// Kinds that draw through the device context alone, with whether they follow the panes'
// flips and whether they draw shadow copies.
struct KindCase {
    int16_t kind;
    bool mirrored;
    bool shadowed;
};
constexpr KindCase pane_kinds[] = {{7, true, true},   {8, true, true},   {10, true, true}, {13, true, true},
                                   {17, true, false}, {18, false, false}, {22, false, true}, {33, true, true},
                                   {34, true, false}, {37, true, false}};

TEST_F(ShapeKindsTest, EachKindDrawsInsideItsPanesMirrored) {
    for (const int16_t depth : {8, 24}) {
        use_screen(320, 240, depth);
        for (const KindCase& k : pane_kinds) {
            for (const int16_t shadow : {0, 1}) {
                Saver s;
                predictable(s);
                two_panes(s);
                s.shadow = shadow;
                const std::string what =
                    "kind " + std::to_string(k.kind) + " depth " + std::to_string(depth) + " shadow " + std::to_string(shadow);
                Rect a, b, all;
                int32_t na = 0, nb = 0, n_all = 0;
                with_dc(s, [&] {
                    clear(s);
                    if (k.kind == 22) paint_source(s);
                    draw_shape(s, k.kind, 40, 30, -0.3f, -0.6f, -1, &s.colour);
                    if (k.kind == 22) s.dc->fill_rect(Rect(160, 120, 240, 181), Brush(Colour(RGB(0, 0, 0))));
                    a = lit_box(rect_of(left));
                    b = lit_box(rect_of(right));
                    na = lit_count(rect_of(left));
                    nb = lit_count(rect_of(right));
                    n_all = lit_count(Rect(0, 0, 319, 239));
                });
                ASSERT_LE(a.left, a.right) << what << ": nothing in the first pane";
                ASSERT_LE(b.left, b.right) << what << ": nothing in the second pane";
                EXPECT_EQ(n_all, na + nb) << what << ": pixels outside the panes";
                const int shift = k.shadowed ? shadow : 0;
                if (k.mirrored) {
                    // The second pane mirrors x about its centre: column c here is 319 - c there;
                    // shadow copies lie 4 pixels right and down in every pane.
                    EXPECT_NEAR(319 - b.right + 4 * shift, a.left, 2) << what;
                    EXPECT_NEAR(319 - b.left + 4 * shift, a.right, 2) << what;
                } else {
                    EXPECT_NEAR(b.left - 160, a.left, 2) << what;
                    EXPECT_NEAR(b.right - 160, a.right, 2) << what;
                }
                EXPECT_NEAR(b.top, a.top, 1) << what;
                EXPECT_NEAR(b.bottom, a.bottom, 1) << what;
                EXPECT_NEAR(nb, na, na / 10 + 4) << what;
            }
        }
    }
}

TEST_F(ShapeKindsTest, AWaitingMessageStopsThePaneLoop) {
    for (const KindCase& k : pane_kinds) {
        Saver s;
        predictable(s);
        two_panes(s);
        with_dc(s, [&] {
            clear(s);
            message_after(1);  // the first pane is drawn, then a message waits
            draw_shape(s, k.kind, 40, 30, -0.3f, -0.6f, -1, &s.colour);
            message_after(-1);
            EXPECT_EQ(lit_count(rect_of(right)), 0) << "kind " << k.kind;
            clear(s);
            message_after(0);
            draw_shape(s, k.kind, 40, 30, -0.3f, -0.6f, -1, &s.colour);
            message_after(-1);
            EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 0) << "kind " << k.kind;
        });
    }
}

TEST_F(ShapeKindsTest, OutlinedShapesTooSmallDrawAPixel) {
    use_screen(320, 240, 24);
    for (const int16_t kind : {7, 8, 10}) {
        for (const int16_t shadow : {0, 1}) {
            const float side = kind == 8 ? 0.5f : 2;
            Saver s;
            predictable(s);
            mirrored_layout(s, 1, 1);
            s.shadow = shadow;
            with_dc(s, [&] {
                clear(s);
                draw_shape(s, kind, side, side, 0, 0, -1, &s.colour);  // kind 8 draws from 2 pixels apart on
                const Rect box = lit_box(Rect(0, 0, 319, 239));
                EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 1 + shadow) << "kind " << kind;
                EXPECT_EQ(gdi_testing::screen_colour(box.left, box.top) & 0xFFFFFF, RGB(255, 200, 40));
                EXPECT_EQ(lit(box.left + 1, box.top + 1), shadow == 1);
            });
        }
    }
}

TEST_F(ShapeKindsTest, LargeInversionsAreRectanglesSmallOnesEllipses) {
    for (const int16_t size : {200, 300}) {
        Saver s;
        predictable(s);
        mirrored_layout(s, 1, 1);
        with_dc(s, [&] {
            clear(s);
            draw_shape(s, 18, size, size, 0, 0, -1, &s.colour);
            const Rect box = lit_box(Rect(0, 0, 639, 479));
            const double area = double(box.right - box.left + 1) * (box.bottom - box.top + 1);
            const double share = lit_count(Rect(0, 0, 639, 479)) / area;
            // 300 x 300 is beyond 65536 pixels: a rectangle; an ellipse fills pi / 4 of its box.
            EXPECT_NEAR(share, size == 300 ? 1.0 : 0.785, 0.03) << size;
        });
    }
}

TEST_F(ShapeKindsTest, PyramidSidesTakeTheOppositePaletteEntry) {
    use_screen(320, 240, 8, 1);
    for (int32_t palette_seed = 2; palette_seed < 50 && !display.palette->palette_mode; ++palette_seed)
        use_screen(320, 240, 8, palette_seed);
    ASSERT_TRUE(display.palette->palette_mode);
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    const Palette& palette = *display.palette;
    s.colour = Colour(palette.colour(17));
    with_dc(s, [&] {
        clear(s);
        draw_shape(s, 34, 100, 100, 0, 0, -1, &s.colour);
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        const int16_t mx = int16_t((box.left + box.right) / 2), my = int16_t((box.top + box.bottom) / 2);
        const PALETTEENTRY& side = palette.entry(uint16_t((17 + palette.size / 2) % palette.size));
        const PALETTEENTRY& top = palette.entry(17);
        EXPECT_EQ(gdi_testing::screen_colour(box.right - 3, my) & 0xFFFFFF, RGB(side.peRed, side.peGreen, side.peBlue));
        EXPECT_EQ(gdi_testing::screen_colour(mx, box.top + 3) & 0xFFFFFF, RGB(top.peRed, top.peGreen, top.peBlue));
    });
}

TEST_F(ShapeKindsTest, TruncatedPyramidWithNoMarginCoversItsFaces) {
    use_screen(320, 240, 24);
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.cr[0] = 0.0f;
    s.cr[1] = 0.25f;  // the top darkened by the square root: half
    s.colour = Colour(RGB(200, 100, 40));
    with_dc(s, [&] {
        clear(s);
        draw_shape(s, 37, 100, 100, 0, 0, -1, &s.colour);
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        for (const Point p : {Point{box.left, box.top}, Point{int16_t(box.right - 1), int16_t(box.bottom - 1)},
                              Point{int16_t((box.left + box.right) / 2), int16_t(box.top + 2)}})
            EXPECT_EQ(gdi_testing::screen_colour(p.x, p.y) & 0xFFFFFF, RGB(100, 50, 20)) << p.x << "," << p.y;
    });
}

// A pane that reaches past the screen's right edge leaves the box about a point beyond the
// edge empty: its left would lie right of its right.
TEST_F(ShapeKindsTest, BoxesPastTheScreenEdgeDrawNothing) {
    use_screen(320, 240, 8);
    for (const int16_t kind : {13, 33}) {
        Saver s;
        predictable(s);
        clear_panes();
        add_pane(200, 0, 519, 239);
        s.layout = 0;
        s.set_pane_scales();
        s.x_unit = 2.0f / 320;
        s.y_unit = 2.0f / 240;
        with_dc(s, [&] {
            clear(s);
            draw_shape(s, kind, 20, 20, 0.3f, 0, -1, &s.colour);  // the point lies at column 408
            EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 0) << "kind " << kind;
        });
    }
}

}  // namespace
}  // namespace core_test
