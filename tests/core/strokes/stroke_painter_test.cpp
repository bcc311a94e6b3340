// The stroke painter: the tint by length and direction from each source, the line types
// drawn in every pane (lines with end dots, curve shapes and spray lines with their
// shadows, the box shapes and their reshaping), the 3-D front ends, the message test of
// the pane walks, and the GDI objects it leaves behind (none).
#include <algorithm>
#include <vector>

#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/strokes/stroke_painter.h"
#include "core/strokes/stroke_painter_parts.h"
#include "core/strokes_fixture.h"
#include "utility/float_vector.h"
#include "utility/segment.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

class StrokePainter : public PaintTest {
protected:
    // A 64 x 64 screen of one pane, or two side by side (the second mirrored in x).
    void strokes_on(int16_t depth, int16_t two_panes = 0) {
        paint_on(64, 64, depth);
        if (two_panes) {
            add_pane(0, 0, 31, 63, 0, 0, 0);
            add_pane(32, 0, 63, 63, 0, 1, 0);
        } else {
            add_pane(0, 0, 63, 63);
        }
        saver->passes = 1;
    }
    // The bounding box of the pixels drawn in columns lo .. hi.
    static Rect bounds(int16_t lo = 0, int16_t hi = 63, COLORREF background = RGB(0, 0, 0)) {
        Rect r(99, 99, -1, -1);
        for (const Pixel& p : drawn(background))
            if (p.first >= lo && p.first <= hi) {
                r.left = std::min<int16_t>(r.left, p.first);
                r.top = std::min<int16_t>(r.top, p.second);
                r.right = std::max<int16_t>(r.right, p.first);
                r.bottom = std::max<int16_t>(r.bottom, p.second);
            }
        return r;
    }
    Colour green{RGB(0, 200, 0)};
};

COLORREF value_of(const Colour& c) {
    const Rgb v = c.rgb();
    return RGB(v.r, v.g, v.b);
}

TEST_F(StrokePainter, TintsByLengthAndDirectionFromEachSource) {
    strokes_on(24);
    Saver& s = *saver;
    s.blend_a = Colour(RGB(10, 20, 30));
    s.blend_b = Colour(RGB(110, 220, 130));
    s.colour = Colour(RGB(200, 100, 50));
    const Palette& palette = *display.palette;
    const int16_t n = palette.size;
    struct Case {
        int16_t tint, source, fold_x;
        float x1, y1, x2, y2;
        COLORREF expected;
    };
    const Case cases[] = {
        // A stroke of no length takes f = 0: entry 0, blend_a, black.
        {2, 0, 0, 0.3f, 0.3f, 0.3f, 0.3f, value_of(Colour(palette.colour(0)))},
        {2, 1, 0, 0.3f, 0.3f, 0.3f, 0.3f, RGB(10, 20, 30)},
        {2, 2, 0, 0.3f, 0.3f, 0.3f, 0.3f, RGB(0, 0, 0)},
        // Right: f = 0.75; down the screen (world y falling): 0.5; up: 1, held to 1.
        {2, 1, 0, 0.0f, 0.0f, 0.5f, 0.0f, RGB(10 + 75, 20 + 150, 30 + 75)},
        {2, 2, 0, 0.0f, 0.0f, 0.0f, -0.5f, RGB(100, 50, 25)},
        {2, 2, 0, 0.0f, 0.0f, 0.0f, 0.5f, RGB(200, 100, 50)},
        // Left: 0.25, or folded to the right: 0.75.
        {2, 0, 0, 0.0f, 0.0f, -0.5f, 0.0f, value_of(Colour(palette.colour(int16_t(n / 4))))},
        {2, 0, 1, 0.0f, 0.0f, -0.5f, 0.0f, value_of(Colour(palette.colour(int16_t(n * 3 / 4))))},
        // Across the whole square f = 2: the index wraps to 0, the blend and the scale wrap.
        {1, 0, 0, -1.0f, -1.0f, 1.0f, 1.0f, value_of(Colour(palette.colour(0)))},
        {1, 1, 0, -1.0f, -1.0f, 1.0f, 1.0f, RGB(210, (20 + 400) % 256, 230)},
        {1, 2, 0, -1.0f, -1.0f, 1.0f, 1.0f, RGB(400 % 256, 200, 100)},
        // Half the diagonal: f = 1.
        {1, 2, 0, -0.5f, -0.5f, 0.5f, 0.5f, RGB(200, 100, 50)},
    };
    for (const Case& c : cases) {
        s.shape_colour_mode = c.tint;
        s.stroke_colour_mode = c.source;
        s.mirror_x = c.fold_x;
        const Colour t = stroke_painter::tint(s, c.x1, c.y1, c.x2, c.y2, green);
        EXPECT_EQ(value_of(t), c.expected) << c.tint << " " << c.source << " " << c.x2 << ", " << c.y2;
    }
    s.shape_colour_mode = 0;
    EXPECT_EQ(stroke_painter::tint(s, -1, -1, 1, 1, green).value, green.value);
}

