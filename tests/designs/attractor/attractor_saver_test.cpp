// The attractor: the draws of its programs in order and their completion, the stack
// machine's opcodes with their fallbacks and clamps, the map, the construction's tries,
// orbits that repeat or escape and end the picture, a drawn orbit on both screen depths
// with every GDI object given back, and a waiting message that pauses the orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/attractor/attractor_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

constexpr COLORREF ink = RGB(250, 240, 10);

std::unique_ptr<AttractorSaver> attractor_of(int32_t seed) {
    app.rand.set_seed(seed);
    spread_life = 1000000000;
    return std::make_unique<AttractorSaver>();
}

// Program i made of the opcodes, with the constants at their positions.
void set_program(AttractorSaver& a, int16_t i, std::initializer_list<int16_t> codes,
                 std::initializer_list<float> constants = {}) {
    int16_t j = 0;
    for (const int16_t c : codes) a.ops(i, j++) = c;
    a.lengths[i] = j;
    j = 0;
    for (const float c : constants) a.consts(i, j++) = c;
}

class AttractorTest : public ScreenDesignTest {
protected:
    // An orbit drawn as single pixels of the ink colour over one unmirrored pane.
    void plain(AttractorSaver& a) {
        quiet(a);
        a.dt = 0;
        a.mfbw = a.mfbh = 1;
        a.shape_colour_mode = 0;
        a.index_jitter = 0;
        a.colour = Colour(ink);
        a.shadow = 0;
        a.backdrop_on = 0;
        a.at = 0;
        a.warp_count = 0;
        a.step_delay = 0;
        a.decr = 1;
        a.ic = 5000;
        lay_out(a, 1, 1, false);
    }
};

TEST_F(AttractorTest, ProgramsAreDrawnInOrderAndCompletedToOneValue) {
    for (const int32_t seed : {3, 17, 4242}) {
        const auto a = attractor_of(seed);
        Random r = a->rand;
        AttractorSaver& s = *a;
        s.make_programs();
        Stack<float> stack(20);
        for (int16_t i = 0; i < 2; ++i) {
            for (int16_t j = 0; j < 20; ++j) EXPECT_EQ(s.consts(i, j), float((2 * r.uniform() - 1) * 100)) << j;
            int16_t drawn;
            if (i == 0) {
                drawn = int16_t(ftoi16(r.uniform() * 14) + 6);
                const int16_t head[6] = {0, 1, 3, 1, 2, 12};
                for (int16_t j = 0; j < 6; ++j) EXPECT_EQ(s.ops(0, j), head[j]);
                EXPECT_EQ(s.ops(0, 6), ftoi16(r.uniform() * 7) + 6);
                for (int16_t j = 7; j < drawn; ++j) EXPECT_EQ(s.ops(0, j), ftoi16(r.uniform() * 13)) << j;
            } else {
                drawn = int16_t(ftoi16(r.uniform() * 19) + 1);
                EXPECT_EQ(s.ops(1, 0), 1);
                for (int16_t j = 1; j < drawn; ++j) EXPECT_EQ(s.ops(1, j), ftoi16(r.uniform() * 13)) << j;
            }
            // The drawn part alone leaves m values; m - 1 two-value opcodes follow (room allowing).
            const int16_t completed = s.lengths[i];
            s.lengths[i] = drawn;
            s.eval(stack, i, 0.5f);
            const int16_t m = stack.depth();
            s.lengths[i] = completed;
            EXPECT_EQ(completed, std::min<int16_t>(20, int16_t(drawn + m - 1))) << seed;
            for (int16_t j = drawn; j < completed; ++j) EXPECT_EQ(s.ops(i, j), ftoi16(r.uniform() * 4) + 2);
            s.eval(stack, i, 0.5f);
            if (completed < 20) {
                EXPECT_EQ(stack.depth(), 1);
            }
        }
        EXPECT_EQ(s.rand.next(), r.next());
    }
}

