// Real-to-integer conversions as the 16-bit run-time made them: truncation toward zero,
// and the x87 "integer indefinite" (0x8000, 0x80000000) for NaN, infinities and values
// that do not fit. Every conversion of a real number to an integer goes through these;
// a bare cast of an out-of-range value is undefined in C++.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t ftoi32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;  // also NaN
    return static_cast<int32_t>(v);
}

inline int16_t ftoi16(double v) {
    if (!(v > -32769.0 && v < 32768.0)) return INT16_MIN;
    return static_cast<int16_t>(v);
}

// An unsigned 16-bit result was taken from the low word of a 32-bit conversion.
inline uint16_t ftou16(double v) { return static_cast<uint16_t>(static_cast<uint32_t>(ftoi32(v))); }

// An unsigned 32-bit result was taken from the low half of a 64-bit conversion.
inline uint32_t ftou32(double v) {
    if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0)) return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(v)));
}

inline int64_t ftoi64(double v) {
    if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Saturating narrowing for products computed wide and stored in a narrow field.
inline int32_t sat32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
inline int16_t sat16(int64_t v) {
    return v > INT16_MAX ? INT16_MAX : v < INT16_MIN ? INT16_MIN : static_cast<int16_t>(v);
}
inline int32_t sat32(double v) {
    if (std::isnan(v)) return 0;
    return v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : static_cast<int32_t>(v);
}
