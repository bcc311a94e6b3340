/*
 * Solves for the spline's second derivatives once, in the constructor, by tridiagonal elimination;
 * value() then evaluates the cubic of one interval. Sample positions must ascend strictly, because
 * the interval widths are divisors, and changing the samples afterwards leaves second_deriv stale.
 */
#include "utility/spline_curve.h"

SplineCurve::SplineCurve(const Array<float>& xs_, const Array<float>& ys_)
    : LinearCurve(xs_, ys_), second_deriv(xs_.count, 0) {
    const int32_t n = samples();
    if (n < 3) return;  // two samples: the straight line
    const float* x = xs.data;
    const float* y = ys.data;
    // The slopes and the right-hand sides have storage of their own: step 2 reads slope[j - 1]
    // after writing rhs[j - 1].
    const uint16_t count = uint16_t(n);
    Array<float> h(count, 0), slope(count, 0), diag(count, 0), rhs(count, 0);
    for (int32_t j = 0; j + 1 < n; ++j) {
        h[j] = x[j + 1] - x[j];
        slope[j] = (y[j + 1] - y[j]) / h[j];
    }
    for (int32_t j = 1; j <= n - 2; ++j) {
        diag[j] = float(2.0 * (x[j + 1] - x[j - 1]));
        rhs[j] = float(6.0 * (slope[j] - slope[j - 1]));
    }
    for (int32_t j = 1; j <= n - 3; ++j) {
        rhs[j + 1] -= rhs[j] * h[j] / diag[j];
        diag[j + 1] -= h[j] * h[j] / diag[j];
    }
    float* d2 = second_deriv.data;
    // Runs downward because d2[i] needs d2[i + 1]; the first step uses the end value 0 set at
    // construction.
    for (int32_t i = n - 2; i >= 1; --i) d2[i] = (rhs[i] - d2[i + 1] * h[i]) / diag[i];
}

double SplineCurve::value(float x) {
    const int32_t n = samples();
    if (n < 2) return n ? ys.data[0] : 0;
    const float* px = xs.data;
    const float* py = ys.data;
    const float* d2 = second_deriv.data;
    int32_t lo = 0, hi = n - 1;
    // Bisection keeps lo at most n - 2, so sample k + 1 exists; an x outside the samples lands in
    // the first or last interval.
    while (lo + 1 < hi) {
        const int32_t mid = (lo + hi) / 2;
        if (px[mid] >= x) hi = mid;
        else lo = mid;
    }
    const int32_t k = lo;
    const float hk = px[k + 1] - px[k];
    const float b = (x - px[k]) / hk;
    const float dy = py[k + 1] - py[k];
    // This term vanishes at b = 0 and b = 1, so the curve meets both samples.
    const float cubic = float(hk * hk * (b * (b - 1) / 6.0) * (d2[k + 1] * (b + 1) - d2[k] * (b - 2.0)));
    const float result = py[k] + b * dy + cubic;
    return result;
}
