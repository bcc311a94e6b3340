// A natural cubic spline through the samples (second derivatives 0 at both ends); outside
// the samples the end interval's cubic goes on. Needs two samples; with fewer it holds the
// one value it has (0 without samples).
#pragma once

#include "utility/linear_curve.h"

class SplineCurve : public LinearCurve {
public:
    SplineCurve(const Array<float>& xs_, const Array<float>& ys_);

    double value(float x) override;

    // The second derivatives at the samples.
    Array<float> second_deriv;
};
