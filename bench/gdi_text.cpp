// Text output at cached sizes: TextOut of a 40-character line (upright and turned, both
// background modes, both depths), its extent, and the text design's pattern of making,
// selecting and deleting a font around each line; cairo's image surface drawing the same
// line without antialiasing, as a yardstick.
#include <benchmark/benchmark.h>

#include <cstring>

#if HAVE_CAIRO
#include <cairo.h>
#endif

#include "platform/gdi/window_dc.h"
#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi_text.h"

namespace {

constexpr int16_t kW = 1024, kH = 1024;  // a 48-pixel line fits, upright or turned
constexpr const char* kLine = "The quick brown fox jumps over a lazy do";  // 40 characters
constexpr int16_t kLength = 40;

struct Screen {
    explicit Screen(int16_t depth) {
        gdi_testing::make_screen(kW, kH, depth);
        dc = gdi::create_screen_dc(0, 0);
        SetTextColor(dc, RGB(255, 255, 0));
        SetBkColor(dc, RGB(0, 0, 128));
    }
    ~Screen() { gdi::destroy_screen_dc(dc); }
    HDC dc;
};

HFONT make_font(int16_t height, int16_t escapement) {
    return CreateFont(height, 0, escapement, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Liberation Sans");
}

// Arguments: depth, cell height, escapement, background mode.
void BM_TextOut(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HFONT font = make_font(int16_t(state.range(1)), int16_t(state.range(2)));
    const HGDIOBJ old = SelectObject(s.dc, font);
    SetBkMode(s.dc, int16_t(state.range(3)));
    const int16_t x = state.range(2) == 900 ? 500 : 10, y = state.range(2) == 900 ? 1000 : 500;
    TextOut(s.dc, x, y, kLine, kLength);  // glyphs rendered once, outside the timing
    for (auto _ : state) benchmark::DoNotOptimize(TextOut(s.dc, x, y, kLine, kLength));
    SelectObject(s.dc, old);
    DeleteObject(font);
    state.SetItemsProcessed(state.iterations() * kLength);
}

void BM_GetTextExtent(benchmark::State& state) {
    Screen s(8);
    HFONT font = make_font(24, 0);
    const HGDIOBJ old = SelectObject(s.dc, font);
    for (auto _ : state) benchmark::DoNotOptimize(GetTextExtent(s.dc, kLine, kLength));
    SelectObject(s.dc, old);
    DeleteObject(font);
    state.SetItemsProcessed(state.iterations() * kLength);
}

// A font made, selected, used for one line and deleted, as the text design does per pane.
void BM_FontPerLine(benchmark::State& state) {
    Screen s(8);
    SetBkMode(s.dc, TRANSPARENT);
    for (auto _ : state) {
        HFONT font = make_font(48, 0);
        const HGDIOBJ old = SelectObject(s.dc, font);
        TEXTMETRIC tm;
        GetTextMetrics(s.dc, &tm);
        TextOut(s.dc, 10, 100, kLine, kLength);
        SelectObject(s.dc, old);
        DeleteObject(font);
    }
    state.SetItemsProcessed(state.iterations() * kLength);
}

#if HAVE_CAIRO
void BM_CairoShowText(benchmark::State& state) {
    const double size = double(state.range(0));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 1, 1, 0);
    for (auto _ : state) {
        cairo_move_to(cr, 10, 400);
        cairo_show_text(cr, kLine);
        cairo_surface_flush(surface);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    state.SetItemsProcessed(state.iterations() * kLength);
}
#endif

}  // namespace

BENCHMARK(BM_TextOut)
    ->ArgNames({"depth", "height", "escapement", "bkmode"})
    ->Args({8, 16, 0, TRANSPARENT})
    ->Args({8, 16, 0, OPAQUE})
    ->Args({24, 16, 0, TRANSPARENT})
    ->Args({8, 48, 0, TRANSPARENT})
    ->Args({8, 48, 900, TRANSPARENT})
    ->Args({8, 48, 900, OPAQUE});
BENCHMARK(BM_GetTextExtent);
BENCHMARK(BM_FontPerLine);
#if HAVE_CAIRO
// Font sizes of about the em of a 16- and a 48-pixel cell.
BENCHMARK(BM_CairoShowText)->Arg(14)->Arg(42);
#endif

BENCHMARK_MAIN();
