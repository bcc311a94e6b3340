// The memory canvas: a bitmap of the size asked in a memory context that reads and writes
// apart from the screen, and nothing left behind when it goes.
#include <gtest/gtest.h>

#include "core/saver/memory_canvas.h"
#include "platform/testing.h"

namespace {

TEST(MemoryCanvas, ABitmapOfTheSizeApartFromTheScreenAndNothingLeftBehind) {
    for (const int16_t depth : {int16_t(8), int16_t(24)}) {
        gdi_testing::ScreenDc screen(40, 30, depth);
        const int32_t objects = gdi_testing::live_objects();
        {
            MemoryCanvas canvas(screen, 7, 5);
            ASSERT_TRUE(canvas.ready());
            BITMAP b{};
            ASSERT_GT(GetObject(canvas.bitmap, sizeof b, &b), 0);
            EXPECT_EQ(b.bmWidth, 7);
            EXPECT_EQ(b.bmHeight, 5);
            SetPixel(screen, 2, 2, RGB(255, 255, 255));
            EXPECT_TRUE(BitBlt(canvas.mem, 0, 0, 7, 5, screen, 0, 0, SRCCOPY));
            EXPECT_EQ(GetPixel(canvas.mem, 2, 2), RGB(255, 255, 255));
            SetPixel(canvas.mem, 3, 3, RGB(255, 255, 255));
            EXPECT_EQ(GetPixel(screen, 3, 3), RGB(0, 0, 0));
        }
        EXPECT_EQ(gdi_testing::live_objects(), objects) << depth;
    }
}

}  // namespace
