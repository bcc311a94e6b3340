/*
 * Checks the randomly drawn wave function, whose terms lie in three 10 x 10 matrices of which the
 * first rows and cols are in use. Hand-made functions test the evaluation, and a step-by-step
 * model replays the construction from a copy of the run's generator. The order and number of draws
 * are part of what is tested, because a seed must reproduce the same function and leave the
 * generator at the same place. Construction needs the run's generator, which RunRand installs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "run_rand.h"
#include "support.h"
#include "utility/wave_func.h"

namespace {

using WaveFuncTest = test::DefaultShapeTest;

// Sets up a one-term function without drawing, so no generator has to be installed. The matrices
// keep their full size, which lets a test add a row just by raising rows.
WaveFunc single(float amp, float freq, float phi, int16_t mode) {
    WaveFunc w = WaveFunc::undrawn();
    w.amp = Matrix<float>(10, 10);
    w.freq = Matrix<float>(10, 10);
    w.phi = Matrix<float>(10, 10);
    w.rows = w.cols = 1;
    w.mode = mode;
    w.amp(0, 0) = amp;
    w.freq(0, 0) = freq;
    w.phi(0, 0) = phi;
    return w;
}

TEST_F(WaveFuncTest, ValuesOfHandMadeFunctions) {
    // The sine is at its peak here, and dividing by the amplitude gives 0.5 / 0.5 = 1.
    EXPECT_DOUBLE_EQ(single(0.5f, 1, 0, 1).value(0.5f), 1.0);

    // Frequency 0 takes x out of the result, so the phases alone decide: 0.4 x sin(pi/6) = 0.2 and
    // 0.5 x sin(-pi/2) = -0.5. In mode 0 the rows are multiplied.
    WaveFunc product = single(0.4f, 0, float(M_PI / 6), 0);
    product.rows = 2;
    product.amp(1, 0) = 0.5f;
    product.phi(1, 0) = float(-M_PI / 2);
    EXPECT_NEAR(product.value(0.3f), -0.5, 1e-6);  // (0.2 x -0.5) / (0.4 x 0.5)

    EXPECT_EQ(single(1e-11f, 0, float(M_PI / 2), 1).value(0), 0.0);  // below 1e-10: exactly 0
    EXPECT_EQ(single(0, 1, 0, 0).value(0.3f), 0.0);                  // norm 0: no division
    EXPECT_EQ(single(0, 1, 0, 1).value(0.3f), 0.0);
}

TEST_F(WaveFuncTest, OneAttemptDrawsInTheOrderGiven) {
    for (int32_t seed : {1, 2, 3, 77, 1234}) {
        test::RunRand run(seed, true);  // a waiting message keeps the first draw
        // A copy of the state before construction; the draws are counted by stepping it until it
        // matches the generator's state.
        const Random start(run.rand);
        const WaveFunc w(0);
        // mode 1, cols and rows 3 each, per term 1 + 4 + 1 + 1, per row one last amplitude
        EXPECT_EQ(test::draws_between(start, run.rand), 7 + 7 * w.rows * w.cols + w.rows) << seed;
        EXPECT_GE(w.rows, 1);
        EXPECT_LE(w.rows, 10);
        EXPECT_GE(w.cols, 1);
        EXPECT_LE(w.cols, 10);
        // The last amplitude of a row is drawn anew between -1 and 1, while the others reach up to
        // 10 either way.
        for (int i = 0; i < w.rows; ++i) EXPECT_LE(std::fabs(w.amp(i, w.cols - 1)), 1.0f);
    }
}

// A wave function worked from its steps, drawing from a generator of the run's seed: the
// mode, the column and row counts, then per term its amplitude, frequency scale and
// frequency, phase, the harmonic rounding (with a coin for an amplitude rounded to 0) and
// the last amplitude of the row; all drawn again while no frequency exceeds 1. What earlier
// attempts left outside the rows and columns in use stays.
struct ModelWave {
    // Zeroed like new matrices, so that elements no attempt has written compare equal as well.
    int16_t mode = 0, cols = 0, rows = 0;
    float amp[10][10] = {}, freq[10][10] = {}, phi[10][10] = {};
};

ModelWave model_wave(Random& r, int16_t harmonic) {
    ModelWave m;
    float maxf = 0;
    do {
        m.mode = r.uniform() < 0.5 ? 1 : 0;
        m.cols = int16_t(r.range(10, 3) + 1);
        m.rows = int16_t(r.range(10, 3) + 1);
        // The maximum starts afresh for each attempt, but the three arrays do not.
        maxf = 0;
        // The order of the operands matters: with harmonic 0 no number is drawn here, otherwise
        // one is, and about 70 in 100 functions become harmonic.
        const bool h = harmonic != 0 && r.uniform() < 0.7;
        for (int i = 0; i < m.rows; ++i)
            for (int j = 0; j < m.cols; ++j) {
                float a = float((2 * r.uniform() - 1) * 10);
                // k runs from 1 to 30 and leans towards small values, so high frequencies are
                // rare.
                const int k = r.range(30, 4) + 1;
                float f = float(r.uniform() * k);
                float p = float((2 * r.uniform() - 1) * 3.141592653589793);
                if (h) {
                    // Rounds halves upwards: 2.5 becomes 3 and -2.5 becomes -2.
                    a = float(std::floor(double(a) + 0.5));
                    // The coin is drawn only for an amplitude rounded to 0, such as 0.3, so the
                    // number of draws depends on the values. It gives 1 or -1, never 0.
                    if (a == 0) a = std::trunc(2 * r.uniform()) != 0 ? 1.0f : -1.0f;
                    f = std::max(1.0f, float(std::floor(double(f) + 0.5)));
                    // The phase was still drawn above, which keeps the draws in step.
                    p = 0;
                }
                // Uses the rounded frequency, so a harmonic function whose frequencies are all 1
                // is drawn again.
                maxf = std::max(maxf, f);
                // Replaces an amplitude that was already drawn and perhaps rounded. Both draws
                // count, and the new value is not rounded.
                if (j == m.cols - 1) a = float(2 * r.uniform() - 1);
                m.amp[i][j] = a;
                m.freq[i][j] = f;
                m.phi[i][j] = p;
            }
    } while (!(maxf > 1));
    return m;
}

TEST_F(WaveFuncTest, ConstructionDrawsInTheOrderOfItsSteps) {
    for (const int16_t harmonic : {0, 1}) {
        for (int32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " harmonic " << harmonic);
            test::RunRand run(seed);
            // Copied before the construction below, so the model and the real function start from
            // the same state.
            Random r(run.rand);
            const ModelWave m = model_wave(r, harmonic);
            const WaveFunc w(harmonic);
            EXPECT_EQ(w.mode, m.mode);
            EXPECT_EQ(w.cols, m.cols);
            ASSERT_EQ(w.rows, m.rows);
            // Compares the full 10 x 10 elements, not just those in use, so leftovers of rejected
            // attempts must agree too.
            for (int i = 0; i < 10; ++i)
                for (int j = 0; j < 10; ++j) {
                    ASSERT_EQ(w.amp(i, j), m.amp[i][j]) << i << "," << j;
                    ASSERT_EQ(w.freq(i, j), m.freq[i][j]) << i << "," << j;
                    ASSERT_EQ(w.phi(i, j), m.phi[i][j]) << i << "," << j;
                }
            // Equal next draws show that both sides consumed the same number.
            EXPECT_EQ(run.rand.next(), r.next());
        }
    }
}

TEST_F(WaveFuncTest, RedrawsUntilAFrequencyExceedsOneAndStaysInRange) {
    for (int32_t seed = 1; seed <= 40; ++seed) {
        test::RunRand run(seed);
        const WaveFunc w;
        float maxf = 0;
        // Inferred from the terms, and dropped at the first one with a phase or a frequency that
        // is not whole.
        bool harmonic = true;
        for (int i = 0; i < w.rows; ++i)
            for (int j = 0; j < w.cols; ++j) {
                maxf = std::max(maxf, w.freq(i, j));
                harmonic = harmonic && w.phi(i, j) == 0 && w.freq(i, j) == std::floor(w.freq(i, j)) && w.freq(i, j) >= 1;
                // The last column is left out because its amplitudes are redrawn as fractions.
                if (j < w.cols - 1 && harmonic) {
                    EXPECT_EQ(w.amp(i, j), std::floor(w.amp(i, j)));
                    EXPECT_NE(w.amp(i, j), 0);
                }
            }
        EXPECT_GT(maxf, 1) << seed;
        // The step is exact in binary, so x reaches 1 without rounding and 17 points are tested.
        for (float x = -1; x <= 1; x += 0.125f) {
            const double v = w.value(x);
            EXPECT_LE(std::fabs(v), 1.0 + 1e-12) << seed << " " << x;
        }
    }
}

TEST_F(WaveFuncTest, ConstructionLeavesTheShapeOfItsMatrices) {
    test::RunRand run(5, true);
    const WaveFunc w;
    // Building the 10 x 10 matrices changes the default array shape for later code as well; the
    // fixture resets it after the test.
    EXPECT_EQ(Array<float>().count, 10);
    EXPECT_EQ(w.amp.m, 10);
}

TEST_F(WaveFuncTest, CopiesAndArrays) {
    test::RunRand run(9, true);
    const WaveFunc w(1);
    WaveFunc copy(w);
    EXPECT_EQ(copy.value(0.3f), w.value(0.3f));
    // Starts as a different function, drawn from where the first one left the generator, so the
    // assignment has something to replace.
    WaveFunc assigned(0);
    assigned = w;
    EXPECT_EQ(assigned.value(-0.7f), w.value(-0.7f));
    Array<WaveFunc> a(2), b(a);
    EXPECT_EQ(a == b, 0);  // wave functions are never equal
    // Without elements there is no pair to compare, so the arrays count as equal.
    Array<WaveFunc> none(0, 0), other_none(0, 0);
    EXPECT_EQ(none == other_none, 1);
}

TEST_F(WaveFuncTest, PrintForm) {
    const WaveFunc w = single(0.5f, 1, 0, 1);
    const std::string text = test::text_of(w);
    // Searching backwards from position 0 tests that the text starts with this header. The
    // matrices print in the order freq, amp, phi at full size, although one term is in use, and
    // the mode comes last.
    EXPECT_EQ(text.rfind("freq Matrix(10, 10)\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n\namp Matrix(10, 10)\r\n[0.5, 0, 0"), std::string::npos);
    EXPECT_NE(text.find("\r\n\nphi Matrix(10, 10)"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "\n\n1");
}

}  // namespace
