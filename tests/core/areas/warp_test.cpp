// Warps, the random function programs, the polar outline and the small services beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/strokes/brush_tip.h"
#include "core/saver_construction_fixture.h"
#include "utility/fsign.h"

namespace core_test {
namespace {

// Fixture whose design starts in mode 1 with a single operation of code 0 and no rotation, so a
// test that sets one code sees that operation alone. The cr values are pinned because the expected
// tables were worked out for them.
class WarpTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        s = new Saver;
        s->function_mode = 1;
        s->warp_count = 1;
        s->warp_ops.fill(0);
        s->angle_cos = 1;
        s->angle_sin = 0;
        s->cr[0] = 0.3f;
        s->cr[2] = 0.2f;
        s->cr[5] = 0.25f;
        s->cr[6] = 0.4f;
    }
    void TearDown() override {
        delete s;
        DesignTest::TearDown();
    }
    // A program of the given codes for coordinate p.
    void program(int16_t p, std::initializer_list<int16_t> codes) {
        // The codes overwrite the start of the program. Those of a longer earlier program stay in
        // the table behind the new length.
        int16_t k = 0;
        for (int16_t c : codes) s->programs(p, k++) = c;
        s->program_lengths[p] = k;
    }

    Saver* s = nullptr;
};

struct Point2 {
    float x, y;
};

// The results of one operation, in the order of the points table.
struct OpCase {
    int16_t code;
    Point2 out[3];
};

// Each operation alone, with cr[0] = 0.3, cr[2] = 0.2, cr[5] = 0.25, cr[6] = 0.4 on a
// 640 x 480 screen, no rotation.
const Point2 points[3] = {{0.5f, -0.25f}, {0.1f, 0.4f}, {-0.6f, -0.7f}};
// Code 2 is absent because it draws random numbers and has its own test. Code 5 moves a point down
// to the start of its cell, here 6 pixels by 13 rows: y = -0.25 is row 180, which goes to row 169
// = 13 * 13, or -0.2958333. Code 3 gives sin(pi x / 2) cos(pi y / 2) and sin(pi y / 2).
const OpCase op_cases[] = {
    {0, {{0.5f, -0.25f}, {0.1f, 0.4f}, {-0.6f, -0.7f}}},
    {1, {{-0.353553385f, -0.353553385f}, {-0.0309016984f, 0.0951056555f}, {-0.352671146f, 0.485410243f}}},
    {3, {{0.65328151f, -0.382683426f}, {0.12655814f, 0.587785244f}, {-0.367286056f, -0.891006529f}}},
    {4, {{0.707106769f, -0.5f}, {0.316227764f, 0.632455528f}, {-0.774596691f, -0.836660028f}}},
    {5, {{0.5f, -0.295833319f}, {0.0874999985f, 0.354166657f}, {-0.606249988f, -0.729166687f}}},
    {6, {{0.115281433f, -0.378100783f}, {-0.289405882f, -0.0352738649f}, {0.592017591f, 0.272974789f}}},
    {7, {{0.12935406f, -0.0646770298f}, {0.018834034f, 0.0753361359f}, {-0.271243602f, -0.316450834f}}},
    {8, {{-0.5f, 0.25f}, {-0.100000001f, -0.400000006f}, {0.600000024f, 0.699999988f}}},
    {9, {{0.281170666f, -0.562341332f}, {-0.523829877f, -0.130957469f}, {0.613035738f, 0.52545923f}}},
    {10, {{0.0698771253f, -0.139754251f}, {-0.0824621171f, -0.0206155293f}, {0.32268405f, 0.276586354f}}},
    {11, {{0.5f, -0.382683426f}, {0.100000001f, 0.587785244f}, {-0.600000024f, -0.891006529f}}},
    {12, {{-0.707106769f, -0.25f}, {-0.156434461f, 0.400000006f}, {0.809017003f, -0.699999988f}}},
    {13, {{0.0745584443f, 0.103553392f}, {-0.288820267f, 0.130338028f}, {0.526869178f, -0.531656742f}}},
    {14, {{0.25f, -0.0625f}, {0.0100000007f, 0.160000011f}, {-0.360000014f, -0.48999998f}}},
    {15, {{0.352416396f, 0.20943056f}, {0.922020853f, 0.416904777f}, {-0.225562751f, -0.303840518f}}},
    {16, {{0.800000012f, -0.391421348f}, {0.19270511f, 0.590211332f}, {-0.885316968f, -0.861803412f}}},
    // The offset of the point's pixel in its cell, in coordinate units: 158 of 161
    // pixels at x = 0.5, 180 of 193 rows at y = -0.25.
    {17, {{0.993749976f, 0.5f}, {0.193749994f, 0.995833337f}, {-0.20312503f, -0.399999976f}}},
};

