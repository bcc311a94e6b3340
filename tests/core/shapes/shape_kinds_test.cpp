// What the shape kinds draw: each inside its panes, mirrored by the panes' flips, in every
// pane of the layout; the small-shape pixels, the invert's rectangle or ellipse, the
// pyramids' faces and the boxes that a pane past the screen's edge leaves empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/pane_painters_fixture.h"
#include "core/spread/panes.h"
#include "core/shapes/shape_painter.h"
#include "core/spread/spread.h"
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

// How a kind's shape in the mirrored pane relates to the first pane's: mirrored about the
// pane's centre; moved along unmirrored (the kinds that ignore the flips); anchored at the
// mirrored point and extending right from it (a brush-tip stamp); a mirrored line of
// stamps, each extending right (the brush-tip lines); or only somewhere in each pane (the
// rosette, whose size the service takes from corners in the order given, so that the
// mirrored pane's rosette is sized by its width alone).
enum class Placed { mirrored, moved, anchored, stamped, free };

struct KindCase {
    int16_t kind;
    Placed placed;
    bool shadowed;  // a shadow copy 4 pixels right and down in every pane
    int16_t slack;  // pixels the boxes may differ by (random scatter, spray lines bent in pixels)
};
constexpr KindCase pane_kinds[] = {
    {0, Placed::mirrored, false, 3},   {1, Placed::mirrored, false, 3},   {2, Placed::mirrored, false, 2},
    {3, Placed::mirrored, false, 3},   {4, Placed::mirrored, false, 3},   {5, Placed::mirrored, true, 12},
    {7, Placed::mirrored, true, 2},    {8, Placed::mirrored, true, 2},    {9, Placed::mirrored, false, 3},
    {10, Placed::mirrored, true, 2},   {11, Placed::mirrored, false, 4},  {12, Placed::mirrored, false, 4},
    {13, Placed::mirrored, true, 2},   {14, Placed::mirrored, false, 3},  {15, Placed::mirrored, false, 12},
    {16, Placed::mirrored, false, 6},  {17, Placed::mirrored, false, 2},  {18, Placed::moved, false, 2},
    {19, Placed::mirrored, false, 12}, {20, Placed::mirrored, false, 2},  {21, Placed::mirrored, true, 2},
    {22, Placed::moved, true, 2},      {23, Placed::stamped, false, 20},  {24, Placed::stamped, false, 20},
    {25, Placed::anchored, false, 10}, {26, Placed::anchored, false, 10}, {27, Placed::anchored, false, 10},
    {28, Placed::anchored, false, 10}, {29, Placed::anchored, false, 10}, {30, Placed::anchored, false, 10},
    {31, Placed::anchored, false, 10}, {32, Placed::anchored, false, 10}, {33, Placed::mirrored, true, 2},
    {34, Placed::mirrored, false, 2},  {35, Placed::free, false, 0},  {36, Placed::mirrored, true, 2},
    {37, Placed::mirrored, false, 2},
};

// What the services read: a previous point inside the area, one pass, glowing lines with
// end dots, sprays of the dot kind 0 in a small box, and a brush tip of its own.
void ready_for_services(Saver& s, int16_t kind) {
    s.prev_x = -0.2f;
    s.prev_y = -0.3f;
    s.passes = 1;
    s.echo = 3;
    s.glow_mode = 2;
    s.daw = s.dah = 4;
    s.repeats = 3;
    s.spray_density = 1;
    s.spray_skew = 1;
    s.pdt = 0;
    s.mfbw = 40;
    s.mfbh = 30;
    // A tip of 3 to 14 pixels, whatever the kind, so that its stamps stay in the panes, its
    // weights strong enough to show on black.
    s.prdt = 30;
    if (kind >= 23 && kind <= 32) {
        BrushTip* tip = s.brush_tip();
        for (int32_t r = 0; r < tip->m; ++r)
            for (int32_t c = 0; c < tip->n; ++c) (*tip)(r, c) = 200;
    }
}

