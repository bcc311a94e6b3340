// Block transfers: the ROP3 table, source clipping, overlapping copies, format conversion,
// StretchBlt's modes and mirroring, and PatBlt.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

// A memory DC holding a new bitmap compatible with the screen.
struct MemDc {
    MemDc(HDC screen, int16_t w, int16_t h) {
        dc = CreateCompatibleDC(screen);
        // The bitmap is made from the screen DC because a new memory DC holds a monochrome bitmap,
        // and one compatible with that would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, w, h);
        old = SelectObject(dc, bitmap);
    }
    ~MemDc() {
        // A bitmap cannot be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

void paint_row(HDC dc, int y, const std::vector<COLORREF>& colours) {
    for (size_t x = 0; x < colours.size(); ++x) SetPixel(dc, int16_t(x), int16_t(y), colours[x]);
}

TEST(GdiBlit, EveryRop3CodeComputesItsTruthTable) {
    // Pattern 0xF0, source 0xCC, destination 0xAA: the result is the code itself.
    ScreenDc screen(4, 1, 24);
    MemDc src(screen, 4, 1);
    // At 24 bits the three greys reach the pixels unchanged. Bit k of 0xF0, 0xCC and 0xAA spells
    // out k as pattern, source and destination, so the result's bit k is the code's bit k. Code
    // 0x5A, pattern XOR destination, gives 0xF0 ^ 0xAA = 0x5A.
    HBRUSH b = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    SelectObject(screen, b);
    RECT all{0, 0, 4, 1};
    HBRUSH s = CreateSolidBrush(RGB(0xCC, 0xCC, 0xCC));
    FillRect(src.dc, &all, s);
    HBRUSH d = CreateSolidBrush(RGB(0xAA, 0xAA, 0xAA));
    for (int code = 0; code < 256; ++code) {
        FillRect(screen, &all, d);
        const DWORD rop = DWORD(code) << 16 | 0x1234;  // the low word is not read
        EXPECT_TRUE(BitBlt(screen, 0, 0, 4, 1, src.dc, 0, 0, rop));
        EXPECT_EQ(raw_pixel(1, 0), uint32_t(code) * 0x010101u) << "code " << code;
        // The first blit changed the destination, so it is set back to 0xAA before the second one
        // reads it.
        FillRect(screen, &all, d);
        // Halving the width merges pairs of source pixels, but they are all 0xCC, so the same
        // result is expected.
        StretchBlt(screen, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, rop);  // the stretching path
        EXPECT_EQ(raw_pixel(0, 0), uint32_t(code) * 0x010101u) << "stretched code " << code;
    }
    SelectObject(screen, GetStockObject(WHITE_BRUSH));
    DeleteObject(b);
    DeleteObject(s);
    DeleteObject(d);
}

TEST(GdiBlit, PatBltReadsNoSourceAndTheNullBrushPaintsNothing) {
    ScreenDc screen(4, 1);
    SelectObject(screen, GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(PatBlt(screen, 0, 0, 4, 1, PATPAINT));  // P | ~S | D with S = 0: white
    EXPECT_EQ(raw_pixel(3, 0), 255u);
    // Pixels 0 and 1 go from 255 to 0 while pixel 3 stays white for the null brush check that
    // follows.
    PatBlt(screen, 0, 0, 2, 1, DSTINVERT);
    EXPECT_EQ(raw_pixel(0, 0), 0u);
    SelectObject(screen, GetStockObject(NULL_BRUSH));
    PatBlt(screen, 0, 0, 4, 1, PATCOPY);
    EXPECT_EQ(raw_pixel(3, 0), 255u);
    PatBlt(screen, 0, 0, 4, 1, BLACKNESS);  // no pattern read: drawn
    EXPECT_EQ(raw_pixel(3, 0), 0u);
    // From x = 3 a width of -2 covers pixels 3 and 2, hence the "..##" below.
    PatBlt(screen, 3, 0, -2, 1, WHITENESS);  // a negative width runs back from x, x included
    EXPECT_EQ(gdi_testing::picture(0, 0, 4, 1, 0), "..##\n");
    SelectObject(screen, GetStockObject(WHITE_BRUSH));
}

TEST(GdiBlit, SourceOutsideItsSurfaceLeavesTheDestination) {
    ScreenDc screen(8, 4);
    MemDc src(screen, 4, 4);
    RECT all{0, 0, 4, 4};
    FillRect(src.dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // Destination (x, y) reads source (x - 2, y + 1). The source has columns and rows 0 to 3, so
    // columns 2 to 5 and rows 0 to 2 are written and the rest stays black.
    EXPECT_TRUE(BitBlt(screen, 0, 0, 8, 4, src.dc, -2, 1, SRCCOPY));
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 4, 0),
              "..####..\n"
              "..####..\n"
              "..####..\n"
              "........\n");
    EXPECT_FALSE(BitBlt(screen, 0, 0, 8, 4, 0, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(screen, 0, 0, 8, 4, 0, 0, 0, BLACKNESS));  // no source needed
}

TEST(GdiBlit, OverlappingCopiesReadBeforeWriting) {
    for (int16_t depth : {8, 24}) {
        ScreenDc screen(6, 6, depth);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) SetPixel(screen, int16_t(x), int16_t(y), (x + y) % 2 ? RGB(255, 255, 255) : RGB(255, 0, 0));
        std::vector<uint32_t> before;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) before.push_back(raw_pixel(x, y));
        // Copying in plain left-to-right, top-to-bottom order would read pixels this blit had
        // already overwritten; the snapshot in before tells what each should have been.
        BitBlt(screen, 1, 1, 5, 5, screen, 0, 0, SRCCOPY);  // down and right
        for (int y = 1; y < 6; ++y)
            for (int x = 1; x < 6; ++x) EXPECT_EQ(raw_pixel(x, y), before[size_t((y - 1) * 6 + x - 1)]);
        // The checkerboard is the same along its diagonals, so source and destination hold equal
        // values here and the XOR is expected to be 0.
        BitBlt(screen, 0, 0, 5, 5, screen, 1, 1, SRCINVERT);  // up and left, through the general path
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(raw_pixel(x, y), before[size_t(y * 6 + x)] ^ before[size_t(y * 6 + x)]);
        StretchBlt(screen, 0, 0, 6, 3, screen, 0, 0, 6, 6, SRCCOPY);  // shrinking onto itself
    }
}

TEST(GdiBlit, MonochromeConvertsThroughTextAndBackgroundColours) {
    ScreenDc screen(8, 2);
    HDC mono = CreateCompatibleDC(screen);
    // The low byte of each word comes first and its high bit is the leftmost pixel: 0x00F0 sets
    // pixels 0 to 3 of row 0, and 0x000F sets pixels 4 to 7 of row 1.
    const uint16_t rows[2] = {0x00F0, 0x000F};
    HBITMAP bm = CreateBitmap(8, 2, 1, 1, rows);
    HGDIOBJ old = SelectObject(mono, bm);
    SetTextColor(screen, RGB(255, 0, 0));  // 0-bits
    SetBkColor(screen, RGB(0, 0, 255));    // 1-bits
    BitBlt(screen, 0, 0, 8, 2, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(raw_pixel(0, 0), 252u);  // blue
    EXPECT_EQ(raw_pixel(4, 0), 249u);  // red
    EXPECT_EQ(raw_pixel(4, 1), 252u);
    // Back to monochrome: the source DC's background colour becomes 1.
    SetBkColor(screen, RGB(255, 0, 0));
    // With red as the background, the blue pixel 0 becomes 0 and the red pixel 4 becomes 1, the
    // reverse of what row 0 held before.
    BitBlt(mono, 0, 0, 8, 2, screen, 0, 0, SRCCOPY);
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 0, 0), 0u);
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 4, 0), 1u);
    SelectObject(mono, old);
    DeleteObject(bm);
    DeleteDC(mono);
}

