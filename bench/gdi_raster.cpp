// The raster engine's hot paths beside their yardsticks, in one run: fills and blits against
// memset and memcpy of the same bytes, lines, polygons and ellipses against cairo's image
// surface (antialiasing off), per-call pixel access, a whole-screen flood fill and palette
// animation. The ratios are printed at the end (above 1: the GDI call is faster).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#if HAVE_CAIRO
#include <cairo.h>
#endif

#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"
#include "support/goal_report.h"

namespace {

// Each benchmark builds a fresh screen and its own drawing objects, times one GDI call or a short
// sequence in the state loop, then puts stock objects back before deleting its own. The yardsticks
// do matching work: memset and memcpy over the same byte counts, cairo over the same shapes.
// Results meet only by name: the registrations near the end form names such as BM_FillRect/8/0,
// and main looks those strings up once the runs are over. A changed argument or function name
// therefore needs the same change in main.
constexpr int16_t kW = bench::kScreenW, kH = bench::kScreenH;

// A screen of the depth with a whole-screen DC, remade for each benchmark.
struct Screen {
    // The screen must exist before the DC is created on it. Benchmarks declare their Screen first,
    // so it is destroyed last, after the brushes, pens and palettes used with its DC are gone.
    explicit Screen(int16_t depth) {
        gdi_testing::make_screen(kW, kH, depth);
        dc = gdi::create_screen_dc(0, 0);
    }
    ~Screen() { gdi::destroy_screen_dc(dc); }
    HDC dc;
};

// A 24-bit screen counts four bytes a pixel, so a full screen is 1920 * 1080 * 4 = 8,294,400
// bytes, against 2,073,600 at 8 bits. The yardstick buffers are sized from the same figure.
int bytes_per_pixel(int16_t depth) { return depth == 24 ? 4 : 1; }

// ---- Fills and blits against memset and memcpy ----

void BM_FillRect(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), side = int16_t(state.range(1));
    Screen s(depth);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    // A side of 0 stands for the whole screen. Right and bottom are exclusive and the origin is
    // 0,0, so right * bottom is also the pixel count used for the byte rate below.
    const RECT r{0, 0, int16_t(side == 0 ? kW : side), int16_t(side == 0 ? kH : side)};
    for (auto _ : state) benchmark::DoNotOptimize(FillRect(s.dc, &r, brush));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (r.right * r.bottom) * bytes_per_pixel(depth));
}

void BM_PatBlt(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), side = int16_t(state.range(1));
    Screen s(depth);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(s.dc, brush);
    const int16_t w = side == 0 ? kW : side, h = side == 0 ? kH : side;
    for (auto _ : state) benchmark::DoNotOptimize(PatBlt(s.dc, 0, 0, w, h, PATCOPY));
    // A brush must not be deleted while a DC still holds it, so a stock brush takes its place
    // first.
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (w * h) * bytes_per_pixel(depth));
}

void BM_Memset(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), side = int16_t(state.range(1));
    const int w = side == 0 ? kW : side, h = side == 0 ? kH : side, bpp = bytes_per_pixel(depth);
    // Rows of the screen's pitch, as FillRect writes them.
    std::vector<uint8_t> buf(size_t(kW) * kH * size_t(bpp));
    int v = 0;
    for (auto _ : state) {
        // The step between rows is the full screen width even when the row written is shorter: at
        // side 100 and 8 bits, row 2 starts at byte 3840 and 100 bytes are set. The value moves on
        // with each row, so neighbouring rows differ.
        for (int y = 0; y < h; ++y) std::memset(buf.data() + size_t(y) * kW * size_t(bpp), ++v & 0xFF, size_t(w * bpp));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (w * h) * bpp);
}

void BM_BitBlt(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    Screen s(depth);
    HDC mem = CreateCompatibleDC(s.dc);
    // The bitmap is made from the screen DC, not from mem: a new memory DC holds a monochrome
    // bitmap, and one compatible with it would be monochrome too, turning the blit into a colour
    // conversion instead of a plain copy.
    HBITMAP bm = CreateCompatibleBitmap(s.dc, kW, kH);
    HGDIOBJ old = SelectObject(mem, bm);
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(s.dc, 0, 0, kW, kH, mem, 0, 0, SRCCOPY));
    // Undone in reverse order: the bitmap has to leave the memory DC before it can be deleted.
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    state.SetBytesProcessed(state.iterations() * (kW * kH) * bytes_per_pixel(depth));
}

