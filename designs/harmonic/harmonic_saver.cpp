/*
 * Moves a point step by step and stamps the design's shape at each position. The constructor
 * settles the form and, for harmonic sums, the coefficients and their peaks; draw then takes a
 * position from move, turns a copy of it and paints there. The unturned position, the running
 * count and the peaks last between ticks, so an interrupted path continues where it stopped. A
 * sweep ends at the far edge, while a free path runs until step() refuses.
 */
#include "designs/harmonic/harmonic_saver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/angle.h"
#include "core/saver/pacing.h"
#include "core/shapes/shape_painter.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/rounding.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr int16_t design_number = 20;

// The pixels across a world side of `unit` world units per pixel, at least 1.
int16_t pixels_across(float unit) { return std::max<int16_t>(1, ftoi16(2 / unit)); }

}  // namespace

HarmonicSaver::HarmonicSaver() {
    mode = swin->choose_variant(2, design_number);
    swin->note_variant(design_number, mode);
    axes = swin->weighted_choice(3, 3021);
    if (axes == 2) {
        cur_x = cur_y = 0;
        set_angle(*this, 0);
        step_delay = 0;
    } else {
        cur_x = cur_y = -1;
    }
    count = 0;
    if (spread_mode == 0 && swin->blob_shape == 0) at = 0;
    if (mode == 0) make_harmonics();
    // Not an else: make_harmonics may have just changed mode from 0 to 1, and that fallback needs
    // its smooth flag chosen here too.
    if (mode == 1) {
        const double f = wave0.freq(0, 0);
        smooth = int16_t(round_to(f, 0) == f || cr[0] < 0.67);
    } else {
        smooth = 1;
    }
    swin->note_dv(dt);
}

void HarmonicSaver::make_harmonics() {
    const int16_t n = int16_t(ftoi16(100 * rand.uniform()) + 2);
    x_terms = y_terms = n;
    const double u = rand.uniform();
    // One draw decides for the whole set whether y reuses the x coefficients.
    const bool shared = u < swin->run_rands[35];
    x_coeffs.resize(uint16_t(n), 0, 1);
    y_coeffs.resize(uint16_t(n), 0, 1);
    x_coeffs.base = y_coeffs.base = 0;
    // Dividing by the root of i + 1 damps the higher harmonics: coefficient 0 lies within -1..1,
    // coefficient 3 within -0.5..0.5.
    for (int16_t i = 0; i < n; ++i) x_coeffs[i] = float((2 * rand.uniform() - 1) / crt::sqrt(i + 1));
    for (int16_t i = 0; i < n; ++i)
        y_coeffs[i] = shared ? x_coeffs[i] : float((2 * rand.uniform() - 1) / crt::sqrt(i + 1));
    find_peaks();
    // A peak of 0 cannot serve as divisor. It also arises when a waiting message stops find_peaks
    // before its first sample.
    if (x_peak == 0 || y_peak == 0) mode = 1;
}

double HarmonicSaver::harmonic_sum(const Array<float>& coeffs, int16_t n, double t, int16_t period) {
    double sum = 0;
    // Term 0 is a constant offset, as cos 0 is 1. With a period of 200 and t = 100, term 1 gives
    // cos(pi / 2) = 0 and term 2 gives cos(pi) = -1.
    for (int16_t i = 0; i < n; ++i) sum += coeffs[i] * crt::cos(period == 0 ? i * t : i * t * pi / period);
    return sum;
}

float HarmonicSaver::grow_peak(float peak, double sum) {
    return float(std::max<double>(peak, crt::fabs(sum)));
}

void HarmonicSaver::find_peaks() {
    x_peak = y_peak = 0;
    // Sampling every 0.01 can miss the true maximum, so move keeps raising the peaks while
    // drawing.
    for (double s = -pi; s <= pi && !message_waits(); s += 0.01) {
        x_peak = grow_peak(x_peak, harmonic_sum(x_coeffs, x_terms, s, 0));
        y_peak = grow_peak(y_peak, harmonic_sum(y_coeffs, y_terms, s, 0));
    }
}

int16_t HarmonicSaver::number() const { return design_number; }
int16_t HarmonicSaver::variant_count() const { return 2; }
int16_t HarmonicSaver::duration() const { return 2; }

void HarmonicSaver::print(std::ostream& out) const {
    out << mode << " " << axes << " ";
    Saver::print(out);
}

void HarmonicSaver::draw() {
    const int16_t p = pixels_across(x_unit), q = pixels_across(y_unit);
    float x = cur_x, y = cur_y;
    for (;;) {
        if (!step()) {
            // The path goes on from here at the next tick.
            cur_x = x;
            cur_y = y;
            return;
        }
        move(x, y, p, q);
        // Only the copies in cur_x and cur_y are turned; x and y stay unturned, otherwise the
        // rotation would build up from point to point.
        cur_x = x;
        cur_y = y;
        rotate(cur_x, cur_y);
        cur_z = cycle_value(*this);
        draw_shape_shaded(*this, cur_x, cur_y, cur_z);
        count += 1;
        // With axes 2 neither test applies, so that path leaves the loop only through step().
        if ((axes == 0 && y >= 1) || (axes == 1 && x >= 1)) {
            hold_picture(*this);
            return;
        }
    }
}

void HarmonicSaver::move(float& x, float& y, int16_t p, int16_t q) {
    if (mode == 1 && !smooth) {
        const float nx = float(wave0.value(x) * wave1.value(y));
        // Uses the new x, not the old one, so the order of these two lines shapes the map.
        const float ny = float(wave1.value(nx) * wave0.value(y));
        x = nx;
        y = ny;
        if (x == prev_x && y == prev_y) smooth = 1;
        return;
    }
    if (axes == 1) {
        x += x_unit;
    } else if (mode == 0) {
        const double s = harmonic_sum(x_coeffs, x_terms, count, p);
        // The peak grows before the division, which keeps x within -1..1 even for a sum larger
        // than those sampled.
        x_peak = grow_peak(x_peak, s);
        x = float(s / x_peak);
    } else {
        x = float(wave0.value(float(count / p)));
    }
    if (axes == 0) {
        y += y_unit;
    } else if (mode == 0) {
        const double s = harmonic_sum(y_coeffs, y_terms, count, q);
        y_peak = grow_peak(y_peak, s);
        y = float(s / y_peak);
    } else {
        y = float(wave1.value(float(count / q)));
    }
}
