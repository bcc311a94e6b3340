// The handle table and objects: counts back to zero, stock objects, deletion rules,
// invalid handles, GetObject, memory DCs and bitmaps, SaveDC/RestoreDC.
#include <gtest/gtest.h>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi::ObjectKind;

using gdi_testing::ScreenDc;

// Creates, selects and deletes GDI objects and checks the answers together with a count of live
// handles. That count is shared state: a ScreenDc alone accounts for one, stock objects for none,
// so a test that leaves something behind would upset the absolute counts expected here. Most tests
// follow the same path: create, use, take out of the DC, delete, count again. The order matters,
// because an object that is selected in a DC refuses deletion.
TEST(GdiObjects, CountsFollowCreationAndDeletion) {
    ScreenDc screen(8, 8);
    const int32_t base = gdi_testing::live_objects();
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
    HRGN rgn = CreateRectRgn(0, 0, 4, 4);
    HBITMAP bm = CreateCompatibleBitmap(screen, 4, 4);
    HDC mem = CreateCompatibleDC(screen);
    // Pen, brush, region, bitmap and memory DC: five more than the screen DC alone.
    EXPECT_EQ(gdi_testing::live_objects(), base + 5);
    EXPECT_EQ(gdi_testing::live_objects(ObjectKind::Pen), 1);
    EXPECT_EQ(gdi_testing::live_objects(ObjectKind::Dc), 2);
    for (HGDIOBJ h : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(rgn), HGDIOBJ(bm)}) EXPECT_TRUE(DeleteObject(h));
    EXPECT_FALSE(DeleteObject(mem));  // DCs go with DeleteDC
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(gdi_testing::live_objects(), base);
    // Deleted handles are invalid everywhere.
    EXPECT_FALSE(DeleteObject(pen));
    // Stale handles make each call return its own failure value: 0, ERROR or FALSE.
    EXPECT_EQ(SelectObject(screen, pen), 0);
    EXPECT_EQ(GetObject(brush, sizeof(LOGBRUSH), nullptr), 0);
    EXPECT_EQ(CombineRgn(rgn, rgn, rgn, RGN_OR), ERROR);
    EXPECT_FALSE(DeleteDC(mem));
    EXPECT_EQ(GetDeviceCaps(mem, HORZRES), 0);
}

TEST(GdiObjects, StockObjectsStayAndSelectedObjectsCannotBeDeleted) {
    ScreenDc screen(8, 8);
    for (int16_t i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                      BLACK_PEN, NULL_PEN, DEFAULT_PALETTE}) {
        const HGDIOBJ h = GetStockObject(i);
        EXPECT_NE(h, 0) << i;
        // Asking again returns the same handle, and the refused deletion below leaves it usable.
        EXPECT_EQ(GetStockObject(i), h);
        EXPECT_FALSE(DeleteObject(h));
    }
    // Neither index names a stock object.
    EXPECT_EQ(GetStockObject(9), 0);
    EXPECT_EQ(GetStockObject(-1), 0);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const HGDIOBJ old = SelectObject(screen, pen);
    // A new DC starts out with the black stock pen.
    EXPECT_EQ(old, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    // SelectObject returns what was selected before, which shows that the refused deletion left
    // the pen in place.
    EXPECT_EQ(SelectObject(screen, old), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(gdi_testing::live_objects(), 1);
}

TEST(GdiObjects, GetObjectDescribesEachKind) {
    ScreenDc screen(8, 8);
    HPEN pen = CreatePen(PS_DOT, 2, RGB(1, 2, 3));
    LOGPEN lp{};
    // The result is the number of bytes written.
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), int16_t(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DOT));
    // The width is a POINT of which x carries the value.
    EXPECT_EQ(lp.lopnWidth.x, 2);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    HBRUSH brush = CreateHatchBrush(HS_BDIAGONAL, RGB(9, 9, 9));
    LOGBRUSH lb{};
    GetObject(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, BS_HATCHED);
    EXPECT_EQ(lb.lbHatch, HS_BDIAGONAL);
    HBITMAP bm = CreateBitmap(13, 5, 1, 1, nullptr);
    BITMAP b{};
    GetObject(bm, sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 13);
    EXPECT_EQ(b.bmHeight, 5);
    // Rows are padded to 16-bit words: 13 one-bit pixels need 2 bytes.
    EXPECT_EQ(b.bmWidthBytes, 2);
    EXPECT_EQ(b.bmBitsPixel, 1);
    HPALETTE pal = HPALETTE(GetStockObject(DEFAULT_PALETTE));
    WORD entries = 0;
    // For a palette GetObject gives just the entry count, as one WORD.
    EXPECT_EQ(GetObject(pal, 2, &entries), 2);
    EXPECT_EQ(entries, 20);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(bm);
}

