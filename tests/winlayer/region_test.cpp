// Regions: a held region is deleted when replaced and when the holder goes.
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "platform/win16.h"
#include "winlayer/region.h"

namespace {

using test::DisplayScope;

// Checks that a Region owns its handle: setting a new shape deletes the old one, so one region at
// most is alive, and the end of the inner block deletes the last.
TEST(Region, ReplacingOrDroppingTheRegionDeletesTheOneHeld) {
    DisplayScope d(8, 2);
    const int32_t live = gdi_testing::live_objects(gdi::ObjectKind::Region);
    {
        Region region;
        EXPECT_EQ(region.handle, 0);
        region.set_ellipse(2, 2, 12, 10);
        const HRGN ellipse = region.handle;
        EXPECT_TRUE(PtInRegion(ellipse, 7, 6));
        // The corner of the bounding box lies outside the ellipse itself.
        EXPECT_FALSE(PtInRegion(ellipse, 2, 2));
        const Point triangle[3] = {{0, 0}, {20, 0}, {0, 20}};
        region.set_polygon(triangle, 3, WINDING);
        EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Region), live + 1);
        // The slanted side is x + y = 20: 15 + 1 lies inside, 15 + 15 beyond it.
        EXPECT_TRUE(PtInRegion(region.handle, 15, 1));
        EXPECT_FALSE(PtInRegion(region.handle, 15, 15));
        region.set_ellipse(0, 0, 4, 4);
        EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Region), live + 1);
    }
    EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Region), live);
}

}  // namespace
