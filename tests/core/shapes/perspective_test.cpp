#include <gtest/gtest.h>

#include "core/shapes/perspective.h"

// The picture plane keeps a point, depth 0 halves it, depth 1 makes it a third, and the
// depth that would divide by zero leaves it alone.
TEST(Perspective, ScalesByOneOverDepthPlusTwo) {
    struct Case {
        float z, x, y;
    };
    const Case cases[] = {{-1.0f, 1.0f, -0.5f}, {0.0f, 0.5f, -0.25f}, {1.0f, 1.0f / 3.0f, -0.5f / 3.0f},
                          {-2.0f, 1.0f, -0.5f}};
    for (const Case& c : cases) {
        float x = 1.0f, y = -0.5f;
        perspective_divide(x, y, c.z);
        EXPECT_FLOAT_EQ(x, c.x) << c.z;
        EXPECT_FLOAT_EQ(y, c.y) << c.z;
    }
}
