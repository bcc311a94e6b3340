/*
 * Checks the stack-machine formulas in two ways. Hand-written opcode programs are run through eval
 * and compared with worked results, and freshly constructed formulas are checked against bounds
 * and against a model that repeats the construction from the same random draws. The fixture
 * overwrites program 0 of one constructed formula and reads the top of a shared stack after eval.
 * The model half works because two generators with equal seeds yield equal sequences, so one draw
 * more, one fewer or one out of order shows up as a mismatch. The last test covers the stack's own
 * limits and assignment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "run_rand.h"
#include "support.h"
#include "utility/formula.h"

namespace {

class FormulaTest : public test::DefaultShapeTest {
protected:
    // Members are initialised in the order of their declaration, so the run's generator and gen
    // must stand above f, whose construction draws from both.
    test::RunRand run{17, true};
    Random gen{4242};
    Formula f{gen, 0};
    Stack<float> stack{22};

    // Runs a hand-written program as program 0.
    float run_program(std::initializer_list<int16_t> program, float x, float y = 0) {
        // Only the length marks the end of a program. Opcodes of a longer earlier program stay in
        // the row behind it.
        f.lengths[0] = int16_t(program.size());
        int32_t k = 0;
        for (int16_t op : program) f.ops(0, k++) = op;
        f.eval(stack, 0, x, y, gen);
        // A program that leaves nothing reads as NaN, never as a slot past the stack.
        return stack.depth() > 0 ? stack.top_item() : std::nanf("");
    }
};

TEST_F(FormulaTest, OpcodesOnATableOfInputs) {
    f.c0 = 0.3f;
    // With a single value on the stack the two-operand opcodes still act: 8 turns 0.3 into 0.6, 9
    // squares, 10 negates, 11 takes the reciprocal and 12 leaves the value. Opcode 14 is not a
    // plain exponential: exp(6) is about 403, yet 6 is expected back, and exp(-4.9), about 0.0074,
    // is raised to 1/128.
    struct Case {
        std::initializer_list<int16_t> program;
        float x, y, want;
    } cases[] = {
        {{0, 1, 8}, 0.25f, 0.5f, 0.75f},
        {{0, 1, 10}, 0.25f, 0.5f, 0.25f},  // the top minus the element below
        {{1, 0, 11}, 1, 4, 4},              // the element below divided by the top
        {{1, 0, 11}, 0, 3, 0},              // a zero divisor under a non-zero value
        {{0, 9}, 20, 0, 128},
        {{0, 9}, -0.005f, 0, 0},
        {{0, 13}, 0, 0, 0},
        {{0, 13}, 1, 0, 0},
        {{0, 13}, 0.5f, 0, float(std::log(0.5))},
        {{0, 14}, 6, 0, 6},
        {{0, 14}, -4.9f, 0, 1.0f / 128},
        {{0, 14}, 1, 0, float(std::exp(1.0))},
        {{0, 5}, 20, 0, 128},
        {{0, 5}, 0.5f, 0, 0.25f},
        {{0, 6}, -4, 0, 2},
        {{0, 8}, 0.3f, 0, 0.6f},
        {{0, 10}, 0.3f, 0, -0.3f},
        {{0, 11}, 0.5f, 0, 2},
        {{0, 11}, 0, 0, 0},
        {{0, 1, 12}, 0.25f, 0.5f, 0.5f},
        {{0, 12}, 0.25f, 0, 0.25f},
        {{0, 1, 15}, 0.25f, 0.5f, 0.25f},
        {{0, 16}, -2.75f, 0, -0.75f},
        {{0, 17}, 1, 0, 0.5f},
        {{0, 18}, 1.5f, 0, float(std::asin(0.5))},
        {{0, 1, 19}, 3, 7, 1},
        {{0, 1, 19}, 0, 5, 0},
        {{0, 1, 19}, -3, -7, -1},
        {{0, 1, 20}, 0, 1, 0},
        {{0, 1, 20}, 1, 0, 0},
        {{0, 1, 20}, 1, 1, 45},
        {{2}, 0, 0, 0.3f},
        {{0, 26}, 200, 0, 128},
        {{0, 40}, 0.001f, 0, 0},
    };
    for (const Case& c : cases) {
        std::ostringstream name;
        for (int16_t op : c.program) name << op << " ";
        EXPECT_FLOAT_EQ(run_program(c.program, c.x, c.y), c.want) << name.str() << "at " << c.x << ", " << c.y;
    }
}

TEST_F(FormulaTest, TheRadiusOfOpcode20StaysBelowUnclamped) {
    // Opcode 20 replaces two values by two, the radius and above it the angle in degrees. For 100,
    // 100 the radius is about 141.4, which the clamp to 128 would cut, so only the top of the
    // stack passes through the clamp.
    run_program({0, 1, 20}, 100, 100);
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_FLOAT_EQ(stack.items[0], float(std::sqrt(20000.0)));  // above 128
    EXPECT_FLOAT_EQ(stack.items[1], 45);
}

TEST_F(FormulaTest, ReciprocalConstant) {
    f.c1 = 0.25f;
    EXPECT_EQ(run_program({3}, 0), 4);
    f.c1 = 0.001f;
    EXPECT_EQ(run_program({3}, 0), 128);
    // A zero constant has no reciprocal, and opcode 3 then pushes nothing. The depth of 0 also
    // shows that eval starts from an empty stack, since the run before left a value.
    f.c1 = 0;
    run_program({3}, 0);
    EXPECT_EQ(stack.depth(), 0);
}

TEST_F(FormulaTest, FunctionOpcodesUseTheFormulasOwnObjects) {
    // The inputs lie inside and outside -1..1 because the curves take the folded x while the wave
    // and the Fourier sum take x as it is.
    for (float x : {0.3f, 1.3f, -2.6f}) {
        EXPECT_FLOAT_EQ(run_program({0, 7}, x), clamp_value(float(f.wave.value(x))));
        EXPECT_FLOAT_EQ(run_program({0, 22}, x), clamp_value(float(f.lin0->value(fold(x)))));
        EXPECT_FLOAT_EQ(run_program({0, 23}, x), clamp_value(float(f.lin1->value(fold(x)))));
        EXPECT_FLOAT_EQ(run_program({0, 24}, x), clamp_value(float(f.spline0->value(fold(x)))));
        EXPECT_FLOAT_EQ(run_program({0, 25}, x), clamp_value(float(f.spline1->value(fold(x)))));
        float sum = 0;
        // The sum is cut back to float after each term, since adding up in double could end on a
        // different last digit. Row 0 is used because the program runs as program 0.
        for (int k = 0; k < f.terms; ++k)
            sum = float(sum + f.fourier_amp(0, k) * std::cos(f.fourier_phase(0, k) + k * M_PI * x));
        EXPECT_FLOAT_EQ(run_program({0, 21}, x), clamp_value(sum));
    }
}

TEST(Formula, FoldAndClamp) {
    // fold keeps the signed fraction and flips its sign when the whole part is odd: 1.3 gives
    // -0.3, 2.3 gives 0.3 and -1.3 gives 0.3.
    struct Case {
        float a, folded;
    } folds[] = {{0.5f, 0.5f}, {1.5f, -0.5f}, {-0.5f, -0.5f}, {1.3f, -0.3f}, {2.3f, 0.3f}, {-1.3f, 0.3f}, {0, 0}};
    for (const Case& c : folds) EXPECT_NEAR(fold(c.a), c.folded, 1e-6) << c.a;
    EXPECT_EQ(clamp_value(std::nanf("")), 0);
    EXPECT_EQ(clamp_value(-1e30f), -128);
    EXPECT_EQ(clamp_value(INFINITY), 128);
    // Magnitudes below 1/128 = 0.0078125 become 0, while exactly 1/128 survives.
    EXPECT_EQ(clamp_value(-0.0078f), 0);
    EXPECT_EQ(clamp_value(0.0078125f), 0.0078125f);
}

TEST(Formula, ConstructionInvariants) {
    for (int32_t seed = 1; seed <= 30; ++seed) {
        test::RunRand run(seed, true);
        Random gen(seed * 7919);
        const Formula f(gen, 0);
        EXPECT_EQ(array_default_count, 1);  // the last constructions are two default matrices
        EXPECT_EQ(array_default_base, 0);
        EXPECT_GE(f.terms, 2);
        EXPECT_LE(f.terms, 101);
        EXPECT_EQ(f.fourier_amp.n, f.terms);
        EXPECT_GE(f.c0, -1);
        EXPECT_LE(f.c1, 1);
        Stack<float> stack(22);
        for (int16_t p = 0; p < 3; ++p) {
            EXPECT_GE(f.lengths[p], 3);
            EXPECT_LE(f.lengths[p], 22);
            EXPECT_EQ(f.ops(p, 0) + f.ops(p, 1), 1);  // x then y, or y then x
            for (int j = 0; j < 22; ++j) {
                EXPECT_NE(f.ops(p, j), 4);
                if (j >= f.lengths[p]) {
                    // Unused slots hold 0, which is also a valid opcode, so a reader must stop at
                    // the length and not look for an end mark.
                    EXPECT_EQ(f.ops(p, j), 0);
                } else if (j >= 2) {
                    EXPECT_LE(f.ops(p, j), 25);
                }
            }
            f.eval(stack, p, 0.5f, 0.5f, gen);
            // Construction appends two-operand opcodes until one value is left, and a program may
            // leave more only when it has filled all 22 slots.
            EXPECT_TRUE(stack.depth() == 1 || f.lengths[p] == 22) << seed << " " << p;
            for (float x : {-3.0f, 0.0f, 0.7f, 50.0f}) {
                f.eval(stack, p, x, -x, gen);
                EXPECT_LE(std::fabs(stack.top_item()), 128.0f);
            }
        }
        const LinearCurve* curves[] = {f.lin0.get(), f.lin1.get(), f.spline0.get(), f.spline1.get()};
        for (const LinearCurve* c : curves) {
            const int n = c->xs.count;
            // Fatal, because the checks below index from the end. With two knots the
            // second-to-last would be the first itself and its comparison would prove nothing.
            ASSERT_GE(n, 3);
            EXPECT_EQ(c->xs[0], -1);
            EXPECT_EQ(c->xs[n - 1], 1);
            EXPECT_EQ(c->ys[n - 2], c->ys[0]);
            // Equal neighbours are allowed: a sum just under 1 in double can round to 1.0f and
            // then meet the closing knot at 1.
            for (int k = 1; k < n; ++k) EXPECT_LE(c->xs[k - 1], c->xs[k]);
        }
    }
}

// A formula worked from its steps on a generator of the same seed: the two constants, four
// curves (knots at growing sums of draws up to 1, a value drawn at each, the second-to-last
// repeating the first), the Fourier terms, amplitude then phase, the coin that clears the
// phases, then per program its length, its opening, its opcodes (4 drawn again unless
// allowed), one draw for each opcode 4 of the trial run, and the two-operand opcodes
// appended while the trial run leaves more than one value. The stack depth of the trial run
// follows from the opcodes alone.
struct ModelCurve {
    std::vector<float> xs, ys;
};

struct ModelFormula {
    float c0 = 0, c1 = 0;
    ModelCurve curves[4];
    int16_t terms = 0;
    std::vector<float> amp[3], phase[3];
    std::vector<int16_t> ops[3];
};

ModelCurve model_curve(Random& r) {
    ModelCurve c;
    c.xs.push_back(-1);
    // The sum runs in double and is cut to float only when stored. Draws of 0.4, 0.5 and 0.3 give
    // the knots -1, 0.4, 0.9 and 1, the last sum of 1.2 being capped.
    for (double s = 0; s < 1;) {
        s += r.uniform();
        c.xs.push_back(float(std::min(s, 1.0)));
    }
    // A value is drawn for the second-to-last knot too, although it is overwritten next. Skipping
    // that draw would shift all later ones.
    for (size_t k = 0; k < c.xs.size(); ++k) c.ys.push_back(float(2 * r.uniform() - 1));
    c.ys[c.ys.size() - 2] = c.ys[0];
    return c;
}

int model_depth(const std::vector<int16_t>& ops, float c1) {
    int depth = 0;
    for (const int16_t op : ops) {
        // Opcode 3 counts as a push only if c1 is not zero. A two-operand opcode removes a value
        // only if two are there, so 0, 1, 8, 2, 19 runs through the depths 1, 2, 1, 2, 1.
        if (op == 0 || op == 1 || op == 2 || op == 4 || (op == 3 && c1 != 0)) ++depth;
        const bool two_operand = (op >= 8 && op <= 12) || op == 19;
        if (two_operand && depth >= 2) --depth;
    }
    return depth;
}

ModelFormula model_formula(Random& r, bool allow_random) {
    const double pi = 3.141592653589793;
    ModelFormula m;
    m.c0 = float(2 * r.uniform() - 1);
    m.c1 = float(2 * r.uniform() - 1);
    for (ModelCurve& c : m.curves) c = model_curve(r);
    m.terms = int16_t(std::trunc(100 * r.uniform()) + 2);
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < m.terms; ++k) {
            // Amplitude and phase are drawn in separate statements, which fixes their order.
            m.amp[p].push_back(float((2 * r.uniform() - 1) / std::sqrt(k + 1)));
            m.phase[p].push_back(float((2 * r.uniform() - 1) * pi));
        }
    // The coin falls after the phases are drawn, so clearing them leaves the number of draws
    // unchanged.
    if (std::trunc(2 * r.uniform()) != 0)
        for (auto& row : m.phase) std::fill(row.begin(), row.end(), 0.0f);
    for (auto& ops : m.ops) {
        // Gives 3 to 21 opcodes, the two opening ones included, which leaves at least one slot of
        // the 22 for appending.
        const int length = int(std::trunc(19 * r.uniform())) + 3;
        if (std::trunc(2 * r.uniform()) != 0) ops = {0, 1};
        else ops = {1, 0};
        while (int(ops.size()) < length) {
            int16_t op;
            do op = int16_t(std::trunc(26 * r.uniform()));
            while (op == 4 && !allow_random);
            ops.push_back(op);
        }
        // The value drawn has no effect on the depth, but the generator has to advance before the
        // appended opcodes are drawn.
        for (const int16_t op : ops)
            if (op == 4) r.next();
        // Each appended opcode, 8 to 12, turns two values into one. A program of 20 opcodes that
        // leaves 4 values gets two more and stops at 22 with 2 values left.
        for (int depth = model_depth(ops, m.c1); depth > 1 && ops.size() < 22; --depth)
            ops.push_back(int16_t(std::trunc(5 * r.uniform()) + 8));
    }
    return m;
}

void expect_curve(const LinearCurve& c, const ModelCurve& m) {
    // A failed assertion leaves only this helper, which protects the indexing below; the caller
    // goes on with the next curve.
    ASSERT_EQ(c.xs.count, m.xs.size());
    for (size_t k = 0; k < m.xs.size(); ++k) {
        EXPECT_EQ(c.xs[int32_t(k)], m.xs[k]) << k;
        EXPECT_EQ(c.ys[int32_t(k)], m.ys[k]) << k;
    }
}

TEST(Formula, ConstructionDrawsInTheOrderOfItsSteps) {
    for (const int16_t allow_random : {0, 1}) {
        for (int32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " allow_random " << allow_random);
            test::RunRand run(seed, true);
            Random gen(seed * 7919), model_gen(seed * 7919);
            const Formula f(gen, allow_random);
            const ModelFormula m = model_formula(model_gen, allow_random != 0);
            // Exact equality is meant here and below: the model computes in double and rounds to
            // float at the same points.
            EXPECT_EQ(f.c0, m.c0);
            EXPECT_EQ(f.c1, m.c1);
            const LinearCurve* curves[] = {f.lin0.get(), f.lin1.get(), f.spline0.get(), f.spline1.get()};
            for (int i = 0; i < 4; ++i) expect_curve(*curves[i], m.curves[i]);
            ASSERT_EQ(f.terms, m.terms);
            for (int16_t p = 0; p < 3; ++p) {
                for (int16_t k = 0; k < m.terms; ++k) {
                    ASSERT_EQ(f.fourier_amp(p, k), m.amp[p][size_t(k)]) << p << "," << k;
                    ASSERT_EQ(f.fourier_phase(p, k), m.phase[p][size_t(k)]) << p << "," << k;
                }
                ASSERT_EQ(f.lengths[p], int16_t(m.ops[p].size())) << "program " << p;
                for (int16_t j = 0; j < f.lengths[p]; ++j) EXPECT_EQ(f.ops(p, j), m.ops[p][size_t(j)]) << p << "," << j;
            }
            // Equal next numbers prove that both sides used up the same count of draws, including
            // draws that leave no trace in a field.
            EXPECT_EQ(gen.next(), model_gen.next());
        }
    }
}

TEST(Formula, TheWaveFunctionDrawsFromTheRunsGeneratorOnly) {
    Random gen_a(99), gen_b(99);
    test::RunRand run_a(1, true);
    const Formula a(gen_a, 0);
    // The run's generator is seeded anew between the two constructions, while gen_a and gen_b stay
    // equal. Whatever differs between a and b therefore comes from the run's generator.
    test::RunRand run_b(2, true);
    const Formula b(gen_b, 0);
    EXPECT_EQ(test::text_of(a), test::text_of(b));
    EXPECT_EQ(a.c0, b.c0);
    EXPECT_EQ(a.fourier_amp.rows == b.fourier_amp.rows, 1);
    EXPECT_EQ(gen_a.next(), gen_b.next());
    EXPECT_NE(a.wave.value(0.3f), b.wave.value(0.3f));
}

TEST(Formula, RandomNumbersComeFromTheEvaluationsGenerator) {
    test::RunRand run(3, true);
    Random gen(5);
    Formula f(gen, 1);
    f.lengths[0] = 1;
    f.ops(0, 0) = 4;
    Stack<float> stack(22);
    // The twin repeats the evaluation's sequence, so a number taken from gen instead would not
    // match.
    Random eval_gen(77), twin(77);
    f.eval(stack, 0, 0, 0, eval_gen);
    EXPECT_EQ(stack.top_item(), clamp_value(float(2 * twin.uniform() - 1)));
}

TEST(Formula, TextForm) {
    test::RunRand run(3, true);
    Random gen(5);
    const Formula f(gen, 0);
    std::ostringstream want;
    want << f.lengths << " " << f.ops;
    EXPECT_EQ(test::text_of(f), want.str());
    // Finding the matrix header at the offset where the lengths end shows that one space separates
    // the two parts.
    EXPECT_EQ(test::text_of(f).find(" Matrix(3, 22)\r\n"), test::text_of(f.lengths).size());
}

TEST(Stack, PushPastTheCapacityIsIgnored) {
    Stack<int16_t> s(2);
    s.push(1);
    s.push(2);
    s.push(3);
    EXPECT_EQ(s.depth(), 2);
    EXPECT_EQ(s.top_item(), 2);
    s.pop();
    s.pop();
    s.pop();
    EXPECT_EQ(s.depth(), 0);
    Stack<int16_t> t(5);
    t.push(7);
    // Assignment also takes over the capacity: items.count goes from 2 to 5, while the depth is 1.
    s = t;
    EXPECT_EQ(s.items.count, 5);
    EXPECT_EQ(s.top_item(), 7);
    auto& same = s;
    s = same;
    EXPECT_EQ(s.depth(), 1);
}

}  // namespace
