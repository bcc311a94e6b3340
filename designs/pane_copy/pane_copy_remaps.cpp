// Pane copy variants 1, 3, 4, 5, 9, 10 and 12: inverse maps. Every pixel (or every cell of
// the shape box) of the pane takes the colour the grab holds at a transformed position:
// jitter (1, 10), the design's warp (3), a polar unwrap (4), shears (5), a triangle-wave
// displacement (9) or a twirl (12). A position outside the grab leaves the pixel as it is.
#include <algorithm>
#include <numbers>

#include "app/saver_win.h"
#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "designs/pane_copy/pane_copy_frame.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double root2 = std::numbers::sqrt2;

// Holds a mapped coordinate at the pane's edge, so the shears, the displacement and the twirl read
// the edge of the grab where the map would lead past it.
float clamp1(double v) { return float(std::clamp(v, -1.0, 1.0)); }

// The row-wide parts of a map: the variant's shift of the row and the angle folds.
struct RowTerms {
    // In -1..1 pane units, not pixels. Variant 5 subtracts it from x, variant 9 adds it.
    double shift;
    int16_t fold_a;
    int16_t fold_b;
};

// Polar unwrap: the angle from the downward axis across, the radius down (centre at the
// bottom, corners at the top).
void unwrap(double x, double y, const RowTerms& t, float& xs, float& ys) {
    const double rho = crt::sqrt(x * x + y * y);
    double a = x == 0 ? 0.0 : crt::atan2(x, -y);
    if (t.fold_b) {
        // Folds the half with y > 0 onto the half with y < 0. The point (1, 1) has the angle 3 pi
        // / 4, which becomes pi / 4, so xs drops from 0.75 to 0.25. With fold_a as well, xs stays
        // within 0..0.5.
        if (a > pi / 2 && a <= pi) a = pi - a;
        else if (a >= -pi && a < -pi / 2) a = -pi - a;
    }
    if (t.fold_a && a < 0) a = -a;
    xs = float(a / pi);
    ys = float(-2 * (rho / root2 - 0.5));
}

// Turns the point by an angle that grows with its radius, from none at the centre to pi * x_adj at
// the corners. With x_adj = 1 the corner (1, 1) makes a half turn and reads (-1, -1).
void twirl(const Saver& s, double x, double y, float& xs, float& ys) {
    const double rho = crt::sqrt(x * x + y * y);
    const double theta = rho / root2 * pi * s.x_adj;
    const double c = crt::cos(theta), sn = crt::sin(theta);
    xs = clamp1(x * c - y * sn);
    ys = clamp1(x * sn + y * c);
}

}  // namespace

// Each row stores its position in cur_y but the column is not kept, so a row cut short by a
// message has to start again at its first column. The steps of variant 10 and the angle folds are
// drawn on every call, also on one that resumes a pane.
void PaneCopySaver::draw_remap(const PaneFrame& f) {
    // One less than the half sizes, so that a position of +1 still lands short of 2 * hw: with hw
    // = 50, xs = 1 gives column 98.
    const double bw = f.hw - 1.0, bh = f.hh - 1.0;
    // One pixel measured in pane units; it turns the amplitudes jitter, shift_x and shift_y, which
    // are in pixels, into offsets of x and y.
    const double ux = f.pane.x_unit, uy = f.pane.y_unit;
    int16_t sx = 1, sy = 1;
    if (variant == 10) {
        sx = int16_t(ftoi16(3 * rand.uniform()) + 1);
        sy = int16_t(ftoi16(3 * rand.uniform()) + 1);
    } else if (variant == 3 || variant == 4 || variant == 12) {
        sx = cell_step_x(*this);
        sy = cell_step_y(*this);
    }
    RowTerms t{0, 0, 0};
    t.fold_a = swin->weighted_choice(2, 9010);
    t.fold_b = swin->weighted_choice(2, 9011);
    const bool shapes = variant == 3 || variant == 4 || variant == 10 || variant == 12;
    for (int16_t row = f.y_cur(*this); row < f.y_end && !message_waits(); row = int16_t(row + sy)) {
        const float y = f.y_of(row);
        cur_y = y;
        const float ly = layout_point(*this, 0, y).y;
        t.shift = 0;
        if (variant == 9) {
            // Variant 9 takes freq_b for rows and freq_a for columns, the reverse of variant 5.
            // The wave goes through the warp on one axis with the other at 0, the case check_warps
            // probes.
            float wx = 0, wy = float(triangle_wave(crt::fabs(y) * double(freq_b)));
            warp(wx, wy);
            t.shift = ux * shift_x * wy;
        } else if (variant == 5 && shear_x) {
            double v = wave_rows ? wave0.value(y) : crt::sin(double(freq_a) * y);
            if (fold_shift_x) v = crt::fabs(v);
            t.shift = ux * shift_x * v;
        }
        const int16_t col_end = ftoi16(f.x0 + (double(area_max_x(y, &f.pane)) + 1) * f.hw);
        for (int16_t col = ftoi16(f.x0 + (double(area_min_x(y, &f.pane)) + 1) * f.hw);
             col <= col_end && !message_waits(); col = int16_t(col + sx)) {
            const float x = f.x_of(col);
            float xs = x, ys = y;
            switch (variant) {
            case 1:
            case 10: {
                double a = jitter;
                if (dark_jitter) {
                    const Rgb c = pixel_channels(dc->hdc, col, row);
                    const int32_t b = (c.r + c.g + c.b) / 3;
                    // The darkness comes from the screen, not the grab. Black jitters by the full
                    // radius and white by 1/256 of it; a jitter of 16 at mean brightness 128 gives
                    // 8.
                    a = (256 - b) * double(jitter) / 256;
                }
                xs = float(x + (2 * rand.uniform() - 1) * ux * a);
                ys = float(y + (2 * rand.uniform() - 1) * uy * a);
                break;
            }
            case 3: warp(xs, ys); break;
            case 4: unwrap(x, y, t, xs, ys); break;
            case 5:
                if (shear_x) xs = clamp1(x - t.shift);
                if (shear_y) {
                    double v = wave_columns ? wave1.value(x) : crt::sin(double(freq_b) * x);
                    if (fold_shift_y) v = crt::fabs(v);
                    ys = clamp1(y - uy * shift_y * v);
                }
                break;
            case 9: {
                xs = clamp1(x + t.shift);
                float wx = float(triangle_wave(crt::fabs(x) * double(freq_a))), wy = 0;
                warp(wx, wy);
                ys = clamp1(y + uy * shift_y * wx);
                break;
            }
            case 12: twirl(*this, x, y, xs, ys); break;
            default: break;
            }
            const int16_t mx = ftoi16((double(xs) + 1) * bw), my = ftoi16((double(ys) + 1) * bh);
            // Jittered and warped positions are not clamped, so near the pane's border they can
            // fall outside and end here.
            if (mx < 0 || mx >= f.w || my < 0 || my >= f.h) continue;
            Colour c = pixel_colour(mem_dc, mx, my);
            if (shapes) draw_shape_in(*this, &f.pane, layout_point(*this, x, 0).x, ly, &c, 0);
            else SetPixel(dc->hdc, col, row, c.value);
        }
    }
}
