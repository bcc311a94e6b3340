// A function of one variable interpolated linearly between samples (xs ascending, one
// value per abscissa) and held at the end values outside them. Samples are taken by
// storage position, whatever the arrays' first indices.
#pragma once

#include "utility/array.h"

class LinearCurve {
public:
    // Copies both arrays whole.
    LinearCurve(const Array<float>& xs_, const Array<float>& ys_) : xs(xs_), ys(ys_) {}
    virtual ~LinearCurve() = default;

    // The interpolation at x in single precision, from the segment used last when x lies
    // in it; 0 for a curve without samples.
    virtual double value(float x);

    Array<float> xs;
    Array<float> ys;
    // The segment i (from sample i - 1 to sample i) used last, or -1.
    float last_segment = -1.0f;

protected:
    // The samples both arrays have.
    int32_t samples() const { return xs.count < ys.count ? xs.count : ys.count; }
};