TEST_F(StrokePainter, LineTypesZeroToTwoDrawInEveryPaneAndClearTheRestart) {
    for (int16_t depth : depths)
        for (int16_t lt : {0, 1, 2}) {
            strokes_on(depth, 1);
            saver->lt = lt;
            saver->connect_restart = 1;
            draw_stroke(*saver, -0.5f, 0.0f, 0.5f, 0.0f, green);
            EXPECT_EQ(saver->connect_restart, 0);
            EXPECT_FALSE(drawn().empty());
            const Rect a = bounds(0, 31), b = bounds(32, 63);
            EXPECT_EQ(a.right - a.left, b.right - b.left) << lt;
            EXPECT_EQ(a.top, b.top) << lt;
        }
}

TEST_F(StrokePainter, EndDotsAtTheStartTheEndOrBoth) {
    // A glowing level line of width 3 from column 16 to 48 (passes up to 9 wide); each end
    // dot glows one unit back from its end at twice the pen width (passes up to 15 wide).
    for (int16_t echo = 0; echo <= 3; ++echo) {
        strokes_on(24);
        saver->lt = 1;
        saver->echo = echo;
        saver->glow_mode = 2;
        saver->mlw = 6;
        draw_stroke(*saver, -0.5f, 0.0f, 0.5f, 0.0f, green);
        EXPECT_EQ(saver->mlw, 6);
        const bool start = echo & 1, end = echo & 2;
        EXPECT_EQ(at(16, 38) != RGB(0, 0, 0), start) << echo;
        EXPECT_EQ(at(47, 38) != RGB(0, 0, 0), end) << echo;
        EXPECT_EQ(at(32, 38), RGB(0, 0, 0)) << echo;
    }
}

TEST_F(StrokePainter, CurveAndSprayStrokesDrawTheirShadowFirst) {
    for (int16_t lt : {3, 4}) {
        strokes_on(24);
        saver->lt = lt;
        saver->shadow = 1;
        saver->bzdt = 0;
        saver->curve_w = saver->curve_h = 4;
        saver->bz = 1;
        saver->bezier_x[0] = 0;
        saver->bezier_y[0] = 0;
        saver->cr[10] = 0;
        Pen wide(green, 8, PS_SOLID);  // a shadow 8 / 4 = 2 pixels down and right
        saver->pen = &wide;
        // Shapes every 4 pixels of row 32 (the spray line: every pixel).
        draw_stroke(*saver, -1.0f, 0.0f, 1.0f, 0.0f, green);
        saver->pen = pen.get();
        EXPECT_EQ(at(32, 32), RGB(0, 200, 0)) << lt;
        // The copy's ends lie 2 rows lower (the curve's inner point stays where it is), and
        // each dot has its own shadow pixel a row lower.
        int16_t shadows = 0;
        for (const Pixel& p : drawn())
            if (at(p.first, p.second) == RGB(0, 0, 255)) {
                ++shadows;
                EXPECT_TRUE(p.second >= 33 && p.second <= 35) << lt << ": " << p.first << ", " << p.second;
            }
        EXPECT_GT(shadows, 10) << lt;
    }
}

