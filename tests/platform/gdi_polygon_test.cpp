// Polygons in both fill modes, and their regions.
#include <gtest/gtest.h>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::picture;
using gdi_testing::ScreenDc;

struct Fill {
    explicit Fill(HDC dc) : dc(dc) {
        brush = CreateSolidBrush(RGB(255, 255, 255));
        old_brush = SelectObject(dc, brush);
        old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    }
    ~Fill() {
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        DeleteObject(brush);
    }
    HDC dc;
    HGDIOBJ brush, old_brush, old_pen;
};

// A five-pointed star drawn in one stroke: its centre is wound twice.
const POINT kStar[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};

TEST(GdiPolygon, RectangleCornersCoverTheRectangleExactly) {
    ScreenDc dc(8, 7);
    Fill f(dc);
    const POINT pts[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    EXPECT_TRUE(Polygon(dc, pts, 4));
    EXPECT_EQ(picture(0, 0, 8, 7, 0),
              "........\n"
              ".#####..\n"
              ".#####..\n"
              ".#####..\n"
              ".#####..\n"
              "........\n"
              "........\n");
}

TEST(GdiPolygon, TriangleSamplesPixelCentres) {
    ScreenDc dc(8, 6);
    Fill f(dc);
    const POINT pts[] = {{0, 0}, {6, 0}, {0, 6}};
    Polygon(dc, pts, 3);
    // Centres on the slanted edge, such as (5.5, 0.5), are left to the pixel beyond it.
    EXPECT_EQ(picture(0, 0, 8, 6, 0),
              "#####...\n"
              "####....\n"
              "###.....\n"
              "##......\n"
              "#.......\n"
              "........\n");
}

TEST(GdiPolygon, AlternateLeavesTheStarsCentreWindingFillsIt) {
    ScreenDc dc(22, 21);
    Fill f(dc);
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, kStar, 5);
    EXPECT_EQ(gdi_testing::raw_pixel(10, 10), 0u);
    EXPECT_EQ(gdi_testing::raw_pixel(10, 3), 255u);  // a point of the star
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, kStar, 5);
    EXPECT_EQ(gdi_testing::raw_pixel(10, 10), 255u);
    EXPECT_EQ(GetPolyFillMode(dc), WINDING);
    EXPECT_EQ(SetPolyFillMode(dc, 7), 0);
}

TEST(GdiPolygon, RegionsFillAsThePolygonDoes) {
    for (int16_t mode : {ALTERNATE, WINDING}) {
        ScreenDc dc(22, 21);
        {
            Fill f(dc);
            SetPolyFillMode(dc, mode);
            Polygon(dc, kStar, 5);
        }
        const std::string drawn = picture(0, 0, 22, 21, 0);
        PatBlt(dc, 0, 0, 22, 21, BLACKNESS);
        HRGN r = CreatePolygonRgn(kStar, 5, mode);
        FillRgn(dc, r, HBRUSH(GetStockObject(WHITE_BRUSH)));
        EXPECT_EQ(picture(0, 0, 22, 21, 0), drawn) << mode;
        EXPECT_EQ(PtInRegion(r, 10, 10), mode == WINDING ? TRUE : FALSE);
        DeleteObject(r);
    }
}

TEST(GdiPolygon, OutlineDrawsEveryVertexOnce) {
    ScreenDc dc(8, 8);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetROP2(dc, R2_XORPEN);  // a pixel drawn twice would vanish
    const POINT pts[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}};
    Polygon(dc, pts, 4);
    EXPECT_EQ(picture(0, 0, 8, 8, 0),
              "........\n"
              ".######.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".######.\n"
              "........\n");
    SelectObject(dc, old);
    DeleteObject(pen);
}

TEST(GdiPolygon, BadArgumentsFail) {
    ScreenDc dc(8, 8);
    const POINT pts[] = {{1, 1}, {6, 1}};
    EXPECT_FALSE(Polygon(dc, pts, 1));
    EXPECT_FALSE(Polygon(dc, nullptr, 3));
    EXPECT_FALSE(Polygon(0, pts, 2));
    HRGN empty = CreatePolygonRgn(pts, 2, WINDING);
    RECT box;
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    DeleteObject(empty);
    EXPECT_EQ(CreatePolygonRgn(pts, -1, WINDING), 0);
    // Far-off vertices are scanned only where they meet the surface.
    const POINT huge[] = {{-32768, -32768}, {32767, -32768}, {32767, 32767}, {-32768, 32767}};
    Fill f(dc);
    EXPECT_TRUE(Polygon(dc, huge, 4));
    EXPECT_EQ(gdi_testing::raw_pixel(7, 7), 255u);
}

}  // namespace
