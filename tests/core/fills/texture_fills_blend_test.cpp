// The blend fill: each patch cell blends the colour into one screen pixel from the box's
// top-left corner, clipped to the box's ellipse unless safe mode; a patch not yet grabbed
// is grabbed first; nothing for small boxes.
#include "app/saver_win.h"
#include "core/strokes_fixture.h"
#include "core/fills/texture_fills.h"

namespace core_test {
namespace {

class BlendFill : public PaintTest {
protected:
    // A patch of rows x columns whose cell (j, i) weighs 16 (i + 4 j) + 8.
    void patch(uint16_t rows, uint16_t columns) {
        saver->patch.resize(rows, columns, 0, 1);
        for (uint16_t j = 0; j < rows; ++j)
            for (uint16_t i = 0; i < columns; ++i) saver->patch(j, i) = int16_t(16 * (i + 4 * j) + 8);
    }
    static int32_t blend(int32_t old, int32_t c, int32_t w) { return ((256 - w) * old + w * c) / 256; }
};

TEST_F(BlendFill, EachCellWeighsTheColourIntoItsPixel) {
    paint_on(32, 32, 24);
    fill(0, 0, 31, 31, RGB(100, 200, 0));
    swin->safe_mode = 1;  // no clip
    patch(3, 4);
    fill_blend(*saver, Colour(RGB(255, 0, 100)), 10, 5, 20, 15);
    for (int16_t j = 0; j < 3; ++j)
        for (int16_t i = 0; i < 4; ++i) {
            const int32_t w = 16 * (i + 4 * j) + 8;
            EXPECT_EQ(at(int16_t(10 + i), int16_t(5 + j)), RGB(blend(100, 255, w), blend(200, 0, w), blend(0, 100, w)))
                << i << ", " << j;
        }
    // The patch's size from the corner, not the box's.
    EXPECT_EQ(drawn(RGB(100, 200, 0)).size(), 12u);
}

TEST_F(BlendFill, TheEllipseOfTheBoxClipsUnlessSafeMode) {
    for (int16_t depth : depths) {
        paint_on(32, 32, depth);
        fill(0, 0, 31, 31, RGB(255, 255, 255));
        swin->safe_mode = 0;
        saver->patch.resize(12, 12, 0, 1);
        saver->patch.fill(255);
        fill_blend(*saver, Colour(RGB(0, 0, 0)), 10, 10, 22, 22);
        HRGN ellipse = CreateEllipticRgn(10, 10, 22, 22);
        const PixelSet px = drawn(RGB(255, 255, 255));
        EXPECT_GT(px.size(), 60u);
        for (const Pixel& p : px) EXPECT_TRUE(PtInRegion(ellipse, p.first, p.second)) << p.first << ", " << p.second;
        DeleteObject(ellipse);
        EXPECT_EQ(at(10, 10), RGB(255, 255, 255));
    }
}

TEST_F(BlendFill, APatchNotYetGrabbedIsGrabbedFirst) {
    paint_on(32, 32, 8);
    saver->mfbw = 5;
    saver->mfbh = 4;
    ASSERT_EQ(saver->patch.m, 1);
    fill_blend(*saver, Colour(RGB(255, 0, 0)), 2, 2, 12, 12);
    EXPECT_EQ(saver->patch.m, 4);
    EXPECT_EQ(saver->patch.n, 5);
}

TEST_F(BlendFill, NothingForSmallBoxesAndNothingPastTheScreen) {
    paint_on(32, 32, 24);
    swin->safe_mode = 1;
    patch(8, 8);
    fill_blend(*saver, Colour(RGB(255, 0, 0)), 10, 10, 12, 30);
    fill_blend(*saver, Colour(RGB(255, 0, 0)), 10, 10, 30, 12);
    EXPECT_TRUE(drawn().empty());
    // A corner three pixels from the edges: only the 3 x 3 cells on the screen.
    fill_blend(*saver, Colour(RGB(255, 0, 0)), 29, 29, 40, 40);
    EXPECT_EQ(drawn().size(), 9u);
}

}  // namespace
}  // namespace core_test
