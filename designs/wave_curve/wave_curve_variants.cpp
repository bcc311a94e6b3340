// The eight drawing loops of the wave curve design. Each runs rounds while a step is
// granted and the picture's time is not up; a round that draws several segments asks for
// a further step before each segment after its first and ends when none is granted.
#include <numbers>

#include "core/areas/area_clamp.h"
#include "core/shapes/shape_painter.h"
#include "core/areas/wander_point.h"
#include "designs/wave_curve/wave_curve_saver.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"

namespace {

// The angles in this file are in radians; both constants are double, so products with them are
// computed in double and narrowed to float only at the end.
constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2 * std::numbers::pi;

// The sign is lost and values below 1 shrink sharply: -0.5 gives 0.0625, so chords() gets a small
// scatter from moderate settings.
float fourth_power(float v) { return v * v * v * v; }

// (x, y) turned by the angle g about the origin.
void turn(float x, float y, double g, float& tx, float& ty) {
    const double c = crt::cos(g), s = crt::sin(g);
    tx = float(x * c - y * s);
    ty = float(x * s + y * c);
}

}  // namespace

// Draws one chord per round from the focus, or from a point that wanders away from it, to a random
// end point. Both ends are warped before they are tested and drawn.
void WaveCurveSaver::chords() {
    clamp_focus();
    const float jx = fourth_power(x_adj), jy = fourth_power(y_adj);
    while (next_round()) {
        float cx = focus_x, cy = focus_y;
        if (anchor_wave) wander_point(*this, cx, cy);
        float px, py;
        // Nothing in the loop changes cr[2], so a call keeps one way of scattering: about the
        // origin within cr[1] and cr[0], or about the start point within jx and jy.
        if (cr[2] < 0.5) {
            px = float((2 * rand.uniform() - 1) * cr[1]);
            py = float((2 * rand.uniform() - 1) * cr[0]);
        } else {
            px = float((2 * rand.uniform() - 1) * jx + cx);
            py = float((2 * rand.uniform() - 1) * jy + cy);
        }
        // py must be set before this, because the limit on px depends on the row. The clamp comes
        // before the warp, so it works on unwarped coordinates.
        px = clamp_to_row(*this, px, py);
        warp(cx, cy);
        warp(px, py);
        // A chord with either end outside is dropped, not clipped, and the round ends without
        // drawing.
        if (!in_area(cx, cy) || !in_area(px, py)) continue;
        // With anchor_rate 0.25, cx 0 and px 0.8 the start moves to 0.6. A chord with equal x at
        // both ends keeps its full length.
        if (anchor_follow && cx != px) {
            // Only the last part of the chord remains.
            cx = px - anchor_rate * (px - cx);
            cy = py - anchor_rate * (py - cy);
        }
        cycled_segment(cx, cy, px, py);
    }
}

void WaveCurveSaver::rays() {
    clamp_focus();
    while (next_round()) {
        const double u = rand.uniform();
        // The sector bounds are fractions of a turn: from 0.25 to 0.5 with u 0.5 the angle is
        // 0.375 of a turn.
        const double a = (sector_lo + u * (sector_hi - sector_lo)) * two_pi;
        float ox = float(crt::cos(a)), oy = float(crt::sin(a));
        float cx = focus_x, cy = focus_y;
        if (anchor_wave) {
            // The start point follows the step count instead of the focus, with wave1 giving x and
            // wave0 giving y.
            cx = float(wave1.value(float(uint32_t(steps) / wx_period)));
            cy = float(wave0.value(float(uint32_t(steps) / wy_period)));
        }
        cycled_segment(cx, cy, ox, oy);
    }
}

// Joins the moving points in order and closes the outline. No step is asked for per side; a
// waiting message is what cuts a round short.
void WaveCurveSaver::polygon() {
    float mx = 0, my = 0;
    while (next_round()) {
        if (anchor_wave) wander_point(*this, mx, my);
        const float z = cur_z = cycle_value(*this);
        float x0 = 0, y0 = 0, lx = 0, ly = 0;
        for (int16_t i = 0; i < curves; ++i) {
            if (message_waits()) break;
            float x, y;
            moving_point(i, mx, my, x, y);
            const Colour c = palette_colours ? palette_share(i, curves) : colour;
            // The first point has no predecessor, so it is only stored, for the closing side.
            if (i == 0) {
                x0 = x;
                y0 = y;
            } else {
                segment(lx, ly, x, y, z, c);
            }
            lx = x;
            ly = y;
        }
        // The message test is repeated because the loop may have stopped early, and closing then
        // would join the wrong point to the first one.
        if (!message_waits()) segment(lx, ly, x0, y0, z, palette_colours ? palette_share(1, curves) : colour);
        time += time_step;
    }
}