TEST_F(WarpTest, EachOperationOnATableOfPoints) {
    for (const OpCase& c : op_cases) {
        s->warp_ops[0] = c.code;
        for (int k = 0; k < 3; ++k) {
            // Fresh copies for each run, since warp writes its result over its arguments.
            float x = points[k].x, y = points[k].y;
            s->warp(x, y);
            EXPECT_NEAR(x, c.out[k].x, 2e-6) << "code " << c.code << " point " << k;
            EXPECT_NEAR(y, c.out[k].y, 2e-6) << "code " << c.code << " point " << k;
        }
    }
}

// Code 7 scales both coordinates by asin(s) / (pi / 2), where s = sqrt((x * x + y * y) / 2). At
// (0.5, -0.25) s is 0.395 and the factor 0.2587. The corner (1, 1) is the largest s in the square,
// the limit of asin. Code 15 puts 1 - sqrt(2) r in y: a radius of 0.7 gives 0.01005.
TEST_F(WarpTest, OperationEdgeCases) {
    struct Edge {
        int16_t code;
        Point2 in, out;
    } edges[] = {
        {7, {0, 0}, {0, 0}},
        {7, {1, 1}, {1, 1}},   // s = 1 exactly: asin(1) / (pi / 2) = 1
        {15, {0, 0.7f}, {0, 0.0100505f}},  // x = 0 takes the angle as 0
        {15, {0, -0.3f}, {0, 0.575736f}},
        {4, {0, -0.25f}, {0, -0.5f}},
        {14, {-0.5f, 0}, {-0.25f, 0}},
    };
    for (const Edge& e : edges) {
        s->warp_ops[0] = e.code;
        float x = e.in.x, y = e.in.y;
        s->warp(x, y);
        EXPECT_NEAR(x, e.out.x, 1e-6) << "code " << e.code;
        EXPECT_NEAR(y, e.out.y, 1e-6) << "code " << e.code;
    }
    // Cells of one pixel: only the truncation to whole pixels of the screen width.
    s->cr[5] = 0.01f;
    // cr[5] governs x and cr[6] governs y, so here x is truncated while y passes through
    // unchanged.
    s->cr[6] = 0.7f;
    s->warp_ops[0] = 5;
    float x = 0.0031f, y = 0.123f;
    s->warp(x, y);
    EXPECT_FLOAT_EQ(x, 0.0f);  // pixel 320.99 -> 320
    EXPECT_FLOAT_EQ(y, 0.123f);
    // At 0.5 these codes leave the coordinate exactly as it came, without even the truncation to
    // whole pixels. In the table above, 0.25 and 0.4 do alter it.
    s->cr[5] = 0.5f;
    s->cr[6] = 0.5f;
    for (int16_t code : {5, 8, 17}) {
        s->warp_ops[0] = code;
        x = 0.31f;
        y = -0.77f;
        s->warp(x, y);
        EXPECT_FLOAT_EQ(x, 0.31f) << "code " << code;
        EXPECT_FLOAT_EQ(y, -0.77f) << "code " << code;
    }
}

TEST_F(WarpTest, JitterDrawsTwiceAndClamps) {
    s->warp_ops[0] = 2;
    s->x_unit = 0.01f;
    s->y_unit = 0.02f;
    s->cr[0] = 1.0f;
    // The generator is copied before the warp, so that the replay yields the same two numbers, x
    // first and then y.
    const Random before = s->rand;
    float x = 0.2f, y = 0.99f;
    s->warp(x, y);
    Random replay = before;
    const double ux = replay.uniform(), uy = replay.uniform();
    // With cr[0] at 1 the reach is 8 units either way, 0.08 in x and 0.16 in y. From y = 0.99 that
    // can pass 1, where the result is held.
    EXPECT_NEAR(x, 0.2 + 0.08 * (2 * ux - 1), 1e-6);
    const double ey = 0.99 + 0.16 * (2 * uy - 1);
    EXPECT_NEAR(y, ey > 1 ? 1 : ey, 1e-6);
    EXPECT_EQ(s->rand.next(), replay.next());  // exactly two draws
}

