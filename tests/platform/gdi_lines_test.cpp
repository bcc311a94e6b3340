// Lines: Bresenham pixels in every octant with the end pixel left out, exact clipping of
// long lines, dashed styles, wide pens with round ends, the current position.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::picture;
using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

// Draws lines on a small 8-bit screen surface and reads the raw pixels back. A pen helper keeps a
// white pen selected for one scope, so it has to be declared after the DC that its destructor
// still uses. Results are checked as a set of non-zero pixels, as a text picture or pixel by
// pixel. These checks count raw value 0 as unlit, so a test that draws a second figure on the same
// surface either clears it with BLACKNESS or uses other rows.
struct WhitePen {
    WhitePen(HDC dc, int16_t style = PS_SOLID, int16_t width = 1) : dc(dc) {
        pen = CreatePen(style, width, RGB(255, 255, 255));
        old = SelectObject(dc, pen);
    }
    ~WhitePen() {
        // The old pen goes back first because a pen that is still selected cannot be deleted.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    HDC dc;
    HGDIOBJ pen, old;
};

// Collects the coordinates of non-zero pixels; w and h should match the surface. A set makes
// comparisons independent of drawing order.
std::set<std::pair<int, int>> lit(int w, int h) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (raw_pixel(x, y) != 0) s.insert({x, y});
    return s;
}

TEST(GdiLines, EveryOctantStartsOnItsFirstPixelAndLeavesOutTheLast) {
    // One end in each of the eight octants, then the four axis directions, two exact diagonals and
    // a short slope.
    const int ends[][2] = {{20, 5}, {5, 20}, {-5, 20}, {-20, 5}, {-20, -5}, {-5, -20}, {5, -20},
                           {20, -5}, {20, 0}, {0, 20}, {-20, 0}, {0, -20}, {13, 13}, {-13, 13}, {7, -3}};
    for (const auto& e : ends) {
        // A new surface for each end keeps pixels of earlier lines out of the count.
        ScreenDc dc(64, 64);
        WhitePen pen(dc);
        MoveToEx(dc, 32, 32, nullptr);
        EXPECT_TRUE(LineTo(dc, int16_t(32 + e[0]), int16_t(32 + e[1])));
        const auto px = lit(64, 64);
        // The line lights one pixel per step along its longer axis: for (20, 5) that is 20 pixels,
        // x from 32 to 51, with (52, 37) left out.
        const int n = std::max(std::abs(e[0]), std::abs(e[1]));
        EXPECT_EQ(int(px.size()), n) << e[0] << "," << e[1];
        EXPECT_TRUE(px.count({32, 32}));
        EXPECT_FALSE(px.count({32 + e[0], 32 + e[1]}));
        // Each pixel is the nearest one to the true line along the minor axis.
        for (const auto& [x, y] : px) {
            // The fraction of the way along, measured on the longer axis so that the divisor is
            // never zero. For (20, 5) the pixel at x = 42 gives t = 0.5 and an ideal y of 34.5, so
            // 34 and 35 both pass.
            const double t = std::abs(e[0]) >= std::abs(e[1]) ? double(x - 32) / e[0] : double(y - 32) / e[1];
            const double ideal_minor = std::abs(e[0]) >= std::abs(e[1]) ? 32 + t * e[1] : 32 + t * e[0];
            const int minor = std::abs(e[0]) >= std::abs(e[1]) ? y : x;
            EXPECT_LE(std::abs(minor - ideal_minor), 0.5) << e[0] << "," << e[1] << " at " << x << "," << y;
            EXPECT_GE(t, 0.0);
            EXPECT_LT(t, 1.0);
        }
        POINT pos;
        GetCurrentPositionEx(dc, &pos);
        // The position moves to the end point although that pixel is not drawn; a following LineTo
        // would start by lighting it.
        EXPECT_EQ(pos.x, 32 + e[0]);
        EXPECT_EQ(pos.y, 32 + e[1]);
    }
}

