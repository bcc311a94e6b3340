// The pane copy design's colour ramps: quantised channels, the column and row beyond the
// pane that the ramps reach, panes too small to redraw, and the spline ramps painting the
// drawing area of a pane.
#include <gtest/gtest.h>

#include "pane_copy_fixture.h"

namespace {

using design_test::PaneCopyTest;

class PaneCopyRamps : public PaneCopyTest {
protected:
    // A ramp design of the variant over one pane, drawing pixel by pixel, channels clamped.
    std::unique_ptr<PaneCopySaver> ramps(int16_t variant, int16_t right, int16_t bottom) {
        auto s = make(variant);
        if (!s) return s;
        one_pane(*s, 0, 0, right, bottom);
        s->dt = 0;
        s->pw = s->ph = 1;
        s->at = 0;
        s->clear_first = 0;
        s->clamp_channels = 1;
        s->snap_to_palette = 0;
        return s;
    }
};

bool halves(BYTE v) { return v == 0 || v == 128; }

TEST_F(PaneCopyRamps, QuantumOneTwentyEightLeavesTwoLevelsAndReachesOneColumnAndRowBeyond) {
    for (int16_t variant : {2, 6}) {
        auto s = ramps(variant, 79, 59);
        ASSERT_TRUE(s);
        s->quantum.fill(128);
        paint_positions();
        const auto before = screen_copy();
        run(*s);
        snapshot("pane_copy_ramps_quantum_v" + std::to_string(variant));
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                const COLORREF c = pixel(x, y);
                if (x <= 80 && y <= 60) {
                    ASSERT_TRUE(halves(GetRValue(c)) && halves(GetGValue(c)) && halves(GetBValue(c)))
                        << variant << " " << x << "," << y;
                } else {
                    ASSERT_EQ(c, before[size_t(y) * width + x]) << variant << " " << x << "," << y;
                }
            }
    }
}

TEST_F(PaneCopyRamps, APaneUnderFourPixelsBothWaysIsNotRedrawn) {
    auto s = ramps(2, 0, 0);
    ASSERT_TRUE(s);
    one_pane(*s, 10, 10, 12, 12);
    paint_positions();
    const auto before = screen_copy();
    run(*s);
    EXPECT_LE(s->ic, 0);
    EXPECT_EQ(changed_since(before), 0);
    // Four pixels one way are enough.
    one_pane(*s, 10, 10, 13, 12);
    s->ic = 1000;
    run(*s);
    EXPECT_GT(changed_since(before), 0);
}

TEST_F(PaneCopyRamps, SmoothRampsFromThePicture) {
    auto s = ramps(6, 119, 89);
    ASSERT_TRUE(s);
    s->quantum.fill(1);
    paint_picture();
    run(*s);
    snapshot("pane_copy_ramps_smooth");
    // Neighbouring pixels of a ramp differ little: no noise, no copy of the checker.
    int32_t jumps = 0;
    for (int16_t y = 0; y < 90; ++y)
        for (int16_t x = 1; x < 120; ++x) {
            const COLORREF a = pixel(int16_t(x - 1), y), b = pixel(x, y);
            jumps += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                         std::abs(GetBValue(a) - GetBValue(b)) >
                     60;
        }
    EXPECT_LT(jumps, 120 * 90 / 50);
}

}  // namespace
