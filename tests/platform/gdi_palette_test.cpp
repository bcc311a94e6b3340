// The palette manager: realisation onto the system palette, animation seen through
// GetPixel on the screen and in 8-bit bitmaps, colour kinds, nearest entries.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/screen.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::raw_pixel;
using gdi_testing::ScreenDc;

// A palette of n entries: entry i is (i, 255 - i, 2i), all with the flags given.
HPALETTE make_palette(int n, BYTE flags) {
    // The entries follow the header in the same block, so the size is worked out by hand and the
    // buffer is viewed as a LOGPALETTE.
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + size_t(n) * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(n);
    // The blue value wraps at 256: entry 127 has 254, entry 128 has 0 and entry 200 has 144.
    for (int i = 0; i < n; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(2 * i), flags};
    return CreatePalette(lp);
}

TEST(GdiPalette, SystemPaletteHoldsTheStaticColoursInComplementaryPairs) {
    ScreenDc dc(4, 4);
    PALETTEENTRY e[256];
    EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 256, e), 256u);
    // Only entries 250 to 255 exist past the start, so the count is cut from 100 to 6.
    EXPECT_EQ(GetSystemPaletteEntries(dc, 250, 100, e), 6u);
    // Reads the whole table again because the call before overwrote the first six elements of e.
    GetSystemPaletteEntries(dc, 0, 256, e);
    // Inverting an index (XOR 0xFF) turns each of the first eight into its opposite.
    const struct {
        int index;
        COLORREF colour, opposite;
    } pairs[] = {{0, RGB(0, 0, 0), RGB(255, 255, 255)},       {1, RGB(128, 0, 0), RGB(0, 255, 255)},
                 {2, RGB(0, 128, 0), RGB(255, 0, 255)},       {3, RGB(128, 128, 0), RGB(0, 0, 255)},
                 {4, RGB(0, 0, 128), RGB(255, 255, 0)},       {5, RGB(128, 0, 128), RGB(0, 255, 0)},
                 {6, RGB(0, 128, 128), RGB(255, 0, 0)},       {7, RGB(192, 192, 192), RGB(128, 128, 128)}};
    for (const auto& p : pairs) {
        EXPECT_EQ(RGB(e[p.index].peRed, e[p.index].peGreen, e[p.index].peBlue), p.colour) << p.index;
        // For 0 to 255, subtracting from 255 equals XOR with 0xFF: index 7 pairs with 248.
        const int q = 255 - p.index;
        EXPECT_EQ(RGB(e[q].peRed, e[q].peGreen, e[q].peBlue), p.opposite) << q;
    }
}

TEST(GdiPalette, ForegroundRealisationTakesTheFreeEntriesInOrder) {
    ScreenDc dc(4, 4);
    // 236 is what the 20 static colours leave of 256, so this palette fills the free entries
    // completely.
    HPALETTE pal = make_palette(236, PC_RESERVED);
    EXPECT_EQ(SelectPalette(dc, pal, FALSE), GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(dc), 236u);
    SetPixel(dc, 0, 0, PALETTEINDEX(5));
    // Free entries begin at 10, after the lower ten statics, so entry 5 lands on 15 and entry 235
    // on 245, the last one before the upper statics.
    EXPECT_EQ(raw_pixel(0, 0), 15u);
    // GetPixel turns the stored index back into the colour the system palette holds there.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(5, 250, 10));
    SetPixel(dc, 1, 0, PALETTEINDEX(235));
    EXPECT_EQ(raw_pixel(1, 0), 245u);
    SetPixel(dc, 2, 0, PALETTEINDEX(900));  // out of range: entry 0
    EXPECT_EQ(raw_pixel(2, 0), 10u);
    // A palette-relative RGB takes the nearest entry; a plain RGB the nearest static colour.
    SetPixel(dc, 3, 0, PALETTERGB(6, 249, 12));
    // Entry 6 is exactly this colour, and 10 + 6 = 16.
    EXPECT_EQ(raw_pixel(3, 0), 16u);
    SetPixel(dc, 3, 1, RGB(6, 249, 12));
    // Without the palette-relative flag the reserved entries are passed over, even though one of
    // them matches exactly.
    EXPECT_EQ(raw_pixel(3, 1), 250u);  // green
    // Realising again (as every tick does) keeps the mapping.
    UnrealizeObject(pal);
    SelectPalette(dc, pal, FALSE);
    RealizePalette(dc);
    SetPixel(dc, 0, 1, PALETTEINDEX(5));
    EXPECT_EQ(raw_pixel(0, 1), 15u);
    EXPECT_FALSE(DeleteObject(pal));  // still selected
    // The palette has to leave the DC before it can be deleted.
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_TRUE(DeleteObject(pal));
}

