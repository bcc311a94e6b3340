// Fills and blits beside memset and memcpy of the same bytes, at the saver's screen size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/screen.h"

namespace {

using bench::bytes_per_pixel;
using bench::kH;
using bench::kW;
using bench::Screen;

void BM_FillRect(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), side = int16_t(state.range(1));
    Screen s(depth);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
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
        for (int y = 0; y < h; ++y) std::memset(buf.data() + size_t(y) * kW * size_t(bpp), ++v & 0xFF, size_t(w * bpp));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (w * h) * bpp);
}

void BM_BitBlt(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    Screen s(depth);
    HDC mem = CreateCompatibleDC(s.dc);
    HBITMAP bm = CreateCompatibleBitmap(s.dc, kW, kH);
    HGDIOBJ old = SelectObject(mem, bm);
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(s.dc, 0, 0, kW, kH, mem, 0, 0, SRCCOPY));
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    state.SetBytesProcessed(state.iterations() * (kW * kH) * bytes_per_pixel(depth));
}

void BM_Memcpy(benchmark::State& state) {
    const int bpp = bytes_per_pixel(int16_t(state.range(0)));
    std::vector<uint8_t> a(size_t(kW) * kH * size_t(bpp), 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(a.size()));
}

BENCHMARK(BM_FillRect)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_PatBlt)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_Memset)->Args({8, 0})->Args({24, 0})->Args({8, 100});
BENCHMARK(BM_BitBlt)->Arg(8)->Arg(24);
BENCHMARK(BM_Memcpy)->Arg(8)->Arg(24);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Fills and blits (yardstick time / GDI time)", [](bench::GoalReporter& r) {
        r.ratio("FillRect 8-bit / memset", "BM_FillRect/8/0", "BM_Memset/8/0", 0.7);
        r.ratio("FillRect 24-bit / memset", "BM_FillRect/24/0", "BM_Memset/24/0", 0.8);
        r.ratio("FillRect 100x100 8-bit / memset", "BM_FillRect/8/100", "BM_Memset/8/100", 0.7);
        r.ratio("PatBlt 8-bit / memset", "BM_PatBlt/8/0", "BM_Memset/8/0", 0.7);
        r.ratio("PatBlt 24-bit / memset", "BM_PatBlt/24/0", "BM_Memset/24/0", 0.8);
        r.ratio("PatBlt 100x100 8-bit / memset", "BM_PatBlt/8/100", "BM_Memset/8/100", 0.7);
        r.ratio("BitBlt SRCCOPY 8-bit / memcpy", "BM_BitBlt/8", "BM_Memcpy/8", 0.7);
        r.ratio("BitBlt SRCCOPY 24-bit / memcpy", "BM_BitBlt/24", "BM_Memcpy/24", 0.7);
    });
}
