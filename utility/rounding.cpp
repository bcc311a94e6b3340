/*
 * Decimal rounding scales, floors and scales back; integer rounding works on the magnitude, so
 * -2.5 becomes 2.5, then 3, then -3.
 */
#include "utility/rounding.h"

#include "platform/win16/crt.h"

double round_to(double x, int16_t n) {
    const double scale = crt::pow(10.0, n);
    return crt::floor(x * scale + 0.5) / scale;
}

double round_nearest(double x) {
    const double a = crt::fabs(x);
    const double whole = crt::floor(a);
    const double r = a - whole >= 0.49999999999 ? crt::ceil(a) : whole;
    return x < 0 ? -r : r;
}
