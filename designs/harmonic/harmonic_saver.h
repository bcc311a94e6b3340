// Design 20: a point moved along a path, the design's shape stamped at every position, so
// that the picture is a trail of shapes. Each coordinate is a normalised sum of random
// cosine harmonics of a running count, or one of the design's wave functions of it, or it
// sweeps across the world square one pixel per step; in one form the point iterates a map
// built from two wave functions until the map settles, and then follows the smooth form.
// The path carries over from tick to tick; a sweep ends the picture when it reaches the far
// side, a free path when the budget is spent.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"
#include "utility/array.h"

class HarmonicSaver : public Saver {
public:
    // The base parameters, the form (the variant), the axes, and in the harmonic form the
    // coefficients with the peaks of their sums.
    HarmonicSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    // The members, in construction order.
    double count = 0;      // the running count t, one more per point
    int16_t axes = 0;      // 0: y sweeps, x moves; 1: x sweeps, y moves; 2: both move
    int16_t mode = 0;      // 0: harmonic sums; 1: wave functions
    int16_t smooth = 1;    // mode 1: coordinates of the count; 0: the iterated map
    int16_t x_terms = 0;   // harmonics per coordinate, 2..101 (equal)
    int16_t y_terms = 0;
    Array<float> x_coeffs;
    Array<float> y_coeffs;
    float x_peak = 0;  // the largest absolute sum seen: the sums' divisor
    float y_peak = 0;

private:
    // The sum over i of coefficient i x cos(i t) (a period of 0), or of coefficient i x
    // cos(i t pi / period).
    static double harmonic_sum(const Array<float>& coeffs, int16_t n, double t, int16_t period);
    void make_harmonics();
    void find_peaks();
    // The peak after a sum: the larger of it and the sum's size.
    static float grow_peak(float peak, double sum);
    // The next unturned point from (x, y).
    void move(float& x, float& y, int16_t p, int16_t q);
};
