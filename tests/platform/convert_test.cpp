/*
 * Pins down how doubles and wide integers become 16 and 32 bit values: cut toward zero, with the
 * smallest integer standing for NaN and out of range input, or wrapped or clamped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/win16/convert.h"

TEST(Convert, TruncatesTowardZeroAndGivesIntegerIndefinite) {
    struct Case { double v; int16_t i16; int32_t i32; };
    const double inf = std::numeric_limits<double>::infinity();
    // The range is judged after the cut: 32767.9 still fits 16 bits, while 32768.0 does not and
    // gives INT16_MIN.
    const Case cases[] = {
        {2.9, 2, 2}, {-2.9, -2, -2}, {-0.5, 0, 0},
        {32767.9, 32767, 32767}, {32768.0, INT16_MIN, 32768}, {-32768.9, -32768, -32768},
        {-32769.0, INT16_MIN, -32769}, {2147483647.5, INT16_MIN, 2147483647},
        {2147483648.0, INT16_MIN, INT32_MIN}, {std::nan(""), INT16_MIN, INT32_MIN},
        {inf, INT16_MIN, INT32_MIN}, {-inf, INT16_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ftoi16(c.v), c.i16) << c.v;
        EXPECT_EQ(ftoi32(c.v), c.i32) << c.v;
    }
}

TEST(Convert, UnsignedFromLowWordAndSaturation) {
    EXPECT_EQ(ftou16(65535.7), 65535);
    // 65536 is 0x10000, whose low word is 0; -1 has the low word 0xFFFF.
    EXPECT_EQ(ftou16(65536.0), 0);
    EXPECT_EQ(ftou16(-1.0), 65535);
    EXPECT_EQ(ftou32(4294967295.0), 4294967295u);
    EXPECT_EQ(sat32(int64_t(1) << 40), INT32_MAX);
    EXPECT_EQ(sat16(int64_t(-40000)), INT16_MIN);
    EXPECT_EQ(sat32(std::nan("")), 0);
}
