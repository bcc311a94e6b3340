// The roulette design: its draws after the base's (the arm count from the run's generator),
// the tip of the arm chain, the strokes from tip to tip with no stroke for the first point,
// the base angle running on across ticks, the fan from a fixed hub and the wandering hub,
// the declined spread types, a waiting message, and whole pictures at both depths in every
// line type the choices give, leaving no GDI object behind.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/areas/wander_point.h"
#include "designs/roulette/roulette_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;
using design_test::seed_run;

constexpr COLORREF ink = RGB(250, 240, 10), black = RGB(0, 0, 0);

class RouletteTest : public ScreenDesignTest {
protected:
    // A roulette of the radii drawing plain one-pixel lines in the ink colour in one pane
    // over the screen; its generator gives the whole square as every tick's view.
    std::unique_ptr<RouletteSaver> roulette(std::initializer_list<float> radii) {
        auto r = std::make_unique<RouletteSaver>();
        quiet(*r);
        lay_out(*r, 1, 1, false);
        const int16_t n = int16_t(radii.size());
        r->radii.resize(uint16_t(n), 0, 1);
        int16_t i = 0;
        for (float v : radii) r->radii[i++] = v;
        double norm = std::fabs(r->radii[n - 1]);
        for (i = 0; i + 2 < n; ++i) norm += std::fabs(double(r->radii[i]) - r->radii[i + 1]);
        r->norm = float(norm);
        r->lt = 0;
        r->passes = 1;
        r->mlw = 1;
        r->shape_colour_mode = r->stroke_colour_mode = 0;
        r->shadow = r->glow_mode = r->echo = 0;
        r->anchor_on = r->anchor_wave = 0;
        r->function_mode = 0;
        r->backdrop_on = 0;
        r->backdrop_done = 1;
        r->step_delay = 0;
        r->colour = Colour(ink);
        r->cr[0] = 0;
        r->connect_restart = 1;
        r->ic = 1000000;
        r->decr = 1;
        r->rand = Random(seed_where([](Random& g) { return g.uniform() < 0.5; }));
        return r;
    }
    void draw(Saver& s, void (Saver::*operation)() = &Saver::draw) {
        paint_rect(0, 0, width, height, black);
        in_paint(s, ink, nullptr, [&] {
            s.dc->realize(*display.palette);
            const int32_t before = gdi_testing::live_objects();
            (s.*operation)();
            EXPECT_EQ(gdi_testing::live_objects(), before);
        });
    }
    // Whether a pixel within two of the world point (whole view, one pane) is inked.
    bool inked(double x, double y) const {
        const int16_t px = ftoi16(width / 2.0 + width / 2.0 * x), py = ftoi16(height / 2.0 + height / 2.0 * y);
        for (int16_t dy = -2; dy <= 2; ++dy)
            for (int16_t dx = -2; dx <= 2; ++dx)
                if (pixel(int16_t(px + dx), int16_t(py + dy)) == ink) return true;
        return false;
    }
    int32_t drawn() const {
        int32_t n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) != black;
        return n;
    }
};

class RouletteOnPalette : public RouletteTest {
protected:
    RouletteOnPalette() { depth = 8; }
};

