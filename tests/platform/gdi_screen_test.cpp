// The screen surface, its conversion for presenters, and window DCs on it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/screen.h"
#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

// Checks the screen surface, the conversion of its pixels and the window DCs that draw on it. The
// surface is shared by the whole program, so each test starts with make_screen for its own size
// and depth. Images go in and out as 0xRRGGBB words, while raw_pixel gives the stored value and
// screen_colour the colour it stands for. A window DC adds its origin to the coordinates of a call
// and then limits drawing to a visible region kept in screen coordinates. Such a DC is ended with
// destroy_screen_dc, not DeleteDC.
TEST(GdiScreen, SizeDepthAndCapabilities) {
    for (int16_t depth : {8, 24}) {
        gdi_testing::make_screen(32, 20, depth);
        EXPECT_EQ(gdi::screen_width(), 32);
        EXPECT_EQ(gdi::screen_height(), 20);
        EXPECT_EQ(gdi::screen_depth(), depth);
        HDC dc = gdi::create_screen_dc(0, 0);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 32);
        EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 20);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), depth);
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        // Only depth 8 has a palette: 256 entries with 20 reserved, and NUMCOLORS counts just
        // those 20.
        EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, depth == 8);
        EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), depth == 8 ? 256 : 0);
        EXPECT_EQ(GetDeviceCaps(dc, NUMRESERVED), depth == 8 ? 20 : 0);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), depth == 8 ? 20 : -1);
        gdi::destroy_screen_dc(dc);
    }
}

TEST(GdiScreen, GenerationAndXrgbRoundTrip) {
    for (int16_t depth : {8, 24}) {
        gdi_testing::make_screen(4, 3, depth);
        const uint32_t g0 = gdi::screen_generation();
        // Static colours survive the trip exactly at depth 8 as well.
        std::vector<uint32_t> image = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080,
                                       0xC0C0C0, 0x800000, 0x008000, 0x000080, 0xFFFF00, 0x00FFFF};
        // The pitch is in bytes: 4 pixels of 4 bytes.
        gdi::load_screen_xrgb(image.data(), 16);
        EXPECT_NE(gdi::screen_generation(), g0);
        // With 5 words per row the last row starts at word 10 and ends at 13, so 16 words are
        // enough. The filler makes a pixel that was never written fail the comparison.
        std::vector<uint32_t> back(4 * 3 + 4, 0xDEADBEEF);
        gdi::screen_to_xrgb(back.data(), 20);  // a pitch wider than the rows
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(back[size_t(y * 5 + x)], image[size_t(y * 4 + x)]);
        // The image has red in its high byte and a COLORREF has it in the low one, so a missed
        // swap would show blue here.
        EXPECT_EQ(gdi_testing::screen_colour(1, 0), RGB(255, 0, 0));
    }
}

TEST(GdiScreen, TheDesktopKeepsItsColoursWhenThePaletteIsRealised) {
    gdi_testing::make_screen(4, 2, 8);
    // Pure red, green, blue, yellow, white and black, then (200, 40, 30), nearest to red of
    // the static colours, and a light grey.
    std::vector<uint32_t> image = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF, 0x000000, 0xC8281E, 0xC0C0C0};
    // (200, 40, 30) is 5525 from pure red in squared distance (55, 40 and 30 off) and 7684 from
    // dark red (128, 0, 0), so it shows as pure red.
    const COLORREF shown[] = {RGB(255, 0, 0),     RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0),
                              RGB(255, 255, 255), RGB(0, 0, 0),   RGB(255, 0, 0), RGB(192, 192, 192)};
    gdi::load_screen_xrgb(image.data(), 16);
    // A saver's palette of 236 distinct purples takes every free entry of the system palette.
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 236;
    // Red runs from 10 to 245, which fits a byte and makes every entry different.
    for (int i = 0; i < 236; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(10 + i), 0, 60, 0};
    HPALETTE pal = CreatePalette(lp);
    HDC dc = gdi::create_screen_dc(0, 0);
    SelectPalette(dc, pal, FALSE);
    // 236 entries and the 20 static colours fill all 256 places.
    EXPECT_EQ(RealizePalette(dc), 236u);
    // A desktop pixel stored in one of the free entries would have turned purple by now.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(gdi_testing::screen_colour(i % 4, i / 4), shown[i]) << i;
    // The palette must be out of the DC before it is deleted.
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    gdi::destroy_screen_dc(dc);
    DeleteObject(pal);
}