TEST_F(AttractorTest, TheStackMachineRunsEveryOpcode) {
    AttractorSaver a;
    Stack<float> stack(20);
    struct Case {
        std::initializer_list<int16_t> codes;
        std::initializer_list<float> constants;
        float input;
        float expected;
    };
    const float w0 = float(a.wave0.value(0.25f)), w1 = float(a.wave1.value(0.25f));
    const Case cases[] = {
        {{0, 1, 2}, {0, 3}, 2, 5},              // a + b
        {{0, 1, 3}, {0, 3}, 2, 6},              // a x b
        {{0, 1, 4}, {0, 3}, 2, -1},             // a - b
        {{0, 1, 5}, {0, 4}, 2, 0.5f},           // a / b
        {{0, 2}, {}, 3, 6},                     // one value: b + b
        {{0, 3}, {}, 3, 9},                     // b x b
        {{0, 4}, {}, 3, -3},                    // -b
        {{0, 5}, {}, 4, 0.25f},                 // 1 / b
        {{0, 1, 5}, {0, 0}, 2, 0},              // a / 0: the sign of 0
        {{0, 5}, {}, 0, 0},                     // 1 / 0 likewise
        {{0, 1, 5}, {0, -1e-7f}, 2, 0},         // a tiny divisor is cleared to 0 first
        {{0, 6}, {}, -16, 4},                   // sqrt |b|
        {{0, 7}, {}, 0.25f, w0},                // the first wave function
        {{0, 8}, {}, 0.25f, w1},                // the second
        {{0, 9}, {}, -float(std::exp(2.0)), 2},  // log |b|
        {{0, 9}, {}, 0, 0},                     // log of 0: unchanged
        {{0, 10}, {}, -2.5f, float(std::asin(-0.5))},  // asin of the signed fraction
        {{0, 11}, {}, -7, -1},
        {{0, 11}, {}, 0, 0},
        {{0, 12}, {}, -7, 7},
        {{0, 1, 3}, {0, 1e4f}, 1e3f, 1e6f},     // held at 1e6
        {{0, 1, 3}, {0, -1e4f}, 1e3f, -1e6f},
        {{0, 1, 3}, {0, 1e-4f}, 1e-3f, 0},      // below 1e-6: 0
    };
    for (const Case& c : cases) {
        set_program(a, 0, c.codes, c.constants);
        EXPECT_FLOAT_EQ(a.eval(stack, 0, c.input), c.expected) << *c.codes.begin() << " " << c.codes.size();
    }
    // The head of f: |consts[1] x input + consts[3]|.
    set_program(a, 0, {0, 1, 3, 1, 2, 12}, {0, -2, 0, 1});
    EXPECT_EQ(a.eval(stack, 0, 3), 5);
}

TEST_F(AttractorTest, TheMapStepsAndRemembersTheOldPoint) {
    AttractorSaver a;
    // f(v) = 2v, g of a single constant: y' = c - x.
    set_program(a, 0, {0, 1, 3}, {0, 2});
    set_program(a, 1, {1}, {7});
    a.x = -1.5f;
    a.y = 4;
    a.max_x = a.max_y = 1;
    Stack<float> stack(20);
    OrbitHistory h(a.rand);
    ASSERT_TRUE(a.map_step(stack, h));
    EXPECT_EQ(a.x, 4 - (-1.0f) * -3.0f);  // y - sign(x) f(x)
    EXPECT_EQ(a.y, 7 - -1.5f);           // g(y) - x, with the old x
    EXPECT_EQ(a.max_x, 1.0f);
    EXPECT_EQ(a.max_y, 8.5f);
    EXPECT_EQ(h.p[6], -1.5f);
    EXPECT_EQ(h.p[7], 4.0f);
}

TEST_F(AttractorTest, ConstructionKeepsAnOrbitThatNeitherRepeatsNorEscapes) {
    for (const int32_t seed : {1, 2, 3, 4, 5, 6}) {
        const auto a = attractor_of(seed);
        EXPECT_EQ(a->x, 0.0f);
        EXPECT_EQ(a->y, 0.0f);
        EXPECT_GE(a->max_x, 1.0f);
        EXPECT_LE(a->max_x, 1e6f);
        EXPECT_LE(a->max_y, 1e6f);
        EXPECT_GE(a->lengths[0], 6);
        EXPECT_LE(a->lengths[0], 20);
        EXPECT_GE(a->lengths[1], 1);
        EXPECT_LE(a->lengths[1], 20);
        EXPECT_EQ(swin->dv_history.count > 0 ? *swin->dv_history.at(0) : -1, a->dt);
    }
}