TEST_F(StrokePainter, BoxShapesFillTheStrokesBoxWhenAnchored) {
    for (int16_t depth : depths) {
        strokes_on(depth);
        saver->anchor_on = 1;
        saver->lt = 7;
        // Pixels (16, 16) and (40, 48): the rectangle (16, 16, 40, 48), its far edges left out.
        draw_stroke(*saver, -0.5f, -0.5f, 0.25f, 0.5f, green);
        const Rect r = bounds();
        EXPECT_EQ(r.left, 16);
        EXPECT_EQ(r.top, 16);
        EXPECT_EQ(r.right, 39);
        EXPECT_EQ(r.bottom, 47);
        // The saver's white brush inside, the stroke's colour round it.
        EXPECT_EQ(at(30, 30), RGB(255, 255, 255));
        EXPECT_NE(at(16, 30), RGB(255, 255, 255));
    }
}

TEST_F(StrokePainter, BoxShapesAreSquaredOrSizedAndKeptToTheMirroredEdge) {
    // Pixels (8, 16) and (20, 40) in the first pane: the box (8, 16, 20, 40); in the mirrored
    // one (56, 16) and (44, 40): the box (44, 16, 57, 40), 14 wide. Rectangles leave out
    // their right and bottom edges.
    struct Case {
        float cr0;
        Rect first, mirrored;  // the pixels drawn
    };
    const Case cases[] = {
        {0.1f, Rect(8, 16, 20, 28), Rect(42, 16, 56, 29)},  // squares of 13 and 14
        {0.4f, Rect(8, 16, 9, 17), Rect(54, 16, 56, 17)},   // trunc(0.5 * 10 * 64 / 640 + 2) = 2
        {0.7f, Rect(8, 16, 19, 39), Rect(43, 16, 56, 39)},  // kept, moved left by one
    };
    for (const Case& c : cases) {
        strokes_on(24, 1);
        saver->anchor_on = 0;
        saver->lt = 7;
        saver->cr[0] = c.cr0;
        draw_stroke(*saver, -0.5f, -0.5f, 0.25f, 0.25f, green);
        const Rect a = bounds(0, 31), b = bounds(32, 63);
        EXPECT_EQ(std::vector<int16_t>({int16_t(a.left), int16_t(a.top), int16_t(a.right), int16_t(a.bottom)}),
                  std::vector<int16_t>({int16_t(c.first.left), int16_t(c.first.top), int16_t(c.first.right),
                                        int16_t(c.first.bottom)}))
            << c.cr0;
        EXPECT_EQ(std::vector<int16_t>({int16_t(b.left), int16_t(b.top), int16_t(b.right), int16_t(b.bottom)}),
                  std::vector<int16_t>({int16_t(c.mirrored.left), int16_t(c.mirrored.top), int16_t(c.mirrored.right),
                                        int16_t(c.mirrored.bottom)}))
            << c.cr0;
    }
}

TEST_F(StrokePainter, BoxesOfTwoPixelsOrLessDrawNothingWhateverTheirReshaping) {
    for (int16_t lt : {5, 6, 7}) {
        strokes_on(8);
        saver->anchor_on = 0;
        saver->cr[0] = 0.4f;
        saver->cr[2] = 1;  // a fixed size of 3
        saver->lt = lt;
        draw_stroke(*saver, -0.5f, -0.5f, 0.5f, -0.5f, green);  // one row: 2 pixels high
        EXPECT_TRUE(drawn().empty()) << lt;
    }
}

TEST_F(StrokePainter, BoxShadowsLieFourPixelsDownAndRight) {
    for (int16_t lt : {5, 6, 7}) {
        strokes_on(24);
        saver->anchor_on = 1;
        saver->shadow = 1;
        saver->cr[3] = 0;  // triangle form 0
        saver->lt = lt;
        const int32_t objects = gdi_testing::live_objects();
        draw_stroke(*saver, -0.5f, -0.5f, 0.25f, 0.25f, green);
        EXPECT_EQ(gdi_testing::live_objects(), objects) << lt;
        int16_t blue_right = 0, blue_bottom = 0;
        for (const Pixel& p : drawn())
            if (at(p.first, p.second) == RGB(0, 0, 255)) {
                blue_right = std::max(blue_right, p.first);
                blue_bottom = std::max(blue_bottom, p.second);
            }
        const Rect r = bounds();
        EXPECT_EQ(blue_right, r.right) << lt;
        EXPECT_EQ(blue_bottom, r.bottom) << lt;
        EXPECT_EQ(r.right, (lt == 6 ? 40 : 39) + 4) << lt;
    }
}