TEST(GdiObjects, MemoryDcsAndBitmaps) {
    ScreenDc screen(8, 8);
    HDC mem = CreateCompatibleDC(0);
    // A new memory DC holds a 1 x 1 monochrome bitmap: compatible bitmaps made from it are mono.
    HBITMAP mono = CreateCompatibleBitmap(mem, 4, 4);
    BITMAP b{};
    GetObject(mono, sizeof b, &b);
    EXPECT_EQ(b.bmBitsPixel, 1);
    HBITMAP colour = CreateCompatibleBitmap(screen, 4, 4);
    GetObject(colour, sizeof b, &b);
    EXPECT_EQ(b.bmBitsPixel, 8);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));
    // One pixel beyond the 1 x 1 bitmap, so there is no colour to return.
    EXPECT_EQ(GetPixel(mem, 1, 0), CLR_INVALID);
    // A bitmap goes into one DC at a time and cannot be deleted while there.
    const HGDIOBJ original = SelectObject(mem, colour);
    EXPECT_NE(original, 0);
    HDC other = CreateCompatibleDC(screen);
    // The bitmap is still selected in mem, so the second DC refuses it.
    EXPECT_EQ(SelectObject(other, colour), 0);
    EXPECT_FALSE(DeleteObject(colour));
    SetPixel(mem, 3, 3, RGB(255, 255, 255));
    EXPECT_EQ(gdi_testing::bitmap_pixel(colour, 3, 3), 255u);
    EXPECT_EQ(GetPixel(mem, 4, 4), CLR_INVALID);
    DeleteDC(mem);  // releases the bitmap
    EXPECT_NE(SelectObject(other, colour), 0);
    // Putting the default bitmap into other takes colour out, without which the deletion below
    // would fail. The handle came from mem and still works after that DC is gone.
    SelectObject(other, original);
    EXPECT_TRUE(DeleteObject(colour));
    DeleteDC(other);
    // Zero sizes give a 1 x 1 monochrome bitmap; bad ones nothing.
    HBITMAP one = CreateCompatibleBitmap(screen, 0, 5);
    GetObject(one, sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 1);
    // A negative size is refused, unlike zero; so is a format of 4 bits per pixel.
    EXPECT_EQ(CreateCompatibleBitmap(screen, -1, 5), 0);
    EXPECT_EQ(CreateBitmap(10, 10, 1, 4, nullptr), 0);
    EXPECT_EQ(CreateCompatibleBitmap(screen, 32767, 32767), 0);  // too large: fails, no crash
    DeleteObject(one);
    DeleteObject(mono);
    // The failed creations left nothing behind, and the default bitmap is not counted.
    EXPECT_EQ(gdi_testing::live_objects(), 1);
}

TEST(GdiObjects, BitmapBitsRoundTrip) {
    // Two rows of 8 pixels, each one byte of pixels and one of padding, so only bytes 0 and 2 are
    // compared.
    const uint8_t rows[4] = {0xA5, 0, 0x3C, 0};
    HBITMAP bm = CreateBitmap(8, 2, 1, 1, rows);
    uint8_t out[4] = {};
    EXPECT_EQ(GetBitmapBits(bm, 4, out), 4);
    EXPECT_EQ(out[0], 0xA5);
    EXPECT_EQ(out[2], 0x3C);
    // The highest bit is the leftmost pixel: 0xA5 is 10100101, so pixel 0 is set and pixel 1
    // clear.
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 0, 0), 1u);
    EXPECT_EQ(gdi_testing::bitmap_pixel(bm, 1, 0), 0u);
    DeleteObject(bm);
}

TEST(GdiObjects, SaveAndRestoreTheState) {
    ScreenDc screen(8, 8);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    const int16_t level = SaveDC(screen);
    // SaveDC returns the depth of the saved state, counted from 1.
    EXPECT_EQ(level, 1);
    SelectObject(screen, pen);
    SetROP2(screen, R2_XORPEN);
    SetTextColor(screen, RGB(1, 2, 3));
    IntersectClipRect(screen, 0, 0, 2, 2);
    // -1 stands for the most recent save.
    EXPECT_TRUE(RestoreDC(screen, -1));
    EXPECT_EQ(GetROP2(screen), R2_COPYPEN);
    EXPECT_EQ(GetTextColor(screen), RGB(0, 0, 0));
    RECT box;
    GetClipBox(screen, &box);
    // The clip box is 8 wide again; the intersection had cut it to 2.
    EXPECT_EQ(box.right, 8);
    EXPECT_TRUE(DeleteObject(pen));  // deselected by the restore
    // The restore above used up level 1, so naming it again fails.
    EXPECT_FALSE(RestoreDC(screen, 1));
}

}  // namespace
