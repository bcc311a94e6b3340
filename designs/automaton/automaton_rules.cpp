// The automaton design's rules: what each variant gathers over a pixel's window and the
// new colour it makes of it. Every window is summed afresh, column by column, with a test
// for a waiting message after each column.
#include <algorithm>
#include <cstdlib>

#include "core/strokes/strokes.h"
#include "designs/automaton/automaton_saver.h"
#include "designs/automaton/automaton_window.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Calls column(i) for the window's columns xs .. xe - 1; false when a message waited
// after one of them.
template <class Column>
bool each_column(int16_t xs, int16_t xe, Column column) {
    // The test also follows the last column, so a message arriving then discards a sum that was
    // already complete. Callers must return -1 on false and not use their partial sums.
    for (int16_t i = xs; i < xe; ++i) {
        column(i);
        if (message_waits()) return false;
    }
    return true;
}

COLORREF palette_colour(int32_t i) { return display.palette->colour(int16_t(i)); }

COLORREF rgb(int32_t r, int32_t g, int32_t b) { return made_colour(r, g, b).value; }

// A weighted sum over weights, the sum itself when they cancel; its low 16 bits, made
// positive.
int32_t kernel_value(float s, float weights) {
    // Weights that cancel to 0 would otherwise divide by zero. The cast through 16 bits then wraps
    // large values: 70000 becomes 70000 - 65536 = 4464, and 40000 becomes -25536, returned as
    // 25536.
    const float q = weights != 0 ? s / weights : s;
    return std::abs(int32_t(int16_t(uint16_t(uint32_t(ftoi32(q))))));
}

// The buffer planes of the three channels.
struct Planes {
    const int16_t* r;
    const int16_t* g;
    const int16_t* b;
};

}  // namespace

