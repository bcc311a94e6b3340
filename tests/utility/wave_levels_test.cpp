#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win16/convert.h"
#include "run_rand.h"
#include "support.h"
#include "utility/sine_estimate.h"
#include "utility/wave_func.h"

namespace {

using WaveLevelsTest = test::DefaultShapeTest;

// The level a map keeps for x: the wave's value v in 0 .. n - 1 as ftoi16((v + 1) n / 2),
// held to the ends.
int16_t expected_level(const WaveFunc& w, float x, int16_t n) {
    const int16_t v = ftoi16((w.value(x) + 1) * n / 2);
    return v < 0 ? int16_t(0) : v > n - 1 ? int16_t(n - 1) : v;
}

// levels() of the points against value() point by point; the first difference is reported.
void expect_levels(const WaveFunc& w, const std::vector<float>& xs, int16_t n, const std::string& what) {
    std::vector<int16_t> got(xs.size() + 1, -7);
    w.levels(xs.data(), int32_t(xs.size()), n, got.data());
    EXPECT_EQ(got.back(), -7) << what << ": wrote past the points";
    for (size_t i = 0; i < xs.size(); ++i) {
        const int16_t want = expected_level(w, xs[i], n);
        if (got[i] != want) {
            ADD_FAILURE() << what << ": x " << xs[i] << " n " << n << " level " << got[i] << ", value() gives " << want;
            return;
        }
    }
}

std::vector<float> fractions(int32_t count) {
    std::vector<float> xs;
    for (int32_t i = 0; i < count; ++i) xs.push_back(float(double(i) / count));
    return xs;
}

WaveFunc blank(int16_t mode, uint16_t rows, uint16_t cols) {
    WaveFunc w = WaveFunc::undrawn();
    w.amp = Matrix<float>(10, 10);
    w.freq = Matrix<float>(10, 10);
    w.phi = Matrix<float>(10, 10);
    w.mode = mode;
    w.rows = rows;
    w.cols = cols;
    return w;
}

// Points packed around x0, a few units of float precision apart.
std::vector<float> around(float x0, int32_t count) {
    std::vector<float> xs;
    float lo = x0, hi = x0;
    for (int32_t i = 0; i < count / 2; ++i) {
        lo = std::nextafter(lo, -1e9f);
        hi = std::nextafter(hi, 1e9f);
    }
    for (float x = lo; x <= hi && int32_t(xs.size()) < count; x = std::nextafter(x, 1e9f)) xs.push_back(x);
    return xs;
}

TEST_F(WaveLevelsTest, DrawnFunctionsGiveTheLevelsOfTheirValues) {
    // The maps' points (i / 256 and i / palette size) and a spread of others, on many
    // drawn functions of both forms.
    std::vector<float> others;
    for (int i = -40; i <= 40; ++i) others.push_back(float(i) * 0.37f);
    for (int32_t seed = 1; seed <= 150; ++seed) {
        for (int16_t harmonic : {0, 1}) {
            test::RunRand run(seed);
            const WaveFunc w(harmonic);
            const std::string what = "seed " + std::to_string(seed) + " harmonic " + std::to_string(harmonic);
            expect_levels(w, fractions(256), 256, what);
            expect_levels(w, fractions(236), 236, what);
            expect_levels(w, fractions(512), 512, what);
            expect_levels(w, others, 1000, what);
        }
    }
}

TEST_F(WaveLevelsTest, CountsAndLevelCountsOfAnySize) {
    test::RunRand run(31);
    const WaveFunc w(0);
    for (int32_t count : {0, 1, 15, 16, 17, 33, 1024}) expect_levels(w, fractions(count), 256, "count " + std::to_string(count));
    for (int16_t n : {0, 1, 2, 3, 255, 32767}) expect_levels(w, fractions(256), n, "n " + std::to_string(n));
}

TEST_F(WaveLevelsTest, DeepSteepRowsAndFarPoints) {
    // Ten terms of amplitude near 10 and frequency near 30: each term multiplies any
    // difference by up to 900, beyond what an estimate can decide.
    WaveFunc w = blank(1, 3, 10);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 10; ++j) {
            w.amp(i, j) = j == 9 ? 0.75f : (j % 2 ? -9.75f : 9.5f);
            w.freq(i, j) = 27.5f + float(j) * 0.25f;
            w.phi(i, j) = float(j) * 0.3f - 1.2f;
        }
    // From one term to ten: the estimate decides fewer points with every term.
    for (uint16_t cols = 1; cols <= 10; ++cols) {
        w.cols = cols;
        for (int i = 0; i < 3; ++i) w.amp(i, cols - 1) = 0.75f;
        for (int16_t n : {3, 256, 32767}) expect_levels(w, fractions(256), n, std::to_string(cols) + " terms");
        for (int i = 0; i < 3; ++i) w.amp(i, cols - 1) = cols % 2 ? -9.75f : 9.5f;
    }
    // Points far outside 0 .. 1 give arguments of up to about 1e10.
    w.cols = 3;
    std::vector<float> far;
    for (int i = 0; i < 64; ++i) far.push_back(float(std::pow(10.0, i / 8.0)) * (i % 2 ? -1.0f : 1.0f));
    expect_levels(w, far, 256, "far");
}

