// Rounding to decimal places and to the nearest integer.
#pragma once

#include <cstdint>

// floor(x * 10^n + 0.5) / 10^n: halves round upward (-2.5 to -2), n may be negative.
double round_to(double x, int16_t n);

// The nearest integer, halves away from zero; a fraction of 0.49999999999 already rounds up.
double round_nearest(double x);
