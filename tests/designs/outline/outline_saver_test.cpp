// The outline design: its own draws after the base's, the variants kept to rotated edges
// and chords in desktop mode, the outline filled or hollow, the edges with the closing
// edge, rotated and scaled copies, chords as the budget allows, the frame's sides and
// their halved colours with the trace of their points, and the panes shrunk inside the
// frame for the pictures that follow; at both depths, leaving no GDI object behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "support/quiet_regex.h"
#include <sstream>
#include <string>

#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/outline/outline_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;
using design_test::seed_run;

constexpr COLORREF ink = RGB(200, 100, 50), fill = RGB(20, 200, 240), black = RGB(0, 0, 0);

class OutlineTest : public ScreenDesignTest {
protected:
    // A design of the variant that draws plain one-pixel lines in the ink colour, over the
    // square area in one pane over the screen, the view window given in world units.
    std::unique_ptr<OutlineSaver> outline(int16_t variant, float view_half = 1) {
        auto o = std::make_unique<OutlineSaver>();
        quiet(*o);
        lay_out(*o, 1, 1, false);
        o->view.x_lo = o->view.y_lo = -view_half;
        o->view.x_hi = o->view.y_hi = view_half;
        o->view.derive();
        o->set_pane_scales();
        o->variant = variant;
        o->copies = 1;
        o->scale_mode = 0;
        o->at = 0;
        o->function_mode = 0;
        o->lt = 0;
        o->passes = 1;
        o->mlw = 1;
        o->shape_colour_mode = o->stroke_colour_mode = 0;
        o->shadow = 0;
        o->glow_mode = o->echo = 0;
        o->backdrop_on = 0;
        o->colour = Colour(ink);
        o->ic = 1000000;
        o->decr = 1;
        swin->run_rands[27] = 0;  // the area's own outline, never a polar one
        return o;
    }
    // One draw with an ink pen and a brush of the fill colour, leaving no GDI object.
    void draw(OutlineSaver& o, void (Saver::*operation)() = &Saver::draw) {
        paint_rect(0, 0, width, height, black);
        in_paint(o, ink, &fill, [&] {
            o.dc->realize(*display.palette);
            const int32_t before = gdi_testing::live_objects();
            (o.*operation)();
            EXPECT_EQ(gdi_testing::live_objects(), before);
        });
    }
    // The colour within two pixels of the world point (whole view, one pane) that is not
    // black, or black.
    COLORREF near(float x, float y) const {
        const int16_t px = ftoi16(width / 2.0 + width / 2.0 * x), py = ftoi16(height / 2.0 + height / 2.0 * y);
        for (int16_t dy = -2; dy <= 2; ++dy)
            for (int16_t dx = -2; dx <= 2; ++dx) {
                const COLORREF c = pixel(int16_t(px + dx), int16_t(py + dy));
                if (c != black) return c;
            }
        return black;
    }
    bool inked(float x, float y) const { return near(x, y) == ink; }
};

class OutlineOnPalette : public OutlineTest {
protected:
    OutlineOnPalette() { depth = 8; }
};

TEST_F(OutlineTest, ItsOwnDrawsFollowTheBaseInOrder) {
    for (int32_t seed = 1; seed <= 12; ++seed) {
        swin->blob_shape = seed % 4;
        seed_run(seed);
        Saver base;
        Random own = base.rand;
        seed_run(seed);
        OutlineSaver o;
        EXPECT_EQ(*swin->variant_histories[7].at(0), o.variant) << "the newest choice noted";
        const double u = own.uniform();
        EXPECT_EQ(o.shrink, float((1 - u) / 2)) << seed;
        const int16_t copies = int16_t(own.range(32, 2) + 1);
        EXPECT_EQ(o.copies, swin->blob_shape == 2 ? 1 : copies) << seed;
        EXPECT_GE(o.scale_mode, 0);
        EXPECT_LE(o.scale_mode, 2);
        // The step's cost for the line type, times the copies.
        const int32_t decr = o.decr;
        o.set_decr_lines(o.lt);
        EXPECT_EQ(decr, sat32(int64_t(o.decr) * o.copies)) << seed;
    }
}

TEST_F(OutlineTest, DesktopModeKeepsToRotatedEdgesAndChordsWithin101DrawsUnlessAMessageWaits) {
    swin->desktop_mode = 1;
    int kept = 0;
    for (bool message : {false, true}) {
        for (int32_t seed = 1; seed <= 20; ++seed) {
            message_after(message ? 0 : -1);
            seed_run(seed);
            Saver base;
            int16_t expected = swin->choose_variant(5, 7);
            for (int draws = 1; draws < 101 && !message && expected != 1 && expected != 2; ++draws)
                expected = swin->choose_variant(5, 7);
            seed_run(seed);
            OutlineSaver o;
            EXPECT_EQ(o.variant, expected) << seed << " " << message;
            kept += !message && (o.variant == 1 || o.variant == 2);
        }
    }
    message_after(-1);
    EXPECT_GT(kept, 12);
    swin->desktop_mode = 0;
}