TEST(GdiBlit, StretchModesCombineDroppedPixels) {
    ScreenDc screen(8, 2);
    MemDc src(screen, 4, 1);
    // Indices 249 (red), 252 (blue): AND gives 248, OR gives 253.
    paint_row(src.dc, 0, {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 255), RGB(255, 0, 0)});
    const struct {
        int16_t mode;
        uint32_t first, second;
    } cases[] = {{BLACKONWHITE, 249 & 252, 252 & 249}, {WHITEONBLACK, 249 | 252, 252 | 249}, {COLORONCOLOR, 249, 252}};
    EXPECT_EQ(GetStretchBltMode(screen), BLACKONWHITE);
    for (const auto& c : cases) {
        SetStretchBltMode(screen, c.mode);
        // Four pixels shrink to two, so each result comes from a pair: red with blue, then blue
        // with red. COLORONCOLOR keeps the first of each pair.
        EXPECT_TRUE(StretchBlt(screen, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(raw_pixel(0, 0), c.first) << c.mode;
        EXPECT_EQ(raw_pixel(1, 0), c.second) << c.mode;
    }
    SetStretchBltMode(screen, HALFTONE);  // the average colour, red and blue give purple
    StretchBlt(screen, 0, 0, 2, 1, src.dc, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(gdi_testing::screen_colour(0, 0), RGB(128, 0, 128));
    // A source width of 0 leaves nothing to stretch and is refused.
    EXPECT_FALSE(StretchBlt(screen, 0, 0, 2, 1, src.dc, 0, 0, 0, 1, SRCCOPY));
    // A huge destination is worked out only where it meets the clip.
    SetStretchBltMode(screen, COLORONCOLOR);
    // Each source column spreads over about 8192 destination columns. Pixel 7 lies 107 from the
    // left edge at -100, so it still shows column 0, red.
    EXPECT_TRUE(StretchBlt(screen, -100, -100, 32767, 32767, src.dc, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(raw_pixel(7, 1), 249u);
}

TEST(GdiBlit, StretchEnlargesAndMirrorsExactly) {
    ScreenDc screen(8, 4);
    MemDc src(screen, 4, 1);
    const std::vector<COLORREF> row = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    paint_row(src.dc, 0, row);
    const uint32_t idx[4] = {249, 250, 252, 255};
    // Twice the width and height: source column x / 2 fills destination column x, and the one
    // source row fills both rows.
    StretchBlt(screen, 0, 0, 8, 2, src.dc, 0, 0, 4, 1, SRCCOPY);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(raw_pixel(x, 0), idx[x / 2]);
        EXPECT_EQ(raw_pixel(x, 1), idx[x / 2]);
    }
    // Source walked backwards from its last column: a mirror image.
    StretchBlt(screen, 0, 2, 4, 1, src.dc, 3, 0, -4, 1, SRCCOPY);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(raw_pixel(x, 2), idx[3 - x]);
    // A negative destination extent mirrors too: it runs left from x.
    StretchBlt(screen, 7, 3, -4, 1, src.dc, 0, 0, 4, 1, SRCCOPY);
    // The destination runs over columns 7 down to 4, so source column 0 lands at 7 and column 3 at
    // 4.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(raw_pixel(7 - x, 3), idx[x]);
}

TEST(GdiBlit, ClippedByTheDestinationRegion) {
    ScreenDc screen(8, 8);
    MemDc src(screen, 8, 8);
    RECT all{0, 0, 8, 8};
    FillRect(src.dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    HRGN clip = CreateEllipticRgn(0, 0, 8, 8);
    SelectClipRgn(screen, clip);
    BitBlt(screen, 0, 0, 8, 8, src.dc, 0, 0, SRCCOPY);
    SelectClipRgn(screen, 0);
    // The source bitmap is reused as the reference: blacked out, then filled through the same
    // region. The clipped blit must have drawn exactly the pixels that FillRgn paints.
    PatBlt(src.dc, 0, 0, 8, 8, BLACKNESS);
    FillRgn(src.dc, clip, HBRUSH(GetStockObject(WHITE_BRUSH)));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(raw_pixel(x, y) == 255, GetPixel(src.dc, int16_t(x), int16_t(y)) == RGB(255, 255, 255));
    // Selecting a clip region copies it, so the handle stayed usable for FillRgn and is still the
    // test's own to delete.
    DeleteObject(clip);
}

}  // namespace
