// Pane copy variants 7 and 11. The scatter draws shapes at random points of the pane in the
// colour the grab holds there (or at the point's warped position), each channel jittered by
// up to 8, until the pane's sample budget is spent. The shading lightens or darkens every
// pixel of the drawing area by a random function of its position in triangle waves.
#include <algorithm>

#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "designs/pane_copy/pane_copy_frame.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "winlayer/paint_dc.h"

namespace {

int32_t jittered(Random& r, int32_t channel) {
    const int32_t v = channel + ftoi16(17 * r.uniform()) - 8;
    return std::clamp(v, 0, 255);
}

// A channel shaded by v: darker for v < 0, towards white for v >= 0, both by v squared.
int32_t shaded(int32_t channel, double v) {
    const double g = v * v;
    if (v < 0) return ftoi32(channel * (1 - g));
    return ftoi32(channel * (1 - g) + ftoi32(255 * g));
}

}  // namespace

void PaneCopySaver::draw_scatter(const PaneFrame& f) {
    // Reals: as integers the steps would be 0 for every pane wider than 3 pixels.
    const double ix = 2.0 / std::max<int16_t>(1, int16_t(f.w - 1));
    const double iy = 2.0 / std::max<int16_t>(1, int16_t(f.h - 1));
    const int32_t cells = std::max<int32_t>(1, int32_t(pw) * ph);
    while (samples_left >= 0 && !message_waits()) {
        const int16_t px = ftoi16(rand.uniform() * f.w);
        const int16_t py = ftoi16(rand.uniform() * f.h);
        Rgb c;
        if (warp_samples) {
            float wx = float(px * ix - 1), wy = float(py * iy - 1);
            warp(wx, wy);
            c = pixel_channels(mem_dc, ftoi16((double(wx) + 1) / ix), ftoi16((double(wy) + 1) / iy));
        } else {
            c = pixel_channels(mem_dc, px, py);
        }
        c.r = jittered(rand, c.r);
        c.g = jittered(rand, c.g);
        c.b = jittered(rand, c.b);
        Colour colour = made_colour(c.r, c.g, c.b);
        cur_x = float(px * 2.0 / f.w - 1);
        cur_y = float(py * 2.0 / f.h - 1);
        const LayoutPoint at = layout_point(*this, cur_x, cur_y);
        draw_shape_in(*this, &f.pane, at.x, at.y, &colour, 0);
        after_step();
        samples_left -= cells;
    }
}

void PaneCopySaver::draw_shading(const PaneFrame& f) {
    for (int16_t col = next_column; col < f.w && !message_waits(); ++col) {
        cur_x = float(col * 2.0 / f.w - 1);
        const int16_t y_lo = ftoi16((double(area_min_y(cur_x, &f.pane)) + 1) / 2 * f.h);
        const int16_t y_hi = ftoi16((double(area_max_y(cur_x, &f.pane)) + 1) / 2 * f.h);
        double tx = triangle_wave(crt::fabs(cur_x) * double(freq_a));
        if (mirror_x) tx = crt::fabs(tx);
        for (int16_t r = y_lo; r < y_hi && !message_waits(); ++r) {
            cur_y = float(r * 2.0 / f.h - 1);
            const double ty = triangle_wave(crt::fabs(cur_y) * double(freq_b));
            double v = shade_wave ? wave0.value(float(crt::sqrt((tx * tx + ty * ty) / 2)))
                                  : eval_function(0, float(tx), float(ty));
            if (shade_steps) v = ftoi32(shade_levels * v) / double(shade_levels);
            v = shade_centre + shade_radius * v;
            Rgb c = pixel_channels(mem_dc, col, r);
            if (shade_both) {
                c = Rgb{shaded(c.r, v), shaded(c.g, v), shaded(c.b, v)};
            } else {
                const double k = crt::sqrt((double(eval_function(0, float(tx), float(ty))) + 1) / 2);
                c = Rgb{ftoi32(c.r * k), ftoi32(c.g * k), ftoi32(c.b * k)};
            }
            SetPixel(dc->hdc, int16_t(f.x0 + col), int16_t(f.y_top + r), made_colour(c.r, c.g, c.b).value);
        }
        next_column = message_waits() ? std::max<int16_t>(0, int16_t(col - 1)) : int16_t(0);
    }
}
