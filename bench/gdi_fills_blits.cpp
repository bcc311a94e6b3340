// Fills and blits beside memset, memcpy and memmove of the same bytes, at the saver's screen
// size. "--rop3_all" measures every one of the 256 ROP3 codes instead of the named ones.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/screen.h"

namespace {

using bench::bytes_per_pixel;
using bench::kH;
using bench::kW;
using bench::Screen;

// Rows of the screen's size and pitch, as the GDI writes them.
struct Rows {
    // pitch is declared before buf and so is initialised first; with the two members swapped, the
    // buffer would be sized from an unset value.
    explicit Rows(int16_t depth) : pitch(size_t(kW) * size_t(bytes_per_pixel(depth))), buf(pitch * kH) {}
    // The row is not checked: y must lie in 0 to kH - 1.
    uint8_t* row(int y) { return buf.data() + size_t(y) * pitch; }
    size_t pitch;
    std::vector<uint8_t> buf;
};

// A memory DC with a screen-sized bitmap of varied pixels.
struct Source {
    // Stripes 16 pixels wide. RGB keeps the low byte of each product, so at x = 48 the values 336,
    // 624 and 1392 become 80, 112 and 112, and the colours repeat every 256 pixels.
    explicit Source(HDC screen) {
        dc = CreateCompatibleDC(screen);
        // Made compatible with the screen, not with dc: a new memory DC holds a monochrome bitmap,
        // and a bitmap compatible with that would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, kW, kH);
        old = SelectObject(dc, bitmap);
        for (int16_t x = 0; x < kW; x += 16) {
            HBRUSH b = CreateSolidBrush(RGB(x * 7, x * 13, x * 29));
            const RECT r{x, 0, int16_t(x + 16), kH};
            FillRect(dc, &r, b);
            DeleteObject(b);
        }
    }
    // A bitmap must not be deleted while it is selected, so the old one goes back first.
    ~Source() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // A copy would delete the same DC and bitmap a second time.
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

// The brushes of the fill rows: a hatch drawn opaque or transparent, a monochrome pattern
// and a colour pattern.
enum BrushKind { kHatch, kHatchTransparent, kMonoPattern, kColourPattern };
// Indexed by BrushKind, so the order must follow the enum.
const char* const kBrushNames[] = {"hatch", "transparent hatch", "mono pattern", "colour pattern"};

// Besides making the brush, this leaves the background mode and both colours set on the DC, and
// the later fills depend on them: a hatch takes its gaps from them and a monochrome pattern both
// its colours. The caller owns the brush and must deselect it before deleting it.
HBRUSH make_brush(HDC screen, int kind) {
    SetBkMode(screen, kind == kHatchTransparent ? TRANSPARENT : OPAQUE);
    SetBkColor(screen, RGB(0, 0, 128));
    SetTextColor(screen, RGB(255, 255, 0));
    // Relies on the two hatch kinds coming first in the enum. Both get the same brush; only the
    // background mode set above tells them apart.
    if (kind <= kHatchTransparent) return CreateHatchBrush(HS_DIAGCROSS, RGB(255, 0, 0));
    HBITMAP bm;
    if (kind == kMonoPattern) {
        // CreateBitmap expects rows padded to 16 bits, hence one word for each 8-pixel row.
        const uint16_t rows[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
        bm = CreateBitmap(8, 8, 1, 1, rows);
    } else {
        bm = CreateCompatibleBitmap(screen, 8, 8);
        HDC mem = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(mem, bm);
        for (int16_t y = 0; y < 8; ++y)
            for (int16_t x = 0; x < 8; ++x) SetPixel(mem, x, y, RGB(x * 32, y * 32, 128));
        SelectObject(mem, old);
        DeleteDC(mem);
    }
    HBRUSH b = CreatePatternBrush(bm);
    // The pattern brush keeps its own copy of the pixels, so the bitmap can go at once.
    DeleteObject(bm);
    return b;
}

// The brush is made and deleted outside the loop, so that only the fill is timed.
void BM_FillRect(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), w = int16_t(state.range(1)), h = int16_t(state.range(2));
    Screen s(depth);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    const RECT r{0, 0, w, h};
    for (auto _ : state) benchmark::DoNotOptimize(FillRect(s.dc, &r, brush));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (w * h) * bytes_per_pixel(depth));
}

void BM_PatBlt(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0)), w = int16_t(state.range(1)), h = int16_t(state.range(2));
    Screen s(depth);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(s.dc, brush);
    for (auto _ : state) benchmark::DoNotOptimize(PatBlt(s.dc, 0, 0, w, h, PATCOPY));
    // Puts a stock brush in place, so that the brush deleted next is no longer selected.
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (w * h) * bytes_per_pixel(depth));
}

