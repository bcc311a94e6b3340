/*
 * Checks how a zoom window chooses and narrows its bounds inside the square -1 .. 1, and how a
 * pixel rectangle turns that square into pixels. The tests of random bounds copy the run's
 * generator before the call under test and replay its draws from the copy, so both must take the
 * same draws in the same order. Expected bounds repeat the float and double steps of the
 * calculation, because they are compared exactly. The rectangle tests use fixed numbers and no
 * generator.
 */
#include <gtest/gtest.h>

#include "run_rand.h"
#include "utility/pixel_rect.h"
#include "utility/zoom_window.h"

namespace {

TEST(ZoomWindow, ConstructionDrawsOnceOrFiveTimes) {
    int whole = 0, random = 0;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        test::RunRand run(seed);
        const Random start(run.rand);
        const ZoomWindow w;
        const int draws = test::draws_between(start, run.rand);
        if (w.x_lo == -1 && w.x_hi == 1 && w.y_lo == -1 && w.y_hi == 1) {
            EXPECT_EQ(draws, 1);
            ++whole;
        } else {
            EXPECT_EQ(draws, 5);
            ++random;
            EXPECT_LT(w.y_lo, w.y_hi);
            EXPECT_LE(w.y_hi, 1);
            EXPECT_GE(w.x_lo, -1);
        }
        EXPECT_FLOAT_EQ(w.mid_x, (w.x_lo + w.x_hi) / 2);
        EXPECT_FLOAT_EQ(w.half_h, (w.y_hi - w.y_lo) / 2);
    }
    // Both outcomes must turn up among the 40 seeds, or one branch above would check nothing.
    EXPECT_GT(whole, 5);
    EXPECT_GT(random, 5);
}

TEST(ZoomWindow, RandomBoundsFollowTheDrawsYFirst) {
    test::RunRand run(3);
    Random twin(run.rand);
    ZoomWindow w;
    w.randomize();
    twin.next();  // the constructor's draw
    if (!(w.x_lo == -1 && w.x_hi == 1 && w.y_lo == -1 && w.y_hi == 1)) twin.next(), twin.next(), twin.next(), twin.next();
    const double u1 = twin.uniform(), u2 = twin.uniform(), u3 = twin.uniform(), u4 = twin.uniform();
    // The low bound is rounded to float before the high one is derived from it. With u1 = 0.25 and
    // u2 = 0.5, y_lo is -0.5 and y_hi is -0.5 + 0.5 * 1.5 = 0.25.
    const float y_lo = float(2 * u1 - 1);
    EXPECT_EQ(w.y_lo, y_lo);
    EXPECT_EQ(w.y_hi, float(y_lo + (1 - u2) * (1 - y_lo)));
    const float x_lo = float(2 * u3 - 1);
    EXPECT_EQ(w.x_lo, x_lo);
    EXPECT_EQ(w.x_hi, float(x_lo + (1 - u4) * (1 - x_lo)));
}

TEST(ZoomWindow, ResetMapsTheWorldOntoTheWholeSquare) {
    test::RunRand run(1);
    ZoomWindow w;
    w.reset();
    EXPECT_EQ(w.mid_x + w.half_w * 0.5f, 0.5f);
    EXPECT_EQ(w.mid_y + w.half_h * -1.0f, -1.0f);
}

TEST(ZoomWindow, ShrinkNarrowsTheShorterAxisAsymmetrically) {
    test::RunRand run(8);
    ZoomWindow w;
    w.reset();
    // Copied after construction, so the constructor's one or five draws need no skipping.
    Random twin(run.rand);
    w.shrink();  // a tie: the y axis
    // The low edge moves first and the high edge gives up a share of what is left: t = 0.25 makes
    // y_lo -0.5 and y_hi 1 - 1.5 * 0.25 = 0.625.
    const double t = twin.uniform() / 2;
    const float y_lo = float(-1 + 2 * t);
    EXPECT_EQ(w.y_lo, y_lo);
    EXPECT_EQ(w.y_hi, float(1 - (1 - y_lo) * t));
    EXPECT_EQ(w.x_lo, -1);
    EXPECT_EQ(w.x_hi, 1);

    w.reset();
    // Only the bound is written; the mid_x check at the end shows that shrink() brings the derived
    // centre back in line.
    w.x_lo = 0;  // x is now the shorter axis
    Random again(run.rand);
    w.shrink();
    const double t2 = again.uniform() / 2;
    EXPECT_EQ(w.x_lo, float(t2));
    EXPECT_EQ(w.x_hi, float(1 - (1 - float(t2)) * t2));
    EXPECT_EQ(w.y_lo, -1);
    EXPECT_EQ(w.y_hi, 1);
    EXPECT_FLOAT_EQ(w.mid_x, (w.x_lo + w.x_hi) / 2);
}

TEST(PixelRect, SetMapsTheUnitSquare) {
    PixelRect r;
    // Bounds are inclusive: 0 .. 639 is 640 pixels, half of which is sx. The extra 0.5 in ox makes
    // truncation land on 0 for -1 and on 640 for 1.
    r.set(0, 0, 639, 479);
    EXPECT_EQ(r.sx, 320);
    EXPECT_EQ(r.sy, 240);
    EXPECT_EQ(r.ox, 320.5f);
    EXPECT_EQ(r.oy, 240.5f);
    EXPECT_EQ(int(r.ox + r.sx * 0), 320);
    EXPECT_EQ(int(r.ox + r.sx * -1), 0);
    EXPECT_EQ(int(r.ox + r.sx * 1), 640);
    // A right or bottom edge not beyond its opposite is raised to one past it, so the scale cannot
    // become 0.
    r.set(10, 10, 10, 5);
    EXPECT_EQ(r.right, 11);
    EXPECT_EQ(r.bottom, 11);
    EXPECT_EQ(r.sx, 1);
    EXPECT_EQ(r.ox, 11.5f);
    r.set(0, 0, 640, 1);  // an odd width has half-pixel halves
    EXPECT_EQ(r.sx, 320.5f);
}

// A record with the fields of a pixel rectangle among others, as a pane has them.
struct PaneLike {
    int16_t left, top, right, bottom;
    int16_t flip_x, flip_y, layout, row;
    float sx, sy, ox, oy;
};

TEST(PixelRect, WorksOnAnyRecordWithItsFields) {
    PaneLike p{};
    set_pixel_rect(p, 100, 50, 199, 149);
    EXPECT_EQ(p.sx, 50);
    EXPECT_EQ(p.ox, 150.5f);
    EXPECT_EQ(p.flip_x, 0);
}

}  // namespace