TEST(GdiPalette, AnimationRecoloursScreenAndBitmapsWithoutARedraw) {
    ScreenDc dc(4, 4);
    HPALETTE pal = make_palette(236, PC_RESERVED);
    SelectPalette(dc, pal, FALSE);
    RealizePalette(dc);
    HDC mem = CreateCompatibleDC(dc);
    // Made from the screen DC to get 8 bits per pixel; a new memory DC would yield a monochrome
    // bitmap.
    HBITMAP bm = CreateCompatibleBitmap(dc, 2, 2);
    HGDIOBJ old = SelectObject(mem, bm);
    SelectPalette(mem, pal, FALSE);
    RealizePalette(mem);
    SetPixel(dc, 0, 0, PALETTEINDEX(7));
    SetPixel(mem, 1, 1, PALETTEINDEX(7));
    // Kept to show that animation changes the screen generation although no pixel is written.
    const uint32_t g = gdi::screen_generation();
    const PALETTEENTRY orange{255, 127, 0, PC_RESERVED};
    AnimatePalette(pal, 7, 1, &orange);
    EXPECT_NE(gdi::screen_generation(), g);
    // The stored index is still 10 + 7; only the colour behind it has changed, which is why both
    // the screen and the bitmap read back orange.
    EXPECT_EQ(raw_pixel(0, 0), 17u);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 127, 0));
    EXPECT_EQ(GetPixel(mem, 1, 1), RGB(255, 127, 0));
    // The logical palette takes the new colour too, not just the system palette.
    PALETTEENTRY back;
    GetPaletteEntries(pal, 7, 1, &back);
    EXPECT_EQ(back.peGreen, 127);
    // Past the palette's end nothing changes; a range is cut to it.
    AnimatePalette(pal, 300, 1, &orange);
    const PALETTEENTRY two[2] = {orange, orange};
    // Entry 235 is the last one, so the second colour has nowhere to go and is dropped.
    AnimatePalette(pal, 235, 2, two);
    EXPECT_EQ(gdi_testing::screen_colour(0, 0), RGB(255, 127, 0));
    // The bitmap and the palette are taken out of the DCs first, since deletion fails while they
    // are selected.
    SelectObject(mem, old);
    SelectPalette(mem, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(bm);
    DeleteDC(mem);
    DeleteObject(pal);
}

TEST(GdiPalette, OnlyReservedEntriesAnimateAndPlainEntriesCollapseOntoStatics) {
    ScreenDc dc(4, 4);
    HPALETTE pal = make_palette(4, 0);
    const PALETTEENTRY black{0, 0, 0, 0};
    // Entry 0 becomes exact black, which already exists as a static colour.
    SetPaletteEntries(pal, 0, 1, &black);
    SelectPalette(dc, pal, FALSE);
    RealizePalette(dc);
    SetPixel(dc, 0, 0, PALETTEINDEX(0));
    EXPECT_EQ(raw_pixel(0, 0), 0u);  // the static black
    SetPixel(dc, 1, 0, PALETTEINDEX(1));
    // Entry 0 used no free entry, so entry 1 gets the first one, 10, rather than 11.
    EXPECT_EQ(raw_pixel(1, 0), 10u);
    const PALETTEENTRY red{255, 0, 0, 0};
    AnimatePalette(pal, 1, 1, &red);
    // Without PC_RESERVED the entry ignores the animation and keeps its colour.
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(1, 254, 2));
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(pal);
}

