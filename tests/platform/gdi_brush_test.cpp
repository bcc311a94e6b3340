// Brushes and drawing modes: the six hatches, pattern brushes and their colours, the brush
// origin, and the 16 ROP2 modes.
#include <gtest/gtest.h>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

constexpr uint32_t kWhite = 255, kRed = 249, kBlack = 0;

// The 8 x 8 cell filled by a hatch in white over a red background, as a set of bits.
uint64_t hatch_cell(int16_t hatch, int16_t bk_mode) {
    ScreenDc dc(16, 16);
    HBRUSH b = CreateHatchBrush(hatch, RGB(255, 255, 255));
    SetBkColor(dc, RGB(255, 0, 0));
    SetBkMode(dc, bk_mode);
    RECT r{0, 0, 16, 16};
    FillRect(dc, &r, b);
    DeleteObject(b);
    uint64_t bits = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const uint32_t v = raw_pixel(x, y);
            EXPECT_EQ(v, raw_pixel(x + 8, y + 8)) << "the cell repeats";
            EXPECT_TRUE(v == kWhite || v == (bk_mode == OPAQUE ? kRed : kBlack));
            if (v == kWhite) bits |= uint64_t(1) << (y * 8 + x);
        }
    return bits;
}

TEST(GdiBrush, HatchesAreLinesOfTheirDirection) {
    const uint64_t h = hatch_cell(HS_HORIZONTAL, OPAQUE), v = hatch_cell(HS_VERTICAL, OPAQUE);
    const uint64_t f = hatch_cell(HS_FDIAGONAL, OPAQUE), b = hatch_cell(HS_BDIAGONAL, OPAQUE);
    // One full row, one full column, and the two diagonals.
    int rows = 0, cols = 0;
    for (int k = 0; k < 8; ++k) {
        rows += ((h >> (k * 8)) & 0xFF) == 0xFF;
        cols += (v & (0x0101010101010101ull << k)) == (0x0101010101010101ull << k);
    }
    EXPECT_EQ(__builtin_popcountll(h), 8);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(__builtin_popcountll(v), 8);
    EXPECT_EQ(cols, 1);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // "\" runs down to the right, "/" down to the left.
            if (f >> (y * 8 + x) & 1) {
                EXPECT_TRUE(f >> (((y + 1) % 8) * 8 + (x + 1) % 8) & 1);
            }
            if (b >> (y * 8 + x) & 1) {
                EXPECT_TRUE(b >> (((y + 1) % 8) * 8 + (x + 7) % 8) & 1);
            }
        }
    }
    EXPECT_EQ(__builtin_popcountll(f), 8);
    EXPECT_EQ(__builtin_popcountll(b), 8);
    EXPECT_EQ(hatch_cell(HS_CROSS, OPAQUE), h | v);
    EXPECT_EQ(hatch_cell(HS_DIAGCROSS, OPAQUE), f | b);
    // Transparent mode leaves the background where the hatch has no line.
    EXPECT_EQ(hatch_cell(HS_DIAGCROSS, TRANSPARENT), f | b);
    EXPECT_EQ(CreateHatchBrush(6, 0), 0);
}

TEST(GdiBrush, PatternBrushKeepsItsCopyAndTakesTheDcColours) {
    ScreenDc dc(16, 8);
    // Rows are words: 0xAA00 is 10101010 in the first byte.
    const uint16_t rows[8] = {0x00AA, 0x0055, 0x00AA, 0x0055, 0x00AA, 0x0055, 0x00AA, 0x0055};
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    ASSERT_NE(bm, 0);
    HBRUSH brush = CreatePatternBrush(bm);
    DeleteObject(bm);  // the brush has its own copy
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);  // patterns are always opaque
    RECT r{0, 0, 16, 8};
    FillRect(dc, &r, brush);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool one = ((y & 1) ? 0x55 : 0xAA) >> (7 - (x & 7)) & 1;
            EXPECT_EQ(raw_pixel(x, y), one ? kWhite : kRed) << x << "," << y;
        }
    // The pattern repeats from the brush origin.
    SetBrushOrg(dc, 1, 0);
    FillRect(dc, &r, brush);
    EXPECT_EQ(raw_pixel(1, 0), kWhite);
    EXPECT_EQ(raw_pixel(0, 0), kRed);
    DeleteObject(brush);
    EXPECT_EQ(gdi_testing::live_objects(), 1);  // the screen DC
}

TEST(GdiBrush, NullBrushAndStockBrushes) {
    ScreenDc dc(4, 4);
    RECT r{0, 0, 4, 4};
    FillRect(dc, &r, HBRUSH(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(raw_pixel(1, 1), kBlack);
    FillRect(dc, &r, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
    EXPECT_EQ(gdi_testing::screen_colour(1, 1), RGB(192, 192, 192));
    FillRect(dc, &r, HBRUSH(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(gdi_testing::screen_colour(1, 1), RGB(128, 128, 128));
    EXPECT_EQ(FillRect(dc, &r, 0), 0);
}

TEST(GdiBrush, AllSixteenRop2Modes) {
    // True colour so that pen and destination bits are whatever we choose: 0xF0 against 0xCC
    // meets every pen/destination combination in each byte.
    ScreenDc dc(2, 1, 24);
    for (int16_t mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
        SetROP2(dc, R2_COPYPEN);
        SetPixel(dc, 0, 0, RGB(0xCC, 0xCC, 0xCC));
        HBRUSH b = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
        HGDIOBJ old_brush = SelectObject(dc, b);
        HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
        EXPECT_EQ(SetROP2(dc, mode), R2_COPYPEN);
        Rectangle(dc, 0, 0, 2, 2);  // null pen: fills pixel (0, 0) only
        SelectObject(dc, old_brush);
        SelectObject(dc, old_pen);
        DeleteObject(b);
        unsigned expected = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const int p = 0xF0 >> bit & 1, d = 0xCC >> bit & 1;
            expected |= unsigned((mode - 1) >> (p * 2 + d) & 1) << bit;
        }
        EXPECT_EQ(raw_pixel(0, 0), expected * 0x010101u) << "mode " << mode;
    }
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
}

TEST(GdiBrush, Rop2OnIndicesPairsStaticColours) {
    ScreenDc dc(4, 4);
    SetROP2(dc, R2_NOT);
    RECT r{0, 0, 4, 4};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    Rectangle(dc, 0, 0, 4, 4);  // R2_NOT inverts under both pen and brush
    EXPECT_EQ(gdi_testing::screen_colour(2, 2), RGB(255, 255, 255));
    InvertRect(dc, &r);
    EXPECT_EQ(gdi_testing::screen_colour(2, 2), RGB(0, 0, 0));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

}  // namespace
