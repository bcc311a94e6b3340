// Pane copy variants 2 and 6: colour ramps. Each channel of the grab is sampled on its own
// coarse grid of random breakpoints; curves through the samples (linear for variant 2,
// natural splines for variant 6, or mixed per channel) interpolate it down every column
// and then along the column, and each value is clamped or wrapped, quantised and perhaps
// snapped to the palette. The curves of the columns are built once per pane pass, those
// along a column once per column, so a pixel costs three curve evaluations.
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "designs/pane_copy/pane_copy_frame.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/linear_curve.h"
#include "utility/matrix.h"
#include "utility/spline_curve.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

using Curve = std::unique_ptr<LinearCurve>;

Curve make_curve(int16_t kind, const Array<float>& xs, const Array<float>& ys) {
    if (kind == 2) return std::make_unique<LinearCurve>(xs, ys);
    return std::make_unique<SplineCurve>(xs, ys);
}

// The colour of the palette entry nearest to c.
COLORREF snapped(COLORREF c) {
    const Palette& p = *display.palette;
    return p.colour(p.nearest(c));
}

// Sample positions of a breakpoint list over a side of n pixels: at most the last pixel,
// and each at least one pixel past the one before.
Array<float> positions(List<float>& breaks, int16_t n) {
    Array<float> at(uint16_t(breaks.count));
    ListIter<float> it(breaks);
    int32_t i = 0;
    for (it.to_first(); it.cur; it++, ++i) {
        float v = std::min(float(n - 1), float(double(it.cur->value) * n));
        if (i > 0) v = std::max(v, float(at[i - 1] + 1.0));
        at[i] = v;
    }
    return at;
}

// One channel's grid: sample positions across and down, the channel of each sample, and
// one curve across the pane for each row of samples.
struct ChannelGrid {
    ChannelGrid(const Array<float>& xs_, const Array<float>& ys_, int16_t kind_)
        : xs(xs_), ys(ys_), samples(xs.count, ys.count), kind(kind_) {}

    Array<float> xs;
    Array<float> ys;
    Matrix<int16_t> samples;
    std::vector<Curve> across;
    int16_t kind;
};

// A channel value wrapped or clamped into 0..255, then quantised.
int32_t finished(int32_t v, int16_t clamp, int16_t wrap, int16_t quantum) {
    if (clamp) {
        v = std::clamp(v, 0, 255);
    } else if (v < 0) {
        v += wrap;
    } else if (v > 255) {
        v -= wrap;
    }
    return v / quantum * quantum;
}

}  // namespace

void PaneCopySaver::draw_ramps(const PaneFrame& f) {
    const bool pixels = int32_t(pw) * ph == 1 && dt != 9;
    const double ix = 2.0 / f.w, iy = 2.0 / f.h;
    if ((f.w < 4 && f.h < 4) || message_waits()) return;
    std::deque<ChannelGrid> grid;  // built in place: a grid is never moved
    for (int16_t k = 0; k < 3 && !message_waits(); ++k) {
        grid.emplace_back(positions(x_breaks[k], f.w), positions(y_breaks[k], f.h), channel_curve[k]);
        ChannelGrid& g = grid.back();
        for (uint16_t i = 0; i < g.xs.count && !message_waits(); ++i)
            for (uint16_t j = 0; j < g.ys.count && !message_waits(); ++j) {
                COLORREF s = pixel_colour(mem_dc, ftoi16(g.xs[i]), ftoi16(g.ys[j])).value;
                if (snap_to_palette) s = snapped(s);
                const Rgb c = Colour(s).rgb();
                g.samples(i, j) = int16_t(k == 0 ? c.r : k == 1 ? c.g : c.b);
            }
    }
    if (grid.size() < 3 || message_waits()) return;
    for (int16_t k = 0; k < 3 && !message_waits(); ++k) {
        ChannelGrid& g = grid[k];
        Array<float> values(g.xs.count);
        for (uint16_t j = 0; j < g.ys.count && !message_waits(); ++j) {
            for (uint16_t i = 0; i < g.xs.count; ++i) values[i] = g.samples(i, j);
            g.across.push_back(make_curve(g.kind, g.xs, values));
        }
    }
    const auto built = [](const ChannelGrid& g) { return g.across.size() == g.ys.count; };
    if (!std::all_of(grid.begin(), grid.end(), built) || message_waits()) return;
    const int16_t sx = cell_step_x(*this), sy = cell_step_y(*this);
    const int16_t wrap[3] = {pick_red, pick_green, pick_blue};
    int16_t x = next_column;
    for (; x <= f.w && !message_waits(); x = int16_t(x + sx)) {
        Curve down[3];
        for (int16_t k = 0; k < 3; ++k) {
            ChannelGrid& g = grid[k];
            Array<float> column(g.ys.count);
            for (uint16_t j = 0; j < g.ys.count; ++j) column[j] = float(g.across[j]->value(x));
            down[k] = make_curve(g.kind, g.ys, column);
        }
        // Reals: as integers x / W would be 0 on every column but the last.
        const float xw = float(double(x) / f.w * 2 - 1);
        const int16_t y_lo = ftoi16((double(area_min_y(xw, &f.pane)) + 1) / 2 * f.h);
        const int16_t y_hi = ftoi16((double(area_max_y(xw, &f.pane)) + 1) / 2 * f.h);
        for (int16_t y = y_lo; y <= y_hi && !message_waits(); y = int16_t(y + sy)) {
            int32_t v[3];
            for (int16_t k = 0; k < 3; ++k)
                v[k] = finished(ftoi32(down[k]->value(y)), clamp_channels, wrap[k], quantum[k]);
            Colour colour = made_colour(v[0], v[1], v[2]);
            if (snap_to_palette) colour.value = snapped(colour.value);
            if (pixels) {
                SetPixel(dc->hdc, int16_t(f.x0 + x), int16_t(f.y_top + y), colour.value);
            } else {
                cur_x = float(x * ix - 1);
                cur_y = float(y * iy - 1);
                const LayoutPoint at = layout_point(*this, cur_x, cur_y);
                draw_shape_in(*this, &f.pane, at.x, at.y, &colour, 0);
            }
            if (rotation_mode != 0) after_step();
        }
    }
    next_column = message_waits() ? std::max<int16_t>(0, int16_t(x - 1)) : int16_t(0);
}