TEST_F(WaveLevelsTest, ThresholdsOfTheRowResults) {
    // A row result of 2e-10 sin(pi x) crosses the snap to 0 at x = 1/6 and 5/6.
    WaveFunc tiny = blank(1, 1, 1);
    tiny.amp(0, 0) = 2e-10f;
    tiny.freq(0, 0) = 1;
    expect_levels(tiny, around(1.0f / 6, 64), 256, "snap near 1/6");
    expect_levels(tiny, around(5.0f / 6, 64), 256, "snap near 5/6");
    expect_levels(tiny, fractions(256), 256, "snap");

    // 1.5e6 sin(pi x) is held at 1e6 from x = asin(2/3) / pi on.
    WaveFunc big = blank(1, 1, 1);
    big.amp(0, 0) = 1.5e6f;
    big.freq(0, 0) = 1;
    expect_levels(big, around(float(std::asin(2.0 / 3) / M_PI), 64), 256, "hold near the crossing");
    expect_levels(big, fractions(256), 256, "hold");

    // Products of small last amplitudes: a norm of 1e-20 makes values far beyond 1, whose
    // levels ftoi16 cannot give (the held level is then 0).
    WaveFunc product = blank(0, 10, 2);
    for (int i = 0; i < 10; ++i) {
        product.amp(i, 0) = 3.5f;
        product.freq(i, 0) = float(i + 1);
        product.phi(i, 0) = 0.1f * float(i);
        product.amp(i, 1) = 0.01f;
        product.freq(i, 1) = 2.5f;
    }
    expect_levels(product, fractions(256), 256, "product");

    // Last amplitudes of 0: the norm is 0 and the sum is not divided.
    WaveFunc zero = blank(1, 2, 2);
    zero.amp(0, 0) = zero.amp(1, 0) = 4;
    zero.freq(0, 0) = zero.freq(1, 0) = 3;
    expect_levels(zero, fractions(64), 256, "norm 0");
}

TEST(SineEstimate, WithinItsBoundOfTheSine) {
    // Against the long double sine, over random arguments of several ranges and next to
    // multiples of pi / 2, where the reduction cancels most.
    double worst = 0, at = 0;
    auto check = [&](double a) {
        const double e = double(std::fabs(sinl((long double)a) - (long double)sine_estimate(a)));
        if (e > worst) worst = e, at = a;
    };
    uint64_t s = 88172645463325252ull;
    auto uniform = [&] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return double(s >> 11) * 0x1p-53;
    };
    for (double range : {1.0, 4.0, 100.0, 1000.0, sine_estimate_range})
        for (int i = 0; i < 200000; ++i) check((2 * uniform() - 1) * range);
    for (int64_t k = -700000; k <= 700000; k += 7) {
        const double m = double(k) * (M_PI / 2);
        if (std::fabs(m) > sine_estimate_range) continue;
        check(m);
        check(std::nextafter(m, 0.0));
        check(std::nextafter(m, 1e9));
    }
    EXPECT_LE(worst, sine_estimate_error) << "at " << at;
}

}  // namespace
