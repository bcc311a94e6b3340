// Triangles: the corners of each kind, the random kind, and kinds 1 and 2 alternating on
// the run's triangle count.
#include <gtest/gtest.h>

#include <vector>

#include "display_fixture.h"
#include "winlayer/triangle.h"

namespace {

using test::DisplayScope;

// Flattens the three points into pairs, so one comparison covers both their positions and their
// order.
std::vector<std::pair<int, int>> corners(const Triangle& t) {
    return {{t.points[0].x, t.points[0].y}, {t.points[1].x, t.points[1].y}, {t.points[2].x, t.points[2].y}};
}

TEST(Triangle, EachKindTakesItsHalfOfTheRectangle) {
    DisplayScope d(8, 2);
    const Rect r(10, 20, 30, 40);
    using C = std::vector<std::pair<int, int>>;
    struct Case {
        int16_t kind;
        C points;
    } cases[] = {
        {3, C{{10, 20}, {30, 40}, {10, 40}}},  // lower-left
        {4, C{{30, 20}, {30, 40}, {10, 40}}},  // lower-right
        {5, C{{10, 20}, {30, 20}, {10, 40}}},  // upper-left
        {6, C{{30, 20}, {30, 40}, {10, 20}}},  // upper-right
        {9, C{{10, 20}, {30, 20}, {10, 40}}},  // any other: upper-left
        {-1, C{{10, 20}, {30, 20}, {10, 40}}},
    };
    const uint32_t count = triangle_count;
    for (const Case& c : cases) {
        const Triangle t(r, c.kind);
        // The number asked for is kept even when it is outside 3 to 6: 9 and -1 take the corners
        // of 5 but stay 9 and -1.
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(corners(t), c.points) << c.kind;
    }
    EXPECT_EQ(triangle_count, count + 6);
}

TEST(Triangle, KindsOneAndTwoAlternateOnTheCountAndKindZeroIsDrawn) {
    DisplayScope d(8, 2);
    const Rect r(0, 0, 8, 8);
    triangle_count = 0;
    // From a count of 0 these are triangles 1 to 4: an odd number gives 5, an even one 3.
    const int16_t kind1[] = {5, 3, 5, 3};  // counted first: the first triangle is number 1
    for (int16_t expected : kind1) EXPECT_EQ(Triangle(r, 1).kind, expected);
    // The count runs on from 4, so these are triangles 5, 6 and 7: odd gives 6, even gives 5.
    const int16_t kind2[] = {6, 5, 6};
    for (int16_t expected : kind2) EXPECT_EQ(Triangle(r, 2).kind, expected);
    EXPECT_EQ(triangle_count, 7u);
    int seen[7] = {};
    for (int k = 0; k < 200; ++k) {
        // The copy, taken before construction, repeats the triangle's draw without advancing the
        // run's generator; a draw of 0.6 gives int(2.4) + 3 = 5.
        Random probe = d.run.rand;
        const Triangle t(r, 0);
        ASSERT_EQ(t.kind, int(probe.uniform() * 4) + 3);
        ++seen[t.kind];
    }
    for (int kind = 3; kind <= 6; ++kind) EXPECT_GT(seen[kind], 20) << kind;
}

}  // namespace
