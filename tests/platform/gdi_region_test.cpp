// Region algebra, queries and clipping regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::ScreenDc;

// Exercises region handles through the public region calls, first by themselves and then as clips,
// fills and scroll reports of a DC. CombineRgn writes into a region that must already exist, so
// the tests create an empty one from four zeros and let the call overwrite it. The drawing tests
// make a small ScreenDc and read the pixels back from the shared screen through gdi_testing, not
// from the DC. Each test deletes the handles it made, and edges are half-open throughout: left and
// top belong to a rectangle, right and bottom do not.
TEST(GdiRegion, CombineOperationsAndTypes) {
    HRGN a = CreateRectRgn(0, 0, 10, 10);
    HRGN b = CreateRectRgn(5, 5, 15, 15);
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
    // The squares overlap in 5..10, so (7, 7) lies in both, (2, 2) in a alone and (12, 12) in b
    // alone. RGN_DIFF leaves an L shape, which one rectangle cannot describe, yet its box is still
    // all of a because a's top rows and left columns survive.
    const struct {
        int16_t op;
        int16_t type;
        RECT box;
        bool in_middle, in_a_only, in_b_only;
    } cases[] = {{RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, true, false, false},
                 {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, true, true, true},
                 {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, false, true, true},
                 {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, false, true, false},
                 {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, true, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CombineRgn(r, a, b, c.op), c.type) << c.op;
        GetRgnBox(r, &box);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.top, c.box.top);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
        EXPECT_EQ(PtInRegion(r, 7, 7), c.in_middle) << c.op;
        EXPECT_EQ(PtInRegion(r, 2, 2), c.in_a_only) << c.op;
        EXPECT_EQ(PtInRegion(r, 12, 12), c.in_b_only) << c.op;
        // (12, 2) is inside the 0..15 box of the union but in neither square, so a query that
        // looked at the box alone would fail here.
        EXPECT_FALSE(PtInRegion(r, 12, 2));
    }
    // Right and bottom edges are outside.
    EXPECT_TRUE(PtInRegion(a, 9, 9));
    EXPECT_FALSE(PtInRegion(a, 10, 9));
    // An empty result is a success with its own type, distinct from the ERROR that a zero source
    // handle or an unknown mode gives below.
    EXPECT_EQ(CombineRgn(r, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(r, a, 0, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(r, a, b, 9), ERROR);
    for (HRGN h : {a, b, r}) DeleteObject(h);
}

TEST(GdiRegion, EqualityOffsetAndRectangleTests) {
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    HRGN b = CreateRectRgn(0, 0, 2, 4);
    HRGN c = CreateRectRgn(2, 0, 4, 4);
    HRGN u = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(u, b, c, RGN_OR);  // two halves make the same rectangle again
    EXPECT_TRUE(EqualRgn(u, a));
    // The square moves to 10..14 by -3..1, so its first corner is now (10, -3).
    EXPECT_EQ(OffsetRgn(u, 10, -3), SIMPLEREGION);
    EXPECT_FALSE(EqualRgn(u, a));
    EXPECT_TRUE(PtInRegion(u, 10, -3));
    // The second rectangle is the square's old place: it shares row 0 with the moved region but no
    // column (0..4 against 10..14), so both axes must be compared.
    RECT inside{11, -2, 12, -1}, outside{0, 0, 4, 4};
    EXPECT_TRUE(RectInRegion(u, &inside));
    EXPECT_FALSE(RectInRegion(u, &outside));
    SetRectRgn(u, 5, 5, 1, 1);  // corners in any order
    RECT box;
    GetRgnBox(u, &box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.right, 5);
    for (HRGN h : {a, b, c, u}) DeleteObject(h);
}

TEST(GdiRegion, ShapesAndHugeRegions) {
    HRGN e = CreateEllipticRgn(0, 0, 10, 6);
    EXPECT_TRUE(PtInRegion(e, 5, 3));
    EXPECT_FALSE(PtInRegion(e, 0, 0));
    RECT box;
    EXPECT_EQ(GetRgnBox(e, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 10);
    // The 4 by 4 corner ellipse rounds only the ends of each side, so (0, 0) is cut off while (0,
    // 5), halfway down the left edge, stays in.
    HRGN rr = CreateRoundRectRgn(0, 0, 10, 10, 4, 4);
    EXPECT_FALSE(PtInRegion(rr, 0, 0));
    EXPECT_TRUE(PtInRegion(rr, 0, 5));
    // The box is 32767 + 32768 = 65535 wide and high, which a signed 16-bit size cannot hold.
    HRGN big = CreateEllipticRgn(-32768, -32768, 32767, 32767);
    EXPECT_TRUE(PtInRegion(big, 0, 0));
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    // The small ellipse lies wholly inside the big one, so XOR punches it out as a hole and (5,
    // 3), in both, ends up outside.
    EXPECT_EQ(CombineRgn(both, big, e, RGN_XOR), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(both, 5, 3));
    for (HRGN h : {e, rr, big, both}) DeleteObject(h);
}

TEST(GdiRegion, TheDcKeepsItsOwnCopyOfTheClip) {
    ScreenDc dc(8, 8);
    HRGN clip = CreateRectRgn(2, 2, 4, 4);
    EXPECT_EQ(SelectClipRgn(dc, clip), SIMPLEREGION);
    SetRectRgn(clip, 0, 0, 8, 8);  // changes nothing in the DC
    RECT r{0, 0, 8, 8};
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(gdi_testing::picture(0, 0, 6, 6, 0),
              "......\n"
              "......\n"
              "..##..\n"
              "..##..\n"
              "......\n"
              "......\n");
    DeleteObject(clip);
    // Taking one pixel from the 2 by 2 clip leaves three in an L. It works after the region handle
    // is gone, since the clip belongs to the DC.
    EXPECT_EQ(ExcludeClipRect(dc, 2, 2, 3, 3), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(dc, 2, 2));
    EXPECT_TRUE(PtVisible(dc, 3, 2));
    // Handle 0 removes the clip, which leaves the whole 8 by 8 surface as one rectangle.
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    // The clip is cut to the surface as well, so 6..20 becomes 6..8. Calls accumulate: the next
    // intersection, 0..1, misses 6..8 and leaves nothing.
    EXPECT_EQ(IntersectClipRect(dc, 6, 6, 20, 20), SIMPLEREGION);
    GetClipBox(dc, &r);
    EXPECT_EQ(r.left, 6);
    EXPECT_EQ(r.right, 8);
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 1, 1), NULLREGION);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    SelectClipRgn(dc, 0);
    EXPECT_EQ(SelectClipRgn(dc, 0x7777), ERROR);
}

