// A sine for filters that need a cheap value within a known error rather than the run-time
// library's own result: straight-line code (no branches, no rounding-mode changes), so that
// a loop over many arguments runs several at once.
#pragma once

#include <bit>
#include <cstdint>

// The largest argument the error bound holds for.
constexpr double sine_estimate_range = 1 << 20;

// |sine_estimate(a) - sin(a)| <= sine_estimate_error for |a| <= sine_estimate_range.
constexpr double sine_estimate_error = 0x1p-50;

// sin(a): a less the nearest multiple k pi (pi in three parts, the first two exact in
// any product with k up to 2^29), then the Taylor series to the 21st power on
// [-pi/2, pi/2], its sign turned for odd k (the low bit of k).
inline double sine_estimate(double a) {
    constexpr double pi_hi = 0x1.921fb6p+1;  // pi = pi_hi + pi_mid + pi_lo + O(2^-102)
    constexpr double pi_mid = -0x1.777a5cp-24;
    constexpr double pi_lo = -0x1.ee59d9cceba4p-49;
    constexpr double inv_pi = 0x1.45f306dc9c883p-2;
    constexpr double round_shift = 0x1.8p52;  // adding it leaves the nearest integer in the low bits
    const double shifted = a * inv_pi + round_shift;
    const double k = shifted - round_shift;
    const double r = ((a - k * pi_hi) - k * pi_mid) - k * pi_lo;
    const double z = r * r;
    double p = 1.0 / 51090942171709440000.0;  // 1/21!
    p = p * z - 1.0 / 121645100408832000.0;
    p = p * z + 1.0 / 355687428096000.0;
    p = p * z - 1.0 / 1307674368000.0;
    p = p * z + 1.0 / 6227020800.0;
    p = p * z - 1.0 / 39916800.0;
    p = p * z + 1.0 / 362880.0;
    p = p * z - 1.0 / 5040.0;
    p = p * z + 1.0 / 120.0;
    p = p * z - 1.0 / 6.0;  // 1/3!
    const double s = r + r * z * p;
    return std::bit_cast<double>(std::bit_cast<uint64_t>(s) ^ std::bit_cast<uint64_t>(shifted) << 63);
}
