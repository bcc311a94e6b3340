// The drawing operations' own rules: the stretch limits and safe mode, the outline at the
// screen's edge, a scroll along one axis, and the shapes too small to draw.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "winlayer/brush.h"
#include "winlayer/dc.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/run_state.h"

namespace {

constexpr int16_t W = 128, H = 96;

// A Dc over the test's screen DC, which stays the screen's.
class ScreenDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        build_display();
        display.make_palette();  // the brushes read its mode
        dc.hdc = screen;
    }
    void TearDown() override {
        dc.hdc = 0;
        run_state_stand_in = RunStateStandIn{};
    }
    static bool white(int16_t x, int16_t y) { return gdi_testing::screen_colour(x, y) == RGB(255, 255, 255); }
    // Pixels of the area that are not black.
    static int lit(int16_t left, int16_t top, int16_t right, int16_t bottom) {
        int n = 0;
        for (int16_t y = top; y < bottom; ++y)
            for (int16_t x = left; x < right; ++x) n += gdi_testing::screen_colour(x, y) != 0;
        return n;
    }

    gdi_testing::ScreenDc screen{W, H};
    Dc dc;
};

using Stretch = ScreenDrawing;

TEST_F(Stretch, RefusesShrinksOfSixtyAndEnlargementsOfThirtyTwo) {
    struct Case {
        int16_t dw, dh, sx, sw, sh;
        bool drawn;
    };
    const Case cases[] = {
        {2, 4, 0, 100, 4, true},    // 100 / 2 = 50
        {1, 4, 0, 100, 4, false},   // 100 / 1 = 100
        {31, 4, 0, 1, 4, true},     // 31 / 1
        {32, 4, 0, 1, 4, false},    // 32 / 1
        {4, 31, 0, 4, 1, true},
        {4, 32, 0, 4, 1, false},
        {4, 1, 0, 4, 59, true},
        {4, 1, 0, 4, 60, false},
        {4, 4, 0, 0, 4, false},     // no source width
        {4, 4, 0, 4, 0, false},
        {0, 4, 0, 4, 4, false},     // no destination width
        {4, -4, 0, 4, 4, false},
        {4, 4, 3, -4, 4, true},     // a mirrored copy passes with a negative quotient
        {4, 4, 99, -100, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " from " << c.sw << "x" << c.sh);
        PatBlt(screen, 0, 0, W, H, BLACKNESS);
        PatBlt(screen, 0, 0, 100, 60, WHITENESS);
        dc.stretch(100, 60, c.dw, c.dh, c.sx, 0, c.sw, c.sh, SRCCOPY);
        EXPECT_EQ(white(100, 60), c.drawn);
    }
}

TEST_F(Stretch, SafeModeRefusesEveryStretch) {
    PatBlt(screen, 0, 0, 8, 8, WHITENESS);
    run_state_stand_in.safe_mode = 1;
    dc.stretch(0, 50, 4, 4, 0, 0, 4, 4, SRCCOPY);
    EXPECT_FALSE(white(0, 50));
    run_state_stand_in.safe_mode = 0;
    dc.stretch(0, 50, 4, 4, 0, 0, 4, 4, SRCCOPY);
    EXPECT_TRUE(white(0, 50));
}

using FrameRect = ScreenDrawing;

TEST_F(FrameRect, SidesBeyondTheScreenLieOnePixelOutsideIt) {
    PatBlt(screen, 0, 0, W, H, WHITENESS);  // the default black pen on white
    dc.frame_rect(2, 2, 300, 300);
    EXPECT_FALSE(white(2, 2));
    EXPECT_FALSE(white(W - 1, 2));      // the top side runs to the last column
    EXPECT_TRUE(white(W - 1, 40));      // the right side is at x = W
    EXPECT_FALSE(white(2, H - 1));      // the left side runs to the last row
    EXPECT_TRUE(white(40, H - 1));      // the bottom side is at y = H
    EXPECT_EQ(dc.hdc, screen.dc);

    PatBlt(screen, 0, 0, W, H, WHITENESS);
    dc.frame_rect(2, 2, 20, 10);        // inside: every side drawn
    EXPECT_FALSE(white(20, 5));
    EXPECT_FALSE(white(10, 10));
    EXPECT_TRUE(white(21, 5));
}

