// ExtFloodFill in both modes, its refusals, clipping, and whole-screen fills.
#include <gtest/gtest.h>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::picture;
using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

// A white ring in a black 9 x 9 square, with a gap in the outer frame closed.
void draw_ring(HDC dc) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 2, 2, 7, 7);
    SelectObject(dc, old);
    DeleteObject(pen);
}

TEST(GdiFlood, SurfaceModeFillsTheConnectedAreaOfTheColour) {
    ScreenDc dc(9, 9);
    draw_ring(dc);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    EXPECT_TRUE(ExtFloodFill(dc, 4, 4, RGB(0, 0, 0), FLOODFILLSURFACE));  // inside the ring
    EXPECT_EQ(picture(0, 0, 9, 9, 0),
              ".........\n"
              ".........\n"
              "..#####..\n"
              "..#####..\n"
              "..#####..\n"
              "..#####..\n"
              "..#####..\n"
              ".........\n"
              ".........\n");
    EXPECT_EQ(raw_pixel(4, 4), 249u);
    EXPECT_EQ(raw_pixel(2, 4), 255u);
    // The start point must have the colour; 4-connected: the outside stays apart.
    EXPECT_FALSE(ExtFloodFill(dc, 2, 2, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_TRUE(ExtFloodFill(dc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_EQ(raw_pixel(8, 8), 249u);
    EXPECT_EQ(raw_pixel(2, 2), 255u);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

TEST(GdiFlood, BorderModeFillsUpToTheBorderColour) {
    ScreenDc dc(9, 9);
    draw_ring(dc);
    SetPixel(dc, 4, 4, RGB(0, 0, 255));  // not the border: filled over
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    EXPECT_TRUE(FloodFill(dc, 3, 3, RGB(255, 255, 255)));
    EXPECT_EQ(raw_pixel(4, 4), 249u);
    EXPECT_EQ(raw_pixel(0, 0), 0u);
    EXPECT_FALSE(ExtFloodFill(dc, 2, 2, RGB(255, 255, 255), FLOODFILLBORDER));  // starts on the border
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

TEST(GdiFlood, ABrushOfTheAreasOwnColourOrAHatchEnds) {
    ScreenDc dc(64, 48);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(ExtFloodFill(dc, 10, 10, RGB(0, 0, 0), FLOODFILLSURFACE));
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));  // black lines on white
    SetBkColor(dc, RGB(255, 255, 255));
    SelectObject(dc, hatch);
    EXPECT_TRUE(ExtFloodFill(dc, 10, 10, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_EQ(raw_pixel(0, 0), 0u);
    EXPECT_EQ(raw_pixel(1, 1), 255u);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(hatch);
}

TEST(GdiFlood, StaysInsideTheClipAndRefusesPointsOutsideIt) {
    ScreenDc dc(9, 9);
    HRGN clip = CreateRectRgn(0, 0, 5, 9);
    SelectClipRgn(dc, clip);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(ExtFloodFill(dc, 7, 0, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_FALSE(ExtFloodFill(dc, -1, 0, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_TRUE(ExtFloodFill(dc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_EQ(raw_pixel(4, 8), 255u);
    EXPECT_EQ(raw_pixel(5, 0), 0u);
    EXPECT_FALSE(ExtFloodFill(dc, 0, 0, RGB(0, 0, 0), 7));
    SelectClipRgn(dc, 0);
    DeleteObject(clip);
}

TEST(GdiFlood, AWholeLargeScreenOfMazeLikeRowsNeedsNoRecursion) {
    ScreenDc dc(640, 480);
    // A serpentine: rows of white walls with alternating gaps make one long corridor.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(dc, pen);
    for (int16_t y = 1; y < 480; y += 2) {
        MoveToEx(dc, y % 4 == 1 ? 0 : 1, y, nullptr);
        LineTo(dc, y % 4 == 1 ? 639 : 640, y);
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    EXPECT_TRUE(ExtFloodFill(dc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_EQ(raw_pixel(320, 478), 249u);
    EXPECT_EQ(raw_pixel(639, 1), 249u);  // a gap in a wall
    EXPECT_EQ(raw_pixel(320, 479), 255u);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

}  // namespace
