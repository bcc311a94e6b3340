// WaveFunc::level and WaveFunc::levels. The maps of a design hold levels of wave values,
// about a thousand a design, and value() spends most of its time in the run-time library's
// sine, one call after another. levels() runs 64 points side by side with
// sine_estimate, and bounds the distance between each estimate and what value() computes
// (the library's sine, the same double operations in the same order). Where every value
// within that bound gives one level, that level is value()'s, since the level is a
// non-decreasing function of the value. Only a point whose bound straddles a level
// boundary, or one of value()'s thresholds (a row result snapped to 0 below 1e-10, held at
// 1e6), is computed with value() itself. The library's sine is taken to be within 2^-50
// of the sine (it is within one unit in the last place, at most 2^-53 here).
#include <cmath>

#include "platform/win16/convert.h"
#include "utility/sine_estimate.h"
#include "utility/wave_func.h"

namespace {

constexpr double pi = 3.141592653589793;
constexpr int32_t lanes = 64;

// Per rounded operation: four units of 2^-53 of the result, and a factor that also covers
// the rounding of the bounds' own arithmetic.
constexpr double unit4 = 0x1p-51;
constexpr double slack = 1 + 0x1p-40;
constexpr double sine_distance = sine_estimate_error + 0x1p-50;

// The distance between the rounded results of one operation in both computations, when the
// exact results lie within d of each other and the estimate's rounded result is at most v
// in magnitude.
inline double rounded(double d, double v) { return d * slack + unit4 * (std::fabs(v) + d); }

double scaled(double v, int16_t n) { return (v + 1) * n / 2; }
int16_t held(int16_t v, int16_t n) { return v < 0 ? int16_t(0) : v > n - 1 ? int16_t(n - 1) : v; }

// The helpers of estimate() are inlined into each of its builds (with AVX2 where the
// processor has it, and without).

// One term of a row for every lane; straight-line code, so that the lanes run together.
[[gnu::always_inline]] inline void terms(double* t, double c, double phi, double amp) {
    for (int32_t k = 0; k < lanes; ++k) t[k] = amp * sine_estimate(c * t[k] + phi);
}

// A run of points: the estimate of each point's value, and one bound on the distance of
// every estimate from value()'s.
struct Run {
    double t[lanes];
    double r[lanes];
    double dr = 0;
    double closed[lanes];  // 1 where the bound no longer decides the point
};

// The nested terms of row i for every lane, t = amp sin(pi freq t + phi) term after term,
// from t = x. The bound on the terms' distance from value()'s, dt, is the same for every
// lane: each operation's rounding is bounded through the largest magnitude any lane can
// have. False when an argument may leave the estimate's range.
[[gnu::always_inline]] inline bool estimate_row(const WaveFunc& w, int32_t i, const float* xs, double mx, double* t, double& dt) {
    for (int32_t k = 0; k < lanes; ++k) t[k] = xs[k];
    double mt = mx;  // the largest |t| of any lane
    dt = 0;
    for (int32_t j = 0; j < w.cols; ++j) {
        const double c = pi * w.freq(i, j), phi = w.phi(i, j), amp = w.amp(i, j);
        terms(t, c, phi, amp);
        const double mp = std::fabs(c) * mt * slack, ma = (mp + std::fabs(phi)) * slack;
        if (!(ma <= sine_estimate_range)) return false;
        const double da = rounded(rounded(std::fabs(c) * dt, mp), ma);
        mt = std::fabs(amp) * slack;  // the estimate is at most 1 + 2^-50 in magnitude
        dt = rounded(std::fabs(amp) * (da * slack + sine_distance), mt);
    }
    return true;
}

// The row results added in or multiplied in, then value()'s snap of a tiny result to 0 and
// its hold at +-1e6 where the bound dr decides them; a lane whose bound straddles a
// threshold closes. mr bounds |r| of every lane.
[[gnu::always_inline]] inline void combine(Run& run, const double* t, bool sum, double dt, double mt, double& mr) {
    const double dr = run.dr;
    run.dr = sum ? rounded(dr + dt, (mr + mt) * slack) : rounded(mr * dt + mt * dr + dr * dt, mr * mt * slack);
    mr = sum ? (mr + mt) * slack : mr * mt * slack;
    mr = mr < 1e6 ? mr : 1e6;
    const double snapped = 1e-10 / slack - run.dr, kept = (1e-10 + run.dr) * slack;
    const double held = (1e6 + run.dr) * slack, free = 1e6 / slack - run.dr;
    if (sum)
        for (int32_t k = 0; k < lanes; ++k) run.r[k] += t[k];
    else
        for (int32_t k = 0; k < lanes; ++k) run.r[k] *= t[k];
    // Mostly every lane lies clear of both thresholds.
    double lowest = 1e300, highest = 0;
    for (int32_t k = 0; k < lanes; ++k) {
        const double m = std::fabs(run.r[k]);
        lowest = m < lowest ? m : lowest;
        highest = m > highest ? m : highest;
    }
    if (lowest >= kept && highest <= free) return;
    for (int32_t k = 0; k < lanes; ++k) {
        const double r = run.r[k], m = std::fabs(r);
        const bool straddles = ((m >= snapped) & (m < kept)) | ((m > free) & (m <= held));
        run.closed[k] = straddles ? 1.0 : run.closed[k];
        run.r[k] = m < snapped ? 0.0 : m > held ? std::copysign(1e6, r) : r;
    }
}

// The rows summed or multiplied, then normalised, as value() does it.
__attribute__((target_clones("avx2", "default"))) void estimate(const WaveFunc& w, const float* xs, Run& run) {
    const bool sum = w.mode == 1;
    double norm = sum ? 0 : 1, mr = norm, mx = 0;
    for (int32_t k = 0; k < lanes; ++k) {
        run.r[k] = norm;
        run.closed[k] = 0;
        mx = std::fabs(xs[k]) > mx ? std::fabs(xs[k]) : mx;
    }
    run.dr = 0;
    for (int32_t i = 0; i < w.rows; ++i) {
        double dt = 0;
        if (!estimate_row(w, i, xs, mx, run.t, dt)) {
            for (double& closed : run.closed) closed = 1;
            return;
        }
        const double last = std::fabs(double(w.amp(i, w.cols - 1)));
        norm = sum ? norm + last : norm * last;
        combine(run, run.t, sum, dt, last * slack, mr);
    }
    if (norm == 0) return;
    // Times the rounded inverse: one rounding more than value()'s division, within the
    // bound's four units.
    const double inverse = 1 / norm;
    for (double& r : run.r) r *= inverse;
    run.dr = rounded(run.dr / std::fabs(norm), mr / std::fabs(norm) * slack);
}

}  // namespace