void BM_Memcpy(benchmark::State& state) {
    const int bpp = bytes_per_pixel(int16_t(state.range(0)));
    // Both buffers are written when constructed, so their pages have been touched before the
    // timing starts.
    std::vector<uint8_t> a(size_t(kW) * kH * size_t(bpp), 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(a.size()));
}

// ---- Lines, polygons and ellipses against cairo ----

struct Shapes {
    std::vector<POINT> points;
    // The seed is fixed, so each Shapes of the same size holds the same points and the GDI and
    // cairo runs draw in the same places. The bounds are inclusive, which keeps x in 0..1919 and y
    // in 0..1079. The braces of POINT fix the order of the draws, x before y.
    explicit Shapes(size_t n) {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(0, kW - 1), y(0, kH - 1);
        for (size_t i = 0; i < n; ++i) points.push_back(POINT{int16_t(x(rng)), int16_t(y(rng))});
    }
};

constexpr size_t kShapes = 4096;

void BM_GdiLines(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(s.dc, pen);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& a = sh.points[i % kShapes];
        const POINT& b = sh.points[(i + 1) % kShapes];
        MoveToEx(s.dc, a.x, a.y, nullptr);
        LineTo(s.dc, b.x, b.y);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

// Five-point polygons of about 120 pixels across, at random places.
std::vector<POINT> polygon_at(const POINT& c, int k) {
    std::vector<POINT> p;
    for (int j = 0; j < 5; ++j) {
        const double a = (j * 2 + k % 3) * 3.14159265358979 / 5;
        p.push_back(POINT{int16_t(c.x + 60 * std::cos(a)), int16_t(c.y + 60 * std::sin(a))});
    }
    return p;
}

void BM_GdiPolygons(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 0));
    SelectObject(s.dc, brush);
    // Without a pen only the interior is drawn, which matches cairo_fill in the yardstick.
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        // The points are computed inside the timed loop; the cairo version does the same, so this
        // cost is in both times.
        const std::vector<POINT> p = polygon_at(sh.points[i % kShapes], int(i));
        Polygon(s.dc, p.data(), 5);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
}