TEST(GdiPalette, NearestIndex) {
    HPALETTE pal = make_palette(4, 0);  // (0,255,0) (1,254,2) (2,253,4) (3,252,6)
    EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(2, 253, 4)), 2u);
    // Squared distances to the grey are 79149 for entry 3 and 80429 for entry 2, so the last entry
    // is nearest.
    EXPECT_EQ(GetNearestPaletteIndex(pal, PALETTERGB(200, 200, 200)), 3u);
    // A palette index names its entry directly, with no search; one past the end falls back to
    // entry 0.
    EXPECT_EQ(GetNearestPaletteIndex(pal, PALETTEINDEX(3)), 3u);
    EXPECT_EQ(GetNearestPaletteIndex(pal, PALETTEINDEX(9)), 0u);
    const PALETTEENTRY same{0, 255, 0, 0};
    SetPaletteEntries(pal, 2, 1, &same);  // a tie: the lowest index wins
    EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(0, 255, 0)), 0u);
    // A null palette also answers 0, the same value as a match on entry 0.
    EXPECT_EQ(GetNearestPaletteIndex(0, RGB(0, 0, 0)), 0u);
    DeleteObject(pal);
    // Room for 1100 entries covers both counts tried below: 1024 is accepted and 1025 refused.
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + 1100 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 1025;
    EXPECT_EQ(CreatePalette(lp), 0);
    lp->palNumEntries = 1024;
    HPALETTE big = CreatePalette(lp);
    EXPECT_NE(big, 0);
    DeleteObject(big);
}

TEST(GdiPalette, TrueColourResolvesIndicesToTheirEntries) {
    ScreenDc dc(4, 4, 24);
    HPALETTE pal = make_palette(256, PC_RESERVED);
    SelectPalette(dc, pal, FALSE);
    // A 24-bit surface has no system palette to map into, so no entries are realised and none can
    // be read back below.
    EXPECT_EQ(RealizePalette(dc), 0u);
    SetPixel(dc, 0, 0, PALETTEINDEX(5));
    // The index is looked up in the logical palette when the pixel is set, and the surface holds
    // the resulting RGB.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(5, 250, 10));
    SetPixel(dc, 1, 0, PALETTERGB(6, 249, 12));  // the RGB itself
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(6, 249, 12));
    PALETTEENTRY e;
    EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 1, &e), 0u);
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(pal);
}

// One colour asked for in turn by DCs with other palettes and surface formats: each gets its
// own answer however the requests interleave.
TEST(GdiPalette, AColourResolvesForEachPaletteAndSurfaceItIsAskedFor) {
    ScreenDc dc(4, 4);
    HPALETTE pal = make_palette(236, PC_RESERVED);
    HDC with_palette = CreateCompatibleDC(dc);
    HBITMAP colour_bitmap = CreateCompatibleBitmap(dc, 2, 2);
    HGDIOBJ old_colour = SelectObject(with_palette, colour_bitmap);
    SelectPalette(with_palette, pal, FALSE);
    RealizePalette(with_palette);
    HDC mono = CreateCompatibleDC(dc);  // its default bitmap is monochrome
    const COLORREF shade = PALETTERGB(100, 155, 200);  // nearest entry 100: (100, 155, 200)
    // From the second round on, each DC asks after the others have resolved the same COLORREF, so
    // an answer remembered without its palette and surface format would show up here.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(SetPixel(with_palette, 0, 0, shade), RGB(100, 155, 200)) << round;
        // A monochrome surface can hold only black or white, and this shade becomes white.
        EXPECT_EQ(SetPixel(mono, 0, 0, shade), RGB(255, 255, 255)) << round;
        // The screen DC still has the default palette, so it gets the nearest static colour rather
        // than entry 100.
        EXPECT_EQ(SetPixel(dc, 0, 0, shade), GetNearestColor(dc, RGB(100, 155, 200))) << round;
        EXPECT_EQ(GetPixel(with_palette, 0, 0), RGB(100, 155, 200)) << round;
    }
    SelectObject(with_palette, old_colour);
    DeleteObject(colour_bitmap);
    // The DC goes before the palette, which is still selected in it.
    DeleteDC(with_palette);
    DeleteDC(mono);
    DeleteObject(pal);
}

}  // namespace
