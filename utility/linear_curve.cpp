/*
 * Finds the segment around x, trying the one used last before searching from the start, and blends
 * its two samples.
 */
#include "utility/linear_curve.h"

#include "platform/win16/convert.h"

namespace {

float between(const float* xs, const float* ys, int32_t k, float x) {
    // t is the weight of the left sample: between 0 and 2, x = 0.5 gives 0.75.
    const float t = (xs[k] - x) / (xs[k] - xs[k - 1]);
    return ys[k - 1] * t + ys[k] * (1 - t);
}

}  // namespace

double LinearCurve::value(float x) {
    const int32_t n = samples();
    if (n == 0) return 0;
    const float* px = xs.data;
    const float* py = ys.data;
    if (last_segment > 0) {
        const int32_t k = ftoi32(last_segment);
        if (k < n && px[k - 1] <= x && x <= px[k]) return between(px, py, k, x);
    }
    for (int32_t i = 0; i < n; ++i) {
        // NaN fails this test at every sample and gets the last value.
        if (!(px[i] >= x)) continue;
        if (i == 0) {
            last_segment = -1.0f;
            return py[0];
        }
        last_segment = float(i);
        return between(px, py, i, x);
    }
    last_segment = -1.0f;
    return py[n - 1];
}