// The whole screen with a hatch or pattern brush, by FillRect (range 2 = 0) or PatBlt.
void BM_BrushFill(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    const bool patblt = state.range(2) != 0;
    Screen s(depth);
    HBRUSH brush = make_brush(s.dc, int(state.range(1)));
    // PatBlt draws with the DC's selected brush, while FillRect is handed its brush as an
    // argument.
    SelectObject(s.dc, brush);
    SetBrushOrg(s.dc, 3, 5);
    const RECT r{0, 0, kW, kH};
    for (auto _ : state) benchmark::DoNotOptimize(patblt ? PatBlt(s.dc, 0, 0, kW, kH, PATCOPY) : FillRect(s.dc, &r, brush));
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (kW * kH) * bytes_per_pixel(depth));
}

// The yardstick for the fills: it sets w * bpp bytes in each row and steps by the full pitch, so a
// small rectangle touches memory in the same pattern as the GDI fill. The value changes from row
// to row, and ClobberMemory keeps the compiler from dropping the stores.
void BM_Memset(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    const int w = int(state.range(1)), h = int(state.range(2)), bpp = bytes_per_pixel(depth);
    Rows rows(depth);
    int v = 0;
    for (auto _ : state) {
        for (int y = 0; y < h; ++y) std::memset(rows.row(y), ++v & 0xFF, size_t(w * bpp));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * (w * h) * bpp);
}

void BM_BitBlt(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    Screen s(depth);
    Source src(s.dc);
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(s.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY));
    state.SetBytesProcessed(state.iterations() * (kW * kH) * bytes_per_pixel(depth));
}

// The whole screen through one ROP3 code, with a hatch brush selected: PatBlt for codes that
// read no source, BitBlt (range 2 = 0) or StretchBlt at 1:1 from a memory DC otherwise.
void BM_Rop3(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    // Only the code byte arrives as the argument, so the low word of the operation is zero:
    // SRCINVERT comes in as 0x66 and becomes 0x660000.
    const DWORD rop = DWORD(state.range(1)) << 16;
    const bool stretch = state.range(2) != 0;
    Screen s(depth);
    Source src(s.dc);
    HBRUSH brush = make_brush(s.dc, kHatch);
    SelectObject(s.dc, brush);
    // In a ROP3 code the bits under 0x33 are the results for source 0, and those two places higher
    // the results for source 1. When both sets agree, the source has no effect. PATCOPY, 0xF0,
    // gives 0x30 and 0x30, so no source; SRCINVERT, 0x66, gives 0x11 and 0x22, so it reads one.
    const bool reads_source = ((rop >> 18) & 0x33) != ((rop >> 16) & 0x33);
    // The screen is not restored between iterations, so each call works on the pixels the last one
    // left.
    for (auto _ : state) {
        if (!reads_source) benchmark::DoNotOptimize(PatBlt(s.dc, 0, 0, kW, kH, rop));
        else if (stretch) benchmark::DoNotOptimize(StretchBlt(s.dc, 0, 0, kW, kH, src.dc, 0, 0, kW, kH, rop));
        else benchmark::DoNotOptimize(BitBlt(s.dc, 0, 0, kW, kH, src.dc, 0, 0, rop));
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * (kW * kH) * bytes_per_pixel(depth));
}

void BM_Memcpy(benchmark::State& state) {
    const int bpp = bytes_per_pixel(int16_t(state.range(0)));
    // Both vectors are filled on construction, so their pages have been written before timing
    // starts.
    std::vector<uint8_t> a(size_t(kW) * kH * size_t(bpp), 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(a.size()));
}

// The screen moved one pixel down and right (range 1 = 1) or up and left onto itself.
void BM_BitBltOverlap(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    const bool down = state.range(1) != 0;
    Screen s(depth);
    // The moved rectangle is one pixel smaller each way, so it fits on the screen at either
    // offset. Going down and right, a copy starting at the first pixel would overwrite pixels it
    // has yet to read, so the direction matters.
    const int16_t from = down ? 0 : 1, to = down ? 1 : 0;
    for (auto _ : state) benchmark::DoNotOptimize(BitBlt(s.dc, to, to, kW - 1, kH - 1, s.dc, from, from, SRCCOPY));
    state.SetBytesProcessed(state.iterations() * ((kW - 1) * (kH - 1)) * bytes_per_pixel(depth));
}