TEST_F(WarpTest, ModesOperationsInOrderThenRotation) {
    float x = 1.5f, y = -3;
    // Mode 0 returns at once with the point untouched, even outside -1..1.
    s->function_mode = 0;
    s->warp(x, y);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(y, -3.0f);
    s->function_mode = 1;
    s->warp(x, y);  // code 0, angle 0: clamped only
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, -1.0f);
    // Negate (8), then square with sign (14), then a quarter turn.
    s->warp_count = 2;
    // (0.5, 0.25) becomes (-0.5, -0.25), then (-0.25, -0.0625). The turn maps (x, y) to (-y, x),
    // which gives (0.0625, -0.25).
    s->warp_ops[0] = 8;
    s->warp_ops[1] = 14;
    s->angle_cos = 0;
    s->angle_sin = 1;
    x = 0.5f;
    y = 0.25f;
    s->warp(x, y);
    EXPECT_FLOAT_EQ(x, 0.0625f);  // (-0.25, -0.0625) turned
    EXPECT_FLOAT_EQ(y, -0.25f);
    x = 0.5f;
    y = 0.25f;
    // Both results need the incoming x: a y worked out from the new x would be -0.25 instead of
    // 0.5.
    s->rotate(x, y);
    EXPECT_FLOAT_EQ(x, -0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    // Mode 2: one program per coordinate, both from the incoming point, unclamped.
    s->function_mode = 2;
    // Program 0 makes x and program 1 makes y. Fed with the new x, -0.45, the second would give
    // -0.9 and not 0.6.
    program(0, {1});     // y
    program(1, {0, 6});  // 2x
    x = 0.3f;
    y = -0.45f;
    s->warp(x, y);
    EXPECT_FLOAT_EQ(x, -0.45f);
    EXPECT_FLOAT_EQ(y, 0.6f);
}

// A program pushes values and the top one is the result. Folding drops the whole part and keeps
// the sign, so 1.75 gives 0.75 and 3 gives 0. A result as small as 0.005 also becomes 0.
TEST_F(WarpTest, ProgramsBoundAndFold) {
    struct Run {
        std::initializer_list<int16_t> codes;
        float x, y, out;
    } runs[] = {
        {{0}, 1.75f, 0, 0.75f},
        {{0}, -1.75f, 0, -0.75f},
        {{0}, 3, 0, 0},
        {{0}, 0.005f, 0, 0},
        {{0, 1, 8}, 0.2f, 0.7f, 0.5f},     // the popped y minus x
        {{0, 1, 9, 8}, 0.2f, 0.7f, -0.5f},  // swapped first
        {{0, 1, 6}, 0.2f, 0.7f, 0.9f},
        {{0, 1, 7}, 0.5f, 0.7f, 0.35f},
        {{0, 3}, 0.5f, 0, 0.25f},
        {{0, 4}, -0.25f, 0, 0.5f},
        {{0, 7}, 0.5f, 0, 0.25f},  // one value: squared
        {{0, 8}, 0.5f, 0, -0.5f},  // one value: negated
        {{0, 6}, 0.25f, 0, 0.5f},  // one value: doubled
        {{0, 3, 3, 3, 3}, 3, 0, 0},  // 6561 bounded to +128, folded to 0
        {{0, 6, 6, 6, 6, 6, 6, 6, 6, 8}, -0.6f, 0, 0},  // -128 bounded to +128 before negating
        {{2}, 0, 0, 0.3f},  // cr[0] at position 0
        {{0, 2, 2, 2, 7}, 0.5f, 0, 0.0999999f},  // cr[3 mod 50] = cr[3], times cr[2]
        {{0, 12, 0}, 0.4f, 0, 0.4f},
    };
    // Needed by the program with three constants. Positions 1 to 3 push cr[1], cr[2] and cr[3],
    // and the product takes the top two, 0.2 * 0.5 = 0.1. cr[1] stays beneath and does not matter.
    s->cr[3] = 0.5f;
    for (const Run& r : runs) {
        program(0, r.codes);
        EXPECT_NEAR(s->eval_function(0, r.x, r.y), r.out, 1e-6) << "program of " << r.codes.size() << " codes";
    }
    // A wave function of a constant row: code 5 returns it.
    program(0, {0, 5});
    // The expected value is read from the design's own wave, so no particular wave shape is
    // assumed.
    EXPECT_FLOAT_EQ(s->eval_function(0, 0.3f, 0), float(s->wave0.value(0.3f)));
}

