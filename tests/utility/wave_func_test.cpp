#include <gtest/gtest.h>

#include <cmath>

#include "run_rand.h"
#include "support.h"
#include "utility/wave_func.h"

namespace {

using WaveFuncTest = test::DefaultShapeTest;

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
    EXPECT_DOUBLE_EQ(single(0.5f, 1, 0, 1).value(0.5f), 1.0);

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
        const Random start(run.rand);
        const WaveFunc w(0);
        // mode 1, cols and rows 3 each, per term 1 + 4 + 1 + 1, per row one last amplitude
        EXPECT_EQ(test::draws_between(start, run.rand), 7 + 7 * w.rows * w.cols + w.rows) << seed;
        EXPECT_GE(w.rows, 1);
        EXPECT_LE(w.rows, 10);
        EXPECT_GE(w.cols, 1);
        EXPECT_LE(w.cols, 10);
        for (int i = 0; i < w.rows; ++i) EXPECT_LE(std::fabs(w.amp(i, w.cols - 1)), 1.0f);
    }
}

TEST_F(WaveFuncTest, RedrawsUntilAFrequencyExceedsOneAndStaysInRange) {
    for (int32_t seed = 1; seed <= 40; ++seed) {
        test::RunRand run(seed);
        const WaveFunc w;
        float maxf = 0;
        bool harmonic = true;
        for (int i = 0; i < w.rows; ++i)
            for (int j = 0; j < w.cols; ++j) {
                maxf = std::max(maxf, w.freq(i, j));
                harmonic = harmonic && w.phi(i, j) == 0 && w.freq(i, j) == std::floor(w.freq(i, j)) && w.freq(i, j) >= 1;
                if (j < w.cols - 1 && harmonic) {
                    EXPECT_EQ(w.amp(i, j), std::floor(w.amp(i, j)));
                    EXPECT_NE(w.amp(i, j), 0);
                }
            }
        EXPECT_GT(maxf, 1) << seed;
        for (float x = -1; x <= 1; x += 0.125f) {
            const double v = w.value(x);
            EXPECT_LE(std::fabs(v), 1.0 + 1e-12) << seed << " " << x;
        }
    }
}

TEST_F(WaveFuncTest, ConstructionLeavesTheShapeOfItsMatrices) {
    test::RunRand run(5, true);
    const WaveFunc w;
    EXPECT_EQ(Array<float>().count, 10);
    EXPECT_EQ(w.amp.m, 10);
}

TEST_F(WaveFuncTest, CopiesAndArrays) {
    test::RunRand run(9, true);
    const WaveFunc w(1);
    WaveFunc copy(w);
    EXPECT_EQ(copy.value(0.3f), w.value(0.3f));
    WaveFunc assigned(0);
    assigned = w;
    EXPECT_EQ(assigned.value(-0.7f), w.value(-0.7f));
    Array<WaveFunc> a(2), b(a);
    EXPECT_EQ(a == b, 0);  // wave functions are never equal
    Array<WaveFunc> none(0, 0), other_none(0, 0);
    EXPECT_EQ(none == other_none, 1);
}

TEST_F(WaveFuncTest, PrintForm) {
    const WaveFunc w = single(0.5f, 1, 0, 1);
    const std::string text = test::text_of(w);
    EXPECT_EQ(text.rfind("freq Matrix(10, 10)\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n\namp Matrix(10, 10)\r\n[0.5, 0, 0"), std::string::npos);
    EXPECT_NE(text.find("\r\n\nphi Matrix(10, 10)"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "\n\n1");
}

}  // namespace
