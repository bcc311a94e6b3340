// The inverting design: each of its three raster operations over the drawing areas of the
// layout's panes, with the brush; nothing, and no draw, while region inversion is off or
// in safe mode; the decline under spread type 5.
#include <gtest/gtest.h>

#include "designs/design_fixture.h"
#include "designs/invert_region/invert_region_saver.h"

namespace {

using design_test::DesignTest;

constexpr COLORREF ground = RGB(0x20, 0x40, 0x80);
constexpr COLORREF brush_colour = RGB(0x0F, 0xF0, 0x33);

class InvertRegionSaverTest : public DesignTest {
protected:
    // Pixels that took the changed colour; every other pixel must keep the ground.
    int changed_pixels(COLORREF changed) {
        int n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                const COLORREF c = pixel(x, y);
                if (c == changed) {
                    ++n;
                } else {
                    EXPECT_EQ(c, ground) << x << "," << y;
                }
            }
        return n;
    }
    void draw(InvertRegionSaver& s, int32_t seed, void (InvertRegionSaver::*operation)() = &InvertRegionSaver::draw) {
        paint_rect(0, 0, width, height, ground);
        s.rand = Random(seed);
        quiet(s);
        in_paint(s, RGB(1, 2, 3), &brush_colour, [&] { (s.*operation)(); });
    }
};

TEST_F(InvertRegionSaverTest, EachRasterOperationOverTheDrawingAreas) {
    const COLORREF results[3] = {
        RGB(255, 255, 255),                                                // PATPAINT: no source, so all ones
        RGB(0x20 ^ 0x0F, 0x40 ^ 0xF0, 0x80 ^ 0x33),                        // PATINVERT
        RGB(0xFF - 0x20, 0xFF - 0x40, 0xFF - 0x80),                        // DSTINVERT
    };
    for (int16_t i = 0; i < 3; ++i) {
        const int32_t seed = seed_where([i](Random& r) { return r.range(3, 2) == i; });
        InvertRegionSaver s;
        draw(s, seed);
        EXPECT_GT(changed_pixels(results[i]), width * height / 50) << i;
        EXPECT_EQ(s.ic, 0);
    }
}

TEST_F(InvertRegionSaverTest, NothingWhileInversionIsOffOrInSafeMode) {
    for (int variant = 0; variant < 3; ++variant) {
        swin->invert_region = variant != 0;
        swin->safe_mode = variant == 1;
        InvertRegionSaver s;
        draw(s, 5, variant == 2 ? &InvertRegionSaver::draw_spread5 : &InvertRegionSaver::draw);
        EXPECT_EQ(changed_pixels(RGB(255, 255, 255)), 0) << variant;
        EXPECT_EQ(s.ic, 0);
    }
    swin->invert_region = 1;
    swin->safe_mode = 0;
}

TEST_F(InvertRegionSaverTest, ItIsDesignEightOfOneUnitThatNeedsAPicture) {
    InvertRegionSaver s;
    EXPECT_EQ(s.number(), 8);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.duration(), 1);
}

}  // namespace
