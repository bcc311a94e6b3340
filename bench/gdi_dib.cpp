// SetDIBitsToDevice of bitmaps larger than the screen, about the largest a bitmap file can
// be (its block is held to 64 MB), centred on the screen so that only its middle shows: 8-bit
// and 24-bit pixels and both run-length forms, at both depths under a realised palette of
// 236 colours. The time of one call against a fixed limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/palette.h"
#include "support/screen.h"

namespace {

using bench::kH;
using bench::kW;
using bench::Screen;

using bench::Lcg;

// A header, a colour table and the pixels of one bitmap.
struct Bitmap {
    int32_t width, height;
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
    const BITMAPINFO* header() const { return reinterpret_cast<const BITMAPINFO*>(info.data()); }
};

Bitmap with_header(int32_t w, int32_t h, uint16_t bit_count, uint32_t compression, Lcg& rng) {
    Bitmap b{w, h, {}, {}};
    const int entries = bit_count <= 8 ? 1 << bit_count : 0;
    b.info.resize(sizeof(BITMAPINFOHEADER) + size_t(entries) * 4);
    BITMAPINFOHEADER hdr{};
    hdr.biSize = sizeof hdr;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = bit_count;
    hdr.biCompression = compression;
    std::memcpy(b.info.data(), &hdr, sizeof hdr);
    for (size_t i = sizeof hdr; i < b.info.size(); ++i) b.info[i] = uint8_t(rng.next(256));
    return b;
}

void set_image_size(Bitmap& b) {
    reinterpret_cast<BITMAPINFOHEADER*>(b.info.data())->biSizeImage = DWORD(b.bits.size());
}

// 8000 x 8000 indices in bands.
Bitmap eight_bit() {
    Lcg rng;
    Bitmap b = with_header(8000, 8000, 8, BI_RGB, rng);
    b.bits.resize(size_t(8000) * 8000);
    for (int32_t y = 0; y < 8000; ++y)
        for (int32_t x = 0; x < 8000; ++x) b.bits[size_t(y) * 8000 + size_t(x)] = uint8_t(x / 3 + y / 2);
    return b;
}

// 4720 x 4720 colours as a photograph holds them: smooth gradients with a little noise, so
// that neighbouring pixels rarely share a colour.
Bitmap twenty_four_bit() {
    Lcg rng;
    constexpr int32_t n = 4720, stride = n * 3;
    Bitmap b = with_header(n, n, 24, BI_RGB, rng);
    b.bits.resize(size_t(stride) * n);
    for (int32_t y = 0; y < n; ++y) {
        uint8_t* row = b.bits.data() + size_t(y) * stride;
        for (int32_t x = 0; x < n; ++x) {
            row[3 * x] = uint8_t((x + y) * 255 / (2 * n) + rng.next(8));
            row[3 * x + 1] = uint8_t(y * 255 / n + rng.next(8));
            row[3 * x + 2] = uint8_t(x * 255 / n + rng.next(8));
        }
    }
    return b;
}

// 8000 x 8000 run-length compressed: runs of 1 to 24 pixels and now and then an absolute run,
// each line closed by an end of line.
Bitmap run_length(uint16_t bit_count) {
    Lcg rng;
    constexpr int32_t n = 8000;
    Bitmap b = with_header(n, n, bit_count, bit_count == 8 ? BI_RLE8 : BI_RLE4, rng);
    for (int32_t y = 0; y < n; ++y) {
        for (int32_t x = 0; x < n;) {
            const int32_t left = n - x;
            if (rng.next(8) == 0 && left >= 20) {
                const int32_t count = 3 + int32_t(rng.next(18));
                const int32_t bytes = bit_count == 8 ? count : (count + 1) / 2;
                b.bits.push_back(0);
                b.bits.push_back(uint8_t(count));
                for (int32_t i = 0; i < bytes; ++i) b.bits.push_back(uint8_t(rng.next(256)));
                if (bytes & 1) b.bits.push_back(0);
                x += count;
            } else {
                const int32_t count = std::min(left, 1 + int32_t(rng.next(24)));
                b.bits.push_back(uint8_t(count));
                b.bits.push_back(uint8_t(rng.next(256)));
                x += count;
            }
        }
        b.bits.push_back(0);
        b.bits.push_back(y + 1 < n ? 0 : 1);
    }
    set_image_size(b);
    return b;
}

const Bitmap& bitmap(int64_t kind) {
    static const Bitmap eight = eight_bit(), twenty_four = twenty_four_bit(), rle8 = run_length(8),
                        rle4 = run_length(4);
    switch (kind) {
        case 0: return eight;
        case 1: return twenty_four;
        case 2: return rle8;
        default: return rle4;
    }
}

// Arguments: the depth, then the bitmap: 0 8-bit, 1 24-bit, 2 RLE8, 3 RLE4.
void BM_SetDIBitsToDevice(benchmark::State& state) {
    const Bitmap& b = bitmap(state.range(1));
    Screen s(int16_t(state.range(0)));
    Lcg rng;
    bench::RealisedPalette palette(s.dc, rng);
    const int16_t x = int16_t((kW - b.width) / 2), y = int16_t((kH - b.height) / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetDIBitsToDevice(s.dc, x, y, int16_t(b.width), int16_t(b.height), 0, 0, 0,
                                                   UINT(b.height), b.bits.data(), b.header(), DIB_RGB_COLORS));
}

BENCHMARK(BM_SetDIBitsToDevice)
    ->ArgsProduct({{8, 24}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Bitmaps larger than the screen (time of one call)",
                                 [](bench::GoalReporter& r) {
        const char* kinds[] = {"8000x8000 8-bit", "4720x4720 24-bit", "8000x8000 RLE8", "8000x8000 RLE4"};
        for (const int depth : {8, 24}) {
            for (int kind = 0; kind < 4; ++kind) {
                char what[96], name[48];
                std::snprintf(what, sizeof what, "SetDIBitsToDevice %s, depth %d", kinds[kind], depth);
                std::snprintf(name, sizeof name, "BM_SetDIBitsToDevice/%d/%d", depth, kind);
                r.limit(what, name, 50, "ms");
            }
        }
    });
}
