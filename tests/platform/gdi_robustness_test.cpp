// Every drawing call with arguments anywhere in their 16-bit range, on both depths, through
// clipped window DCs and memory DCs, with valid, stale and made-up handles: nothing may
// crash or write outside its surface (the sanitizer build checks the memory), and every
// object made is counted back out.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

// Feeds the drawing calls pseudo-random arguments and judges the run by its survival and by the
// object count at the end; what the random calls return is ignored. Fuzz wraps a generator seeded
// with the screen depth, so a run can be repeated. one_call draws its arguments from it, picks one
// of 24 cases and takes handles from a mixed pool. The test builds a window DC, a memory DC and
// that pool, runs the calls on both, then unselects and deletes everything before it compares the
// count.
class Fuzz {
public:
    explicit Fuzz(uint32_t seed) : rng_(seed) {}
    // Uniform 16-bit values would seldom touch a 37 by 29 surface. One quarter of the draws
    // therefore falls in -8..31 and another in -100..99, while the rest are the two extremes or
    // anything at all.
    int16_t coord() {
        switch (pick(4)) {
            case 0: return int16_t(pick(40) - 8);                 // near the surface
            case 1: return int16_t(int32_t(rng_() % 65536) - 32768);  // anywhere
            case 2: return pick(2) ? int16_t(32767) : int16_t(-32768);
            default: return int16_t(pick(200) - 100);
        }
    }
    // Gives 0..n-1; n must be above zero because it is the divisor.
    int32_t pick(int32_t n) { return int32_t(rng_() % uint32_t(n)); }
    // The top byte chooses how the value is read: plain RGB, palette index, palette RGB, or a byte
    // that is none of these. Half the draws keep only the low 16 bits, where a palette index sits.
    COLORREF colour() {
        const COLORREF kinds[] = {0, 0x01000000, 0x02000000, 0xFF000000};
        return kinds[pick(4)] | (rng_() & (pick(2) ? 0xFFFFFFu : 0xFFFFu));
    }

private:
    std::mt19937 rng_;
};

void one_call(Fuzz& f, HDC dc, HDC other, const std::vector<HGDIOBJ>& objects) {
    // The pick ignores the type, so a call that wants a brush may get a pen, a region or no object
    // at all; the casts only satisfy the compiler.
    auto obj = [&]() -> HGDIOBJ { return objects[size_t(f.pick(int32_t(objects.size())))]; };
    const int16_t a = f.coord(), b = f.coord(), c = f.coord(), d = f.coord();
    // The corners are not sorted, so right may be less than left.
    const RECT r{a, b, c, d};
    POINT pts[7];
    for (POINT& p : pts) p = POINT{f.coord(), f.coord()};
    const DWORD rops[] = {SRCCOPY, SRCINVERT, SRCAND, PATINVERT, DSTINVERT, MERGECOPY, 0x00B8074A, PATPAINT};
    switch (f.pick(24)) {
        case 0: SetPixel(dc, a, b, f.colour()); break;
        case 1: GetPixel(dc, a, b); break;
        case 2: MoveToEx(dc, a, b, nullptr); LineTo(dc, c, d); break;
        // pick(9) - 1 gives -1..7: the bad counts -1 and 0 occur, but never more than the 7 points
        // that pts holds.
        case 3: Polyline(dc, pts, int16_t(f.pick(9) - 1)); break;
        case 4: Polygon(dc, pts, int16_t(f.pick(9) - 1)); break;
        case 5: Rectangle(dc, a, b, c, d); break;
        case 6: Ellipse(dc, a, b, c, d); break;
        case 7: RoundRect(dc, a, b, c, d, f.coord(), f.coord()); break;
        case 8: FillRect(dc, &r, HBRUSH(obj())); break;
        case 9: FrameRect(dc, &r, HBRUSH(obj())); InvertRect(dc, &r); break;
        case 10: PatBlt(dc, a, b, c, d, rops[f.pick(8)]); break;
        // pick(8) must match the number of entries in rops.
        case 11: BitBlt(dc, a, b, c, d, f.pick(2) ? dc : other, f.coord(), f.coord(), rops[f.pick(8)]); break;
        // Source and target may be the same DC, which brings in overlapping copies.
        case 12:
            SetStretchBltMode(dc, int16_t(f.pick(5)));
            StretchBlt(dc, a, b, c, d, f.pick(2) ? dc : other, f.coord(), f.coord(), f.coord(), f.coord(),
                       rops[f.pick(8)]);
            break;
        // The remainder keeps the start within -39..39, so a fill often begins on the surface.
        case 13: ExtFloodFill(dc, a % 40, b % 40, f.colour(), UINT(f.pick(3))); break;
        case 14: ScrollDC(dc, a, b, f.pick(2) ? &r : nullptr, nullptr, 0, nullptr); break;
        case 15: SelectObject(dc, obj()); break;
        // Both ranges reach one past each end of the valid modes, 1..16 and 1..2.
        case 16: SetROP2(dc, int16_t(f.pick(18))); SetBkMode(dc, int16_t(f.pick(3))); break;
        case 17: SetBkColor(dc, f.colour()); SetTextColor(dc, f.colour()); SetBrushOrg(dc, a, b); break;
        // A third of these calls drop the clip; otherwise the narrowing in the next case would
        // soon leave nothing to draw on.
        case 18: SelectClipRgn(dc, f.pick(3) ? HRGN(obj()) : HRGN(0)); break;
        case 19: IntersectClipRect(dc, a, b, c, d); ExcludeClipRect(dc, c, d, a, b); break;
        case 20: FillRgn(dc, HRGN(obj()), HBRUSH(obj())); InvertRgn(dc, HRGN(obj())); break;
        case 21: FrameRgn(dc, HRGN(obj()), HBRUSH(obj()), int16_t(f.pick(5)), int16_t(f.pick(5))); break;
        // Source and destination may be the same region, and the pool's regions keep changing
        // during the run.
        case 22: CombineRgn(HRGN(obj()), HRGN(obj()), HRGN(obj()), int16_t(f.pick(7))); OffsetRgn(HRGN(obj()), a, b); break;
        default: {
            uint8_t bits[64] = {};
            BITMAPINFOHEADER h{40, f.coord(), f.coord(), 1, WORD(f.pick(2) ? 8 : 1), 0, 0, 0, 0, 0, 0};
            // The bits hold exactly what a DIB of at most 8 x 8 pixels needs.
            h.biWidth = 1 + f.pick(8);
            // A negative height means the rows run top down.
            h.biHeight = (1 + f.pick(8)) * (f.pick(2) ? 1 : -1);
            // Room for the header and a full table of 256 four-byte colours, the most that 8 bits
            // per pixel can use.
            std::vector<uint8_t> info(sizeof h + 256 * 4);
            std::memcpy(info.data(), &h, sizeof h);
            SetDIBitsToDevice(dc, a, b, c, d, int16_t(f.pick(10) - 2), int16_t(f.pick(10) - 2), UINT(f.pick(10)),
                              UINT(f.pick(10)), bits, reinterpret_cast<BITMAPINFO*>(info.data()), UINT(f.pick(3)));
        }
    }
}