// Works only on the window buffers, never on the screen. The planes are stored row after row, w
// cells each, so adding w to an index goes down one row. prow is the pixel's own row in the window
// and kn the number of rows that lie inside the box.
int16_t AutomatonSaver::new_colour(AutomatonWindow& win, int16_t x, int16_t prow, int16_t kn, COLORREF& out) {
    const int16_t w = win.width, hx = int16_t(x_area_pixels / 2);
    const int16_t xs = std::max<int16_t>(0, int16_t(x - hx)), xe = std::min<int16_t>(w, int16_t(x + hx + 1));
    // Cells left after clipping at the box's sides. With a 3 by 3 window, the pixel in the top
    // left corner has xs = 0, xe = 2 and kn = 2, so its mean is over 4 cells, not 9.
    const int32_t count = int32_t(xe - xs) * kn;
    const Planes c{win.red.data(), win.green.data(), win.blue.data()};
    const int16_t* index = win.index.data();
    const int32_t own = int32_t(prow) * w + x;
    const int32_t n = display.palette->size;
    switch (variant) {
    case mean:
    case edge_paint:
    case flat_paint:
        if (per_channel) {
            // The sums need 32 bits: a 129 by 129 window of 255s adds up to 4243455.
            int32_t sr = 0, sg = 0, sb = 0;
            const bool whole = each_column(xs, xe, [&](int16_t i) {
                for (int32_t at = i, k = 0; k < kn; ++k, at += w) {
                    sr += c.r[at];
                    sg += c.g[at];
                    sb += c.b[at];
                }
            });
            if (!whole) return -1;
            if (variant == mean) {
                if ((c.r[own] + c.g[own] + c.b[own]) / 3 > bright_limit) return 0;
                out = rgb(sr / count, sg / count, sb / count);
                return 1;
            }
            // The difference is summed over the window, not averaged. If the pixel and seven
            // neighbours are 10 in each channel and one neighbour is 40, d is 30. A pixel brighter
            // than its surroundings gives a negative d, which passes the flatness test. No colour
            // is set here, since write_pixel() paints target for both variants.
            const int32_t d = ((sr - count * c.r[own]) + (sg - count * c.g[own]) + (sb - count * c.b[own])) / 3;
            return int16_t(variant == edge_paint ? d >= diff_level : d <= diff_level);
        } else {
            int32_t si = 0;
            const bool whole = each_column(xs, xe, [&](int16_t i) {
                for (int32_t at = i, k = 0; k < kn; ++k, at += w) si += index[at];
            });
            if (!whole) return -1;
            // The remainder keeps the shifted index inside the palette: with 256 entries, a mean
            // of 250 and an offset of 10 give entry 4.
            out = palette_colour((si / count + index_offset) % n);
            return 1;
        }
    case extremes: {
        // 999 lies above any channel mean, so the first cell sets both ends. Ties go to the cell
        // visited last, the one furthest right and then lowest.
        int32_t lo = 999, hi = 0, lo_at = own, hi_at = own;
        const bool whole = each_column(xs, xe, [&](int16_t i) {
            for (int32_t at = i, k = 0; k < kn; ++k, at += w) {
                const int32_t v = (c.r[at] + c.g[at] + c.b[at]) / 3;
                if (v <= lo) lo = v, lo_at = at;
                if (v >= hi) hi = v, hi_at = at;
            }
        });
        if (!whole) return -1;
        if (pick_mode == 0)
            out = rgb(c.r[lo_at], c.g[lo_at], c.b[lo_at]);
        else if (pick_mode == 1)
            out = rgb(c.r[hi_at], c.g[hi_at], c.b[hi_at]);
        else
            out = rgb((c.r[lo_at] + c.r[hi_at]) / 2, (c.g[lo_at] + c.g[hi_at]) / 2, (c.b[lo_at] + c.b[hi_at]) / 2);
        return 1;
    }
    case kernel_mean:
        if (per_channel) {
            float s[3] = {0, 0, 0}, weights[3] = {0, 0, 0};
            const bool whole = each_column(xs, xe, [&](int16_t i) {
                // A kernel column is contiguous, so kr[k] is the weight of window row k.
                const float* kr = &kernel_r(i - xs, 0);
                const float* kg = &kernel_g(i - xs, 0);
                const float* kb = &kernel_b(i - xs, 0);
                for (int32_t at = i, k = 0; k < kn; ++k, at += w) {
                    s[0] += c.r[at] * kr[k];
                    // Only the weights of cells actually visited are added, so dividing by them
                    // makes up for the part of the window clipped at an edge.
                    weights[0] += kr[k];
                    s[1] += c.g[at] * kg[k];
                    weights[1] += kg[k];
                    s[2] += c.b[at] * kb[k];
                    weights[2] += kb[k];
                }
            });
            if (!whole) return -1;
            // Values past 255 wrap instead of saturating: 300 becomes 44.
            out = rgb(kernel_value(s[0], weights[0]) % 256, kernel_value(s[1], weights[1]) % 256,
                      kernel_value(s[2], weights[2]) % 256);
        } else {
            float s = 0, weights = 0;
            const bool whole = each_column(xs, xe, [&](int16_t i) {
                const float* kc = &kernel(i - xs, 0);
                for (int32_t at = i, k = 0; k < kn; ++k, at += w) {
                    s += index[at] * kc[k];
                    weights += kc[k];
                }
            });
            if (!whole) return -1;
            out = palette_colour(kernel_value(s, weights) % n);
        }
        return 1;
    case ring:
    case left_smear: {
        int32_t sr = 0, sg = 0, sb = 0, si = 0, weights = 0;
        const bool whole = each_column(xs, xe, [&](int16_t i) {
            const int16_t* mc = &mask(i - xs, 0);
            for (int32_t at = i, k = 0; k < kn; ++k, at += w) {
                const int32_t m = mc[k];
                if (m == 0) continue;
                if (per_channel) {
                    sr += c.r[at] * m;
                    sg += c.g[at] * m;
                    sb += c.b[at] * m;
                } else {
                    si += index[at] * m;
                }
                weights += m;
            }
        });
        if (!whole) return -1;
        // Guards the integer divisions below against a zero divisor.
        if (weights == 0)
            out = palette_colour(0);
        else
            out = per_channel ? rgb(sr / weights, sg / weights, sb / weights) : palette_colour(si / weights);
        return 1;
    }
    case one_row_rule: {
        // This rule has no column loop to test for messages, so it tests once per pixel.
        if (message_waits()) return -1;
        const int16_t t = rule_colours;
        const int16_t* now = win.row(win.index, 0);
        // Neighbours beyond either end of the row count as colour 0.
        const int32_t l = x > 0 ? now[x - 1] : 0, m = now[x], r = x + 1 < w ? now[x + 1] : 0;
        // The three colours form a number in base t: with t = 3, left 1, centre 2 and right 0 give
        // (1 * 3 + 2) * 3 + 0 = 15. make_rule() fills the table in the same order.
        const int16_t next = rule[(l * t + m) * t + r];
        // Stored in the second row, so that the present generation stays intact for the next
        // pixel's left neighbour; the pass shifts the window up after the row.
        win.row(win.index, 1)[x] = next;
        out = palette_colour(next);
        return 1;
    }
    default: return 0;
    }
}
