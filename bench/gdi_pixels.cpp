// Per-call pixel access (plain and through an elliptic clip region), palette-relative blended
// colours under a palette that keeps changing, palette animation, and flood fills of the
// whole picture, plain and ragged, at the saver's screen size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "support/palette.h"
#include "support/screen.h"

namespace {

using bench::kH;
using bench::kW;
using bench::Screen;

using bench::Lcg;
using bench::RealisedPalette;
constexpr int kEntries = bench::kPaletteEntries;

void BM_SetPixel(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    const COLORREF colours[4] = {RGB(255, 0, 0), PALETTERGB(0, 0, 255), RGB(10, 200, 30), PALETTERGB(99, 99, 99)};
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetPixel(s.dc, int16_t(i % kW), int16_t((i / kW) % kH), colours[i & 3]));
        ++i;
    }
}

// Through an elliptic clip region over the whole screen, column by column as the texture
// fills walk their patches.
void BM_SetPixelEllipticClip(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HRGN ellipse = CreateEllipticRgn(0, 0, kW, kH);
    SelectClipRgn(s.dc, ellipse);
    const COLORREF colours[4] = {RGB(255, 0, 0), PALETTERGB(0, 0, 255), RGB(10, 200, 30), PALETTERGB(99, 99, 99)};
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetPixel(s.dc, int16_t((i / kH) % kW), int16_t(i % kH), colours[i & 3]));
        ++i;
    }
    SelectClipRgn(s.dc, 0);
    DeleteObject(ellipse);
}

// The brush tip's stamps: 32 x 32 blends of palette colours, nearly all distinct, written as
// palette-relative colours into a memory DC with the palette realised; the palette rotates
// between stamps, so no answer survives from one stamp to the next.
void BM_SetPixelBlended(benchmark::State& state) {
    Screen s(8);
    HDC mem = CreateCompatibleDC(s.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(s.dc, 64, 64);
    HGDIOBJ old = SelectObject(mem, bitmap);
    Lcg rng;
    RealisedPalette palette(mem, rng);
    std::vector<COLORREF> shades(1 << 16);
    for (COLORREF& c : shades) {
        const PALETTEENTRY a = palette.entries()[rng.next(kEntries)], b = palette.entries()[rng.next(kEntries)];
        const uint32_t w = rng.next(257);
        auto mix = [w](BYTE p, BYTE q) { return BYTE((w * p + (256 - w) * q) >> 8); };
        c = PALETTERGB(mix(a.peRed, b.peRed), mix(a.peGreen, b.peGreen), mix(a.peBlue, b.peBlue));
    }
    int32_t i = 0;
    for (auto _ : state) {
        if ((i & 1023) == 0) palette.rotate();
        benchmark::DoNotOptimize(SetPixel(mem, int16_t((i >> 5) & 31), int16_t(i & 31), shades[size_t(i & 0xFFFF)]));
        ++i;
    }
    SelectObject(mem, old);
    DeleteObject(bitmap);
    DeleteDC(mem);
}

void BM_GetPixel(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPixel(s.dc, int16_t(i % kW), int16_t((i / kW) % kH)));
        ++i;
    }
}

void BM_AnimatePalette(benchmark::State& state) {
    Screen s(8);
    Lcg rng;
    RealisedPalette palette(s.dc, rng);
    for (auto _ : state) palette.rotate();
}

// The flood design's picture: a frame of the border colour round the screen and, inside it,
// either one colour (plain) or one colour broken by many small islands of the border colour
// (ragged: squares of 1 to 4 pixels over about a third of the picture).
void draw_flood_picture(HDC dc, bool ragged, COLORREF inside, COLORREF border) {
    HBRUSH fill = CreateSolidBrush(inside), frame = CreateSolidBrush(border);
    const RECT all{0, 0, kW, kH}, in{1, 1, int16_t(kW - 1), int16_t(kH - 1)};
    FillRect(dc, &all, frame);
    FillRect(dc, &in, fill);
    Lcg rng;
    for (int32_t k = 0; ragged && k < kW * kH / 20; ++k) {
        const int16_t x = int16_t(1 + rng.next(kW - 6)), y = int16_t(1 + rng.next(kH - 6));
        const int16_t side = int16_t(1 + rng.next(4));
        const RECT r{x, y, int16_t(x + side), int16_t(y + side)};
        FillRect(dc, &r, frame);
    }
    DeleteObject(fill);
    DeleteObject(frame);
}

// ExtFloodFill from the middle (left clear of every island) over the picture, alternating two
// brushes so that every call fills the same area: args are depth, ragged, border mode.
void BM_FloodFill(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    const bool ragged = state.range(1) != 0, border_mode = state.range(2) != 0;
    Screen s(depth);
    const COLORREF colours[2] = {RGB(0, 0, 255), RGB(255, 255, 0)}, border = RGB(255, 0, 0);
    draw_flood_picture(s.dc, ragged, colours[0], border);
    SetPixel(s.dc, kW / 2, kH / 2, colours[0]);
    HBRUSH brushes[2] = {CreateSolidBrush(colours[1]), CreateSolidBrush(colours[0])};
    int k = 0;
    for (auto _ : state) {
        SelectObject(s.dc, brushes[k]);
        const COLORREF c = border_mode ? border : colours[k];
        benchmark::DoNotOptimize(ExtFloodFill(s.dc, kW / 2, kH / 2, c, border_mode ? FLOODFILLBORDER : FLOODFILLSURFACE));
        k ^= 1;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
}

BENCHMARK(BM_SetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_SetPixelEllipticClip)->Arg(8)->Arg(24);
BENCHMARK(BM_SetPixelBlended);
BENCHMARK(BM_GetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_AnimatePalette);
BENCHMARK(BM_FloodFill)->ArgsProduct({{8, 24}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Pixels, flood fill, palette", [](bench::GoalReporter& r) {
        r.limit("SetPixel, 8-bit", "BM_SetPixel/8", 10, "ns");
        r.limit("SetPixel, 24-bit", "BM_SetPixel/24", 10, "ns");
        r.limit("SetPixel through an elliptic clip region, 8-bit", "BM_SetPixelEllipticClip/8", 20, "ns");
        r.limit("SetPixel through an elliptic clip region, 24-bit", "BM_SetPixelEllipticClip/24", 20, "ns");
        r.limit("SetPixel of blended PALETTERGB colours, 8-bit", "BM_SetPixelBlended", 0.1, "us");
        r.limit("GetPixel, 8-bit", "BM_GetPixel/8", 10, "ns");
        r.limit("GetPixel, 24-bit", "BM_GetPixel/24", 10, "ns");
        r.limit("AnimatePalette of 236 entries", "BM_AnimatePalette", 50, "us");
        for (const int depth : {8, 24}) {
            for (const int ragged : {0, 1}) {
                for (const int border : {0, 1}) {
                    char what[96], name[48];
                    std::snprintf(what, sizeof what, "ExtFloodFill of the whole picture, %d-bit, %s, %s", depth,
                                  border ? "border" : "surface", ragged ? "ragged" : "plain");
                    std::snprintf(name, sizeof name, "BM_FloodFill/%d/%d/%d", depth, ragged, border);
                    r.limit(what, name, ragged ? 20 : depth == 8 ? 2 : 3, "ms");
                }
            }
        }
    });
}
