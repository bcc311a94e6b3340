// The wave curve design: its wave functions, variant and own draws after the base's in
// their order; the moving points by area type and the palette colours they may take; each
// variant drawing on both screen depths with nothing left behind; rounds of several
// segments spending one step per segment; chords outside the area that cost their step;
// the picture's end by time, and a waiting message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>

#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/wave_curve/wave_curve_saver.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::DesignTest;
using design_test::seed_run;

constexpr COLORREF ink = RGB(250, 240, 10);

std::unique_ptr<WaveCurveSaver> design_of(int32_t seed) { return design_test::design_of<WaveCurveSaver>(seed); }

int32_t seed_where_design(const std::function<bool(const WaveCurveSaver&)>& meets, int32_t limit = 400) {
    for (int32_t seed = 1; seed < limit; ++seed)
        if (meets(*design_of(seed))) return seed;
    ADD_FAILURE() << "no seed found";
    return 1;
}

class WaveCurveTest : public DesignTest {
protected:
    // Plain lines of the ink colour; nothing else changes while the design steps.
    static void plain(WaveCurveSaver& w) {
        quiet(w);
        w.lt = 0;
        w.stroke_colour_mode = 0;
        w.shape_colour_mode = 0;
        w.colour = Colour(ink);
        w.shadow = 0;
        w.backdrop_on = 0;
        w.step_delay = 0;
    }
    void draw(WaveCurveSaver& w) {
        in_paint(w, ink, &ink, [&] { w.draw(); });
    }
};

TEST_F(WaveCurveTest, WaveFunctionsVariantAndOwnDrawsFollowTheBase) {
    const int32_t seed = seed_where_design([](const WaveCurveSaver& w) {
        return w.at != 0 && w.at != 5 && w.at != 6 && !(w.lt == 0 && w.anchor_wave == 0);
    });
    seed_run(seed);
    Saver base;
    Random r = base.rand;
    const Random run = app.rand;
    const auto w = design_of(seed);
    // The 201 wave functions come first from the run's generator, then the variant.
    app.rand = run;
    Array<WaveFunc> xs(100);
    Array<WaveFunc> ys(100);
    WaveFunc extra;
    EXPECT_TRUE(xs[0].freq.rows == w->x_waves[0].freq.rows);
    EXPECT_TRUE(ys[99].amp.rows == w->y_waves[99].amp.rows);
    EXPECT_TRUE(extra.phi.rows == w->extra_wave.phi.rows);
    EXPECT_EQ(w->variant, swin->choose_variant(8, 2));
    // Then the design's own generator.
    EXPECT_EQ(w->sector_lo, float(r.uniform()));
    EXPECT_EQ(w->sector_hi, float(r.uniform()));
    EXPECT_EQ(w->spread, float(1 - r.uniform()));
    for (float p : {w->x_period, w->y_period, w->wx_period, w->wy_period}) EXPECT_EQ(p, float(1 + ftoi32(10000 * r.uniform())));
    float hx = float(2 * r.uniform() - 1), hy = float(2 * r.uniform() - 1);
    EXPECT_EQ(w->curves, 2 + r.range(98, 3));
    const double u = r.uniform();
    EXPECT_EQ(w->palette_colours, int16_t(u < swin->run_rands[53] && w->curves < display.palette->size / 2));
    EXPECT_EQ(w->pairs, 2 + r.range(48, 4));
    EXPECT_EQ(w->time_step, float(1 - r.uniform()));
    if (w->dep) Saver::polar_to_diag(hx, hy);
    EXPECT_EQ(w->hub_x, hx);
    EXPECT_EQ(w->hub_y, hy);
    EXPECT_EQ(w->ray_angle, float((2 * r.uniform() - 1) * std::numbers::pi));
    EXPECT_EQ(w->copies, 1 << ftoi16(6 * r.uniform()));
    EXPECT_EQ(w->rand.next(), r.next());
    EXPECT_EQ(w->time, 0.0);
}

TEST_F(WaveCurveTest, TheAreaTypeSetsTheMovingPoints) {
    for (int32_t seed = 1; seed < 60; ++seed) {
        const auto w = design_of(seed);
        if (w->at == 0) {
            EXPECT_EQ(w->curves, 4) << seed;
        } else if (w->at == 5 || w->at == 6) {
            EXPECT_EQ(w->curves, 3) << seed;
        } else {
            EXPECT_GE(w->curves, 2) << seed;
            EXPECT_LE(w->curves, 99) << seed;
        }
        // Colours by point index only where the palette has room for twice the points.
        if (w->palette_colours) {
            EXPECT_LE(2 * w->curves, display.palette->size) << seed;
        }
        EXPECT_GE(w->pairs, 2);
        EXPECT_LE(w->pairs, 49);
    }
}