// Two DCs with clips of many bands (one band of two rectangles, rows in no band at all),
// asked for pixels in turn in every order: each answer is that DC's own clip.
TEST(GdiRegion, PixelsThroughClipsOfManyBandsInAnyOrder) {
    ScreenDc screen(48, 24);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 48, 24);
    HGDIOBJ old = SelectObject(mem, bitmap);
    // In the first set rows 5..8 hold two rectangles and rows 9..11 none. In the second the
    // rectangles cross, for example at (5, 3), so the parts must be united and not merely listed.
    const std::vector<RECT> clips[2] = {{{2, 1, 30, 5}, {10, 5, 12, 9}, {20, 5, 25, 9}, {0, 12, 40, 20}},
                                        {{5, 0, 6, 24}, {0, 3, 48, 4}, {30, 10, 48, 11}}};
    const HDC dcs[2] = {screen, mem};
    for (int k = 0; k < 2; ++k) {
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        for (const RECT& r : clips[k]) {
            HRGN part = CreateRectRgnIndirect(&r);
            CombineRgn(clip, clip, part, RGN_OR);
            DeleteObject(part);
        }
        SelectClipRgn(dcs[k], clip);
        DeleteObject(clip);
    }
    // Works out the expected answer straight from the rectangle list, without any region call, so
    // it cannot share a mistake with the code under test.
    auto inside = [&](int k, int x, int y) {
        for (const RECT& r : clips[k])
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
        return false;
    };
    std::vector<std::pair<int, int>> rows, columns;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) rows.emplace_back(x, y);
    for (int x = 0; x < 48; ++x)
        for (int y = 0; y < 24; ++y) columns.emplace_back(x, y);
    std::vector<std::pair<int, int>> backwards(rows.rbegin(), rows.rend()), shuffled = rows;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    for (const auto* order : {&rows, &columns, &backwards, &shuffled}) {
        for (size_t i = 0; i < order->size(); ++i) {
            const auto [x, y] = (*order)[i];
            // Points 0..2 go to the screen, 3..5 to the memory DC, 6..8 to the screen again.
            // Anything remembered from the last lookup must therefore not leak from one DC to the
            // other.
            const int k = int(i / 3 % 2);  // a few points of one DC, then of the other
            const bool in = inside(k, x, y);
            // Both surfaces are 48 by 24, the same as the range of points, so only the clip can
            // make a call return CLR_INVALID.
            ASSERT_EQ(SetPixel(dcs[k], int16_t(x), int16_t(y), RGB(255, 255, 255)) != CLR_INVALID, in) << k << " " << x << "," << y;
            ASSERT_EQ(GetPixel(dcs[k], int16_t(x), int16_t(y)) != CLR_INVALID, in) << k << " " << x << "," << y;
        }
    }
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
}