int16_t WaveFunc::level(float x, int16_t n) const { return held(ftoi16(scaled(value(x), n)), n); }

void WaveFunc::levels(const float* xs, int32_t count, int16_t n, int16_t* out) const {
    if (n < 1) {
        // No levels: held() then answers n - 1 for some values and 0 for others.
        for (int32_t i = 0; i < count; ++i) out[i] = level(xs[i], n);
        return;
    }
    Run run;
    float points[lanes];
    int32_t lo[lanes], hi[lanes];
    for (int32_t first = 0; first < count; first += lanes) {
        const int32_t m = count - first < lanes ? count - first : lanes;
        for (int32_t k = 0; k < lanes; ++k) points[k] = 0;
        for (int32_t k = 0; k < m; ++k) points[k] = xs[first + k];
        estimate(*this, points, run);
        // The levels at both ends of the values the bound allows (widened by the rounding
        // of the ends), held to 0 .. n - 1; -1 at the lower end where they may differ from
        // ftoi16's, which answers INT16_MIN out of its range.
        const double top = n - 1;
        for (int32_t k = 0; k < lanes; ++k) {
            const double d = rounded(run.dr, run.r[k]);
            const double a = scaled(run.r[k] - d, n), b = scaled(run.r[k] + d, n);
            const bool open = (run.closed[k] == 0) & (a > -32769.0) & (b < 32768.0);
            const int32_t ia = int32_t(a > 0 ? a < top ? a : top : 0.0);
            const int32_t ib = int32_t(b > 0 ? b < top ? b : top : 0.0);
            lo[k] = open ? ia : -1;
            hi[k] = ib;
        }
        for (int32_t k = 0; k < m; ++k) out[first + k] = lo[k] == hi[k] ? int16_t(lo[k]) : level(points[k], n);
    }
}
