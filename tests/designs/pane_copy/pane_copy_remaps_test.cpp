// The pane copy design's pixel variants on one pane over the whole screen, drawn pixel by
// pixel on a picture whose red and green are each pixel's own column and row, so that
// every pixel tells where its colour came from: the twirl without rotation, the polar
// unwrap, the vertical shear, the jitter of dark and light pixels, the shading, the
// scatter, the nested copies into a cleared pane and the tiles kept to their pane.
#include <gtest/gtest.h>

#include <cstdlib>

#include "pane_copy_fixture.h"

namespace {

using design_test::PaneCopyTest;

constexpr int16_t W = 160, H = 120;

// The grab column or row read for a pixel that keeps its pane coordinate: (W/2 - 1) / (W/2)
// of the way along.
int16_t source_of(int16_t p, int16_t size) {
    const float half = size / 2.0f;
    const float v = float(p / double(half) - 1);
    return int16_t((double(v) + 1) * (half - 1.0));
}

class PaneCopyRemap : public PaneCopyTest {
protected:
    // A design of the variant over one pane of the whole screen, drawing one pixel per cell.
    std::unique_ptr<PaneCopySaver> on_one_pane(int16_t variant) {
        auto s = make(variant);
        if (!s) return s;
        one_pane(*s, 0, 0, int16_t(W - 1), int16_t(H - 1));
        s->dt = 0;
        s->pw = s->ph = 1;
        s->at = 0;
        s->clear_first = 0;
        return s;
    }
    static BYTE red(COLORREF c) { return GetRValue(c); }
    static BYTE green(COLORREF c) { return GetGValue(c); }
};

TEST_F(PaneCopyRemap, TheTwirlWithoutRotationReadsEachPixelsOwnPlace) {
    auto s = on_one_pane(12);
    ASSERT_TRUE(s);
    s->x_adj = 0;
    paint_positions();
    run(*s);
    snapshot("pane_copy_twirl_still");
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x)
            ASSERT_EQ(pixel(x, y), RGB(source_of(x, W), source_of(y, H), 77)) << x << "," << y;
}

TEST_F(PaneCopyRemap, ThePolarUnwrapReadsTheBottomRowAtTheCentreAndTheTopRowAtTheCorner) {
    auto s = on_one_pane(4);
    ASSERT_TRUE(s);
    paint_positions();
    run(*s);
    snapshot("pane_copy_polar");
    EXPECT_EQ(pixel(W / 2, H / 2), RGB(W / 2 - 1, H - 2, 77));
    EXPECT_EQ(green(pixel(0, 0)), 0);
    // Angle 0 down the middle column: the grab's middle column.
    for (int16_t y = 0; y < H; ++y) EXPECT_EQ(red(pixel(W / 2, y)), W / 2 - 1) << y;
}

TEST_F(PaneCopyRemap, AVerticalShearKeepsEveryColumnAndMovesItsRows) {
    auto s = on_one_pane(5);
    ASSERT_TRUE(s);
    s->shear_x = 0;
    s->shear_y = 1;
    paint_positions();
    run(*s);
    snapshot("pane_copy_shear_y");
    int32_t moved = 0;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x) {
            ASSERT_EQ(red(pixel(x, y)), source_of(x, W)) << x << "," << y;
            moved += green(pixel(x, y)) != source_of(y, H);
        }
    EXPECT_GT(moved, W * H / 4);
}

TEST_F(PaneCopyRemap, DarkPixelsJitterFurtherThanLightOnes) {
    auto s = on_one_pane(1);
    ASSERT_TRUE(s);
    s->dark_jitter = 1;
    s->jitter = 16;
    paint_rect(0, 0, W / 2, H, RGB(255, 255, 255));
    paint_rect(W / 2, 0, W, H, RGB(0, 0, 0));
    run(*s);
    int32_t reached = 0;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x) {
            const COLORREF c = pixel(x, y);
            if (x < W / 2) {
                ASSERT_EQ(c, RGB(255, 255, 255)) << x << "," << y;  // at most 1/16 pixel
            } else if (x >= W / 2 + 18) {
                ASSERT_EQ(c, RGB(0, 0, 0)) << x << "," << y;  // beyond the full radius
            } else {
                reached += c != RGB(0, 0, 0);
            }
        }
    EXPECT_GT(reached, H * 4);
}