TEST(GdiLines, ShallowLinePixels) {
    ScreenDc dc(8, 4);
    WhitePen pen(dc);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 6, 2);
    // The true y is x / 3, so x = 0 to 5 round to rows 0, 0, 1, 1, 1, 2, and the end (6, 2) stays
    // dark.
    EXPECT_EQ(picture(0, 0, 8, 4, 0),
              "##......\n"
              "..###...\n"
              ".....#..\n"
              "........\n");
}

TEST(GdiLines, LongLinesAreClippedExactly) {
    ScreenDc dc(16, 16);
    WhitePen pen(dc);
    MoveToEx(dc, -1000, 3, nullptr);
    LineTo(dc, 1000, 7);
    std::set<std::pair<int, int>> expected;
    for (int i = 0; i < 2000; ++i) {
        // This is 3 + 4i / 2000 rounded to the nearest integer. At x = 0, i is 1000 and (8000 +
        // 2000) / 4000 gives 2, so y = 5; the other visible columns land on row 5 too.
        const int x = -1000 + i, y = 3 + (2 * i * 4 + 2000) / 4000;
        if (x >= 0 && x < 16) expected.insert({x, y});
    }
    EXPECT_EQ(lit(16, 16), expected);
    // 16-bit extremes: the full diagonal crosses the screen on its own diagonal; a line that
    // passes beside the surface draws nothing.
    PatBlt(dc, 0, 0, 16, 16, BLACKNESS);
    // Each axis spans 65535, more than a 16-bit difference can hold.
    MoveToEx(dc, -32768, -32768, nullptr);
    LineTo(dc, 32767, 32767);
    // Starts right of the surface and runs further right and up, so no pixel falls inside.
    MoveToEx(dc, 20, 0, nullptr);
    LineTo(dc, 32767, -32768);
    std::set<std::pair<int, int>> diagonal;
    for (int i = 0; i < 16; ++i) diagonal.insert({i, i});
    EXPECT_EQ(lit(16, 16), diagonal);
}

TEST(GdiLines, ClippedByARegionAsByTheSurface) {
    ScreenDc dc(16, 16);
    WhitePen pen(dc);
    // The right edge is exclusive: columns 4 to 7 remain.
    HRGN clip = CreateRectRgn(4, 0, 8, 16);
    SelectClipRgn(dc, clip);
    MoveToEx(dc, 0, 2, nullptr);
    LineTo(dc, 15, 9);
    SelectClipRgn(dc, 0);
    for (const auto& [x, y] : lit(16, 16)) {
        EXPECT_GE(x, 4);
        EXPECT_LT(x, 8);
    }
    // The line is shallow (15 across, 7 down), so each of the four open columns gets exactly one
    // pixel.
    EXPECT_EQ(lit(16, 16).size(), 4u);
    DeleteObject(clip);
}

TEST(GdiLines, DottedPenGapsTakeTheBackgroundInOpaqueModeOnly) {
    ScreenDc dc(16, 2);
    WhitePen pen(dc, PS_DOT);
    SetBkColor(dc, RGB(255, 0, 0));
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 15, 0);
    SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, 0, 1, nullptr);
    LineTo(dc, 15, 1);
    std::string row0, row1;
    for (int x = 0; x < 16; ++x) {
        // 255 is the system index of white and 249 that of the static red set as background.
        row0 += raw_pixel(x, 0) == 255 ? 'o' : raw_pixel(x, 0) == 249 ? 'x' : '.';
        row1 += raw_pixel(x, 1) == 255 ? 'o' : raw_pixel(x, 1) == 249 ? 'x' : '.';
    }
    // Three pixels on, three off; x = 15 is the end pixel and stays untouched.
    EXPECT_EQ(row0, "oooxxxoooxxxooo.");
    EXPECT_EQ(row1, "ooo...ooo...ooo.");
}