TEST_F(StrokePainter, TriangleFormsComeFromTheParametersOrADrawPerPane) {
    strokes_on(24, 1);
    saver->anchor_on = 1;
    saver->lt = 6;
    saver->cr[3] = 0.3f;  // form 1 in every pane
    mark_draws();
    draw_stroke(*saver, -0.5f, -0.5f, 0.5f, 0.5f, green);
    EXPECT_TRUE(made_draws(0));
    // Form 1: (R, T), (R, B), (L, B): filled at the lower right, empty at the upper left.
    EXPECT_EQ(at(22, 22), RGB(255, 255, 255));
    EXPECT_EQ(at(10, 10), RGB(0, 0, 0));
    strokes_on(24, 1);
    saver->anchor_on = 1;
    saver->lt = 6;
    saver->cr[3] = 0.9f;
    mark_draws();
    draw_stroke(*saver, -0.5f, -0.5f, 0.5f, 0.5f, green);
    EXPECT_TRUE(made_draws(2));
}

TEST_F(StrokePainter, AWaitingMessageStopsTheBoxShapesBeforeAnyPane) {
    for (int16_t lt : {5, 6, 7}) {
        strokes_on(24, 1);
        saver->anchor_on = 1;
        saver->lt = lt;
        message_after(0);
        draw_stroke(*saver, -0.5f, -0.5f, 0.5f, 0.5f, green);
        EXPECT_TRUE(drawn().empty()) << lt;
        message_after(1);
        draw_stroke(*saver, -0.5f, -0.5f, 0.5f, 0.5f, green);
        EXPECT_TRUE(bounds(32, 63).right < 0) << lt;
        EXPECT_FALSE(drawn().empty()) << lt;
        message_after(-1);
    }
}

TEST_F(StrokePainter, BrushTipStampsAlongTheStrokeInEveryPane) {
    for (int16_t depth : depths) {
        strokes_on(depth, 1);
        saver->lt = 8;
        saver->prdt = 27;  // profile 2: flat weights
        message_after(0);
        draw_stroke(*saver, -0.5f, 0.0f, 0.5f, 0.0f, green);
        EXPECT_TRUE(drawn().empty());
        EXPECT_EQ(saver->tip, nullptr);  // made on first use only
        message_after(-1);
        swin->current_saver = saver.get();  // stamps are made for the running design only
        draw_stroke(*saver, -0.5f, 0.0f, 0.5f, 0.0f, green);
        swin->current_saver = nullptr;
        ASSERT_NE(saver->tip, nullptr);
        EXPECT_FALSE(drawn().empty());
        EXPECT_GE(bounds(0, 31).right, 0);
        EXPECT_GE(bounds(32, 63).right, 32);
        // Each stamp's corner lies on the line from column 8 to 24 of row 32.
        const Rect r = bounds(0, 31);
        EXPECT_GE(r.left, 8 + saver->tip->min_dx);
        EXPECT_GE(r.top, 32 + saver->tip->min_dy);
    }
}

TEST_F(StrokePainter, ThreeDimensionalStrokesAreDividedByDepthPlusTwo) {
    strokes_on(24);
    saver->lt = 0;
    draw_stroke(*saver, -0.25f, -0.25f, 0.25f, 0.125f, green);
    const PixelSet flat = drawn();
    strokes_on(24);
    saver->lt = 0;
    draw_segment3d(*saver, -0.5f, -0.5f, 0.0f, 0.75f, 0.375f, 1.0f, green);
    EXPECT_EQ(drawn(), flat);
    strokes_on(24);
    saver->lt = 0;
    draw_edge3d(*saver, Segment(FloatVector(-0.5f, -0.5f, 0.0f), FloatVector(0.75f, 0.375f, 1.0f)), green);
    EXPECT_EQ(drawn(), flat);
}

}  // namespace
}  // namespace core_test