TEST_F(FrameRect, TheStartCornerIsKeptOnTheScreen) {
    PatBlt(screen, 0, 0, W, H, WHITENESS);
    dc.frame_rect(200, 5, 300, 20);     // starts at (W - 1, 5); every other corner is at x = W
    EXPECT_FALSE(white(W - 1, 5));
    EXPECT_TRUE(white(W - 1, 6));
    EXPECT_TRUE(white(W - 2, 5));
}

using Scroll = ScreenDrawing;

TEST_F(Scroll, MovesOnlyAlongBothAxesAtOnce) {
    SetPixel(screen, 10, 10, RGB(255, 255, 255));
    const Rect all(0, 0, W, H);
    dc.scroll(all, 5, 0);
    dc.scroll(all, 0, -5);
    EXPECT_TRUE(white(10, 10));
    EXPECT_EQ(lit(0, 0, W, H), 1);
    dc.scroll(all, 5, 3);
    EXPECT_TRUE(white(15, 13));
}

using Shapes = ScreenDrawing;

TEST_F(Shapes, ShapesOfTwoPixelsOrLessAreNotDrawn) {
    Brush white_brush(Colour(RGB(255, 255, 255)));
    SelectObject(screen, GetStockObject(WHITE_PEN));
    struct Case {
        const char* what;
        Rect r;
        bool drawn;
    };
    const Case cases[] = {
        {"ellipse", Rect(10, 10, 11, 30), false},
        {"ellipse", Rect(10, 10, 12, 30), true},
        {"fill_ellipse", Rect(10, 10, 30, 11), false},
        {"fill_ellipse", Rect(10, 10, 30, 12), true},
        {"fill_round_rect", Rect(10, 10, 11, 30), false},
        {"fill_round_rect", Rect(10, 10, 12, 30), true},
        {"round_rect 4x12", Rect(10, 10, 19, 40), false},  // corner height above the width
        {"round_rect 4x4", Rect(10, 10, 19, 40), true},
        {"round_rect 0x4", Rect(10, 10, 19, 40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PatBlt(screen, 0, 0, W, H, BLACKNESS);
        const std::string what = c.what;
        if (what == "ellipse") dc.ellipse(c.r);
        if (what == "fill_ellipse") dc.fill_ellipse(c.r, white_brush);
        if (what == "fill_round_rect") dc.fill_round_rect(c.r, white_brush);
        if (what == "round_rect 4x12") dc.round_rect(c.r, 4, 12);
        if (what == "round_rect 4x4") dc.round_rect(c.r, 4, 4);
        if (what == "round_rect 0x4") dc.round_rect(c.r, 0, 4);
        EXPECT_EQ(lit(0, 0, W, H) > 0, c.drawn);
    }
    SelectObject(screen, GetStockObject(BLACK_PEN));
}

TEST_F(Shapes, FillScreenCoversTheWholeScreen) {
    Brush white_brush(Colour(RGB(255, 255, 255)));
    dc.fill_screen(white_brush);
    EXPECT_EQ(lit(0, 0, W, H), W * H);
    const Point triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    PatBlt(screen, 0, 0, W, H, BLACKNESS);
    const int32_t regions = gdi_testing::live_objects(gdi::ObjectKind::Region);
    dc.fill_polygon(triangle, 3, white_brush);
    EXPECT_TRUE(white(2, 2));
    EXPECT_FALSE(white(18, 18));
    EXPECT_EQ(gdi_testing::live_objects(gdi::ObjectKind::Region), regions);  // the fill's region went
}

}  // namespace