TEST(GdiScreen, WindowDcDrawsAtItsOriginInsideItsVisibleRegion) {
    gdi_testing::make_screen(16, 16, 8);
    HDC dc = gdi::create_screen_dc(4, 5);
    EXPECT_NE(SetPixel(dc, 0, 0, RGB(255, 255, 255)), CLR_INVALID);
    EXPECT_EQ(gdi_testing::raw_pixel(4, 5), 255u);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));

    // Visible region in screen coordinates: only (8..12) x (8..12) is drawn.
    HRGN vis = CreateRectRgn(8, 8, 12, 12);
    gdi::set_visible_region(dc, vis);
    DeleteObject(vis);  // the DC keeps its own copy
    EXPECT_EQ(SetPixel(dc, 3, 3, RGB(255, 0, 0)), CLR_INVALID);  // screen (7, 8): clipped
    EXPECT_EQ(gdi_testing::raw_pixel(7, 8), 0u);
    // (4, 3) plus the origin (4, 5) is screen (8, 8), the first visible pixel.
    EXPECT_EQ(SetPixel(dc, 4, 3, RGB(255, 0, 0)), RGB(255, 0, 0));
    EXPECT_EQ(gdi_testing::screen_colour(8, 8), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);  // outside the visible region

    // Moving the DC moves its origin, not its visible region.
    gdi::move_screen_dc(dc, 0, 0);
    // With the origin at (0, 0), DC and screen coordinates agree, so the red pixel drawn as (4, 3)
    // is now found at (8, 8).
    EXPECT_EQ(GetPixel(dc, 8, 8), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 7, 8), CLR_INVALID);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 8);
    EXPECT_EQ(box.bottom, 12);

    // Region 0 lifts the limit. Screen (7, 8) is readable again and still black, which shows that
    // the clipped SetPixel left it alone.
    gdi::set_visible_region(dc, 0);
    EXPECT_EQ(GetPixel(dc, 7, 8), RGB(0, 0, 0));
    EXPECT_FALSE(DeleteDC(dc));  // released through USER only
    gdi::destroy_screen_dc(dc);
    // The handle is stale now, and a call on it must fail rather than reach the surface.
    EXPECT_EQ(GetPixel(dc, 7, 8), CLR_INVALID);
    EXPECT_EQ(gdi_testing::live_objects(), 0);
}

TEST(GdiScreen, EveryPrimitiveDrawsFromTheWindowOrigin) {
    gdi_testing::make_screen(12, 10, 8);
    HDC dc = gdi::create_screen_dc(3, 2);
    HRGN vis = CreateRectRgn(3, 2, 12, 10);
    gdi::set_visible_region(dc, vis);
    DeleteObject(vis);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, -3, 0, nullptr);
    LineTo(dc, 3, 0);  // screen (0..5, 2): only 3..5 visible
    EXPECT_EQ(gdi_testing::picture(0, 2, 12, 1, 0), "...###......\n");
    // On the screen this is 3..5 by 4..6, so (3, 4) is painted and (5, 4) is the first pixel past
    // the right edge.
    const RECT r{0, 2, 2, 4};
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(gdi_testing::raw_pixel(3, 4), 255u);
    EXPECT_EQ(gdi_testing::raw_pixel(5, 4), 0u);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // The start is screen (8, 7). No border is drawn around the black area, so the visible region
    // alone stops the fill on the left and at the top.
    EXPECT_TRUE(ExtFloodFill(dc, 5, 5, RGB(0, 0, 0), FLOODFILLSURFACE));
    EXPECT_EQ(gdi_testing::raw_pixel(11, 9), 255u);
    EXPECT_EQ(gdi_testing::raw_pixel(2, 9), 0u);  // outside the visible region
    // Copying out of the window reads from its origin too.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, 4, 4);
    HGDIOBJ old = SelectObject(mem, bm);
    // Marks screen (3, 2) black in the white area, so the copy has a known first pixel.
    PatBlt(dc, 0, 0, 1, 1, BLACKNESS);
    BitBlt(mem, 0, 0, 4, 4, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 0, 0), 0u);
    // (1, 1) decides it: the window has the flooded white of screen (4, 3) there, while a copy
    // that forgot the origin would read black from screen (1, 1).
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 1, 1), 255u);
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    gdi::destroy_screen_dc(dc);
}

TEST(GdiScreen, PngOfTheScreen) {
    gdi_testing::make_screen(8, 8, 24);
    const std::string path = ::testing::TempDir() + "gdi_screen.png";
    EXPECT_TRUE(gdi_testing::save_screen_png(path.c_str()));
    FILE* f = std::fopen(path.c_str(), "rb");
    // ASSERT stops the test here, since the reads below need an open file.
    ASSERT_NE(f, nullptr);
    unsigned char sig[8] = {};
    EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
    std::fclose(f);
    // Removed before the signature is checked, so a failed check leaves no file behind.
    std::remove(path.c_str());
    // A PNG signature starts with a non-text byte, which puts the P of PNG at index 1.
    EXPECT_EQ(sig[1], 'P');
    EXPECT_FALSE(gdi_testing::save_screen_png("/nonexistent-dir/x.png"));
}

}  // namespace
