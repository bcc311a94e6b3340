// ExtFloodFill in both modes, its refusals, clipping, and whole-screen fills, and random
// ragged pictures against a naive pixel-by-pixel fill.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::bitmap_pixel;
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

// The reference: a breadth-first walk over 4-neighbours, one pixel at a time, of the pixels
// inside the clip that have the target value (surface mode) or lack it (border mode).
std::vector<bool> naive_area(int32_t w, int32_t h, const std::vector<uint32_t>& pixels, HRGN clip, int32_t sx,
                             int32_t sy, uint32_t target, bool surface_mode) {
    std::vector<bool> area(size_t(w) * size_t(h), false);
    auto joins = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h || area[size_t(y * w + x)]) return false;
        return (pixels[size_t(y * w + x)] == target) == surface_mode && PtInRegion(clip, int16_t(x), int16_t(y));
    };
    if (!joins(sx, sy)) return area;
    std::deque<std::pair<int32_t, int32_t>> queue{{sx, sy}};
    area[size_t(sy * w + sx)] = true;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (!joins(nx, ny)) continue;
            area[size_t(ny * w + nx)] = true;
            queue.emplace_back(nx, ny);
        }
    }
    return area;
}

class RaggedFlood {
public:
    RaggedFlood(int16_t w, int16_t h, int16_t depth, uint32_t seed) : w_(w), h_(h), screen_(w, h, depth), rng_(seed) {}

    // One random fill: a fresh ragged picture, a window DC at a random origin with a random
    // visible region and clip, a random brush, mode and start, checked against the reference
    // area painted with the same brush through PaintRgn.
    void trial() {
        draw_picture();
        const int16_t ox = int16_t(pick(2) ? 0 : pick(w_ / 4)), oy = int16_t(pick(2) ? 0 : pick(h_ / 4));
        HDC dc = gdi::create_screen_dc(ox, oy);
        HRGN visible = random_region(0, 0, w_, h_), clip = random_region(-ox, -oy, w_ - ox, h_ - oy);
        gdi::set_visible_region(dc, visible);
        SelectClipRgn(dc, clip);
        // The effective clip in screen coordinates, for the reference.
        HRGN effective = CreateRectRgn(0, 0, w_, h_);
        CombineRgn(effective, effective, visible, RGN_AND);
        if (clip) {
            OffsetRgn(clip, ox, oy);
            CombineRgn(effective, effective, clip, RGN_AND);
        }
        const bool surface_mode = pick(2);
        const int32_t tx = pick(w_), ty = pick(h_), sx = pick(w_), sy = pick(h_);
        const COLORREF colour = GetPixel(screen_, int16_t(tx), int16_t(ty));
        HBRUSH brush = random_brush();
        SelectObject(dc, brush);
        SetROP2(dc, kRops[pick(4)]);
        SetBkMode(dc, pick(2) ? OPAQUE : TRANSPARENT);
        SetBkColor(dc, kColours[pick(4)]);
        SetTextColor(dc, kColours[pick(4)]);
        // The copy draws as the DC does, at the same brush alignment.
        SelectObject(copy_dc_, brush);
        SetROP2(copy_dc_, GetROP2(dc));
        SetBkMode(copy_dc_, GetBkMode(dc));
        SetBkColor(copy_dc_, GetBkColor(dc));
        SetTextColor(copy_dc_, GetTextColor(dc));
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < h_; ++y)
            for (int32_t x = 0; x < w_; ++x) pixels.push_back(gdi_testing::raw_pixel(x, y));
        const std::vector<bool> area = naive_area(w_, h_, pixels, effective, sx, sy, pixels[size_t(ty * w_ + tx)], surface_mode);
        BitBlt(copy_dc_, 0, 0, w_, h_, screen_, 0, 0, SRCCOPY);
        paint_runs(area);

        const BOOL filled = ExtFloodFill(dc, int16_t(sx - ox), int16_t(sy - oy), colour, surface_mode ? FLOODFILLSURFACE : FLOODFILLBORDER);
        EXPECT_EQ(filled != FALSE, area[size_t(sy * w_ + sx)]);
        int32_t wrong = 0;
        for (int32_t y = 0; y < h_; ++y)
            for (int32_t x = 0; x < w_; ++x) wrong += gdi_testing::raw_pixel(x, y) != bitmap_pixel(copy_, x, y);
        EXPECT_EQ(wrong, 0) << "surface mode " << surface_mode << ", rop " << GetROP2(dc) << ", origin " << ox << "," << oy;

        SelectObject(copy_dc_, GetStockObject(WHITE_BRUSH));
        gdi::destroy_screen_dc(dc);
        DeleteObject(brush);
        DeleteObject(effective);
        DeleteObject(visible);
        if (clip) DeleteObject(clip);
    }

    ~RaggedFlood() {
        SelectObject(copy_dc_, old_);
        DeleteObject(copy_);
        DeleteDC(copy_dc_);
    }