TEST_F(AttractorTest, AnOrbitThatRepeatsOrEscapesEndsThePicture) {
    struct Case {
        const char* what;
        std::initializer_list<int16_t> g;
        float f, gc, start;
    };
    // f and g constant, or g = y. From (0, 0) with f = 0: g = y holds the fixed point;
    // g = 5 runs the cycle (0, 0), (0, 5), (5, 5), (5, 0). From (9e5, 9e5), f = -1e6
    // moves x to 1.9e6.
    const Case cases[] = {
        {"fixed point", {0}, 0, 0, 0},
        {"cycle of 4", {1}, 0, 5, 0},
        {"escape", {1}, -1e6f, 0, 9e5f},
    };
    for (const Case& c : cases) {
        AttractorSaver a;
        plain(a);
        set_program(a, 0, {1}, {c.f});
        set_program(a, 1, c.g, {c.gc});
        a.x = a.y = c.start;
        a.max_x = a.max_y = 1;
        const int32_t life = spread_life;
        run(a, &Saver::draw);
        EXPECT_EQ(a.ic, 0) << c.what;
        EXPECT_NEAR(spread_life, life / 2, 20) << c.what;  // less the steps' cost, halved
        EXPECT_LT(a.steps, 40) << c.what;
        EXPECT_EQ(objects_left, 0);
    }
}

TEST_F(AttractorTest, TheOrbitIsDrawnInsideTheSquareAndPausesForAMessage) {
    const auto a = attractor_of(11);
    plain(*a);
    a->ic = 400;
    run(*a, &Saver::draw);
    snapshot("attractor_24");
    EXPECT_EQ(objects_left, 0);
    EXPECT_GT(pixels_of(ink), 20);
    EXPECT_GE(a->max_x, std::fabs(a->x));
    EXPECT_LE(std::fabs(a->cur_x), 1.0f);
    EXPECT_LE(std::fabs(a->cur_y), 1.0f);
    // A message stops the loop with budget left; the next tick goes on from the stored
    // orbit: with a budget of two it makes exactly the next step of the map.
    a->ic = 1000000;
    message_after(30);
    run(*a, &Saver::draw);
    EXPECT_GT(a->ic, 0);
    message_after(-1);
    const float x = a->x, y = a->y, mx = a->max_x, my = a->max_y;
    Stack<float> stack(20);
    OrbitHistory h(a->rand);
    ASSERT_TRUE(a->map_step(stack, h));
    const float next_x = a->x, next_y = a->y;
    a->x = x;
    a->y = y;
    a->max_x = mx;
    a->max_y = my;
    a->ic = 2;
    run(*a, &Saver::draw);
    EXPECT_EQ(a->x, next_x);
    EXPECT_EQ(a->y, next_y);
}

TEST_F(AttractorTest, DurationIsLongerOnAFirstRun) {
    AttractorSaver a;
    swin->first_run = 1;
    EXPECT_EQ(a.duration(), 4);
    swin->first_run = 0;
    EXPECT_EQ(a.duration(), 2);
    EXPECT_EQ(a.number(), 10);
}

class AttractorOnPalette : public AttractorTest {
protected:
    AttractorOnPalette() { depth = 8; }
};

TEST_F(AttractorOnPalette, TheOrbitIsDrawnOnAPalette) {
    for (const int32_t seed : {5, 23}) {
        const auto a = attractor_of(seed);
        quiet(*a);
        a->ic = a->decr * 2000;  // two thousand steps of the drawn kind
        a->backdrop_on = 0;
        lay_out(*a, 2, 2, true);
        run(*a, &Saver::draw);
        snapshot("attractor_8_" + std::to_string(seed));
        EXPECT_EQ(objects_left, 0);
        const int32_t drawn = inked();
        EXPECT_GT(drawn, 0) << seed << " steps " << a->steps << " ic " << a->ic << " dt " << a->dt << " at " << a->at << " x " << a->x << " " << a->max_x;
    }
}

}  // namespace