TEST(GdiRegion, PaintInvertAndFrame) {
    ScreenDc dc(8, 8);
    HRGN r = CreateRectRgn(1, 1, 7, 7);
    FrameRgn(dc, r, HBRUSH(GetStockObject(WHITE_BRUSH)), 1, 1);
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 8, 0),
              "........\n"
              ".######.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".#....#.\n"
              ".######.\n"
              "........\n");
    // The frame was 255 and the middle 0, so inverting swaps them.
    InvertRgn(dc, r);
    EXPECT_EQ(gdi_testing::raw_pixel(1, 1), 0u);
    EXPECT_EQ(gdi_testing::raw_pixel(3, 3), 255u);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    PaintRgn(dc, r);
    EXPECT_EQ(gdi_testing::raw_pixel(3, 3), 0u);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(r);
}

TEST(GdiRegion, ScrollDcMovesInsideTheClipRectangleAndReportsTheUncoveredArea) {
    ScreenDc dc(8, 4);
    // Odd columns are white and even ones red. A shift by 2 keeps the parity, so the same test on
    // x gives the expected colour after the scroll.
    for (int x = 0; x < 8; ++x) SetPixel(dc, int16_t(x), 1, x % 2 ? RGB(255, 255, 255) : RGB(255, 0, 0));
    const RECT area{0, 0, 6, 4}, clip{0, 0, 7, 3};
    RECT update;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_TRUE(ScrollDC(dc, 2, 1, &area, &clip, rgn, &update));
    // Row 1's pixels 0..4 land on row 2 at 2..6; the uncovered strip keeps its pixels.
    for (int x = 2; x < 7; ++x) EXPECT_EQ(gdi_testing::raw_pixel(x, 2), x % 2 ? 255u : 249u) << x;
    EXPECT_EQ(gdi_testing::raw_pixel(0, 1), 249u);
    EXPECT_EQ(gdi_testing::raw_pixel(7, 2), 0u);  // outside the clip rectangle
    // The scrolled part of the area is 0..6 by 0..3, and its image covers it from (2, 1) on. What
    // is left uncovered is row 0 and columns 0 and 1, an L whose box is the full 0..6 by 0..3.
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 0);
    EXPECT_EQ(update.right, 6);
    EXPECT_EQ(update.bottom, 3);
    EXPECT_TRUE(PtInRegion(rgn, 0, 2));
    EXPECT_FALSE(PtInRegion(rgn, 3, 2));
    DeleteObject(rgn);
}

}  // namespace