private:
    static constexpr COLORREF kColours[4] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 255, 255)};
    static constexpr int16_t kRops[4] = {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MASKPEN};

    int32_t pick(int32_t n) { return int32_t(rng_() % uint32_t(n)); }

    // Squares of 1 to 5 pixels of the four colours over a background of one of them.
    void draw_picture() {
        HBRUSH back = CreateSolidBrush(kColours[pick(4)]);
        const RECT all{0, 0, w_, h_};
        FillRect(screen_, &all, back);
        DeleteObject(back);
        for (int32_t k = 0; k < w_ * h_ / 12; ++k) {
            const int16_t x = int16_t(pick(w_)), y = int16_t(pick(h_)), side = int16_t(1 + pick(5));
            SetPixel(screen_, x, y, kColours[pick(4)]);
            if (side == 1) continue;
            HBRUSH b = CreateSolidBrush(kColours[pick(4)]);
            const RECT r{x, y, int16_t(x + side), int16_t(y + side)};
            FillRect(screen_, &r, b);
            DeleteObject(b);
        }
    }

    // None (0, for a clip), a rectangle, an ellipse, or an ellipse with a rectangle cut out,
    // over [left, right) x [top, bottom).
    HRGN random_region(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        const int32_t kind = pick(4);
        const int16_t l = int16_t(left + pick(8)), t = int16_t(top + pick(8));
        const int16_t r = int16_t(right - pick(8)), b = int16_t(bottom - pick(8));
        if (kind == 0) return left == 0 && top == 0 ? CreateRectRgn(0, 0, w_, h_) : HRGN(0);
        if (kind == 1) return CreateRectRgn(l, t, r, b);
        HRGN e = CreateEllipticRgn(l, t, r, b);
        if (kind == 3) {
            HRGN hole = CreateRectRgn(int16_t((l + r) / 2), int16_t(t + (b - t) / 3), r, int16_t(b - (b - t) / 3));
            CombineRgn(e, e, hole, RGN_DIFF);
            DeleteObject(hole);
        }
        return e;
    }

    // A solid colour, a hatch, or an 8 x 8 pattern of random colours.
    HBRUSH random_brush() {
        switch (pick(3)) {
            case 0: return CreateSolidBrush(kColours[pick(4)]);
            case 1: return CreateHatchBrush(int16_t(pick(6)), kColours[pick(4)]);
            default: {
                HDC mem = CreateCompatibleDC(screen_);
                HBITMAP bits = CreateCompatibleBitmap(screen_, 8, 8);
                HGDIOBJ old = SelectObject(mem, bits);
                for (int16_t y = 0; y < 8; ++y)
                    for (int16_t x = 0; x < 8; ++x) SetPixel(mem, x, y, kColours[pick(4)]);
                SelectObject(mem, old);
                DeleteDC(mem);
                HBRUSH brush = CreatePatternBrush(bits);
                DeleteObject(bits);
                return brush;
            }
        }
    }

    // The reference area painted on the copy, one row run at a time.
    void paint_runs(const std::vector<bool>& area) {
        for (int32_t y = 0; y < h_; ++y)
            for (int32_t x = 0; x < w_;) {
                if (!area[size_t(y * w_ + x)]) {
                    ++x;
                    continue;
                }
                int32_t end = x;
                while (end < w_ && area[size_t(y * w_ + end)]) ++end;
                HRGN run = CreateRectRgn(int16_t(x), int16_t(y), int16_t(end), int16_t(y + 1));
                PaintRgn(copy_dc_, run);
                DeleteObject(run);
                x = end;
            }
    }

    const int16_t w_, h_;
    ScreenDc screen_;
    std::mt19937 rng_;
    HDC copy_dc_ = CreateCompatibleDC(screen_);
    HBITMAP copy_ = CreateCompatibleBitmap(screen_, w_, h_);
    HGDIOBJ old_ = SelectObject(copy_dc_, copy_);
};

// Widths below one word of 64 pixels, of a word and a part, and of several words.
TEST(GdiFlood, RaggedPicturesFillAsANaivePixelByPixelFillDoes) {
    for (const int16_t depth : {8, 24}) {
        for (const auto& [w, h] : {std::pair<int16_t, int16_t>{40, 30}, {97, 41}, {203, 64}}) {
            RaggedFlood flood(w, h, depth, uint32_t(depth * 1000 + w));
            for (int trial = 0; trial < 40; ++trial) {
                SCOPED_TRACE(testing::Message() << depth << "-bit " << w << "x" << h << " trial " << trial);
                flood.trial();
            }
        }
    }
}

}  // namespace
