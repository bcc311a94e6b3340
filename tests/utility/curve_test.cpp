#include <gtest/gtest.h>

#include <initializer_list>

#include "utility/linear_curve.h"
#include "utility/spline_curve.h"

namespace {

Array<float> floats(std::initializer_list<float> values, int16_t first = 0) {
    Array<float> a(uint16_t(values.size()), first);
    int32_t i = first;
    for (float v : values) a[i++] = v;
    return a;
}

TEST(LinearCurve, InterpolatesAndCachesItsSegment) {
    LinearCurve c(floats({0, 1, 2}), floats({0, 10, 0}));
    EXPECT_EQ(c.value(0.5f), 5);
    EXPECT_EQ(c.last_segment, 1);
    EXPECT_EQ(c.value(0.75f), 7.5);
    EXPECT_EQ(c.last_segment, 1);
    EXPECT_EQ(c.value(1.5f), 5);
    EXPECT_EQ(c.last_segment, 2);
    EXPECT_EQ(c.value(-1), 0);
    EXPECT_EQ(c.last_segment, -1);
    EXPECT_EQ(c.value(3), 0);
    EXPECT_EQ(c.last_segment, -1);
    EXPECT_EQ(c.value(0), 0);  // exactly the first abscissa
    EXPECT_EQ(c.last_segment, -1);
    EXPECT_EQ(c.value(1), 10);  // exactly a middle one
    EXPECT_EQ(c.last_segment, 1);
}

TEST(LinearCurve, FirstIndicesDoNotMatterAndFewSamplesAreSafe) {
    LinearCurve based(floats({0, 1}, 5), floats({2, 4}, -3));
    EXPECT_EQ(based.value(0.5f), 3);
    LinearCurve one(floats({1}), floats({7}));
    EXPECT_EQ(one.value(0), 7);
    EXPECT_EQ(one.value(2), 7);
    LinearCurve none(floats({}), floats({}));
    EXPECT_EQ(none.value(0), 0);
    LinearCurve short_values(floats({0, 1, 2}), floats({1, 3}));
    EXPECT_EQ(short_values.value(5), 3);
}

TEST(SplineCurve, NaturalSplineThroughThreeSamples) {
    SplineCurve c(floats({0, 1, 2}), floats({0, 1, 0}));
    EXPECT_EQ(c.second_deriv[0], 0);
    EXPECT_EQ(c.second_deriv[1], -3);
    EXPECT_EQ(c.second_deriv[2], 0);
    EXPECT_EQ(c.value(0.5f), 0.6875);
    EXPECT_EQ(c.value(1.5f), 0.6875);
    EXPECT_EQ(c.value(1), 1);  // a knot belongs to the interval on its left
    EXPECT_NE(c.value(3), 0);  // the last cubic goes on
    EXPECT_EQ(c.value(3), c.value(-1));
}

TEST(SplineCurve, AgainstAHandComputedSpline) {
    // xs 0, 1, 3, 4 and ys 0, 2, 1, 3: h = 1, 2, 1; slopes 2, -0.5, 2;
    // diag 6, 6; rhs -15, 15; elimination: rhs2 = 15 + 15 * 2 / 6 = 20, diag2 = 6 - 4 / 6;
    // d2[2] = 20 / (16 / 3) = 3.75, d2[1] = (-15 - 3.75 * 2) / 6 = -3.75.
    SplineCurve c(floats({0, 1, 3, 4}), floats({0, 2, 1, 3}));
    EXPECT_FLOAT_EQ(c.second_deriv[1], -3.75f);
    EXPECT_FLOAT_EQ(c.second_deriv[2], 3.75f);
    // At x = 1.5 (interval 1, A = 0.75, B = 0.25): 2 + 0.25 x (1 - 2) plus
    // ((A^3 - A) x -3.75 + (B^3 - B) x 3.75) x 4 / 6 = 0.234375.
    EXPECT_FLOAT_EQ(float(c.value(1.5f)), 1.984375f);
    EXPECT_FLOAT_EQ(float(c.value(2)), 1.5f);  // the middle of the interval: the cubic terms cancel
    for (float x : {0.0f, 1.0f, 3.0f, 4.0f}) EXPECT_FLOAT_EQ(float(c.value(x)), float(LinearCurve(c).value(x)));
}

TEST(SplineCurve, TwoSamplesGiveTheLineAndFewerAreSafe) {
    SplineCurve line(floats({1, 3}), floats({0, 4}));
    EXPECT_EQ(line.value(2), 2);
    EXPECT_EQ(line.value(5), 8);
    EXPECT_EQ(line.value(0), -2);
    SplineCurve one(floats({1}), floats({6}));
    EXPECT_EQ(one.value(9), 6);
    SplineCurve none(floats({}), floats({}));
    EXPECT_EQ(none.value(9), 0);
}

// Abscissas that are not strictly ascending are outside what a curve accepts, and its
// values are then left open; the solve and the search over a zero-width interval must
// still stay within the arrays, which the sanitizer build checks.
TEST(SplineCurve, DuplicateKnotsStayWithinTheArraysUnderTheSanitizers) {
    SplineCurve c(floats({0, 0.5f, 0.5f, 1}), floats({0, 1, -1, 0}));
    for (const float x : {-1.0f, 0.25f, 0.5f, 0.75f, 2.0f}) c.value(x);
}

}  // namespace
