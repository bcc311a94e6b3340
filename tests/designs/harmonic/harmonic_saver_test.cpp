// The harmonic design: its own draws after the base's in order, the coefficients and their
// peaks, the fallback to the wave form, the start of each axes form, row and column sweeps
// that end the picture at the far side, the harmonic, wave and map coordinates, a map that
// settles and turns smooth, the turned point drawn while the path stays unturned, a path
// resumed after a message, and pictures on both screen depths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/angle.h"
#include "core/spread/spread.h"
#include "designs/harmonic/harmonic_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"
#include "utility/rounding.h"

namespace {

using design_test::ScreenDesignTest;
using design_test::seed_run;

constexpr double pi = std::numbers::pi;
constexpr COLORREF ink = RGB(250, 240, 10);

struct Base {
    Random own;  // the design's generator after the base's draws
    Random run;  // the run's generator after them
};

Base base_of(int32_t seed) {
    seed_run(seed);
    Saver b;
    return Base{b.rand, app.rand};
}

std::unique_ptr<HarmonicSaver> harmonic_of(int32_t seed) {
    seed_run(seed);
    return std::make_unique<HarmonicSaver>();
}

int32_t harmonic_seed(const std::function<bool(const HarmonicSaver&)>& meets) {
    for (int32_t seed = 1; seed < 3000; ++seed)
        if (meets(*harmonic_of(seed))) return seed;
    ADD_FAILURE() << "no seed found";
    return 1;
}

// A wave function with no rows: constantly 1 when its rows multiply, 0 when they add.
void make_constant(WaveFunc& w, int16_t one) {
    w.rows = 0;
    w.mode = one ? 0 : 1;
}

class HarmonicTest : public ScreenDesignTest {
protected:
    void SetUp() override {
        ScreenDesignTest::SetUp();
        swin->speed = 2;
    }
    // Small squares of the ink colour over one unmirrored pane of world units of one pixel,
    // the path unturned.
    void plain(HarmonicSaver& h) {
        quiet(h);
        set_angle(h, 0);
        h.dt = 10;
        h.mfbw = h.mfbh = 2;
        h.shape_colour_mode = 0;
        h.index_jitter = 0;
        h.colour = Colour(ink);
        h.shadow = 0;
        h.backdrop_on = 0;
        h.at = 0;
        h.warp_count = 0;
        h.step_delay = 0;
        h.cycle_mode = 0;
        h.decr = 1;
        h.ic = 100000;
        lay_out(h, 1, 1, false);
    }
    // The sum of the coefficients' cosines at the angle multiple s, in double.
    static double sum_at(const Array<float>& a, int16_t n, double s) {
        double v = 0;
        for (int16_t i = 0; i < n; ++i) v += a[i] * std::cos(i * s);
        return v;
    }
};

TEST_F(HarmonicTest, ItsOwnDrawsFollowTheBaseInOrder) {
    for (const bool want_shared : {false, true}) {
        const int32_t seed = harmonic_seed([&](const HarmonicSaver& h) {
            return h.x_terms > 0 && (h.x_coeffs == h.y_coeffs) == bool(want_shared);
        });
        Base b = base_of(seed);
        const auto h = harmonic_of(seed);
        app.rand = b.run;
        EXPECT_EQ(h->mode, swin->choose_variant(2, 20));
        EXPECT_EQ(h->axes, swin->weighted_choice(3, 3021));
        Random& r = b.own;
        const int16_t n = int16_t(ftoi16(100 * r.uniform()) + 2);
        EXPECT_EQ(h->x_terms, n);
        EXPECT_EQ(h->y_terms, n);
        const bool shared = r.uniform() < swin->run_rands[35];
        EXPECT_EQ(shared, want_shared);
        ASSERT_EQ(h->x_coeffs.count, n);
        EXPECT_EQ(h->x_coeffs.base, 0);
        EXPECT_EQ(h->y_coeffs.base, 0);
        for (int16_t i = 0; i < n; ++i) EXPECT_EQ(h->x_coeffs[i], float((2 * r.uniform() - 1) / std::sqrt(i + 1.0)));
        if (!shared) {
            for (int16_t i = 0; i < n; ++i) EXPECT_EQ(h->y_coeffs[i], float((2 * r.uniform() - 1) / std::sqrt(i + 1.0)));
        }
        EXPECT_EQ(h->rand.next(), r.next());
        // The peaks: the largest sums over -pi..pi in steps of 0.01.
        double px = 0, py = 0;
        for (double s = -pi; s <= pi; s += 0.01) {
            px = std::max(px, std::fabs(sum_at(h->x_coeffs, n, s)));
            py = std::max(py, std::fabs(sum_at(h->y_coeffs, n, s)));
        }
        EXPECT_NEAR(h->x_peak, px, 1e-5);
        EXPECT_NEAR(h->y_peak, py, 1e-5);
        EXPECT_EQ(h->smooth, 1);
        EXPECT_EQ(h->count, 0.0);
        EXPECT_EQ(swin->dv_history.count > 0 ? *swin->dv_history.at(0) : -1, h->dt);
    }
}

TEST_F(HarmonicTest, TheWaveFormIsSmoothByItsFirstFrequencyOrByChance) {
    for (int32_t seed = 1, found = 0; seed < 400 && found < 12; ++seed) {
        const auto h = harmonic_of(seed);
        if (h->mode != 1) continue;
        ++found;
        const double f = h->wave0.freq(0, 0);
        EXPECT_EQ(h->smooth, round_to(f, 0) == f || h->cr[0] < 0.67f) << seed;
        EXPECT_EQ(h->x_terms, 0);
    }
}

TEST_F(HarmonicTest, EachAxesFormStartsInItsPlace) {
    for (int16_t axes = 0; axes <= 2; ++axes) {
        const auto h = harmonic_of(harmonic_seed([axes](const HarmonicSaver& s) { return s.axes == axes; }));
        if (axes == 2) {
            EXPECT_EQ(h->cur_x, 0.0f);
            EXPECT_EQ(h->cur_y, 0.0f);
            EXPECT_EQ(h->angle, 0.0f);
            EXPECT_EQ(h->step_delay, 0);
        } else {
            EXPECT_EQ(h->cur_x, -1.0f);
            EXPECT_EQ(h->cur_y, -1.0f);
        }
        if (spread_mode == 0 && swin->blob_shape == 0) {
            EXPECT_EQ(h->at, 0);
        }
    }
}

TEST_F(HarmonicTest, WithAMessageDuringThePeaksTheWaveFormTakesOver) {
    message_after(0);
    const auto h = harmonic_of(harmonic_seed([](const HarmonicSaver& s) { return s.x_terms > 0; }));
    message_after(-1);
    EXPECT_EQ(h->mode, 1);
    EXPECT_EQ(h->x_peak, 0.0f);
    EXPECT_EQ(h->y_peak, 0.0f);
}

TEST_F(HarmonicTest, ARowSweepClimbsOnePixelPerStepAndEndsAtTheTop) {
    const auto h = harmonic_of(harmonic_seed([](const HarmonicSaver& s) { return s.axes == 0 && s.mode == 0; }));
    plain(*h);
    h->cur_x = h->cur_y = -1;
    run(*h, &Saver::draw);
    snapshot("harmonic_rows");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(h->ic, 0);
    // height pixels of y_unit each from -1 to 1.
    EXPECT_NEAR(h->count, height, 2);
    EXPECT_GE(h->cur_y, 1.0f);
    EXPECT_LE(std::fabs(h->cur_x), 1.0f);
    EXPECT_GT(pixels_of(ink), height / 2);
}

TEST_F(HarmonicTest, AColumnSweepMovesRightAndEndsAtTheRightEdge) {
    const auto h = harmonic_of(harmonic_seed([](const HarmonicSaver& s) { return s.axes == 1 && s.smooth; }));
    plain(*h);
    h->cur_x = h->cur_y = -1;
    run(*h, &Saver::draw);
    EXPECT_EQ(h->ic, 0);
    EXPECT_NEAR(h->count, width, 2);
    EXPECT_GE(h->cur_x, 1.0f);
    EXPECT_LE(std::fabs(h->cur_y), 1.0f);
}

TEST_F(HarmonicTest, TwoHarmonicsGiveAConstantAndOneCosine) {
    HarmonicSaver h;
    plain(h);
    h.mode = 0;
    h.axes = 2;
    h.x_terms = h.y_terms = 2;
    h.x_coeffs.resize(2, 0, 1);
    h.y_coeffs.resize(2, 0, 1);
    h.x_coeffs[0] = 0.5f;
    h.x_coeffs[1] = 0.25f;
    h.y_coeffs[0] = -0.25f;
    h.y_coeffs[1] = 0.5f;
    h.x_peak = h.y_peak = 0.5f;
    set_angle(h, 0);
    h.count = 0;
    h.ic = 2;  // one point
    run(h, &Saver::draw);
    // t = 0: sums 0.75 and 0.25; x's peak grows to 0.75.
    EXPECT_EQ(h.x_peak, 0.75f);
    EXPECT_EQ(h.y_peak, 0.5f);
    EXPECT_EQ(h.cur_x, 1.0f);
    EXPECT_EQ(h.cur_y, 0.5f);
    h.ic = 2;
    run(h, &Saver::draw);
    const int16_t p = int16_t(2 / h.x_unit), q = int16_t(2 / h.y_unit);
    EXPECT_FLOAT_EQ(h.cur_x, float((0.5 + 0.25 * std::cos(pi / p)) / 0.75));
    EXPECT_FLOAT_EQ(h.cur_y, float((-0.25 + 0.5 * std::cos(pi / q)) / 0.5));
    EXPECT_EQ(h.count, 2.0);
}

TEST_F(HarmonicTest, TheWaveFormFollowsTheWaveFunctionsOfTheCount) {
    HarmonicSaver h;
    plain(h);
    h.mode = 1;
    h.smooth = 1;
    h.axes = 2;
    set_angle(h, 0);
    h.count = 5;
    h.ic = 2;
    run(h, &Saver::draw);
    const int16_t p = int16_t(2 / h.x_unit), q = int16_t(2 / h.y_unit);
    EXPECT_EQ(h.cur_x, float(h.wave0.value(float(5.0 / p))));
    EXPECT_EQ(h.cur_y, float(h.wave1.value(float(5.0 / q))));
}

TEST_F(HarmonicTest, AMapThatSettlesTurnsSmooth) {
    HarmonicSaver h;
    plain(h);
    h.mode = 1;
    h.smooth = 0;
    h.axes = 2;
    set_angle(h, 0);
    make_constant(h.wave0, 0);  // x' = 0, and so y' = 0
    h.cur_x = 0.3f;
    h.cur_y = 0.4f;
    h.count = 0;
    h.ic = 2;
    run(h, &Saver::draw);
    EXPECT_EQ(h.cur_x, 0.0f);
    EXPECT_EQ(h.cur_y, 0.0f);
    EXPECT_EQ(h.smooth, 0);  // moved from (0.3, 0.4)
    h.ic = 2;
    run(h, &Saver::draw);
    EXPECT_EQ(h.smooth, 1);  // (0, 0) again
    h.ic = 2;
    run(h, &Saver::draw);
    const int16_t q = int16_t(2 / h.y_unit);
    EXPECT_EQ(h.cur_y, float(h.wave1.value(float(2.0 / q))));
}

TEST_F(HarmonicTest, TheDrawnPointIsTurnedButThePathIsNot) {
    HarmonicSaver h;
    plain(h);
    h.mode = 1;
    h.smooth = 1;
    h.axes = 0;
    make_constant(h.wave0, 1);  // x = 1 throughout
    set_angle(h, pi / 2);
    h.cur_x = h.cur_y = -1;
    h.count = 0;
    h.ic = 2;
    run(h, &Saver::draw);
    // The drawn point (1, -1 + y_unit) turned a quarter: the last step copied it into prev.
    EXPECT_NEAR(h.prev_x, 1 - h.y_unit, 1e-5);
    EXPECT_NEAR(h.prev_y, 1, 1e-5);
    // Between ticks the current point is the unturned path.
    EXPECT_EQ(h.cur_x, 1.0f);
    EXPECT_EQ(h.cur_y, -1 + h.y_unit);
}

TEST_F(HarmonicTest, AMessagePausesThePathWhichGoesOn) {
    const auto h = harmonic_of(harmonic_seed([](const HarmonicSaver& s) { return s.axes == 0 && s.smooth; }));
    plain(*h);
    h->cur_x = h->cur_y = -1;
    message_after(40);
    run(*h, &Saver::draw);
    message_after(-1);
    EXPECT_GT(h->ic, 0);
    const double t = h->count;
    EXPECT_GT(t, 0);
    EXPECT_LT(t, height / 2);
    EXPECT_NEAR(h->cur_y, -1 + t * h->y_unit, 1e-4);
    run(*h, &Saver::draw);
    EXPECT_EQ(h->ic, 0);
    EXPECT_NEAR(h->count, height, 2);
}

TEST_F(HarmonicTest, PrintsItsFormAndAxesFirst) {
    HarmonicSaver h;
    std::ostringstream s;
    h.print(s);
    std::ostringstream start;
    start << h.mode << " " << h.axes << " ";
    EXPECT_EQ(s.str().rfind(start.str(), 0), 0u);
    EXPECT_EQ(h.number(), 20);
    EXPECT_EQ(h.duration(), 2);
    EXPECT_EQ(h.variant_count(), 2);
}

class HarmonicDepths : public HarmonicTest, public ::testing::WithParamInterface<int16_t> {
protected:
    HarmonicDepths() { depth = GetParam(); }
    // The pixels drawn (not black) in the quarter (i, j) of the screen.
    int32_t inked_in(int16_t i, int16_t j) const {
        const int16_t w = int16_t(width / 2), h = int16_t(height / 2);
        int32_t n = 0;
        for (int16_t y = int16_t(j * h); y < (j + 1) * h; ++y)
            for (int16_t x = int16_t(i * w); x < (i + 1) * w; ++x) n += pixel(x, y) != RGB(0, 0, 0);
        return n;
    }
};

// The harmonic path, the smooth wave path and the map, each as its own picture over four
// panes mirrored in pairs: the same trail in every pane, on either depth.
TEST_P(HarmonicDepths, EveryFormDrawsTheSameTrailInMirroredPanes) {
    for (int16_t form = 0; form < 3; ++form) {
        const auto h = harmonic_of(harmonic_seed([form](const HarmonicSaver& s) {
            return form == 0 ? s.mode == 0 && s.axes == 2 : form == 1 ? s.mode == 1 && s.smooth : s.mode == 1 && !s.smooth;
        }));
        plain(*h);
        h->ic = 3000;
        lay_out(*h, 2, 2, true);
        run(*h, &Saver::draw);
        snapshot("harmonic_" + std::to_string(depth) + "_" + std::to_string(form));
        EXPECT_EQ(objects_left, 0);
        const int32_t n = inked_in(0, 0);
        EXPECT_GT(n, 0) << form;
        // Mirrored panes may differ by a pixel at their edges.
        EXPECT_NEAR(inked_in(1, 0), n, 2) << form;
        EXPECT_NEAR(inked_in(0, 1), n, 2) << form;
        EXPECT_NEAR(inked_in(1, 1), n, 2) << form;
        paint_rect(0, 0, width, height, RGB(0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, HarmonicDepths, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
