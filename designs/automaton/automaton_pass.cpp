// The automaton design's pass over one pane's box: row by row from the row to resume, the
// window brought up to date from the copy of the box, each pixel of the drawing area given
// its new colour on the screen, and the window moved down a row.
#include <algorithm>

#include "core/strokes/strokes.h"
#include "designs/automaton/automaton_saver.h"
#include "designs/automaton/automaton_window.h"
#include "platform/win16/convert.h"
#include "core/saver/scan_budget.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

void AutomatonSaver::pass_rows(const Pane& p, const Box& b, HDC mem, AutomatonWindow& win) {
    const int16_t y = win.rows, hy = int16_t(y / 2);
    const int16_t first = resume_row;
    painted = 0;
    for (int16_t di = first; di < b.h; ++di) {
        if (message_waits()) {
            // The row before may have been cut short: it is redone on the next tick.
            resume_row = std::max<int16_t>(int16_t(di - 1), 0);
            return;
        }
        extend_budget(*this);
        load_window(b, mem, win, di, di == first);
        const float yw = float(di * (2.0 / b.h) - 1);
        const int16_t x_first = std::max<int16_t>(0, ftoi16((area_min_x(yw, &p) + 1.0) * b.w / 2));
        const int16_t x_last = std::min<int16_t>(b.w, ftoi16((area_max_x(yw, &p) + 1.0) * b.w / 2));
        // The window's rows inside the box and the pixel's own row among them.
        const int16_t prow = di < hy ? di : hy;
        const int16_t kn = di < hy ? std::min<int16_t>(y, int16_t(di + hy + 1))
                           : di < b.h - hy ? y
                                           : std::min<int16_t>(y, int16_t(b.h - di + hy));
        for (int16_t x = x_first; x < x_last; ++x) {
            COLORREF c = 0;
            const int16_t found = new_colour(win, x, prow, kn, c);
            if (found < 0) break;
            if (found) write_pixel(win, int16_t(b.left + x), int16_t(b.top + di), x, c);
        }
        if (di >= hy || variant == one_row_rule) win.shift_up();
        after_step();
        // The edge test that finds nothing in the first row gives the pane up.
        if ((variant == edge_paint || variant == flat_paint) && di == first && !painted) return;
    }
}

void AutomatonSaver::load_window(const Box& b, HDC mem, AutomatonWindow& win, int16_t di, int16_t first) {
    const int16_t y = win.rows, hy = int16_t(y / 2);
    if (variant == one_row_rule) {
        // The generations live in the index buffer: the first is the screen's own row.
        if (!first) return;
        const Palette& palette = *display.palette;
        int16_t* now = win.row(win.index, 0);
        int16_t* next = win.row(win.index, 1);
        for (int16_t x = 0; x < b.w; ++x) {
            const COLORREF c = GetPixel(dc->hdc, int16_t(b.left + x), int16_t(b.top + di));
            now[x] = next[x] = int16_t(palette.index_of(c) % rule_colours);
        }
        return;
    }
    if (first) {
        const int16_t top = di <= hy ? 0 : int16_t(di - hy);
        for (int16_t k = 0; k < y && top + k < b.h; ++k) load_row(mem, win, k, int16_t(top + k));
    } else if (di > hy && di + hy < b.h) {
        load_row(mem, win, int16_t(y - 1), int16_t(di + hy));
    }
}

void AutomatonSaver::load_row(HDC mem, AutomatonWindow& win, int16_t k, int16_t from) {
    const Palette& palette = *display.palette;
    if (!per_channel) {
        int16_t* index = win.row(win.index, k);
        for (int16_t x = 0; x < win.width; ++x) {
            if (noise) {
                const double u = rand.uniform();
                index[x] = ftoi16(u * palette.size);
            } else {
                index[x] = int16_t(GetNearestPaletteIndex(palette.handle, GetPixel(mem, x, from)));
            }
        }
        return;
    }
    int16_t* channel[3] = {win.row(win.red, k), win.row(win.green, k), win.row(win.blue, k)};
    const int16_t random[3] = {noise_r, noise_g, noise_b};
    for (int16_t x = 0; x < win.width; ++x) {
        const COLORREF c = GetPixel(mem, x, from);
        const int16_t read[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
        for (int ch = 0; ch < 3; ++ch) {
            if (random[ch]) {
                const double u = rand.uniform();
                channel[ch][x] = ftoi16(u * 255);
            } else {
                channel[ch][x] = read[ch];
            }
        }
    }
}

void AutomatonSaver::write_pixel(AutomatonWindow& win, int16_t sx, int16_t sy, int16_t x, COLORREF c) {
    const HDC hdc = dc->hdc;
    if (variant == edge_paint || variant == flat_paint) {
        SetPixel(hdc, sx, sy, target.value);
        painted = 1;
        return;
    }
    const Rgb fresh = Colour(c).rgb();
    if (write_mode == 0) {
        SetPixel(hdc, sx, sy, c);
    } else {
        const Rgb old = pixel_channels(hdc, sx, sy);
        SetPixel(hdc, sx, sy, made_colour((fresh.r + old.r) / 2, (fresh.g + old.g) / 2, (fresh.b + old.b) / 2).value);
    }
    if (!feedback) return;
    const int16_t newest = int16_t(win.rows - 1);
    win.row(win.red, newest)[x] = int16_t(fresh.r);
    win.row(win.green, newest)[x] = int16_t(fresh.g);
    win.row(win.blue, newest)[x] = int16_t(fresh.b);
}