void WaveCurveSaver::star() {
    float mx = 0, my = 0;
    while (next_round()) {
        if (anchor_wave) {
            wander_point(*this, mx, my);
            // The hub is kept between rounds, so the offsets add up; the clamp stops it from
            // drifting away.
            hub_x = clamp_unit(hub_x + mx);
            hub_y = clamp_unit(hub_y + my);
            if (dep) polar_to_diag(hub_x, hub_y);
        }
        const float z = cur_z = cycle_value(*this);
        for (int16_t i = 0; i < curves; ++i) {
            if (message_waits()) break;
            float x, y;
            moving_point(i, mx, my, x, y);
            segment(hub_x, hub_y, x, y, z, palette_colours ? palette_share(i, curves) : colour);
        }
        time += time_step;
    }
}

// Draws a ray from the origin whose length follows wave0 and whose angle grows by y_adj radians
// each round.
void WaveCurveSaver::radar() {
    const int16_t p = radar_period();
    while (next_round()) {
        const double r = wave0.value(float(time / p));
        cur_x = float(r * crt::cos(ray_angle));
        cur_y = float(r * crt::sin(ray_angle));
        segment(0, 0, cur_x, cur_y, cur_z, colour);
        ray_angle += y_adj;
        // Taken after the segment is drawn, so each ray uses the value left by the round before.
        cur_z = cycle_value(*this);
        time += time_step;
    }
}

void WaveCurveSaver::rosette() {
    const int16_t p = radar_period();
    while (next_round()) {
        const float t = float(time / p);
        const float a = float(wave0.value(t)), b = float(wave1.value(t));
        const float d = float(wave2.value(t)), e = float(extra_wave.value(t));
        for (int16_t i = 0; i < copies; ++i) {
            // next_round() has already granted the first copy. A refusal ends the copies, but time
            // still moves on.
            if (i > 0 && !step()) break;
            // The product is formed in double before the division, so nothing is truncated: copy 2
            // of 6 is turned by a third of a circle.
            const double g = i * two_pi / copies;
            float x1, y1, x2, y2;
            turn(a, b, g, x1, y1);
            turn(d, e, g, x2, y2);
            segment(x1, y1, x2, y2, cur_z, colour);
        }
        time += time_step;
    }
}

void WaveCurveSaver::polar_pairs() {
    while (next_round()) {
        for (int16_t k = 0; k < pairs; ++k) {
            if (k > 0 && !step()) break;
            const int16_t i = int16_t(2 * k), j = int16_t(2 * k + 1);
            // x_at gives a radius and y_at an angle in half turns: 0.5 and 0.5 give the point (0,
            // 0.5).
            const double r1 = x_at(i), a1 = pi * y_at(i);
            const double r2 = x_at(j), a2 = pi * y_at(j);
            segment(float(r1 * crt::cos(a1)), float(r1 * crt::sin(a1)), float(r2 * crt::cos(a2)),
                    float(r2 * crt::sin(a2)), cur_z, palette_share(k, pairs));
        }
        cur_z = cycle_value(*this);
        time += time_step;
    }
}

void WaveCurveSaver::pair_rosettes() {
    while (next_round()) {
        // The inner break leaves only the loop over copies; this flag also stops the loop over
        // pairs, so no further step is asked for after a refusal.
        int16_t granted = 1;
        for (int16_t k = 0; k < pairs && granted; ++k) {
            // Pays for the first copy of a later pair, while the inner test pays for the other
            // copies. Three pairs of four copies ask for 11 steps beyond the round's own.
            if (k > 0 && !step()) break;
            const int16_t i = int16_t(2 * k), j = int16_t(2 * k + 1);
            const float px = x_at(i), py = y_at(i), qx = x_at(j), qy = y_at(j);
            const Colour c = palette_share(k, pairs);
            for (int16_t n = 0; n < copies; ++n) {
                if (n > 0 && !step()) {
                    granted = 0;
                    break;
                }
                const double g = n * two_pi / copies;
                float x1, y1, x2, y2;
                turn(px, py, g, x1, y1);
                turn(qx, qy, g, x2, y2);
                segment(x1, y1, x2, y2, cur_z, c);
            }
        }
        cur_z = cycle_value(*this);
        time += time_step;
    }
}
