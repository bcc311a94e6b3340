/*
 * Mixes a magnified piece of the screen into the panes, one pixel at a time. draw checks the mode
 * and the first pane's size, zoom_into_panes prepares the bitmaps, and blend walks the panes with
 * blend_pane. The old pixel is read from the screen just before it is overwritten, so the screen
 * is both input and output. The scan position lives in the saver and outlasts an interrupted tick,
 * while the bitmaps last for one tick.
 */
#include "designs/zoom_blend/zoom_blend_saver.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/saver/memory_canvas.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_painters.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr int16_t design_number = 17;
// Source rectangles drawn before the tick gives up.
constexpr int32_t source_draws = 1000;

}  // namespace

ZoomBlendSaver::ZoomBlendSaver() {
    variant = swin->choose_variant(1, design_number);
    swin->note_variant(design_number, variant);
    const double u = rand.uniform();
    weight = float(u);
    dt = choose_kind(-1);
    const double shifted = rand.uniform();
    // About one design in five gets channel shifts; the rest keep the zeros set in the header.
    if (shifted < 0.2) {
        red_shift = rand.range(256, 3);
        green_shift = rand.range(256, 3);
        blue_shift = rand.range(256, 3);
    }
    step_delay = 0;
    shadow = 0;
}

int16_t ZoomBlendSaver::number() const { return design_number; }
void ZoomBlendSaver::draw_spread10() { decline(); }
void ZoomBlendSaver::draw_spread12() { decline(); }
int16_t ZoomBlendSaver::works_on_erased() const { return 0; }
int16_t ZoomBlendSaver::variant_count() const { return 1; }
int16_t ZoomBlendSaver::duration() const { return 8; }

void ZoomBlendSaver::draw() {
    if (!swin->safe_mode && panes.count > 0) {
        const Pane& first = **panes.at(0);
        const int16_t w1 = first.width(), h1 = first.height();
        if (w1 >= 4 && h1 >= 4) zoom_into_panes(first, w1, h1);
    }
    // Reached even when nothing was blended, as in safe mode or with a pane under 4 pixels, unless
    // a message waits.
    if (!message_waits()) hold_picture(*this);
}

void ZoomBlendSaver::zoom_into_panes(const Pane& first, int16_t w1, int16_t h1) {
    extend_budget(*this);
    const MemoryCanvas zoom(dc->hdc, w1, h1);
    if (!zoom.ready()) return;
    Rect source;
    if (!choose_source(w1, h1, source) || message_waits()) return;
    const int16_t w = int16_t(source.right - source.left), h = int16_t(source.bottom - source.top);
    {
        // The piece copied off the screen at its size, then stretched onto the zoom bitmap.
        const MemoryCanvas piece(dc->hdc, w, h);
        if (!piece.ready()) return;
        // A failed copy returns before blend, so the panes are not mixed with an unfilled bitmap.
        if (!StretchBlt(piece.mem, 0, 0, w, h, dc->hdc, source.left, source.top, w, h, SRCCOPY)) return;
        if (!StretchBlt(zoom.mem, 0, 0, w1, h1, piece.mem, 0, 0, w, h, SRCCOPY)) return;
    }
    blend(first, zoom.mem);
}

int16_t ZoomBlendSaver::choose_source(int16_t w1, int16_t h1, Rect& source) {
    const int16_t sw = display.width, sh = display.height;
    for (int32_t draws = 0; draws < source_draws; ++draws) {
        double u = rand.uniform();
        // x0 ends at sw - 2 at most, which leaves a span of at least 2 for the width's draw below.
        const int16_t x0 = ftoi16(u * (sw - 2));
        u = rand.uniform();
        const int16_t y0 = ftoi16(u * (sh - 2));
        const int16_t w = int16_t(rand.range(uint16_t(sw - x0), 2) + 1);
        const int16_t h = int16_t(rand.range(uint16_t(sh - y0), 2) + 1);
        const bool wide = w > w1 / 2 || h > h1 / 2;
        // Whole-number division makes a piece larger than the pane come out as 0, which is
        // refused. For a pane of 200 x 150, a piece of 120 x 60 is wide (120 > 100) and gives 1
        // across and 2 down, so it passes if it fits on the screen.
        const int16_t across = int16_t(w1 / w), down = int16_t(h1 / h);
        const bool magnified = across >= 1 && across < 256 && down >= 1 && down < 256;
        if (wide && magnified && x0 + w < sw && y0 + h < sh) {
            source = Rect(x0, y0, int16_t(x0 + w), int16_t(y0 + h));
            return 1;
        }
        if (message_waits()) return 0;
    }
    return 0;
}

void ZoomBlendSaver::blend(const Pane& first, HDC zoom) {
    const Zoom z{zoom, first.width(), first.height(), pane_px(first, -1.0), pane_py(first, -1.0)};
    resumable_pane_walk(*this, [&](const Pane& p) {
        if (p.layout == layout) blend_pane(p, first, z);
    });
}

int32_t ZoomBlendSaver::mixed(int32_t old, int32_t zoomed, int16_t shift) const {
    // Sums past 255 wrap round instead of stopping there: weight 0.75, old 200, zoomed 100 and
    // shift 100 give 150 + 25 + 100 = 275, which becomes 19.
    return ftoi32(old * double(weight) + zoomed * (1 - double(weight)) + shift) % 256;
}

void ZoomBlendSaver::blend_pane(const Pane& p, const Pane& first, const Zoom& z) {
    const float ux = p.x_unit, uy = p.y_unit;
    int16_t py = 0, ry = 0;
    // Sets the screen row and the bitmap row for cur_y, so it must run again after each change of
    // cur_y. The bitmap row comes from the first pane's mapping of the same point, and the clamp
    // keeps it inside the bitmap at the edges.
    const auto row = [&] {
        const double y = view_y(*this, cur_y);
        py = pane_py(p, y);
        ry = std::clamp<int16_t>(int16_t(pane_py(first, y) - z.y0), 0, int16_t(z.h - 1));
    };
    row();
    // The first row of the tick ends on the design's own grid, the others on the pane's.
    float xmax = area_max_x(cur_y);
    while (cur_y <= 1) {
        const double x = view_x(*this, cur_x);
        const int16_t px = pane_px(p, x);
        const Rgb old = Colour(GetPixel(dc->hdc, px, py)).rgb();
        const int16_t rx = std::clamp<int16_t>(int16_t(pane_px(first, x) - z.x0), 0, int16_t(z.w - 1));
        const Rgb zoomed = Colour(GetPixel(z.dc, rx, ry)).rgb();
        const Colour c = made_colour(mixed(old.r, zoomed.r, red_shift), mixed(old.g, zoomed.g, green_shift),
                                     mixed(old.b, zoomed.b, blue_shift));
        SetPixel(dc->hdc, px, py, c.value);
        cur_x += ux;
        if (cur_x > xmax) {
            cur_y += uy;
            row();
            cur_x = area_min_x(cur_y, &p);
            xmax = area_max_x(cur_y, &p);
        }
        // Tested after the position has moved on, so the next tick does not blend this pixel a
        // second time.
        if (message_waits()) return;
        if (rotation_mode != 0) after_step();
    }
}