TEST(GdiRobustness, RandomCallsOverTheWholeArgumentRange) {
    for (int16_t depth : {8, 24}) {
        gdi_testing::make_screen(37, 29, depth);
        // Taken after the screen is made and before the first object, so it is the count to return
        // to.
        const int32_t base = gdi_testing::live_objects();
        Fuzz f{uint32_t(depth)};
        HDC window = gdi::create_screen_dc(5, -3);
        HRGN vis = CreateEllipticRgn(0, 0, 30, 25);
        gdi::set_visible_region(window, vis);
        HDC mem = CreateCompatibleDC(window);
        HBITMAP bm = CreateCompatibleBitmap(window, 19, 23);
        HBITMAP mono = CreateBitmap(11, 7, 1, 1, nullptr);
        HGDIOBJ old_bitmap = SelectObject(mem, bm);
        const uint16_t pattern[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
        HBITMAP pat = CreateBitmap(8, 8, 1, 1, pattern);
        // No bitmap is in the pool, so a random SelectObject cannot push bm or mono out of the
        // memory DC.
        std::vector<HGDIOBJ> objects = {
            CreatePen(PS_DASHDOT, 1, RGB(1, 2, 3)), CreatePen(PS_SOLID, 9, PALETTEINDEX(3)),
            CreatePen(PS_INSIDEFRAME, 4, PALETTERGB(9, 9, 9)), GetStockObject(NULL_PEN),
            CreateSolidBrush(RGB(200, 10, 10)), CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255)),
            CreatePatternBrush(pat), GetStockObject(NULL_BRUSH),
            CreateRectRgn(-5, -5, 20, 20), CreatePolygonRgn(nullptr, 0, WINDING), CreateRoundRectRgn(0, 0, 40, 30, 9, 9),
            HGDIOBJ(0), HGDIOBJ(0xBEEF), HGDIOBJ(window), GetStockObject(DEFAULT_PALETTE)};
        // Two calls in three draw on the window; the other DC serves as the blit source.
        for (int i = 0; i < 4000; ++i) one_call(f, i % 3 ? window : mem, i % 3 ? mem : window, objects);
        // The random calls may have left pens and brushes of the pool selected; stock ones take
        // their place so that the pool can be deleted.
        for (HDC dc : {window, mem}) {
            SelectObject(dc, GetStockObject(BLACK_PEN));
            SelectObject(dc, GetStockObject(WHITE_BRUSH));
        }
        SelectObject(mem, old_bitmap);
        SelectObject(mem, mono);  // a monochrome target too
        for (int i = 0; i < 500; ++i) one_call(f, mem, window, objects);
        SelectObject(mem, GetStockObject(BLACK_PEN));
        SelectObject(mem, GetStockObject(WHITE_BRUSH));
        SelectObject(mem, old_bitmap);
        // Unchecked, because the pool also holds 0, a made-up handle and stock objects.
        for (HGDIOBJ h : objects) DeleteObject(h);
        for (HGDIOBJ h : {HGDIOBJ(vis), HGDIOBJ(bm), HGDIOBJ(mono), HGDIOBJ(pat)}) EXPECT_TRUE(DeleteObject(h));
        EXPECT_TRUE(DeleteDC(mem));
        gdi::destroy_screen_dc(window);
        EXPECT_EQ(gdi_testing::live_objects(), base) << depth;
    }
}

}  // namespace
