/*
 * Draws a two-colour gradient row by row. The constructor settles radial or row mode first,
 * because the step sizes depend on it, and then the colours; draw turns the colours into slopes
 * per channel and hands each row to draw_blocks or draw_stroke_row. cur_y holds the progress
 * between ticks and moves on before the loop can end, so a finished row is not repeated.
 */
#include "designs/gradient/gradient_saver.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/strokes/brush_tip.h"
#include "core/saver/pacing.h"
#include "core/saver/scan_budget.h"
#include "core/spread/spread.h"
#include "core/strokes/stroke_painter.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

bool palette_mode() { return display.palette->palette_mode != 0; }

int32_t channel(const Rgb& c, int16_t k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; }

// Per channel trunc(a (1 - t) + b t).
Colour mixed(const Colour& a, const Colour& b, double t) {
    const Rgb x = a.rgb(), y = b.rgb();
    return made_colour(ftoi32(x.r * (1 - t) + y.r * t), ftoi32(x.g * (1 - t) + y.g * t),
                       ftoi32(x.b * (1 - t) + y.b * t));
}

// Per channel trunc(base + slope x distance).
Colour ramp(const Colour& base, const int16_t slopes[3], double distance) {
    const Rgb c = base.rgb();
    return made_colour(ftoi32(c.r + slopes[0] * distance), ftoi32(c.g + slopes[1] * distance),
                       ftoi32(c.b + slopes[2] * distance));
}

}  // namespace

GradientSaver::GradientSaver() {
    // 7.5 pixels is half a pixel less than a block, so neighbouring blocks overlap and rounding
    // leaves no gaps.
    const float pixels = palette_mode() ? 1.0f : 7.5f;
    step_x = pixels * x_unit;
    step_y = pixels * y_unit;
    if (!palette_mode()) {
        const double u = rand.uniform();
        // Spread type 8 forces radial mode even at speed 3; otherwise it is an even chance, barred
        // at speed 3 and for spread type 4.
        radial = (u < 0.5 && swin->speed != 3 && spread_type != 4) || spread_type == 8;
    }
    if (radial) {
        choose_radial_steps();
    } else {
        choose_row_steps();
    }
    choose_colours();
    backdrop_armed = 0;
}

void GradientSaver::choose_radial_steps() {
    dt = choose_kind(-1);
    set_decr(dt);
    // With pw = 4 and both cr values 0.5 the factor is 0.875 and the step 3.5 pixels; the floor of
    // 1 keeps a step from falling below a pixel.
    const float fx = pw == 1 ? 1.0f : std::max(1.0f, pw * (0.5f + 1.5f * cr[13] * cr[14]));
    const float fy = ph == 1 ? 1.0f : std::max(1.0f, ph * (0.5f + 1.5f * cr[15] * cr[16]));
    step_x = x_unit * fx;
    step_y = y_unit * fy;
    step_delay = 0;
}

void GradientSaver::choose_row_steps() {
    set_decr_lines(lt);
    switch (lt) {
    case 3: widen_steps(curve_w, curve_h); break;
    case 4: widen_steps(spray_w, spray_h); break;
    case 8: {
        const BrushTip* t = brush_tip();
        widen_steps(tip_width(t), tip_height(t));
        break;
    }
    default: break;
    }
}

void GradientSaver::widen_steps(float w, float h) {
    step_x = std::max(step_x, 2 * w * x_unit);
    step_y = std::max(step_y, 2 * h * y_unit);
}

void GradientSaver::choose_colours() {
    if (!palette_mode()) {
        Colour c[4];
        for (Colour& each : c) each.random(spread_type);
        const double t1 = rand.uniform();
        from = mixed(c[1], c[0], t1);
        const double t2 = rand.uniform();
        to = mixed(c[3], c[2], t2);
        return;
    }
    const double u = rand.uniform();
    // Two random colours with the run's own chance; otherwise the ramp goes from black to the
    // design's current colour.
    if (u < swin->run_rands[55]) {
        from.random(spread_type);
        to.random(spread_type);
    } else {
        from = made_colour(0, 0, 0);
        to = colour;
    }
}

int16_t GradientSaver::number() const { return 15; }
int16_t GradientSaver::duration() const { return 2; }

void GradientSaver::spread_changed() {
    if (radial) {
        set_decr(dt);
    } else {
        set_decr_lines(lt);
    }
}

void GradientSaver::draw() {
    if (!swin->desktop_mode) {
        if (!palette_mode() && swin->speed == 1) step_delay = 5;
        // The longest distance the slopes must cover: 2 from top to bottom, or sqrt(8), the
        // diagonal of the -1..1 square, for a focus in a corner.
        const double span = radial ? crt::sqrt(8.0) : 2.0;
        const Rgb a = from.rgb(), b = to.rgb();
        int16_t slopes[3];
        // Truncation keeps the ramp from passing the end colour: 255 / 2 gives 127, which reaches
        // 254 at distance 2.
        for (int16_t k = 0; k < 3; ++k) slopes[k] = ftoi16((channel(b, k) - channel(a, k)) / span);
        extend_budget(*this);
        for (;;) {
            extend_budget(*this);
            const Colour row = ramp(from, slopes, double(cur_y) + 1);
            if (palette_mode()) {
                draw_stroke_row(row);
            } else {
                draw_blocks(slopes, row);
            }
            cur_y += step_y;
            if (!step() || cur_y > 1 || time_up(*this)) break;
        }
    }
    if (step()) hold_picture(*this);
}

void GradientSaver::draw_blocks(const int16_t slopes[3], const Colour& row) {
    const double dy = double(cur_y) - focus_y;
    const double dy2 = dy * dy;
    cur_x = area_min_x(cur_y);
    // Snaps the start to a multiple of step_x so that blocks line up between rows: with a step of
    // 0.1, bounds of -0.95 and -0.92 both start at -0.9.
    cur_x = float(ftoi32(cur_x / step_x)) * step_x;
    // The bound is tested after the block, so even a row with reversed bounds gets one.
    do {
        extend_budget(*this);
        const double dx = double(cur_x) - focus_x;
        Brush fill(radial ? ramp(from, slopes, crt::sqrt(dx * dx + dy2)) : row);
        block_panes(cur_x, cur_y, &fill);
        cur_x += step_x;
    } while (area_max_x(cur_y) >= cur_x);
}

void GradientSaver::draw_stroke_row(const Colour& row) {
    // A cr[0] below 0.25 gives each row a fresh random width; otherwise mlw is left alone.
    if (cr[0] < 0.25f) {
        const int16_t width = int16_t(min_width + rand.range(uint16_t(60 - min_width), 3));
        mlw = width == 0 ? int16_t(1) : width;
    }
    float x1 = area_min_x(cur_y), y1 = cur_y;
    float x2 = area_max_x(cur_y), y2 = cur_y;
    warp(x1, y1);
    warp(x2, y2);
    draw_stroke(*this, x1, y1, x2, y2, row);
}