TEST_F(OutlineTest, TheOutlineFilledOrHollow) {
    const struct {
        bool half;  // the draw is at least 1/2
        int16_t speed;
        COLORREF inside;
    } cases[] = {{true, 3, fill}, {false, 3, black}, {true, 1, black}};
    for (const auto& c : cases) {
        swin->speed = c.speed;
        auto o = outline(0, 0.5f);
        o->rand = Random(seed_where([&](Random& r) { return (r.uniform() >= 0.5) == c.half; }));
        draw(*o);
        EXPECT_EQ(pixel(int16_t(width / 2), int16_t(height / 2)), c.inside) << c.half << " " << c.speed;
        EXPECT_NE(near(-0.5f, 0), black);
        EXPECT_NE(near(0, 0.5f), black);
        EXPECT_EQ(o->ic, 0);
    }
}

TEST_F(OutlineTest, EdgesAndTheClosingEdgeEvenWhenTheBudgetEndsThem) {
    for (bool spent : {false, true}) {
        auto o = outline(1, 0.5f);
        if (spent) o->ic = 1, o->decr = 5;
        draw(*o);
        // The square's edges; the closing one from (-1, 1) to (-1, -1) is the left edge.
        EXPECT_EQ(inked(-0.5f, 0), true) << spent;
        EXPECT_EQ(inked(0, -0.5f), !spent);
        EXPECT_EQ(inked(0.5f, 0), !spent);
        EXPECT_EQ(inked(0, 0.5f), !spent);
        EXPECT_FALSE(inked(0, 0));
    }
}

TEST_F(OutlineTest, RotatedCopies) {
    const struct {
        int16_t copies, scale_mode;
        std::vector<std::pair<float, float>> drawn, clear;
        int32_t steps;
    } cases[] = {
        {1, 0, {{0.9f, 0}, {-0.9f, 0}}, {{0, 0.3f}}, 0},
        // Scaled by 1/sqrt 2 from the first copy on, then turned by quarter turns.
        {4, 0, {{0.6f, 0}, {0, 0.6f}, {-0.6f, 0}, {0, -0.6f}}, {{0.8f, 0}, {0, 0.8f}}, 4},
        // Each copy also by 1 - i/n: 1, 0.75 (upright), 0.5, 0.25 (upright).
        {4, 1, {{0.6f, 0}, {0, 0.45f}}, {{0, 0.6f}, {0.8f, 0}}, 4},
    };
    for (const auto& c : cases) {
        auto o = outline(1);
        o->copies = c.copies;
        o->scale_mode = c.scale_mode;
        paint_rect(0, 0, width, height, black);
        const int32_t steps = o->steps;
        in_paint(*o, ink, &fill, [&] { o->draw_rotated_strokes(-1, 0, 1, 0, o->colour); });
        for (auto [x, y] : c.drawn) EXPECT_TRUE(inked(x, y)) << c.copies << " " << c.scale_mode << ": " << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_FALSE(inked(x, y)) << c.copies << " " << c.scale_mode << ": " << x << "," << y;
        EXPECT_EQ(o->steps - steps, c.steps);
    }
}

TEST_F(OutlineTest, ChordsAsFarAsTheBudgetGoes) {
    for (bool spent : {false, true}) {
        auto o = outline(2, 0.5f);
        // One step for the first point and one for its first chord, then none.
        if (spent) o->decr = 10, o->ic = 21;
        draw(*o);
        EXPECT_TRUE(inked(0, -0.5f)) << "the first chord, the top edge";
        EXPECT_EQ(inked(0, 0), !spent) << "the diagonals";
        EXPECT_EQ(inked(0.5f, 0), !spent);
    }
}

TEST_F(OutlineTest, TheFilledFrameWithItsHalvedSides) {
    const COLORREF halved = RGB(100, 50, 25);
    const struct {
        bool shadow;
        double u0, u2;  // the draws of the left and right sides
        COLORREF left, right;
    } cases[] = {
        {false, 0, 0, ink, ink},
        {true, 0.2, 0.2, halved, ink},  // below cr[23]: the left and top sides halved
        {true, 0.7, 0.7, ink, halved},  // above it: the right and bottom sides
    };
    for (const auto& c : cases) {
        auto o = outline(4, 0.5f);
        o->shadow = c.shadow;
        o->cr[23] = 0.5f;
        o->shrink = 0.4f;
        o->rand = Random(seed_where([&](Random& r) {
            const double u0 = r.uniform();
            r.uniform();
            const double u2 = r.uniform();
            return (u0 < 0.5) == (c.u0 < 0.5) && (u2 < 0.5) == (c.u2 < 0.5);
        }));
        draw(*o);
        // Sides 0.4 world units wide inside the view's half-size square.
        EXPECT_EQ(near(-0.45f, 0), c.left) << c.shadow << " " << c.u0;
        EXPECT_EQ(near(0.45f, 0), c.right) << c.shadow << " " << c.u0;
        EXPECT_EQ(pixel(int16_t(width / 2), int16_t(height / 2)), black);
    }
}