TEST_F(RouletteTest, ItsDrawsFollowTheBaseInOrder) {
    for (int32_t seed = 1; seed <= 15; ++seed) {
        seed_run(seed);
        Saver base;
        const int16_t n = int16_t(3 + app.rand.range(18, 2));
        base.choose_view();
        Random own = base.rand;
        seed_run(seed);
        RouletteSaver r;
        ASSERT_EQ(r.radii.count, n) << seed;
        EXPECT_EQ(r.view.x_lo, base.view.x_lo);
        EXPECT_EQ(r.view.y_hi, base.view.y_hi);
        EXPECT_EQ(r.radii[0], float(1 - own.uniform())) << seed;
        double norm = 0;
        for (int16_t i = 1; i < n; ++i) {
            float v = 0;
            while (v == 0) v = float(2 * own.uniform() - 1);
            EXPECT_EQ(r.radii[i], v) << seed << " " << i;
            norm = float(norm + std::fabs(i < n - 1 ? double(r.radii[i - 1]) - r.radii[i] : r.radii[i]));
        }
        EXPECT_EQ(r.norm, float(norm));
        EXPECT_EQ(r.rand.next(), own.next()) << "no further draws of its own";
        EXPECT_EQ(r.angle, 0);
        EXPECT_EQ(r.cur_x, 1);
        EXPECT_EQ(r.cur_y, 0);
        if (base.lt != 3) {
            EXPECT_EQ(r.lt, base.lt);
        }
        if (!r.anchor_wave) {
            EXPECT_EQ(r.step_delay, 0);
        }
        EXPECT_GT(r.radii[0], 0);
        EXPECT_LE(r.radii[0], 1);
    }
}

TEST_F(RouletteTest, TheTipOfTheArms) {
    auto r = roulette({0.5f, -0.25f, 0.2f});
    r->norm = 1;
    for (float t : {0.0f, 0.3f, 1.7f, -2.5f}) {
        float x, y;
        r->tip(t, x, y);
        // (r0 - r1) at t, then r2 at -|r0 / r1| t with its sine negated.
        const double a = t;
        EXPECT_FLOAT_EQ(x, float(0.75 * std::cos(a) + 0.2 * std::cos(-2.0 * a))) << t;
        EXPECT_FLOAT_EQ(y, float(0.75 * std::sin(a) - 0.2 * std::sin(-2.0 * a))) << t;
    }
    auto four = roulette({1.0f, 0.5f, -0.1f, 0.3f});
    four->norm = 2;
    float x, y;
    four->tip(0.4f, x, y);
    const double t0 = 0.4f, t1 = -2 * t0, t2 = -5 * t1;
    EXPECT_FLOAT_EQ(x, float((0.5 * std::cos(t0) + 0.6 * std::cos(t1) + 0.3 * std::cos(t2)) / 2));
    EXPECT_FLOAT_EQ(y, float((0.5 * std::sin(t0) + 0.6 * std::sin(t1) - 0.3 * std::sin(t2)) / 2));
    // Every roulette's tip stays inside the unit circle.
    for (int32_t seed = 1; seed <= 10; ++seed) {
        seed_run(seed);
        RouletteSaver g;
        for (float t = 0; t < 20; t += 0.37f) {
            g.tip(t, x, y);
            EXPECT_LE(std::hypot(x, y), 1.0001) << seed << " " << t;
        }
    }
}

TEST_F(RouletteTest, TheFirstPointOnlyStartsThePath) {
    const struct {
        int32_t ic;  // with decr 1: ic - 1 points
        bool stroke;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        auto r = roulette({1, 0.1f, -0.5f});
        r->cr[0] = 0.5f;  // pi / 100 a point
        r->ic = c.ic;
        draw(*r);
        EXPECT_EQ(drawn() > 0, c.stroke) << c.ic;
        EXPECT_EQ(r->connect_restart, 0);
        EXPECT_EQ(r->ic, -1) << "the extra step found the budget spent: no hold";
    }
}

TEST_F(RouletteTest, TheAngleRunsOnAcrossTicksByItsIncrement) {
    auto r = roulette({1, 0.1f, -0.5f});
    r->cr[0] = 0.75f;
    const double d = std::numbers::pi / ((1 - 0.75) * 200);
    r->ic = 11;  // ten points
    draw(*r);
    float expected = 0;
    for (int k = 0; k < 10; ++k) expected = float(expected + d);
    EXPECT_EQ(r->angle, expected);
    // The curve drawn passes through the tips after the first.
    float x, y;
    r->tip(float(5 * d), x, y);
    EXPECT_TRUE(inked(x, y));
    // A second tick goes on from there.
    r->ic = 4;
    r->rand = Random(seed_where([](Random& g) { return g.uniform() < 0.5; }));
    draw(*r);
    for (int k = 0; k < 3; ++k) expected = float(expected + d);
    EXPECT_EQ(r->angle, expected);
}