TEST_F(PaneCopyRemap, ShadingWithoutRadiusChangesEveryPixelAlike) {
    const struct {
        float centre;
        COLORREF result;
    } cases[] = {
        {-0.5f, RGB(150, 75, 37)},   // darker: channel x 3/4
        {0.5f, RGB(213, 138, 100)},  // lighter: channel x 3/4 + 63
    };
    for (const auto& c : cases) {
        auto s = on_one_pane(11);
        ASSERT_TRUE(s);
        s->shade_both = 1;
        s->shade_radius = 0;
        s->shade_centre = c.centre;
        paint_rect(0, 0, W, H, RGB(200, 100, 50));
        run(*s);
        for (int16_t y = 0; y < H; ++y)
            for (int16_t x = 0; x < W; ++x) ASSERT_EQ(pixel(x, y), c.result) << c.centre << " " << x << "," << y;
    }
}

TEST_F(PaneCopyRemap, TheScatterRedrawsPixelsInTheirOwnColoursJittered) {
    auto s = on_one_pane(7);
    ASSERT_TRUE(s);
    s->warp_samples = 0;
    paint_positions();
    const auto before = screen_copy();
    const COLORREF brush = RGB(200, 30, 60);
    run(*s);
    snapshot("pane_copy_scatter");
    EXPECT_LT(s->samples_left, 0);
    // One-pixel shapes clear the pane first; about 4 samples a pixel leave few unsampled.
    int32_t unsampled = 0;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x) {
            const COLORREF was = before[size_t(y) * W + x], now = pixel(x, y);
            if (now == brush) {
                ++unsampled;
                continue;
            }
            ASSERT_LE(std::abs(GetRValue(now) - GetRValue(was)), 8) << x << "," << y;
            ASSERT_LE(std::abs(GetGValue(now) - GetGValue(was)), 8) << x << "," << y;
            ASSERT_LE(std::abs(GetBValue(now) - GetBValue(was)), 8) << x << "," << y;
        }
    EXPECT_LT(unsampled, W * H / 20);
    EXPECT_GT(changed_since(before), W * H / 2);
}

TEST_F(PaneCopyRemap, ANestedCopyWithClearingIsOneCopyInAFreshlyFilledPane) {
    auto s = on_one_pane(0);
    ASSERT_TRUE(s);
    s->clear_first = 1;
    s->copies = 1;
    delete[] s->outline_points;
    s->outline_points = nullptr;
    // A generator whose box fits the screen: the box's four draws, as the copy makes them.
    int16_t x0 = 0, y0 = 0, cw = 0, ch = 0;
    s->rand = Random(seed_where([&](Random& r) {
        x0 = int16_t(2 + r.range(W - 2, 3));
        y0 = int16_t(2 + r.range(H - 2, 3));
        cw = int16_t(r.range(uint16_t(W - x0), -3) - 2);
        ch = int16_t(r.range(uint16_t(H - y0), -3) - 2);
        return cw > 20 && ch > 20 && x0 + cw < W && y0 + ch < H;
    }));
    paint_positions();
    const COLORREF brush = RGB(200, 30, 60);
    tick(*s, brush);
    snapshot("pane_copy_nested_cleared");
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x) {
            const bool in_box = x >= x0 && x < x0 + cw && y >= y0 && y < y0 + ch;
            if (in_box) {
                ASSERT_EQ(GetBValue(pixel(x, y)), 77) << x << "," << y;
            } else {
                ASSERT_EQ(pixel(x, y), brush) << x << "," << y;
            }
        }
    // The whole pane shrunk into the box: its corners come from the pane's corners.
    EXPECT_EQ(pixel(x0, y0), RGB(0, 0, 77));
    EXPECT_GT(red(pixel(int16_t(x0 + cw - 1), int16_t(y0 + ch - 1))), W - 8);
}

TEST_F(PaneCopyRemap, TilesStayInsideTheirPane) {
    auto s = on_one_pane(8);
    ASSERT_TRUE(s);
    one_pane(*s, 20, 20, 99, 79);
    s->tile_w = 16;
    s->tile_h = 12;
    paint_positions();
    const auto before = screen_copy();
    run(*s);
    snapshot("pane_copy_tiles");
    int32_t inside = 0;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x) {
            const bool in_pane = x >= 20 && x <= 99 && y >= 20 && y <= 79;
            const bool changed = pixel(x, y) != before[size_t(y) * W + x];
            if (in_pane) inside += changed;
            else ASSERT_FALSE(changed) << x << "," << y;
        }
    EXPECT_GT(inside, 80 * 60 / 4);
}

}  // namespace