TEST_F(WarpTest, ChosenProgramsLeaveOneValueAndAreNotDegenerate) {
    int modes[3] = {0, 0, 0};
    for (int32_t k = 0; k < 60; ++k) {
        s->choose_functions(int16_t(k % 2));
        ++modes[s->function_mode];
        // With argument 0 the choice must not be mode 0, so the count of mode 0 below can come
        // only from the rounds with argument 1.
        if (k % 2 == 0) {
            EXPECT_NE(s->function_mode, 0);
        }
        if (s->function_mode != 2) continue;
        for (int16_t p = 0; p < 2; ++p) {
            const int16_t n = s->program_lengths[p];
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 22);
            EXPECT_TRUE((s->programs(p, 0) == 0 && s->programs(p, 1) == 1) ||
                        (s->programs(p, 0) == 1 && s->programs(p, 1) == 0));
            s->eval_function(p, 0.5f, -0.5f);
            // The depth is checked just for programs below the limit of 22 codes.
            if (n < 22) {
                EXPECT_EQ(s->stack.depth(), 1);
            }
        }
        const float r = s->eval_function(1, 0.5f, -0.5f);
        // A result equal to one of the inputs or to 0 would mark a degenerate program. The inputs
        // 0.5 and -0.5 differ, so either one passed straight through would show.
        EXPECT_TRUE(r != 0.5f && r != -0.5f && r != 0);
    }
    EXPECT_GT(modes[0], 0);
    EXPECT_GT(modes[1], 0);
    EXPECT_GT(modes[2], 0);
}

TEST_F(WarpTest, OutlineArraysMadeOnce) {
    // Clearing the flag makes the next call build the arrays. The size is outline_param * 100 + 4,
    // here 54, and the angle pi * t makes one full turn over them.
    s->outline_made = 0;
    s->outline_on = 0;
    s->outline_param = 0.5f;
    s->make_outline_arrays();
    ASSERT_EQ(s->outline_x.count, 54);
    for (int32_t i = 0; i < 54; ++i) {
        const float t = float(2.0 * i / 54);
        const double rho = (s->wave0.value(t) + 1) / 2;
        EXPECT_NEAR(s->outline_x[i], rho * std::cos(std::numbers::pi * t), 1e-6);
        EXPECT_NEAR(s->outline_y[i], rho * std::sin(std::numbers::pi * t), 1e-6);
    }
    // 0.9 would give 94 points. The count stays at 54 and no random number is drawn, so the second
    // call does nothing.
    s->outline_param = 0.9f;
    const Random before = s->rand;
    s->make_outline_arrays();
    EXPECT_EQ(s->outline_x.count, 54);
    EXPECT_EQ(s->rand.next(), Random(before).next());
    // Drifting: the size is a fresh draw.
    s->outline_made = 0;
    s->outline_on = 1;
    // Copied before the call, because the size takes the first number that the call draws.
    Random replay = s->rand;
    s->make_outline_arrays();
    EXPECT_EQ(s->outline_x.count, int(replay.uniform() * 100 + 4));
}

TEST_F(WarpTest, PolarToDiagonalAndSign) {
    // The angle is in units of pi. The result is r cos(pi a + pi / 4) and r sin(pi a + pi / 4),
    // written back over r and a.
    float r = 2, a = 0.25f;  // 45 degrees: all on the second axis
    Saver::polar_to_diag(r, a);
    EXPECT_NEAR(r, 0, 1e-6);
    EXPECT_NEAR(a, 2, 1e-6);
    r = 1;
    a = 0;
    Saver::polar_to_diag(r, a);
    EXPECT_NEAR(r, std::numbers::sqrt2 / 2, 1e-6);
    EXPECT_NEAR(a, std::numbers::sqrt2 / 2, 1e-6);
    EXPECT_EQ(fsign(0.0f), 0.0f);
    EXPECT_EQ(fsign(-0.0f), 0.0f);
    EXPECT_EQ(fsign(-3.5f), -1.0f);
    EXPECT_EQ(fsign(1e-30f), 1.0f);
}

TEST_F(WarpTest, BrushTipMadeOnceWithTheProfileHeld) {
    delete_brush_tip(s->tip);
    // Cleared after the delete because brush_tip returns an existing tip as it is and would hand
    // out the deleted one.
    s->tip = nullptr;
    s->prdt = 40;
    BrushTip* t = s->brush_tip();
    ASSERT_NE(t, nullptr);
    // 40 comes down to 32, while the 3 further on is replaced by 25. The value is settled when the
    // tip is made.
    EXPECT_EQ(s->prdt, 32);
    EXPECT_EQ(s->brush_tip(), t);
    delete_brush_tip(s->tip);
    s->tip = nullptr;
    s->prdt = 3;
    ASSERT_NE(s->brush_tip(), nullptr);
    EXPECT_EQ(s->prdt, 25);
}

}  // namespace
}  // namespace core_test
