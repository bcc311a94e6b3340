// Per-call pixel access, a whole-screen flood fill and palette animation, at the saver's
// screen size.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/screen.h"

namespace {

using bench::kH;
using bench::kW;
using bench::Screen;

void BM_SetPixel(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    const COLORREF colours[4] = {RGB(255, 0, 0), PALETTERGB(0, 0, 255), RGB(10, 200, 30), PALETTERGB(99, 99, 99)};
    int32_t i = 0;
    for (auto _ : state) {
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
    for (int i = 0; i < 236; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(255 - i), BYTE(i * 3), PC_RESERVED};
    HPALETTE pal = CreatePalette(lp);
    SelectPalette(s.dc, pal, FALSE);
    RealizePalette(s.dc);
    std::vector<COLORREF> shades;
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
    for (int i = 0; i < 236; ++i) lp->palPalEntry[i] = PALETTEENTRY{BYTE(i), 0, 0, PC_RESERVED};
    HPALETTE pal = CreatePalette(lp);
    SelectPalette(s.dc, pal, FALSE);
    RealizePalette(s.dc);
    int shift = 0;
    for (auto _ : state) {
        for (int i = 0; i < 236; ++i) lp->palPalEntry[i].peGreen = BYTE(i + shift);
        AnimatePalette(pal, 0, 236, lp->palPalEntry);
        ++shift;
    }
    SelectPalette(s.dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(pal);
}

BENCHMARK(BM_SetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_SetPixelPaletteRgb);
BENCHMARK(BM_GetPixel)->Arg(8)->Arg(24);
BENCHMARK(BM_FloodFillScreen);
BENCHMARK(BM_AnimatePalette);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Pixels, flood fill, palette", [](bench::GoalReporter& r) {
        r.limit("SetPixel 8-bit", "BM_SetPixel/8", 10, "ns");
        r.limit("SetPixel 24-bit", "BM_SetPixel/24", 10, "ns");
        r.limit("GetPixel 8-bit", "BM_GetPixel/8", 10, "ns");
        r.limit("GetPixel 24-bit", "BM_GetPixel/24", 10, "ns");
        r.limit("ExtFloodFill of the whole screen, 8-bit", "BM_FloodFillScreen", 2, "ms");
        r.limit("AnimatePalette of 236 entries", "BM_AnimatePalette", 50, "us");
    });
}