TEST_F(OutlineTest, TheFrameAsOutlinesTracesItsSides) {
    auto o = outline(3, 0.5f);
    o->shrink = 0.25f;
    const std::string before = read_temp("trace.txt");
    draw(*o);
    const std::string added = read_temp("trace.txt").substr(before.size());
    const std::regex side(R"(outline line 237 : points = \( \[[^\]]*\](,\[[^\]]*\]){3} \))");
    int sides = 0;
    for (const std::string& line : saver_test::trace_lines(added)) sides += std::regex_match(line, side);
    EXPECT_EQ(sides, 4) << added.substr(0, 400);
    EXPECT_NE(added.find("outline line 237 : points = ( [-1..-1],[-0.75..-0.75],[-0.75..0.75],[-1..1] )"),
              std::string::npos)
        << added.substr(0, 400);
    EXPECT_NE(near(-0.45f, 0), black);
    EXPECT_NE(near(0, 0.45f), black);
}

TEST_F(OutlineTest, AFrameOverTheWholeSquareShrinksEveryPane) {
    const struct {
        int16_t variant;
        float view_half;
        bool message;
        bool shrunk;
    } cases[] = {
        {4, 1, false, true}, {3, 1, false, true}, {4, 0.9f, false, false}, {4, 1, true, false}, {1, 1, false, false},
    };
    for (const auto& c : cases) {
        auto o = outline(c.variant, c.view_half);
        o->shrink = 0.25f;
        clear_panes();
        append_pane(new_pane(0, 0, 99, 79, 0, 0, o->layout));
        append_pane(new_pane(100, 0, 159, 119, 1, 0, int16_t(o->layout + 1)));
        append_pane(new_pane(0, 100, 9, 109, 0, 0, o->layout));  // 10 * 0.75 is not above 8
        o->drawing = 1;
        message_after(c.message ? 0 : -1);
        draw(*o);
        message_after(-1);
        const Pane& a = *panes.at(0)[0];
        const Pane& b = *panes.at(1)[0];
        const Pane& tiny = *panes.at(2)[0];
        if (c.shrunk) {
            EXPECT_EQ(a.left, 12);  // trunc(0 + 100 * 0.25 / 2)
            EXPECT_EQ(a.top, 10);
            EXPECT_EQ(a.right, 86);  // trunc(99 - 12.5)
            EXPECT_EQ(a.bottom, 69);
            EXPECT_EQ(b.left, 107);  // another layout's pane as well: trunc(100 + 7.5)
            EXPECT_EQ(b.right, 151);
            EXPECT_EQ(b.top, 15);
            EXPECT_EQ(b.flip_x, 1);
            EXPECT_EQ(o->drawing, 0);
        } else {
            EXPECT_EQ(a.left, 0) << c.variant << " " << c.view_half << " " << c.message;
            EXPECT_EQ(a.right, 99);
            EXPECT_EQ(b.left, 100);
        }
        EXPECT_EQ(tiny.left, 0);
        EXPECT_EQ(tiny.right, 9);
        EXPECT_EQ(o->ic, 0);
    }
}

TEST_F(OutlineTest, SlotsAndPrint) {
    auto o = outline(2);
    o->copies = 5;
    o->scale_mode = 1;
    EXPECT_EQ(o->number(), 7);
    EXPECT_EQ(o->variant_count(), 5);
    EXPECT_EQ(o->duration(), 2);
    EXPECT_EQ(o->works_on_erased(), 1);
    std::ostringstream out;
    o->print(out);
    EXPECT_EQ(out.str().rfind("2 5 1 s 7 ", 0), 0u) << out.str();
    // Spread type 11 draws as the others do.
    draw(*o, &Saver::draw_spread11);
    EXPECT_TRUE(inked(0, 0));
}

TEST_F(OutlineOnPalette, EveryVariantDrawsOnAPaletteScreen) {
    for (int16_t variant = 0; variant < 5; ++variant) {
        auto o = outline(variant, 0.5f);
        o->colour = Colour(PALETTERGB(200, 100, 50));
        o->copies = variant == 1 ? 3 : 1;
        draw(*o);
        int drawn = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) drawn += pixel(x, y) != black;
        EXPECT_GT(drawn, 100) << variant;
        EXPECT_EQ(o->ic, 0);
    }
}

}  // namespace