// The same bytes moved by one memmove over the same overlap.
void BM_Memmove(benchmark::State& state) {
    const int16_t depth = int16_t(state.range(0));
    const bool down = state.range(1) != 0;
    const int bpp = bytes_per_pixel(depth);
    Rows rows(depth);
    // The shift is one row and one pixel, the same offset as the blit's. n bytes from there still
    // end inside the buffer, because n leaves out a row and a column.
    const size_t n = size_t(kW - 1) * size_t(kH - 1) * size_t(bpp), shift = rows.pitch + size_t(bpp);
    uint8_t* base = rows.row(0);
    for (auto _ : state) {
        if (down) std::memmove(base + shift, base, n);
        else std::memmove(base, base + shift, n);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(n));
}

// The collage and screen-tile designs' move: 1100x800 of the screen shrunk to 900x700 over
// itself in the default BLACKONWHITE mode.
void BM_StretchSelf(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    Source src(s.dc);
    // Gives the shrink varied pixels to merge. It runs once, so later iterations shrink a screen
    // that already holds earlier results.
    BitBlt(s.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY);
    for (auto _ : state) benchmark::DoNotOptimize(StretchBlt(s.dc, 300, 200, 900, 700, s.dc, 200, 100, 1100, 800, SRCCOPY));
}

// name is null for a code listed by number alone; rop3_label then prints the code in hex.
struct NamedRop {
    const char* name;
    DWORD rop;
};
// SRCCOPY is absent because BM_BitBlt measures it.
const NamedRop kNamedRops[] = {
    {"SRCINVERT", SRCINVERT},   {"SRCAND", SRCAND},       {"SRCPAINT", SRCPAINT},       {"SRCERASE", SRCERASE},
    {"NOTSRCCOPY", NOTSRCCOPY}, {"NOTSRCERASE", NOTSRCERASE}, {"MERGECOPY", MERGECOPY}, {"MERGEPAINT", MERGEPAINT},
    {"PATCOPY", PATCOPY},       {"PATPAINT", PATPAINT},   {"PATINVERT", PATINVERT},     {"DSTINVERT", DSTINVERT},
    {"BLACKNESS", BLACKNESS},   {"WHITENESS", WHITENESS},
};

// The ROP3 codes measured: the named ones, or all but SRCCOPY.
std::vector<NamedRop> rop3_codes(bool all) {
    if (!all) return {std::begin(kNamedRops), std::end(kNamedRops)};
    std::vector<NamedRop> codes;
    // 0xCC is SRCCOPY, so 255 codes remain.
    for (DWORD c = 0; c < 256; ++c)
        if (c != 0xCC) codes.push_back({nullptr, c << 16});
    return codes;
}

std::string rop3_label(const NamedRop& r) {
    if (r.name) return r.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02X", unsigned(r.rop >> 16));
    return buf;
}

// Removes "--rop3_all" from the arguments; true when it was there.
bool take_flag(int& argc, char** argv, const char* flag) {
    bool found = false;
    int k = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], flag) == 0) found = true;
        else argv[k++] = argv[i];
    }
    argc = k;
    return found;
}

// The arguments become part of each benchmark's name, by which main finds it. A size added or
// changed here needs the same size in BM_Memset, or its ratio has no yardstick.
BENCHMARK(BM_FillRect)->Args({8, kW, kH})->Args({24, kW, kH})->Args({8, 100, 100})->Args({8, 37, 23});
BENCHMARK(BM_PatBlt)->Args({8, kW, kH})->Args({24, kW, kH})->Args({8, 100, 100})->Args({8, 37, 23});
BENCHMARK(BM_BrushFill)->ArgsProduct({{8, 24}, {kHatch, kHatchTransparent, kMonoPattern, kColourPattern}, {0, 1}});
BENCHMARK(BM_Memset)->Args({8, kW, kH})->Args({24, kW, kH})->Args({8, 100, 100})->Args({8, 37, 23});
BENCHMARK(BM_BitBlt)->Arg(8)->Arg(24);
BENCHMARK(BM_Memcpy)->Arg(8)->Arg(24);
BENCHMARK(BM_BitBltOverlap)->ArgsProduct({{8, 24}, {0, 1}});
BENCHMARK(BM_Memmove)->ArgsProduct({{8, 24}, {0, 1}});
BENCHMARK(BM_StretchSelf)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