// Panes with a margin round each: two side by side, the right one mirrored in x; or four,
// the right ones mirrored in x and the lower ones in y.
struct Layout {
    int16_t rows;
    Rect panes[4];
};
constexpr Layout layouts[] = {
    {1, {Rect(10, 10, 149, 229), Rect(170, 10, 309, 229)}},
    {2, {Rect(10, 10, 149, 109), Rect(170, 10, 309, 109), Rect(10, 130, 149, 229), Rect(170, 130, 309, 229)}},
};

// One axis of a pane's shape against the first pane's (lo..hi in pane 0 starting at p0,
// the other pane spanning qlo..qhi): moved along, or mirrored so that v lands on
// qhi + p0 - v, by the kind's placing; shift is the shadow's offset, tip the stamps' extent.
void expect_axis(const KindCase& k, bool flipped, int a_lo, int a_hi, int b_lo, int b_hi, int p0, int qlo, int qhi,
                 int shift, int tip, const std::string& what) {
    if (!flipped || k.placed == Placed::moved) {
        EXPECT_NEAR(b_lo - qlo, a_lo - p0, k.slack) << what;
        EXPECT_NEAR(b_hi - qlo, a_hi - p0, k.slack) << what;
        return;
    }
    const int m = qhi + p0;
    switch (k.placed) {
    case Placed::mirrored:
        EXPECT_NEAR(m - b_hi + shift, a_lo, k.slack) << what;
        EXPECT_NEAR(m - b_lo + shift, a_hi, k.slack) << what;
        break;
    case Placed::anchored:
        EXPECT_NEAR(m - b_lo, a_lo, k.slack) << what;
        EXPECT_NEAR(b_hi - b_lo, a_hi - a_lo, k.slack) << what;
        break;
    case Placed::stamped:
        // Each stamp's jitter moves it by a few pixels more.
        EXPECT_NEAR(m - b_hi + tip, a_lo, k.slack) << what;
        EXPECT_NEAR(b_hi - b_lo, a_hi - a_lo, k.slack) << what;
        break;
    default: break;
    }
}

