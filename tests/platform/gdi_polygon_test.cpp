// Polygons in both fill modes, and their regions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

// The picture of a polygon filled with the null pen, and of its region filled.
std::string polygon_picture(const POINT* pts, int16_t n, int16_t w, int16_t h) {
    ScreenDc dc(w, h);
    Fill f(dc);
    EXPECT_TRUE(Polygon(dc, pts, n));
    return picture(0, 0, w, h, 0);
}
std::string region_picture(const POINT* pts, int16_t n, int16_t w, int16_t h) {
    ScreenDc dc(w, h);
    HRGN r = CreatePolygonRgn(pts, n, ALTERNATE);
    FillRgn(dc, r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    DeleteObject(r);
    return picture(0, 0, w, h, 0);
}

TEST(GdiPolygon, AxisAlignedCornersCoverTheirRectanglesExactly) {
    const POINT rect[] = {{1, 1}, {6, 1}, {6, 5}, {1, 5}};
    const POINT ell[] = {{1, 1}, {7, 1}, {7, 3}, {3, 3}, {3, 6}, {1, 6}};
    const struct Case {
        const POINT* pts;
        int16_t n;
        const char* want;
    } cases[] = {
        {rect, 4,
         "........\n"
         ".#####..\n"
         ".#####..\n"
         ".#####..\n"
         ".#####..\n"
         "........\n"
         "........\n"},
        {ell, 6,
         "........\n"
         ".######.\n"
         ".######.\n"
         ".##.....\n"
         ".##.....\n"
         ".##.....\n"
         "........\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(polygon_picture(c.pts, c.n, 8, 7), c.want);
        EXPECT_EQ(region_picture(c.pts, c.n, 8, 7), c.want);
    }
}

// Pixel centres are on integer coordinates: a pixel is in when the point (x, y) is inside,
// on a left or top edge, but not when it is on a right or bottom edge. The four right
// triangles of an 8 x 8 square show each kind of edge.
TEST(GdiPolygon, PixelCentresOnIntegerPointsLeftAndTopEdgesIn) {
    const POINT top_left[] = {{0, 0}, {8, 0}, {0, 8}};      // slanted right edge: 8 + 7 + ... + 1
    const POINT top_right[] = {{0, 0}, {8, 0}, {8, 8}};     // slanted left edge, in: 36 as well
    const POINT bottom_left[] = {{0, 0}, {8, 8}, {0, 8}};   // slanted right edge, out: 0 + 1 + ... + 7
    const POINT bottom_right[] = {{8, 0}, {8, 8}, {0, 8}};  // slanted left edge: 28
    const struct Case {
        const POINT* pts;
        const char* want;
    } cases[] = {
        {top_left,
         "########.\n"
         "#######..\n"
         "######...\n"
         "#####....\n"
         "####.....\n"
         "###......\n"
         "##.......\n"
         "#........\n"
         ".........\n"},
        {top_right,
         "########.\n"
         ".#######.\n"
         "..######.\n"
         "...#####.\n"
         "....####.\n"
         ".....###.\n"
         "......##.\n"
         ".......#.\n"
         ".........\n"},
        {bottom_left,
         ".........\n"
         "#........\n"
         "##.......\n"
         "###......\n"
         "####.....\n"
         "#####....\n"
         "######...\n"
         "#######..\n"
         ".........\n"},
        {bottom_right,
         ".........\n"
         ".......#.\n"
         "......##.\n"
         ".....###.\n"
         "....####.\n"
         "...#####.\n"
         "..######.\n"
         ".#######.\n"
         ".........\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(polygon_picture(c.pts, 3, 9, 9), c.want);
        EXPECT_EQ(region_picture(c.pts, 3, 9, 9), c.want);
    }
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

// The fill of a set of outlines worked out pixel by pixel: pixel (x, y) is inside when the
// edges crossing row y at or left of x (an edge holds the rows [top, bottom) of its ends)
// number an odd count (ALTERNATE) or a non-zero sum of directions (WINDING).
std::string reference_fill(const std::vector<POINT>& pts, const std::vector<int16_t>& counts, int16_t mode,
                           int32_t w, int32_t h, const std::vector<RECT>& clip) {
    std::string out;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            int32_t crossings = 0, winding = 0;
            size_t base = 0;
            for (int16_t n : counts) {
                for (int16_t i = 0; i < n; ++i) {
                    const POINT a = pts[base + size_t(i)], b = pts[base + size_t((i + 1) % n)];
                    if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
                    // The crossing a.x + (y - a.y) (b.x - a.x) / (b.y - a.y) is at or left of x.
                    const int64_t lhs = int64_t(x - a.x) * (b.y - a.y), rhs = int64_t(y - a.y) * (b.x - a.x);
                    if (b.y > a.y ? lhs < rhs : lhs > rhs) continue;
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
                base += size_t(n);
            }
            bool in = mode == WINDING ? winding != 0 : (crossings & 1) != 0;
            if (!clip.empty()) {
                bool clipped_in = false;
                for (const RECT& r : clip) clipped_in |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                in &= clipped_in;
            }
            out += in ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

// Fills the outlines with Polygon and as a region on a fresh w x h screen, with the clip
// given (none when empty), in both fill modes; each picture must be the reference's.
void expect_reference_fill(const std::vector<POINT>& pts, const std::vector<int16_t>& counts, int16_t w, int16_t h,
                           const std::vector<RECT>& clip, const std::string& what) {
    for (int16_t mode : {ALTERNATE, WINDING}) {
        const std::string want = reference_fill(pts, counts, mode, w, h, clip);
        ScreenDc dc(w, h);
        HRGN clip_rgn = CreateRectRgn(0, 0, 0, 0);
        for (const RECT& r : clip) {
            HRGN part = CreateRectRgnIndirect(&r);
            CombineRgn(clip_rgn, clip_rgn, part, RGN_OR);
            DeleteObject(part);
        }
        if (!clip.empty()) SelectClipRgn(dc, clip_rgn);
        {
            Fill f(dc);
            SetPolyFillMode(dc, mode);
            PolyPolygon(dc, pts.data(), counts.data(), int16_t(counts.size()));
        }
        ASSERT_EQ(picture(0, 0, w, h, 0), want) << what << ", mode " << mode;
        PatBlt(dc, 0, 0, w, h, BLACKNESS);
        HRGN r = CreatePolyPolygonRgn(pts.data(), counts.data(), int16_t(counts.size()), mode);
        FillRgn(dc, r, HBRUSH(GetStockObject(WHITE_BRUSH)));
        DeleteObject(r);
        ASSERT_EQ(picture(0, 0, w, h, 0), want) << what << ", region, mode " << mode;
        DeleteObject(clip_rgn);
    }
}

// Random outlines, convex or not, self-intersecting, partly off the surface or far beyond
// it, one to three at a time, filled with and without a clip of two rectangles, and as
// regions: every pixel as the reference works it out.
TEST(GdiPolygon, RandomOutlinesFillAsThePerPixelReference) {
    constexpr int16_t W = 48, H = 40;
    std::mt19937 rng(20240611);
    auto coord = [&](int32_t lo, int32_t hi) { return int16_t(std::uniform_int_distribution<int32_t>(lo, hi)(rng)); };
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<int16_t> counts(size_t(coord(1, trial % 4 == 0 ? 3 : 1)));
        std::vector<POINT> pts;
        for (int16_t& n : counts) {
            n = coord(3, 12);
            for (int16_t i = 0; i < n; ++i) {
                if (trial % 10 == 9) pts.push_back(POINT{coord(-32768, 32767), coord(-32768, 32767)});
                else pts.push_back(POINT{coord(-12, W + 12), coord(-12, H + 12)});
            }
        }
        const std::vector<RECT> clip = trial % 2 ? std::vector<RECT>{} : std::vector<RECT>{{3, 2, 20, 30}, {25, 10, 44, 37}};
        expect_reference_fill(pts, counts, W, H, clip, "trial " + std::to_string(trial));
    }
}

// Five-pointed stars drawn in one stroke, up to the size the saver draws them (a radius of
// 140), turned and placed at random, some across the surface's edges, some clipped.
TEST(GdiPolygon, LargeStarsFillAsThePerPixelReference) {
    constexpr int16_t W = 320, H = 300;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 12; ++trial) {
        const double r = 20 + 120 * unit(rng), turn = 6.283185307179586 * unit(rng);
        const double cx = -40 + (W + 80) * unit(rng), cy = -40 + (H + 80) * unit(rng);
        std::vector<POINT> pts;
        for (int j = 0; j < 5; ++j) {
            const double a = turn + j * 4 * 3.141592653589793 / 5;
            pts.push_back(POINT{int16_t(std::lround(cx + r * std::cos(a))), int16_t(std::lround(cy + r * std::sin(a)))});
        }
        const std::vector<RECT> clip = trial % 3 ? std::vector<RECT>{} : std::vector<RECT>{{10, 20, 150, 280}, {170, 0, 300, 140}};
        expect_reference_fill(pts, {5}, W, H, clip, "star " + std::to_string(trial));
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