TEST(GdiLines, StylesRunOnAcrossAPolylineAndWideStyledPensAreSolid) {
    ScreenDc dc(16, 4);
    {
        WhitePen pen(dc, PS_DASH);
        // Ten pixels across and three down make 13, still inside the first dash. The corner (10,
        // 0) is lit by the second segment, since the first leaves out its end.
        const POINT pts[] = {{0, 0}, {10, 0}, {10, 3}};
        Polyline(dc, pts, 3);
        for (int x = 0; x < 10; ++x) EXPECT_EQ(raw_pixel(x, 0), 255u) << x;  // dashes of 18
        for (int y = 0; y < 3; ++y) EXPECT_EQ(raw_pixel(10, y), 255u) << y;
    }
    {
        WhitePen pen(dc, PS_DOT, 2);
        MoveToEx(dc, 0, 2, nullptr);
        LineTo(dc, 12, 2);
        // The dots are ignored at width 2, and x = 12 is included because the round end covers the
        // end point.
        for (int x = 0; x <= 12; ++x) EXPECT_EQ(raw_pixel(x, 2), 255u) << x;
    }
}

TEST(GdiLines, WidePensCoverTheirWidthWithRoundEnds) {
    ScreenDc dc(16, 9);
    {
        WhitePen pen(dc, PS_SOLID, 3);
        MoveToEx(dc, 4, 4, nullptr);
        LineTo(dc, 11, 4);
    }
    // Width 3 reaches one pixel beyond both end points: columns 4 - 1 = 3 to 11 + 1 = 12.
    EXPECT_EQ(picture(0, 0, 16, 9, 0),
              "................\n"
              "................\n"
              "................\n"
              "...##########...\n"
              "...##########...\n"
              "...##########...\n"
              "................\n"
              "................\n"
              "................\n");
    PatBlt(dc, 0, 0, 16, 9, BLACKNESS);
    {
        WhitePen pen(dc, PS_SOLID, 5);
        MoveToEx(dc, 4, 4, nullptr);
        LineTo(dc, 11, 4);
    }
    // Width 5 reaches two pixels out, columns 2 to 13, but the outermost rows lose a pixel at each
    // end, which rounds the corners.
    EXPECT_EQ(picture(0, 0, 16, 9, 0),
              "................\n"
              "................\n"
              "...##########...\n"
              "..############..\n"
              "..############..\n"
              "..############..\n"
              "...##########...\n"
              "................\n"
              "................\n");
    PatBlt(dc, 0, 0, 16, 9, BLACKNESS);
    {
        WhitePen pen(dc, PS_SOLID, 2);
        MoveToEx(dc, 4, 4, nullptr);
        LineTo(dc, 4, 8);
    }
    // An even width cannot be centred on x = 4: the pen covers columns 3 and 4, leaving 2 and 5
    // dark.
    for (int y = 0; y < 9; ++y) EXPECT_EQ(raw_pixel(2, y) | raw_pixel(5, y), 0u);
    EXPECT_EQ(raw_pixel(3, 5), 255u);
    EXPECT_EQ(raw_pixel(4, 5), 255u);
}

TEST(GdiLines, Rop2XorTwiceRestoresAndNullPenDrawsNothing) {
    ScreenDc dc(16, 16);
    WhitePen pen(dc, PS_SOLID, 1);
    SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 14, 9);
    EXPECT_FALSE(lit(16, 16).empty());
    // LineTo left the position at (14, 9), so it must return to the start to retrace the same
    // pixels; XOR then turns 255 back into 0.
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 14, 9);
    EXPECT_TRUE(lit(16, 16).empty());
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, GetStockObject(NULL_PEN));
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 14, 9);
    EXPECT_TRUE(lit(16, 16).empty());
    SelectObject(dc, pen.pen);
    // MoveTo returns the previous position with x in the low word. It is (14, 9), so the null pen
    // moved the position without drawing.
    EXPECT_EQ(MoveTo(dc, 3, 4), DWORD(MAKELONG(14, 9)));
    EXPECT_FALSE(LineTo(0, 1, 1));
}

}  // namespace