TEST_F(WaveCurveTest, RoundsOfSeveralSegmentsSpendAStepPerSegment) {
    const struct {
        int16_t variant, copies, pairs, segments_per_round;
    } cases[] = {{5, 1, 2, 1}, {5, 4, 2, 4}, {6, 4, 3, 3}, {7, 2, 3, 6}, {4, 8, 2, 1}, {1, 8, 2, 1}};
    for (const auto& c : cases) {
        const auto w = design_of(11);
        plain(*w);
        w->variant = c.variant;
        w->copies = c.copies;
        w->pairs = c.pairs;
        w->ic = w->decr * 2 * c.segments_per_round + 1;
        const float angle = w->ray_angle;
        draw(*w);
        EXPECT_LE(w->ic, 0);
        EXPECT_EQ(w->steps, 2 * c.segments_per_round + 1) << c.variant;
        if (c.variant != 1) {
            EXPECT_EQ(w->time, double(w->time_step) + double(w->time_step)) << c.variant;
        }
        if (c.variant == 4) {
            EXPECT_EQ(w->ray_angle, angle + w->y_adj + w->y_adj);
        }
    }
}

TEST_F(WaveCurveTest, ChordsOutsideTheAreaAreNotDrawnButCostTheirStep) {
    const auto w = design_of(13);
    plain(*w);
    w->variant = 0;
    w->at = 0;
    w->function_mode = 0;  // no warp
    w->anchor_wave = 0;
    w->cr[2] = 0.25f;
    w->cr[1] = 0.5f;
    w->cr[0] = 1e6f;  // the chords' ends lie far above or below the square
    w->ic = w->decr * 50 + 1;
    draw(*w);
    EXPECT_EQ(w->steps, 51);
    EXPECT_EQ(inked(), 0);
    // The same chords inside the square are drawn.
    w->cr[0] = 0.5f;
    w->ic = w->decr * 50 + 1;
    draw(*w);
    EXPECT_GT(inked(), 0);
}

TEST_F(WaveCurveTest, ThePictureEndsWhenItsTimeIsSpent) {
    const auto w = design_of(17);
    plain(*w);
    w->ic = 1000000000;
    w->start_ms -= 3 * 60000;  // at speed 3 the time is up after two minutes
    const int16_t speed = swin->speed;
    swin->speed = 3;
    draw(*w);
    swin->speed = speed;
    EXPECT_EQ(w->ic, 0);
    EXPECT_EQ(w->steps, 1);
    EXPECT_EQ(inked(), 0);
}

TEST_F(WaveCurveTest, AWaitingMessageStopsEveryVariant) {
    for (int16_t v = 0; v < 8; ++v) {
        const auto w = design_of(19);
        plain(*w);
        w->variant = v;
        w->ic = w->decr * 100;
        PostMessage(swin->hwnd, WM_USER, 0, 0);
        draw(*w);
        user_testing::drain();
        EXPECT_EQ(w->ic, w->decr * 100) << v;
        EXPECT_EQ(w->time, 0.0) << v;
        EXPECT_EQ(inked(), 0) << v;
    }
}

TEST_F(WaveCurveTest, ItsSlots) {
    const auto w = design_of(23);
    EXPECT_EQ(w->number(), 2);
    EXPECT_EQ(w->duration(), 3);
    EXPECT_EQ(w->variant_count(), 0);
    EXPECT_EQ(w->works_on_erased(), 1);
    // Spread type 11 is drawn, not declined.
    plain(*w);
    w->ic = w->decr * 20;
    in_paint(*w, ink, &ink, [&] { w->draw_spread11(); });
    EXPECT_LE(w->ic, 0);
    EXPECT_NE(spread_life, 0);
}

// Every variant draws on a palette screen and on a true-colour one, and leaves no GDI
// object behind.
class WaveCurveDepth : public WaveCurveTest, public ::testing::WithParamInterface<int16_t> {
protected:
    WaveCurveDepth() { depth = GetParam(); }
};

TEST_P(WaveCurveDepth, EveryVariantDraws) {
    // Variants 2, 3, 6 and 7 may take their colours from the palette.
    Palette& palette = *display.palette;
    for (int16_t i = 0; i < palette.size; ++i) palette.set_entry(i, Colour(ink), 1);
    for (int16_t v = 0; v < 8; ++v) {
        for (int16_t lt : {0, 1, 4}) {
            const auto w = design_of(29 + v);
            plain(*w);
            w->variant = v;
            w->lt = lt;
            w->at = 0;
            // Away from T = 0, where functions of the harmonic form all give 0.
            w->time = 3;
            w->x_period = w->y_period = 7;
            w->ic = w->decr * 200;
            paint_rect(0, 0, width, height, RGB(0, 0, 0));
            int32_t objects = 0, after = 0;
            in_paint(*w, ink, &ink, [&] {
                w->dc->realize(palette);  // as the tick does
                objects = gdi_testing::live_objects();
                w->draw();
                after = gdi_testing::live_objects();
            });
            EXPECT_EQ(after, objects) << v << " " << lt;
            EXPECT_LE(w->ic, 0) << v << " " << lt;
            EXPECT_GT(inked(), 0) << v << " " << lt;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, WaveCurveDepth, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
