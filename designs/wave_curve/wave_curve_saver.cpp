/*
 * Draws line segments between points that random smooth functions move as time runs on. The
 * constructor fixes the variant and its parameters, and draw() hands over to that variant's
 * method. The helpers here serve those methods: next_round gates a round, x_at, y_at and
 * moving_point give positions at the current time, and cycled_segment and segment pass the result
 * to the 3-D stroke code.
 */
#include "designs/wave_curve/wave_curve_saver.h"

#include <numbers>

#include "app/saver_win.h"
#include "core/areas/area_clamp.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/shapes/shape_painter.h"
#include "core/strokes/stroke_painter.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

int16_t palette_size() { return display.palette ? display.palette->size : int16_t(0); }

// A whole number of at least 1, so dividing by it is always defined; u = 0.25 gives 2501.
float period(double u) { return float(1 + ftoi32(10000 * u)); }

}  // namespace

WaveCurveSaver::WaveCurveSaver() {
    variant = swin->choose_variant(8, 2);
    swin->note_variant(2, variant);
    set_decr_lines(lt);
    if (lt == 0 && anchor_wave == 0) {
        step_delay = 0;
        view.shrink();
    }
    sector_lo = float(rand.uniform());
    sector_hi = float(rand.uniform());
    // Taken as 1 - u so that it cannot be 0, which would collapse the points onto their centre;
    // time_step does the same to keep time moving.
    spread = float(1 - rand.uniform());
    x_period = period(rand.uniform());
    y_period = period(rand.uniform());
    wx_period = period(rand.uniform());
    wy_period = period(rand.uniform());
    hub_x = float(2 * rand.uniform() - 1);
    hub_y = float(2 * rand.uniform() - 1);
    if (at == 0) curves = 4;
    else if (at == 5 || at == 6) curves = 3;
    else curves = int16_t(2 + rand.range(98, 3));
    const double u = rand.uniform();
    // Without a palette the size is 0 and the flag stays 0. With 16 entries, fewer than 8 points
    // are needed.
    palette_colours = int16_t(u < swin->run_rands[53] && curves < palette_size() / 2);
    time = 0;
    pairs = int16_t(2 + rand.range(48, 4));
    time_step = float(1 - rand.uniform());
    if (dep) polar_to_diag(hub_x, hub_y);
    ray_angle = float((2 * rand.uniform() - 1) * std::numbers::pi);
    // The shift is 0..5: u = 0.6 gives 3.6, cut to 3, hence 8 copies.
    copies = int16_t(1 << ftoi16(6 * rand.uniform()));
}

int16_t WaveCurveSaver::number() const { return 2; }
int16_t WaveCurveSaver::duration() const { return 3; }
void WaveCurveSaver::draw_spread11() { draw(); }
void WaveCurveSaver::spread_changed() { set_decr_lines(lt); }

void WaveCurveSaver::draw() {
    draw_backdrop(*this);
    switch (variant) {
    case 0: chords(); break;
    case 1: rays(); break;
    case 2: polygon(); break;
    case 3: star(); break;
    case 4: radar(); break;
    case 5: rosette(); break;
    case 6: polar_pairs(); break;
    default: pair_rosettes(); break;
    }
}

// step() is asked first, and the time is looked at only when it grants a step.
int16_t WaveCurveSaver::next_round() { return int16_t(step() && !time_up(*this)); }

void WaveCurveSaver::cycled_segment(float x1, float y1, float x2, float y2) {
    if (dep) {
        polar_to_diag(x1, y1);
        polar_to_diag(x2, y2);
    }
    cur_z = cycle_value(*this);
    segment(x1, y1, x2, y2, cur_z, colour);
}

void WaveCurveSaver::segment(float x1, float y1, float x2, float y2, float z, const Colour& c) {
    draw_segment3d(*this, x1, y1, z, x2, y2, z, c);
}

float WaveCurveSaver::x_at(int16_t i) const { return float(x_waves[i].value(float(time / x_period))); }
float WaveCurveSaver::y_at(int16_t i) const { return float(y_waves[i].value(float(time / y_period))); }

// Without anchor_wave, spread and the offset are ignored. With it, spread 0.5, wave value 0.8 and
// mx 0.7 give 1.1, held at 1. The dep mapping comes last, on the clamped point.
void WaveCurveSaver::moving_point(int16_t i, float mx, float my, float& x, float& y) const {
    x = x_at(i);
    y = y_at(i);
    if (anchor_wave) {
        x = clamp_unit(spread * x + mx);
        y = clamp_unit(spread * y + my);
    }
    if (dep) polar_to_diag(x, y);
}

// Needs a palette and a nonzero n. Multiplying before dividing keeps the share: i = 3, n = 10 and
// 256 entries give 768 / 10 = 76, and i below n stays inside the palette.
Colour WaveCurveSaver::palette_share(int32_t i, int32_t n) {
    return Colour(display.palette->colour(int16_t(i * palette_size() / n)));
}

void WaveCurveSaver::clamp_focus() {
    // y first, since the limits for x depend on the row.
    focus_y = clamp_unit(focus_y);
    focus_x = clamp_to_row(*this, focus_x, focus_y);
}

// The step counter as unsigned 32-bit, divided as integers by the screen's size.
int16_t WaveCurveSaver::radar_period() const {
    // An x_unit of 1/256 gives 512; the floor of 1 keeps the result usable as a divisor.
    const int16_t p = ftoi16(2 / x_unit);
    return p > 1 ? p : int16_t(1);
}