// Spells a name as the benchmark library does, with decimal arguments after slashes: "BM_Rop3"
// with 8, 0x66 and 0 gives "BM_Rop3/8/102/0". An empty bm yields just the suffix.
std::string arg_name(const char* bm, std::initializer_list<long> args) {
    std::string s = bm;
    for (long a : args) s.append(1, '/').append(std::to_string(a));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // The flag is taken out before the arguments are passed on. The same list then drives both
    // registration and report, so the two cannot disagree on the codes.
    const std::vector<NamedRop> rops = rop3_codes(take_flag(argc, argv, "--rop3_all"));
    const int16_t stretched[] = {0x66, 0x88, 0xC0};  // StretchBlt at 1:1: SRCINVERT, SRCAND, MERGECOPY
    for (int16_t depth : {8, 24}) {
        // Registered at run time because the list depends on the flag; this has to come before
        // run_with_goals. The last argument, 0 here and 1 for StretchBlt, keeps the names of the
        // two forms apart.
        for (const NamedRop& r : rops)
            benchmark::RegisterBenchmark("BM_Rop3", BM_Rop3)->Args({depth, long(r.rop >> 16), 0});
        for (int16_t c : stretched) benchmark::RegisterBenchmark("BM_Rop3", BM_Rop3)->Args({depth, c, 1});
    }
    // At a ratio of 0.7 the GDI call takes about 1.43 times as long as its yardstick.
    return bench::run_with_goals(argc, argv, "Fills and blits (yardstick time / GDI time)", [&](bench::GoalReporter& r) {
        for (int d : {8, 24}) {
            const std::string ds = std::to_string(d) + "-bit";
            // Starts with a slash, ready to be appended to a bare benchmark name.
            const std::string screen = arg_name("", {d, kW, kH});
            r.ratio(("FillRect solid " + ds + " / memset").c_str(), "BM_FillRect" + screen, "BM_Memset" + screen,
                    d == 24 ? 0.8 : 0.7);
            r.ratio(("PatBlt solid " + ds + " / memset").c_str(), "BM_PatBlt" + screen, "BM_Memset" + screen,
                    d == 24 ? 0.8 : 0.7);
        }
        for (const char* bm : {"BM_FillRect", "BM_PatBlt"}) {
            // bm + 3 skips "BM_", leaving "FillRect" or "PatBlt" for the label.
            r.ratio((std::string(bm + 3) + " solid 100x100 8-bit / memset").c_str(), arg_name(bm, {8, 100, 100}),
                    "BM_Memset/8/100/100", 0.7);
            r.ratio((std::string(bm + 3) + " solid 37x23 8-bit / memset").c_str(), arg_name(bm, {8, 37, 23}),
                    "BM_Memset/8/37/23", 0.7);
        }
        for (int d : {8, 24})
            for (int kind = kHatch; kind <= kColourPattern; ++kind)
                for (int patblt : {0, 1}) {
                    const std::string what = std::string(patblt ? "PatBlt " : "FillRect ") + kBrushNames[kind] + " " +
                                             std::to_string(d) + "-bit / memset";
                    r.ratio(what.c_str(), arg_name("BM_BrushFill", {d, kind, patblt}), arg_name("BM_Memset", {d, kW, kH}),
                            0.7);
                }
        for (int d : {8, 24}) {
            const std::string ds = std::to_string(d) + "-bit";
            r.ratio(("BitBlt SRCCOPY " + ds + " / memcpy").c_str(), arg_name("BM_BitBlt", {d}), arg_name("BM_Memcpy", {d}),
                    0.7);
            for (const NamedRop& rop : rops) {
                const long code = long(rop.rop >> 16);
                // The test BM_Rop3 makes, on the code already shifted down; the two must agree, or
                // the label would name a call that was not timed.
                const bool reads_source = ((code >> 2) & 0x33) != (code & 0x33);
                const std::string what = std::string(reads_source ? "BitBlt " : "PatBlt ") + rop3_label(rop) + " " + ds + " / memcpy";
                r.ratio(what.c_str(), arg_name("BM_Rop3", {d, code, 0}), arg_name("BM_Memcpy", {d}), 0.7);
            }
            for (int16_t c : stretched) {
                // With a null name the label is the hex code, as in "StretchBlt 1:1 0x66".
                const std::string what = "StretchBlt 1:1 " + rop3_label({nullptr, DWORD(c) << 16}) + " " + ds + " / memcpy";
                r.ratio(what.c_str(), arg_name("BM_Rop3", {d, c, 1}), arg_name("BM_Memcpy", {d}), 0.7);
            }
        }
        for (int d : {8, 24})
            for (int down : {1, 0}) {
                const std::string what = std::string("BitBlt overlapping ") + (down ? "down" : "up") + " " +
                                         std::to_string(d) + "-bit / memmove";
                r.ratio(what.c_str(), arg_name("BM_BitBltOverlap", {d, down}), arg_name("BM_Memmove", {d, down}),
                        0.8);
            }
        // No plain memory routine here does the same work as a shrink, so it is held to a time
        // rather than a ratio.
        r.limit("StretchBlt self 1100x800 -> 900x700 8-bit", "BM_StretchSelf/8", 2.5, "ms");
        r.limit("StretchBlt self 1100x800 -> 900x700 24-bit", "BM_StretchSelf/24", 2.5, "ms");
    });
}