TEST_F(RouletteTest, AFixedHubFansOutAndAWanderingHubFollowsTheWaves) {
    for (bool hub : {false, true}) {
        auto r = roulette({1, 0.1f, -0.5f});
        r->anchor_on = hub;
        r->anchor_x = r->anchor_y = 0;
        r->ic = 60;
        draw(*r);
        // The curve keeps 0.4 / 1.4 away from the centre; the fan's strokes start there.
        EXPECT_EQ(inked(0, 0), hub);
        float x, y;
        r->tip(float(5 * std::numbers::pi / 200), x, y);
        EXPECT_TRUE(inked(x, y)) << "every stroke ends at a tip";
    }
    // The wandering hub: the first two waves at the steps over the screen's size.
    auto r = roulette({1, 0.1f, -0.5f});
    r->steps = 1000;
    float x, y;
    wander_point(*r, x, y);
    EXPECT_EQ(x, float(r->wave1.value(float(1000 / width))));
    EXPECT_EQ(y, float(r->wave0.value(float(1000 / height))));
}

TEST_F(RouletteTest, TheDeclinedSpreadTypesAndAWaitingMessage) {
    for (auto operation : {&Saver::draw_spread4, &Saver::draw_spread10, &Saver::draw_spread12, &Saver::draw_spread11}) {
        auto r = roulette({1, 0.1f, -0.5f});
        draw(*r, operation);
        EXPECT_EQ(drawn(), 0);
        EXPECT_EQ(r->ic, 0);
        EXPECT_EQ(spread_life, 0);
    }
    for (auto operation : {&Saver::draw_spread5, &Saver::draw_spread8, &Saver::draw_spread9}) {
        auto r = roulette({1, 0.1f, -0.5f});
        r->ic = 30;
        draw(*r, operation);
        EXPECT_GT(drawn(), 0);
    }
    auto r = roulette({1, 0.1f, -0.5f});
    message_after(0);
    draw(*r);
    message_after(-1);
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(r->angle, 0);
    EXPECT_EQ(r->ic, 1000000);
}

TEST_F(RouletteTest, SlotsAndPrint) {
    auto r = roulette({0.5f, -0.25f, 0.25f});
    r->norm = 1;
    EXPECT_EQ(r->number(), 13);
    EXPECT_EQ(r->duration(), 2);
    EXPECT_EQ(r->works_on_erased(), 1);
    EXPECT_EQ(r->works_on_cleared(), 1);
    std::ostringstream out;
    r->print(out);
    EXPECT_EQ(out.str().rfind("[0.5, -0.25, 0.25] 1 s 13 ", 0), 0u) << out.str();
    // A new spread costs the step of the line type, not of the shape kind.
    r->lt = 2;
    r->spread_changed();
    const int32_t after = r->decr;
    r->set_decr_lines(2);
    EXPECT_EQ(after, r->decr);
}

// Whole pictures as the choices make them, in mirrored panes (for the eye too, with
// MIROVANT_DESIGN_SNAPSHOTS).

TEST_F(RouletteTest, WholePicturesInTheirOwnLineTypes) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        seed_run(seed);
        RouletteSaver r;
        quiet(r);
        lay_out(r, 2, 1, true);
        r.step_delay = 0;
        r.ic = 400;
        r.decr = 1;
        draw(r);
        EXPECT_GT(drawn(), 50) << seed << " line type " << r.lt;
        snapshot("roulette24_" + std::to_string(seed));
    }
}

TEST_F(RouletteOnPalette, WholePicturesOnAPaletteScreen) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        seed_run(seed);
        RouletteSaver r;
        quiet(r);
        lay_out(r, 2, 2, true);
        r.step_delay = 0;
        r.ic = 400;
        r.decr = 1;
        draw(r);
        EXPECT_GT(drawn(), 50) << seed << " line type " << r.lt;
        snapshot("roulette8_" + std::to_string(seed));
    }
}

}  // namespace