void BM_GdiEllipses(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
    SelectObject(s.dc, brush);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& c = sh.points[i % kShapes];
        // The box is 100 by 70 around the centre. No pen is selected here, so the DC's default
        // black pen draws the outline, and the cairo version strokes in black to match.
        Ellipse(s.dc, int16_t(c.x - 50), int16_t(c.y - 35), int16_t(c.x + 50), int16_t(c.y + 35));
        ++i;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

#if HAVE_CAIRO
// RGB24 keeps each pixel in 32 bits, the same four bytes that bytes_per_pixel counts for a 24-bit
// screen. The green set here is what the lines and polygons are drawn in; the ellipses set their
// own colours.
struct Cairo {
    Cairo() {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
        cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        cairo_set_source_rgb(cr, 0, 1, 0);
    }
    ~Cairo() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_CairoLines(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& a = sh.points[i % kShapes];
        const POINT& b = sh.points[(i + 1) % kShapes];
        // Half a pixel moves the ends to pixel centres: a level line at y = 10 runs at 10.5 and,
        // one unit wide, covers exactly row 10 instead of straddling two rows.
        cairo_move_to(c.cr, a.x + 0.5, a.y + 0.5);
        cairo_line_to(c.cr, b.x + 0.5, b.y + 0.5);
        cairo_stroke(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

void BM_CairoPolygons(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = polygon_at(sh.points[i % kShapes], int(i));
        cairo_move_to(c.cr, p[0].x, p[0].y);
        for (int j = 1; j < 5; ++j) cairo_line_to(c.cr, p[size_t(j)].x, p[size_t(j)].y);
        cairo_close_path(c.cr);
        // Filling also clears the path, so the next polygon starts from an empty one. Cairo's
        // default winding rule and GDI's ALTERNATE agree on these convex shapes.
        cairo_fill(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

void BM_CairoEllipses(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& p = sh.points[i % kShapes];
        // Filled with the outline stroked, as Ellipse does with its pen and brush.
        cairo_save(c.cr);
        // The transforms act on the unit circle in reverse order: scaled to radii 50 and 35 first,
        // then moved to the centre, so 1,0 lands at p.x + 50, p.y.
        cairo_translate(c.cr, p.x, p.y);
        cairo_scale(c.cr, 50, 35);
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * 3.14159265358979);
        // The path survives the restore, but the scale does not. Stroking under the scale would
        // stretch the one-unit line to as much as 50 pixels.
        cairo_restore(c.cr);
        cairo_set_source_rgb(c.cr, 1, 0, 1);
        // The path is kept for the stroke that follows, which then clears it. Otherwise the next
        // arc would be joined to this one by a line.
        cairo_fill_preserve(c.cr);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_stroke(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}
#endif

// ---- Per-call pixel access, flood fill, palette animation ----

void BM_SetPixel(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    const COLORREF colours[4] = {RGB(255, 0, 0), PALETTERGB(0, 0, 255), RGB(10, 200, 30), PALETTERGB(99, 99, 99)};
    int32_t i = 0;
    for (auto _ : state) {
        // Pixels are visited row by row: i = 1921 gives x = 1, y = 1, and after the last row the
        // scan starts again at the top. The colours alternate between plain and palette-relative
        // references.
        benchmark::DoNotOptimize(SetPixel(s.dc, int16_t(i % kW), int16_t((i / kW) % kH), colours[i & 3]));
        ++i;
    }
}

// The designs' blends: palette-relative colours of many shades on a realised palette.
void BM_SetPixelPaletteRgb(benchmark::State& state) {
    Screen s(8);
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 236;
    // The products wrap to a byte: entry 100 is 100, 155, 44, since 300 - 256 = 44.
    for (int i = 0; i < 236; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i * 3), PC_RESERVED};
    HPALETTE pal = CreatePalette(lp);
    SelectPalette(s.dc, pal, FALSE);
    // Realising maps the palette now selected into the DC, so it has to follow SelectPalette and
    // come before the first pixel.
    RealizePalette(s.dc);
    std::vector<COLORREF> shades;
    // Each component wraps to a byte and repeats after 256 steps, so the table holds 256 different
    // colours four times over. Its length must stay a power of two, because the loop picks entries
    // with i & 1023.
    for (int i = 0; i < 1024; ++i) shades.push_back(PALETTERGB(BYTE(i * 7), BYTE(i * 13), BYTE(i * 29)));
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetPixel(s.dc, int16_t(i % kW), int16_t((i / kW) % kH), shades[size_t(i & 1023)]));
        ++i;
    }
    SelectPalette(s.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(pal);
}

void BM_GetPixel(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPixel(s.dc, int16_t(i % kW), int16_t((i / kW) % kH)));
        ++i;
    }
}

void BM_FloodFillScreen(benchmark::State& state) {
    Screen s(8);
    HBRUSH brushes[2] = {CreateSolidBrush(RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 0, 0))};
    // areas[k] is the colour being replaced and brushes[k] the new one. Black turns red, then red
    // turns black, so each pass leaves the screen as the next one needs it. The first pass relies
    // on a new screen being black.
    const COLORREF areas[2] = {RGB(0, 0, 0), RGB(255, 0, 0)};
    int k = 0;
    for (auto _ : state) {
        SelectObject(s.dc, brushes[k]);
        benchmark::DoNotOptimize(ExtFloodFill(s.dc, kW / 2, kH / 2, areas[k], FLOODFILLSURFACE));
        k ^= 1;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

void BM_AnimatePalette(benchmark::State& state) {
    Screen s(8);
    std::vector<uint8_t> mem(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(mem.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 236;
    // AnimatePalette changes only entries flagged PC_RESERVED, so the flag is needed for the timed
    // call to do its work.
    for (int i = 0; i < 236; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), 0, 0, PC_RESERVED};
    HPALETTE pal = CreatePalette(lp);
    SelectPalette(s.dc, pal, FALSE);
    RealizePalette(s.dc);
    int shift = 0;
    for (auto _ : state) {
        // The green ramp moves one step per pass and wraps: entry 200 at shift 100 becomes 44.
        // Rewriting the entries is part of the measured time.
        for (int i = 0; i < 236; ++i) lp->palPalEntry[i].peGreen = BYTE(i + shift);
        AnimatePalette(pal, 0, 236, lp->palPalEntry);
        ++shift;
    }
    SelectPalette(s.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(pal);
}

BENCHMARK(BM_FillRect)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_PatBlt)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_Memset)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_BitBlt)->Arg(8)->Arg(24);
BENCHMARK(BM_Memcpy)->Arg(8)->Arg(24);
BENCHMARK(BM_GdiLines)->Arg(8)->Arg(24);
BENCHMARK(BM_GdiPolygons)->Arg(8)->Arg(24);
BENCHMARK(BM_GdiEllipses)->Arg(8)->Arg(24);
#if HAVE_CAIRO
BENCHMARK(BM_CairoLines);
BENCHMARK(BM_CairoPolygons);
BENCHMARK(BM_CairoEllipses);
#endif
BENCHMARK(BM_SetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_SetPixelPaletteRgb);
BENCHMARK(BM_GetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_FloodFillScreen);
BENCHMARK(BM_AnimatePalette);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Ratios (yardstick time / GDI time)", [](bench::GoalReporter& r) {
        // A ratio is the second benchmark's time over the first's: 50 us for memset against 60 us
        // for FillRect gives 0.83, which meets 0.7. If either name has no result, as when filtered
        // out or built without cairo, the line is left out.
        r.ratio("FillRect 8-bit / memset", "BM_FillRect/8/0", "BM_Memset/8/0", 0.7);
        r.ratio("FillRect 24-bit / memset", "BM_FillRect/24/0", "BM_Memset/24/0", 0.8);
        r.ratio("FillRect 100x100 8-bit / memset", "BM_FillRect/8/100", "BM_Memset/8/100", 0.7);
        r.ratio("PatBlt 8-bit / memset", "BM_PatBlt/8/0", "BM_Memset/8/0", 0.7);
        r.ratio("PatBlt 24-bit / memset", "BM_PatBlt/24/0", "BM_Memset/24/0", 0.8);
        r.ratio("PatBlt 100x100 8-bit / memset", "BM_PatBlt/8/100", "BM_Memset/8/100", 0.7);
        r.ratio("BitBlt SRCCOPY 8-bit / memcpy", "BM_BitBlt/8", "BM_Memcpy/8", 0.7);
        r.ratio("BitBlt SRCCOPY 24-bit / memcpy", "BM_BitBlt/24", "BM_Memcpy/24", 0.7);
        r.ratio("lines 24-bit / cairo", "BM_GdiLines/24", "BM_CairoLines", 1.0);
        r.ratio("polygons 24-bit / cairo", "BM_GdiPolygons/24", "BM_CairoPolygons", 1.0);
        r.ratio("ellipses 24-bit / cairo", "BM_GdiEllipses/24", "BM_CairoEllipses", 1.0);
        r.ratio("lines 8-bit / cairo (32-bit)", "BM_GdiLines/8", "BM_CairoLines", 1.0);
        // Limits compare the time of one iteration, here a single call, and must be strictly
        // undercut.
        r.limit("SetPixel 8-bit", "BM_SetPixel/8", 10, "ns");
        r.limit("SetPixel 24-bit", "BM_SetPixel/24", 10, "ns");
        r.limit("GetPixel 8-bit", "BM_GetPixel/8", 10, "ns");
        r.limit("GetPixel 24-bit", "BM_GetPixel/24", 10, "ns");
        r.limit("ExtFloodFill of the whole screen, 8-bit", "BM_FloodFillScreen", 2, "ms");
        r.limit("AnimatePalette of 236 entries", "BM_AnimatePalette", 50, "us");
    });
}
