// The shape painter of one pane: every kind at depth 8 and 24 and where a mirrored pane
// puts it, the scanned row, the box rule, the pyramids, the outline kinds, the brush-tip
// kinds and the hatch of spray lines.
#include <gtest/gtest.h>

#include <functional>

#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/strokes/pane_lines.h"
#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "core/pane_shape_support.h"
#include "platform/testing.h"
#include "platform/win16/clock.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/triangle.h"

namespace core_test {
namespace {

// The test point: pixel (40, 24) of the full-screen pane.
constexpr float X = 0.25f, Y = -0.25f;
// The outline the outline kinds draw in these tests; the box side is a quarter world unit.
constexpr float outline_xs[] = {0.5f, -0.25f, -0.75f, 0.5f};
constexpr float outline_ys[] = {-0.5f, -0.5f, 0.25f, 0.75f};
constexpr float outline_side = 8 * unit;

// How a mirrored pane moves a kind: the shape at the mirrored point, a glow line or a
// hatch line mirrored end for end, or the outline mirrored about the pane's centre.
enum class Mirror { point, glow_line, hatch_line, outline };

struct Kind {
    int16_t kind;
    bool paints;
    Mirror mirror;
};

std::vector<Kind> every_kind() {
    std::vector<Kind> kinds;
    for (int16_t k = 0; k <= 38; ++k) {
        // Spray kinds whose dots paint nothing: the spray still makes its draws.
        const bool silent = (k >= 2 && k <= 8) || k == 10 || k == 18 || k == 22 || k == 23 || k == 38;
        const Mirror m = k == 14 ? Mirror::glow_line
                         : k == 16 ? Mirror::hatch_line
                         : k == 21 || k == 36 ? Mirror::outline
                                              : Mirror::point;
        kinds.push_back({k, !silent, m});
    }
    return kinds;
}

void set_outline(Saver& s, float sign_x, float sign_y) {
    s.outline_x.resize(4, 0, 1);
    s.outline_y.resize(4, 0, 1);
    for (int16_t i = 0; i < 4; ++i) {
        s.outline_x[i] = sign_x * outline_xs[i];
        s.outline_y[i] = sign_y * outline_ys[i];
    }
    s.outline_made = 1;
    s.outline_on = 0;
}

void draw(Saver& s, Pane& p, float x, float y, int16_t apply_flips, Colour colour = orange()) {
    draw_shape_in(s, &p, x, y, &colour, apply_flips);
}

class PaneShapeTest : public ShapeTest {
protected:
    // The screen after one painting on a black screen by the design restarted for the kind
    // with the tests' outline.
    std::vector<uint32_t> image(int16_t kind, const std::function<void(TestSaver&)>& paint_it,
                                float outline_x = 1, float outline_y = 1) {
        clear_screen();
        TestSaver& s = restart(kind);
        set_outline(s, outline_x, outline_y);
        paint_it(s);
        return pixels();
    }
};

class PaneShapeDepthTest : public PaneShapeTest, public ::testing::WithParamInterface<int16_t> {};

// What the kind draws in a pane mirrored on the axes (fx, fy), drawn in the plain pane.
void mirrored_reference(const Kind& k, Saver& s, Pane& plain, int16_t fx, int16_t fy) {
    const float sx = fx ? -1.0f : 1.0f, sy = fy ? -1.0f : 1.0f;
    Colour c = orange();
    switch (k.mirror) {
    case Mirror::point: draw(s, plain, sx * X, sy * Y, 1); break;
    case Mirror::glow_line:
        pane_line_in(s, plain, 1, sx * (X - unit), sy * (Y - unit), sx * X, sy * Y, int16_t(s.mlw / 2), c, 1, 1);
        break;
    case Mirror::hatch_line:
        // The box is 8 pixels wide and daw 12: one line from half the box left of the
        // point, slanted by (cr[21] * 8 - 4) pixels, 8 pixels long down.
        spray_line_in(s, plain, sx * (X - 4 * unit), sy * Y, sx * (X - 6 * unit), sy * (Y + 8 * unit), c, 1);
        break;
    case Mirror::outline:
        draw(s, plain, sx * X - (fx ? outline_side : 0), sy * Y - (fy ? outline_side : 0), 1);
        break;
    }
}

TEST_P(PaneShapeDepthTest, EveryKindPaintsAndMirrorsInOnePane) {
    open_screen(GetParam());
    Pane plain = pane(0, 0, 63, 63);
    const int16_t flips[][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (const Kind& k : every_kind()) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        const auto unflipped = image(k.kind, [&](TestSaver& s) { draw(s, plain, X, Y, 1); });
        EXPECT_EQ(painted() > 0, k.paints);
        for (const auto& f : flips) {
            Pane mirrored = pane(0, 0, 63, 63, f[0], f[1]);
            const float ox = f[0] && k.mirror == Mirror::outline ? -1.0f : 1.0f;
            const float oy = f[1] && k.mirror == Mirror::outline ? -1.0f : 1.0f;
            const auto expected = image(k.kind, [&](TestSaver& s) { mirrored_reference(k, s, plain, f[0], f[1]); },
                                        ox, oy);
            EXPECT_EQ(image(k.kind, [&](TestSaver& s) { draw(s, mirrored, X, Y, 1); }), expected)
                << "flips " << f[0] << f[1];
            // Any flip rule other than exactly 1 ignores the pane's flips.
            for (int16_t rule : {0, 2, -1})
                EXPECT_EQ(image(k.kind, [&](TestSaver& s) { draw(s, mirrored, X, Y, rule); }), unflipped)
                    << "flips " << f[0] << f[1] << " rule " << rule;
        }
    }
}

TEST_P(PaneShapeDepthTest, NothingOnThePanesScannedRow) {
    open_screen(GetParam());
    const auto blank = pixels();
    for (const Kind& k : every_kind()) {
        Pane p = pane(0, 0, 63, 63, 0, 1);
        p.row = pane_pixel(p, X, Y, 1).y;
        EXPECT_EQ(image(k.kind, [&](TestSaver& s) { draw(s, p, X, Y, 1); }), blank) << "kind " << k.kind;
        // Without the flips the point lies on another row, and the shape is drawn.
        if (k.paints) {
            EXPECT_NE(image(k.kind, [&](TestSaver& s) { draw(s, p, X, Y, 0); }), blank) << "kind " << k.kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PaneShapeDepthTest, ::testing::Values(int16_t(8), int16_t(24)),
                         [](const auto& info) { return "depth" + std::to_string(info.param); });

// Kind 13 as rectangles: the box's pixels, the right and bottom edges left out.
class BoxRuleTest : public PaneShapeTest {
protected:
    void SetUp() override {
        PaneShapeTest::SetUp();
        open_screen(24);
        swin->blob_shape = 2;
    }
    Rect box_at(float x, float y, const std::function<void(TestSaver&)>& set = nullptr) {
        Pane p = pane(0, 0, 63, 63);
        image(13, [&](TestSaver& s) {
            if (set) set(s);
            draw(s, p, x, y, 1);
        });
        return painted_bounds();
    }
};

TEST_F(BoxRuleTest, FixedBoxIsPwByPhRoundThePoint) {
    const Rect r = box_at(X, Y, [](TestSaver& s) {
        s.pw = 8;
        s.ph = 6;
    });
    EXPECT_EQ(r.left, 36);
    EXPECT_EQ(r.top, 21);
    EXPECT_EQ(r.right, 43);
    EXPECT_EQ(r.bottom, 26);
}

TEST_F(BoxRuleTest, ScreenEdgesShiftOrCutTheBox) {
    // Near the left and top edges the box starts at 0 and keeps its size.
    Rect r = box_at(-1 + 2 * unit, -1 + 2 * unit);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 7);
    EXPECT_EQ(r.bottom, 7);
    // Near the right and bottom edges it ends at W - 1 and H - 1, which a fill leaves out.
    r = box_at(1 - 2 * unit, 1 - 2 * unit);
    EXPECT_EQ(r.left, 58);
    EXPECT_EQ(r.top, 58);
    EXPECT_EQ(r.right, 62);
    EXPECT_EQ(r.bottom, 62);
}

TEST_F(BoxRuleTest, RandomBoxesStayInTheirRange) {
    for (float cr8 : {0.25f, 0.5f}) {
        bool non_square = false;
        for (int32_t seed = 1; seed <= 30; ++seed) {
            const Rect r = box_at(X, Y, [&](TestSaver& s) {
                s.cr[6] = 0.5f;
                s.cr[8] = cr8;
                s.rand.set_seed(seed);
            });
            const int16_t w = int16_t(r.right - r.left + 1), h = int16_t(r.bottom - r.top + 1);
            EXPECT_GE(w, 3);
            EXPECT_LE(w, 10);
            EXPECT_GE(h, 3);
            EXPECT_LE(h, 10);
            if (cr8 < 0.4f) {
                EXPECT_EQ(w, h);
            }
            non_square |= w != h;
        }
        EXPECT_EQ(non_square, cr8 >= 0.4f);
    }
}

TEST_F(BoxRuleTest, ShapeModesFillRectangleTriangleOrEllipse) {
    struct Case {
        int16_t shape_mode;
        float cr10;
        bool lower_left, upper_right, middle;
    } cases[] = {
        {2, 0.0f, true, true, true},     // rectangle
        {3, 0.9f, true, false, true},    // triangle kind trunc(7 * 0.25) = 1, here the lower-left half
        {0, 0.0f, false, false, true},   // ellipse: cr[10] below run_rands[10] / 2
        {1, 0.99f, true, true, true},    // rectangle: cr[10] not below it
    };

    for (const Case& c : cases) {
        swin->blob_shape = c.shape_mode;
        swin->run_rands[10] = 0.5f;
        triangle_count = 1;  // kind 1 takes the lower-left half on an even count
        Pane p = pane(0, 0, 63, 63);
        image(13, [&](TestSaver& s) {
            s.pw = s.ph = 12;
            s.cr[10] = c.cr10;
            draw(s, p, X, Y, 1);
        });
        SCOPED_TRACE(testing::Message() << "shape mode " << c.shape_mode);
        // The box is (34, 18) .. (46, 30), its diagonal from the top-left corner.
        EXPECT_EQ(at(35, 29) != 0, c.lower_left);
        EXPECT_EQ(at(45, 19) != 0, c.upper_right);
        EXPECT_EQ(at(38, 25) != 0, c.middle);
    }
}

// Pyramids on the box (36, 20) .. (44, 28) round the centre (40, 24).
class PyramidTest : public PaneShapeTest {
protected:
    void SetUp() override {
        PaneShapeTest::SetUp();
        open_screen(24);
    }
    void draw_kind(int16_t kind, const std::function<void(TestSaver&)>& set = nullptr) {
        Pane p = pane(0, 0, 63, 63);
        image(kind, [&](TestSaver& s) {
            if (set) set(s);
            draw(s, p, X, Y, 1);
        });
    }
    // Top, right, bottom and left faces.
    static std::vector<COLORREF> faces() { return {at(40, 21), at(43, 24), at(40, 27), at(37, 24)}; }
};

TEST_F(PyramidTest, FacesLitOrShadedByTheirCodes) {
    swin->run_rands[62] = 0.5f;  // lit when cr[26] < 0.125
    draw_kind(17, [](TestSaver& s) { s.cr[26] = 0.2f; });
    EXPECT_EQ(faces(), (std::vector<COLORREF>{RGB(200, 150, 100), RGB(100, 75, 50), RGB(50, 37, 25), RGB(150, 112, 75)}));
    draw_kind(17, [](TestSaver& s) { s.cr[26] = 0.1f; });
    EXPECT_EQ(faces(), (std::vector<COLORREF>{RGB(255, 255, 255), RGB(227, 202, 177), RGB(213, 176, 138),
                                              RGB(241, 228, 216)}));
}

TEST_F(PyramidTest, KindThirtyFourAlternatesWithTheOppositeEntry) {
    const Palette& palette = *display.palette;
    const int16_t opposite = int16_t((palette.index_of(orange().value) + palette.size / 2) % palette.size);
    const Rgb e = Colour(palette.colour(opposite)).rgb();
    const COLORREF far = RGB(e.r, e.g, e.b);
    draw_kind(34, [](TestSaver& s) { s.cr[6] = 0.9f; });  // kind 34 keeps pw x ph whatever cr[6]
    EXPECT_EQ(faces(), (std::vector<COLORREF>{RGB(200, 150, 100), far, RGB(200, 150, 100), far}));
}

TEST_F(PyramidTest, KindThirtySevenAddsADarkerInnerRectangle) {
    swin->run_rands[62] = 0;
    draw_kind(37, [](TestSaver& s) { s.cr[1] = 0.81f; });
    // cr[0] = 0.25 of each half side in: (37, 21) .. (42, 26), right and bottom left out.
    EXPECT_EQ(at(37, 21), RGB(180, 135, 90));
    EXPECT_EQ(at(41, 25), RGB(180, 135, 90));
    EXPECT_EQ(at(42, 24), RGB(100, 75, 50));  // the right face
    EXPECT_EQ(at(40, 26), RGB(50, 37, 25));   // the bottom face
}

TEST_F(PyramidTest, MessageEndsTheFacesButNotTheInnerRectangle) {
    draw_kind(37, [](TestSaver& s) {
        s.cr[1] = 0.81f;
        message_after(2);  // two faces, then a message waits
    });
    const auto f = faces();
    EXPECT_NE(f[0], 0u);
    EXPECT_NE(f[1], 0u);
    EXPECT_EQ(f[2], 0u);
    EXPECT_EQ(at(40, 24), RGB(180, 135, 90));
    draw_kind(17, [](TestSaver&) { message_after(0); });
    EXPECT_EQ(painted(), 0);
}

TEST_F(PyramidTest, SmallBoxIsOnePixelAtItsCorner) {
    for (int16_t kind : {17, 34, 37}) {
        draw_kind(kind, [](TestSaver& s) { s.pw = 3; });
        EXPECT_EQ(painted(), 1) << "kind " << kind;
        EXPECT_EQ(at(39, 20), RGB(200, 150, 100)) << "kind " << kind;
    }
}

// The outline kinds on the tests' outline (or a built one).
class OutlineKindTest : public PaneShapeTest {
protected:
    void SetUp() override {
        PaneShapeTest::SetUp();
        open_screen(24);
    }
    // The ring's design with one warp that draws nothing, and no rotation after it.
    TestSaver& ring() {
        TestSaver& s = restart(36);
        s.warp_count = 1;
        s.warp_ops[0] = 3;
        s.function_mode = 0;
        return s;
    }
    static std::vector<float> outline(const Saver& s) {
        std::vector<float> v;
        for (int16_t i = 0; i < s.outline_x.count; ++i) v.push_back(s.outline_x[i]), v.push_back(s.outline_y[i]);
        return v;
    }
};

TEST_F(OutlineKindTest, DriftingRingWarpsTheOutlineOnEveryCall) {
    Pane p = pane(0, 0, 63, 63);
    TestSaver& s = ring();
    set_outline(s, 1, 1);
    s.outline_on = 1;
    std::vector<float> expected = outline(s);
    for (int call = 0; call < 2; ++call) {
        draw(s, p, X, Y, 1);
        for (size_t i = 0; i < expected.size(); i += 2) s.warp(expected[i], expected[i + 1]);
        EXPECT_EQ(outline(s), expected) << "call " << call;
    }
    // Kind 21 after it draws the changed outline as it stands.
    s.dt = 21;
    clear_screen();
    draw(s, p, X, Y, 1);
    const auto after = pixels();
    s.outline_on = 0;
    clear_screen();
    draw(s, p, X, Y, 1);
    EXPECT_EQ(after, pixels());
    EXPECT_EQ(outline(s), expected);
}

TEST_F(OutlineKindTest, SteadyRingWarpsTheOutlineItBuildsOnce) {
    Pane p = pane(0, 0, 63, 63);
    TestSaver& s = ring();
    s.outline_made = 0;
    s.make_outline_arrays();
    std::vector<float> expected = outline(s);
    for (size_t i = 0; i < expected.size(); i += 2) s.warp(expected[i], expected[i + 1]);
    s.outline_made = 0;
    draw(s, p, X, Y, 1);
    EXPECT_EQ(outline(s), expected);
    draw(s, p, X, Y, 1);
    EXPECT_EQ(outline(s), expected);
}

TEST_F(OutlineKindTest, SmallBoxDrawsNoOutline) {
    Pane p = pane(0, 0, 63, 63);
    for (int16_t kind : {21, 33, 36}) {
        image(kind, [&](TestSaver& s) {
            s.pw = 2;
            draw(s, p, X, Y, 1);
        });
        EXPECT_EQ(painted(), 0) << "kind " << kind;
    }
}

class BrushTipKindTest : public PaneShapeTest {
protected:
    void SetUp() override {
        PaneShapeTest::SetUp();
        open_screen(24);
    }
};

TEST_F(BrushTipKindTest, StrokeDirectionFollowsTheBrightness) {
    struct Case {
        Rgb colour;
        int16_t tint;
        Point from, to;
    } cases[] = {
        {{140, 140, 140}, 0, {36, 20}, {44, 28}},  // no tint: always top-left to bottom-right
        {{30, 30, 30}, 1, {36, 24}, {44, 24}},     // o 0: to the right
        {{40, 40, 40}, 2, {36, 28}, {44, 20}},     // o 1: up to the right
        {{70, 70, 70}, 1, {40, 28}, {40, 20}},     // o 2: up
        {{140, 140, 140}, 1, {44, 24}, {36, 24}},  // o 4: to the left
        {{200, 200, 200}, 1, {40, 20}, {40, 28}},  // o 6: down
        {{250, 250, 250}, 1, {36, 20}, {44, 28}},  // o 7: down to the right
    };
    Pane p = pane(0, 0, 63, 63);
    for (const Case& c : cases) {
        Colour colour;
        colour.set_rgb(c.colour);
        const auto drawn = image(24, [&](TestSaver& s) {
            s.shape_colour_mode = c.tint;
            draw(s, p, X, Y, 1, colour);
        });
        const auto expected = image(24, [&](TestSaver& s) {
            s.brush_tip()->stamp_line(colour, *s.dc, c.from.x, c.from.y, c.to.x, c.to.y);
        });
        EXPECT_EQ(drawn, expected) << "brightness " << c.colour.r << " tint " << c.tint;
    }
}

TEST_F(BrushTipKindTest, StampsOnlyTheBottomEdgeHolds) {
    Pane p = pane(0, 0, 63, 63);
    const auto blank = pixels();
    for (int16_t kind = 25; kind <= 32; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const BrushTip& tip = *restart(kind).brush_tip();  // the tip each drawing below makes anew
        const int16_t reach = int16_t((tip.m + (tip.layers > 1 ? tip.half_span : 0)) / 2);
        const int16_t half_w = int16_t(tip.n / 2), half_h = int16_t(tip.m / 2);
        // World (k - 32) / 32 lands on pixel k of either axis.
        const auto stamped_at = [&](int16_t column, int16_t row) {
            return image(kind, [&](TestSaver& t) { draw(t, p, (column - 32) * unit, (row - 32) * unit, 1); }) != blank;
        };
        EXPECT_TRUE(stamped_at(32, int16_t(63 - reach)));
        EXPECT_FALSE(stamped_at(32, int16_t(64 - reach)));
        EXPECT_TRUE(stamped_at(32, int16_t(1 - half_h)));   // past the top edge
        EXPECT_TRUE(stamped_at(int16_t(63 - half_w), 32));  // past the right edge
        EXPECT_TRUE(stamped_at(int16_t(1 - half_w), 32));   // past the left edge
    }
}

// One hatch line whatever the step, no draw of the time beyond it, and an end when a
// message waits or the time is over.
class HatchTest : public PaneShapeTest {
protected:
    void SetUp() override {
        PaneShapeTest::SetUp();
        open_screen(24);
    }
};

TEST_F(HatchTest, StepOfZeroDrawsOneLine) {
    Pane p = pane(0, 0, 63, 63);
    const auto one_line = image(16, [&](TestSaver& s) { draw(s, p, X, Y, 1); });  // daw 12 > the box
    for (int16_t daw : {0, -3}) {
        int32_t budget = 0;
        const auto drawn = image(16, [&](TestSaver& s) {
            s.daw = daw;
            s.ic = 1000;
            draw(s, p, X, Y, 1);
            budget = s.ic;
        });
        EXPECT_EQ(drawn, one_line) << "daw " << daw;
        EXPECT_EQ(budget, 1000);  // the picture's time was never used up
    }
}

TEST_F(HatchTest, LinesStopWhenAMessageWaitsOrTheTimeIsOver) {
    Pane p = pane(0, 0, 63, 63);
    const auto blank = pixels();
    EXPECT_EQ(image(16, [&](TestSaver& s) {
                  s.daw = 1;
                  message_after(0);
                  draw(s, p, X, Y, 1);
                  message_after(-1);
              }),
              blank);
    int32_t budget = 0;
    EXPECT_EQ(image(16,
                    [&](TestSaver& s) {
                        s.daw = 1;
                        s.ic = 1000;
                        s.start_ms = crt::clock_ms() - 60000;  // speed 2, duration 1: 30 s
                        draw(s, p, X, Y, 1);
                        budget = s.ic;
                    }),
              blank);
    EXPECT_EQ(budget, 0);
    // Several lines when nothing stops them.
    const auto one_line = image(16, [&](TestSaver& s) { draw(s, p, X, Y, 1); });
    EXPECT_NE(image(16,
                    [&](TestSaver& s) {
                        s.daw = 1;
                        draw(s, p, X, Y, 1);
                    }),
              one_line);
}

}  // namespace
}  // namespace core_test