TEST_F(ShapeKindsTest, EachKindDrawsInsideItsPanesMirrored) {
    for (const int16_t depth : {8, 24}) {
        use_screen(320, 240, depth);
        for (const Layout& layout : layouts) {
            const int n = 2 * layout.rows;
            for (const KindCase& k : pane_kinds) {
                // The magnified copy's source lies where the lower panes are.
                if (k.kind == 22 && layout.rows == 2) continue;
                for (const int16_t shadow : {0, 1}) {
                    Saver s;
                    predictable(s);
                    clear_panes();
                    Pane* p[4] = {};
                    for (int i = 0; i < n; ++i) {
                        const Rect& r = layout.panes[i];
                        p[i] = add_pane(r.left, r.top, r.right, r.bottom, 0, int16_t(i % 2), int16_t(i / 2));
                    }
                    layout_width = 140;
                    layout_height = float(p[0]->height());
                    s.set_pane_scales();
                    s.x_unit = 2.0f / 140;
                    s.y_unit = 2.0f / p[0]->height();
                    ready_for_services(s, k.kind);
                    s.shadow = shadow;
                    const std::string what = "kind " + std::to_string(k.kind) + " depth " + std::to_string(depth) +
                                             " rows " + std::to_string(layout.rows) + " shadow " + std::to_string(shadow);
                    Rect box[4];
                    int32_t count[4] = {}, n_all = 0;
                    with_dc(s, [&] {
                        clear(s);
                        if (k.kind == 22) paint_source(s);
                        // Above the magnified copy's source, or in the middle of the four panes.
                        draw_shape(s, k.kind, 40, 30, 0, layout.rows == 1 ? -0.6f : 0.0f, -1, &s.colour);
                        if (k.kind == 22) s.dc->fill_rect(Rect(160, 120, 240, 181), Brush(Colour(RGB(0, 0, 0))));
                        for (int i = 0; i < n; ++i) {
                            box[i] = lit_box(layout.panes[i]);
                            count[i] = lit_count(layout.panes[i]);
                        }
                        n_all = lit_count(Rect(0, 0, 319, 239));
                    });
                    int32_t in_panes = 0;
                    for (int i = 0; i < n; ++i) in_panes += count[i];
                    EXPECT_EQ(n_all, in_panes) << what << ": pixels outside the panes";
                    const Rect& a = box[0];
                    for (int i = 0; i < n; ++i) {
                        const Rect& b = box[i];
                        const std::string pane = what + " pane " + std::to_string(i);
                        if (b.left > b.right) {
                            ADD_FAILURE() << pane << ": nothing drawn";
                            continue;
                        }
                        if (i == 0 || k.placed == Placed::free) continue;
                        const int shift = k.shadowed ? 4 * shadow : 0;
                        const Rect& q0 = layout.panes[0];
                        const Rect& q = layout.panes[i];
                        expect_axis(k, i % 2, a.left, a.right, b.left, b.right, q0.left, q.left, q.right, shift,
                                    tip_width(s.tip), pane);
                        expect_axis(k, i / 2, a.top, a.bottom, b.top, b.bottom, q0.top, q.top, q.bottom, shift,
                                    tip_height(s.tip), pane);
                        if (k.slack <= 2 && !shadow) {
                            EXPECT_NEAR(count[i], count[0], count[0] / 10 + 4) << pane;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ShapeKindsTest, AWaitingMessageStopsThePaneLoop) {
    for (const KindCase& k : pane_kinds) {
        Saver s;
        predictable(s);
        two_panes(s);
        ready_for_services(s, k.kind);
        with_dc(s, [&] {
            clear(s);
            message_after(1);  // the first pane is drawn, then a message waits
            draw_shape(s, k.kind, 40, 30, 0, -0.6f, -1, &s.colour);
            message_after(-1);
            EXPECT_EQ(lit_count(rect_of(right)), 0) << "kind " << k.kind;
            clear(s);
            message_after(0);
            draw_shape(s, k.kind, 40, 30, 0, -0.6f, -1, &s.colour);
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
    for (const int16_t kind : {6, 13, 15, 19, 20, 24, 33}) {
        Saver s;
        predictable(s);
        ready_for_services(s, kind);
        clear_panes();
        add_pane(200, 0, 519, 239);
        s.layout = 0;
        s.set_pane_scales();
        s.x_unit = 2.0f / 320;
        s.y_unit = 2.0f / 240;
        with_dc(s, [&] {
            clear(s);
            s.dc->fill_rect(Rect(300, 100, 320, 140), Brush(s.colour));  // something to average
            draw_shape(s, kind, 20, 20, 0.3f, 0, -1, &s.colour);  // the point lies at column 408
            EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 20 * 40) << "kind " << kind;
        });
    }
}

TEST_F(ShapeKindsTest, MosaicCellsTakeTheAverageOfTheScreenUnderThem) {
    use_screen(320, 240, 24);
    Saver s;
    predictable(s);
    two_panes(s);
    with_dc(s, [&] {
        clear(s);
        // Red and black columns: a cell 22 pixels across (borders included) is half red.
        for (int16_t x = 0; x < 320; x += 2) s.dc->fill_rect(Rect(x, 0, int16_t(x + 1), 240), Brush(Colour(RGB(254, 0, 0))));
        draw_shape(s, 6, 21, 21, 0, 0, -1, &s.colour);
        for (const Pane* p : {&left, &right}) {
            const int16_t cx = int16_t(p->ox), cy = int16_t(p->oy);
            EXPECT_EQ(gdi_testing::screen_colour(cx, cy) & 0xFFFFFF, RGB(127, 0, 0));
            EXPECT_EQ(gdi_testing::screen_colour(cx + 1, cy) & 0xFFFFFF, RGB(127, 0, 0));
        }
    });
}

TEST_F(ShapeKindsTest, GlowingConnectionsEndInDotsByTheEcho) {
    int32_t lit_by_echo[4] = {};
    for (int16_t echo = 0; echo < 4; ++echo) {
        Saver s;
        predictable(s);
        two_panes(s);
        ready_for_services(s, 3);
        s.echo = echo;
        s.mlw = 3;
        with_dc(s, [&] {
            clear(s);
            draw_shape(s, 3, 0, 0, 0.3f, 0.3f, -1, &s.colour);
            lit_by_echo[echo] = lit_count(Rect(0, 0, 319, 239));
        });
        EXPECT_EQ(s.mlw, 3);  // put back after the dots
    }
    EXPECT_GT(lit_by_echo[1], lit_by_echo[0]);  // a dot at the new point
    EXPECT_GT(lit_by_echo[2], lit_by_echo[0]);  // a dot at the start
    EXPECT_GT(lit_by_echo[3], lit_by_echo[1]);  // both
}

TEST_F(ShapeKindsTest, ConnectionsStartAtTheAnchorAndOnlyInsideTheArea) {
    Saver s;
    predictable(s);
    two_panes(s);
    ready_for_services(s, 2);
    with_dc(s, [&] {
        s.at = 1;  // the disc
        s.prev_x = s.prev_y = 0.95f;
        clear(s);
        draw_shape(s, 2, 0, 0, 0, 0, -1, &s.colour);
        EXPECT_EQ(lit_count(Rect(0, 0, 319, 239)), 0);  // the start lies outside the disc
        s.anchor_on = 1;
        s.anchor_x = 0.5f;
        s.anchor_y = -0.5f;
        draw_shape(s, 2, 0, 0, 0, 0, -1, &s.colour);
        EXPECT_EQ(s.prev_x, 0.5f);
        EXPECT_EQ(s.prev_y, -0.5f);
        const Rect a = lit_box(rect_of(left));
        EXPECT_NEAR(a.right, left.ox + 0.5 * left.sx, 1);  // from the anchor to the point
        EXPECT_NEAR(a.left, left.ox, 1);
        s.anchor_follow = 1;
        s.anchor_rate = 0.25f;
        draw_shape(s, 2, 0, 0, 0, 0, -1, &s.colour);
        // The start lies at the rate's fraction of the way from the point to the anchor.
        EXPECT_FLOAT_EQ(s.prev_x, 0.125f);
        EXPECT_FLOAT_EQ(s.prev_y, -0.125f);
    });
}

TEST_F(ShapeKindsTest, GrassStandsAStrokeInEveryColumnOfItsBox) {
    Saver s;
    predictable(s);
    two_panes(s);
    ready_for_services(s, 16);
    s.daw = 1;
    s.cr[21] = 0.5f;  // no lean
    with_dc(s, [&] {
        clear(s);
        draw_shape(s, 16, 21, 30, 0, 0, -1, &s.colour);
        const Rect a = lit_box(rect_of(left));
        EXPECT_NEAR(a.right - a.left, 20, 2);
        EXPECT_NEAR(a.bottom - a.top, 30, 2);
        for (int16_t x = int16_t(a.left + 1); x < a.right; ++x) {
            bool any = false;
            for (int16_t y = a.top; y <= a.bottom && !any; ++y) any = lit(x, y);
            EXPECT_TRUE(any) << "column " << x;
        }
    });
}

// The box of the pixels that differ from the grey background.
Rect changed_box(const Rect& within) {
    Rect box(within.right, within.bottom, within.left, within.top);
    for (int16_t y = within.top; y <= within.bottom; ++y)
        for (int16_t x = within.left; x <= within.right; ++x)
            if ((gdi_testing::screen_colour(x, y) & 0xFFFFFF) != RGB(128, 128, 128)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST_F(ShapeKindsTest, BrushStrokesRunByTheBrightnessOfTheirColour) {
    use_screen(320, 240, 24);
    struct Case {
        int16_t colour_mode;
        COLORREF colour;
        bool diagonal;
    } cases[] = {
        {1, RGB(255, 255, 255), true},  // white: top-left to bottom-right
        {1, RGB(0, 0, 0), false},       // black: left to right through the middle
        {0, RGB(0, 0, 0), true},        // the fixed colour mode always strokes the diagonal
    };
    for (const Case& c : cases) {
        Saver s;
        predictable(s);
        mirrored_layout(s, 1, 1);
        ready_for_services(s, 24);
        s.shape_colour_mode = c.colour_mode;
        Colour colour(c.colour);
        with_dc(s, [&] {
            s.dc->fill_rect(Rect(0, 0, 320, 240), Brush(Colour(RGB(128, 128, 128))));
            draw_shape(s, 24, 80, 80, 0, 0, -1, &colour);
            const Rect box = changed_box(Rect(0, 0, 319, 239));
            const int16_t tip_h = tip_height(s.tip);
            EXPECT_GT(box.right - box.left, 80) << c.colour_mode;
            if (c.diagonal) {
                EXPECT_GT(box.bottom - box.top, 80) << c.colour_mode;
            } else {
                EXPECT_LE(box.bottom - box.top, tip_h + 10) << c.colour_mode;
            }
        });
    }
}

// Kind 36 in four panes, two of them mirrored: for each pane in list order and each
// segment of the outline in order, one draw Random::range(2 spread + 1, 2) of the design's
// generator chooses the palette entry k = draw + i0 - spread of the segment. The outline
// here is a square, made already and not warped, so each segment is one edge of the pane's
// square: the top, right, bottom and left edges, with the flips of the pane exchanging left
// and right or top and bottom; the middle pixel of each edge shows its entry.
TEST_F(ShapeKindsTest, OutlineSegmentsTakeOneDrawEachPaneByPane) {
    for (int32_t palette_seed = 1; palette_seed < 50 && (palette_seed == 1 || !display.palette->palette_mode);
         ++palette_seed)
        use_screen(320, 240, 8, palette_seed);
    ASSERT_TRUE(display.palette->palette_mode);
    const Palette& palette = *display.palette;
    Saver s;
    predictable(s);
    mirrored_layout(s, 2, 2);
    s.cr[8] = 0.9f;  // spread trunc(0.9 x 8 + 1) = 8
    s.colour = Colour(palette.colour(100));
    s.outline_on = 0;
    s.outline_made = 1;
    const float square_x[] = {-1, 1, 1, -1}, square_y[] = {-1, -1, 1, 1};
    s.outline_x = Array<float>(4);
    s.outline_y = Array<float>(4);
    for (int16_t i = 0; i < 4; ++i) {
        s.outline_x[i] = square_x[i];
        s.outline_y[i] = square_y[i];
    }
    const int16_t spread = 8, i0 = palette.index_of(s.colour.value), size = palette.size;
    Random model = s.rand;
    with_dc(s, [&] {
        clear(s);
        draw_shape(s, 36, 60, 60, 0, 0, -1, &s.colour);
        ListIter<Pane*> it(panes);
        for (it.to_first(); it.cur; it++) {
            const Pane& p = *it.cur->value;
            const Rect box = lit_box(Rect(p.left, p.top, p.right, p.bottom));
            ASSERT_GT(box.right - box.left, 8);
            ASSERT_GT(box.bottom - box.top, 8);
            const int16_t mx = int16_t((box.left + box.right) / 2), my = int16_t((box.top + box.bottom) / 2);
            const POINT top{mx, box.top}, bottom{mx, box.bottom}, left{box.left, my}, right{box.right, my};
            const POINT edges[4] = {p.flip_y ? bottom : top, p.flip_x ? left : right, p.flip_y ? top : bottom,
                                    p.flip_x ? right : left};
            for (int i = 0; i < 4; ++i) {
                int32_t k = model.range(uint16_t(2 * spread + 1), 2) + i0 - spread;
                if (k < 0) k += size;
                k %= size;
                const PALETTEENTRY& e = palette.entry(uint16_t(k));
                EXPECT_EQ(gdi_testing::screen_colour(int16_t(edges[i].x), int16_t(edges[i].y)) & 0xFFFFFF,
                          RGB(e.peRed, e.peGreen, e.peBlue))
                    << "pane " << p.left << "," << p.top << " segment " << i;
            }
        }
    });
    EXPECT_EQ(s.rand.next(), model.next());
}

}  // namespace
}  // namespace core_test
