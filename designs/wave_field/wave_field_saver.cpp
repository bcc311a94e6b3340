/*
 * Paints a picture by evaluating a random function at each cell, or once per row in the stroke
 * form, and turning the result into a colour. The constructor makes the random choices and puts
 * the current point at the top left. draw() then walks the rows: channel_value() leaves a number
 * per channel, colour_cell() makes a colour of them and paint() puts it on the screen. The current
 * point lives in the object, so a scan stopped by a message resumes where it was. For cosine sums,
 * set_row_terms() must run for a row before its cells are evaluated.
 */
#include "designs/wave_field/wave_field_saver.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <numbers>

#include "app/saver_win.h"
#include "core/areas/cell_scan.h"
#include "core/spread/layout.h"
#include "core/saver/pacing.h"
#include "core/areas/plotting.h"
#include "core/saver/scan_budget.h"
#include "core/spread/spread.h"
#include "core/strokes/stroke_painter.h"
#include "core/strokes/stroke_width.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t design_number = 22;
constexpr int16_t variants = 3;
constexpr uint16_t stack_size = 22;
constexpr double pi = std::numbers::pi;
// Draws of a window before the last one is kept, however narrow.
constexpr int16_t window_tries = 1000;

// |trunc(a + (b - a) f)| mod 256.
int32_t towards(int32_t a, int32_t b, float f) { return std::abs(ftoi32(a + (b - a) * f)) % 256; }

// A point of the plane's window from a world coordinate.
float plane(float world, float lo, float hi) { return world * (hi - lo) / 2 + (lo + hi) / 2; }

}  // namespace

// The order matters: row_strokes decides how the size is chosen and feeds duration(), and terms
// sizes the matrices that make_waves() fills.
WaveFieldSaver::WaveFieldSaver() {
    if (swin->speed != 1 && !swin->desktop_mode) {
        const double u = rand.uniform();
        row_strokes = u < swin->run_rands[56];
    }
    if (row_strokes) {
        shape_colour_mode = 0;
        lt = choose_line_type();
        set_decr_lines(lt);
    } else {
        dt = choose_kind(-1);
        set_decr(dt);
    }
    variant = swin->choose_variant(variants, design_number);
    swin->note_variant(design_number, variant);
    // On a failed allocation the pointer is null, and channel_value() then pushes 0 for the
    // formula variant.
    formula.reset(new (std::nothrow) Formula(rand, 0));
    double u = rand.uniform();
    terms = int16_t(ftoi16(100 * u) + 2);
    // Zigzags occur only when the shape box is a single pixel. Their random numbers are drawn in
    // either case, so the later draws do not shift.
    const int16_t one_pixel = int32_t(pw) * ph == 1;
    u = rand.uniform();
    zigzag_x = u < swin->run_rands[48] / 4 && one_pixel;
    u = rand.uniform();
    zigzag_y = u < swin->run_rands[49] / 4 && one_pixel;
    zigzag_kx = float(rand.range(64, 3) + 1);
    zigzag_ky = float(rand.range(64, 3) + 1);
    u = rand.uniform();
    const int16_t copy = u < swin->run_rands[24];
    y_terms = terms;
    // Room for three channels is made whatever the channel count, which is chosen only further
    // down; make_waves() fills all three.
    for (Matrix<float>* m : {&amp_x, &phase_x, &amp_y, &phase_y, &row_terms}) m->resize(3, uint16_t(terms), 0, 1);
    u = rand.uniform();
    product = u < swin->run_rands[25] ? 0 : 1;
    polar.fill(0);
    make_waves(copy);
    step_delay = 0;
    shadow = 0;
    u = rand.uniform();
    // Longer pictures get three channels less often: a duration of 1 gives a chance of one half, 3
    // gives a sixth and 15 a thirtieth.
    channels = u <= 0.5 / duration() && display.palette->palette_mode ? 3 : 1;
    choose_window(x_lo, x_hi);
    u = rand.uniform();
    // Half of the pictures use the same window on both axes.
    if (ftoi16(2 * u) != 0) {
        y_lo = x_lo;
        y_hi = x_hi;
    } else {
        choose_window(y_lo, y_hi);
    }
    colour1.random(spread_type);
    colour2.random(spread_type);
    // cur_y is set first, then cur_x to the left edge of that same row.
    cur_y = -1;
    cur_x = area_min_x(-1);
}

void WaveFieldSaver::make_waves(int16_t copy) {
    for (int16_t c = 0; c < 3; ++c) {
        polar[c] = swin->weighted_choice(3, design_number);
        for (int16_t i = 0; i < terms; ++i) {
            double u = rand.uniform();
            // Wave 0 reaches at most 1 in size and wave 3 at most 0.5, so the fine waves add
            // detail without swamping the coarse ones.
            amp_x(c, i) = float((2 * u - 1) / crt::sqrt(i + 1));
            u = rand.uniform();
            phase_x(c, i) = float((2 * u - 1) * pi);
        }
        for (int16_t i = 0; i < y_terms; ++i) {
            // Copying draws no random numbers and relies on the x waves of this channel being
            // filled already.
            if (copy) {
                amp_y(c, i) = amp_x(c, i);
                phase_y(c, i) = phase_x(c, i);
                continue;
            }
            double u = rand.uniform();
            amp_y(c, i) = float((2 * u - 1) / crt::sqrt(i + 1));
            u = rand.uniform();
            phase_y(c, i) = float((2 * u - 1) * pi);
        }
    }
    double u = rand.uniform();
    // With all phases 0 the cosines are even, so the sum is symmetric about 0 on that axis. The
    // axes are decided separately, so copied waves can still end up with different phases.
    if (ftoi16(2 * u) != 0) phase_x.fill(0);
    u = rand.uniform();
    if (ftoi16(2 * u) != 0) phase_y.fill(0);
}

void WaveFieldSaver::choose_window(float& lo, float& hi) {
    for (int16_t tries = 0; tries < window_tries; ++tries) {
        double u = rand.uniform();
        lo = float(2 * u - 1);
        u = rand.uniform();
        if (ftoi16(2 * u) != 0) {
            // A window symmetric about 0: lo -0.4 gives hi 0.4, while lo 0.4 gives hi -0.4, which
            // fails the test below and is drawn again.
            hi = -lo;
        } else {
            u = rand.uniform();
            hi = float(2 * u - 1);
        }
        if (hi - lo > 0.001) return;
    }
}

void WaveFieldSaver::print(std::ostream& out) const {
    out << variant << ' ' << row_strokes << ' ' << zigzag_ky << ' ' << zigzag_x << ' ' << zigzag_kx << ' '
        << zigzag_y << ' ' << product << ' ' << polar << ' ' << channels;
    Saver::print(out);
}

int16_t WaveFieldSaver::number() const { return design_number; }
int16_t WaveFieldSaver::variant_count() const { return variants; }

int16_t WaveFieldSaver::duration() const {
    if (row_strokes) return 3;
    // Integer division: a larger side of 4 gives 3, and one above 15 gives 0, which is raised to
    // 1. The 1 in the list prevents a division by zero when both sides are 0.
    return std::max<int16_t>(1, int16_t(15 / std::max<int16_t>({pw, ph, 1})));
}

// y is constant along a row, so these cosines are computed once per row and not for each cell.
// Polar channels do not read them, since their y changes from cell to cell.
void WaveFieldSaver::set_row_terms(float y) {
    for (int16_t c = 0; c < channels; ++c)
        for (int16_t j = 0; j < y_terms; ++j)
            row_terms(c, j) = float(crt::cos(phase_y(c, j) + j * pi * y) * amp_y(c, j));
}

void WaveFieldSaver::paint(const Colour& colour, float x_end) {
    if (row_strokes) {
        draw_stroke(*this, cur_x, cur_y, x_end, cur_y, colour);
    } else {
        plot(*this, cur_x, cur_y, colour);
    }
}

void WaveFieldSaver::colour_cell(const Array<float>& v, const Rgb& from, const Rgb& diff, float x_end) {
    if (channels == 3) {
        int32_t t[3];
        // Widened to 64 bits so that the absolute value of the lowest 32-bit number does not
        // overflow. A value of -1.25 gives -320, then 320, then 64.
        for (int16_t k = 0; k < 3; ++k) t[k] = int32_t(std::llabs(int64_t(ftoi32(256 * v[k]))) % 256);
        paint(channel_blend(from, diff, t), x_end);
        return;
    }
    const float v0 = v[0];
    switch (stroke_colour_mode) {
    case 0: {
        const int32_t n = display.palette->size;
        // The remainder keeps the sign of a negative value, hence the correction below: v0 -0.3
        // with 256 colours gives -76, a random_index of 10 makes it -66, and the index is 190.
        int32_t i = (ftoi32(v0 * float(n)) % n + random_index) % n;
        if (i < 0) i += n;
        if (row_strokes) {
            paint(Colour(display.palette->colour(int16_t(i))), x_end);
        } else {
            plot_index(*this, cur_x, cur_y, int16_t(i));
        }
        break;
    }
    case 1: {
        // f keeps the sign of v0, so a negative value moves away from blend_b: from 100 towards
        // 200 with f -0.5 gives 50.
        const float f = float(crt::fmod(v0, 1.0));
        const Rgb a = blend_a.rgb(), b = blend_b.rgb();
        paint(made_colour(towards(a.r, b.r, f), towards(a.g, b.g, f), towards(a.b, b.b, f)), x_end);
        break;
    }
    case 2: {
        // The sign is dropped first, so f lies from 0 up to but not including 1: v0 -1.25 scales a
        // channel of 200 to 50.
        const float f = float(crt::fmod(crt::fabs(v0), 1.0));
        const Rgb k = colour.rgb();
        paint(made_colour(ftoi32(k.r * f), ftoi32(k.g * f), ftoi32(k.b * f)), x_end);
        break;
    }
    default: break;
    }
}

void WaveFieldSaver::draw() {
    extend_budget(*this);
    float x_end = area_max_x(cur_y);
    float cw, ch;
    if (row_strokes) {
        const int16_t width = stroke_width(*this);
        cw = width * x_unit;
        ch = width * y_unit;
    } else {
        cw = cell_pixels(pw, 1.25 * cr[13] * cr[14] + 0.75) * x_unit;
        ch = cell_pixels(ph, 1.25 * cr[15] * cr[16] + 0.75) * y_unit;
    }
    const Rgb from = colour1.rgb();
    const Rgb diff = channel_difference(colour1, colour2);
    Array<float> v{3};
    Stack<float> stack(stack_size);
    float y = plane(cur_y, y_lo, y_hi);
    // Two world units span the whole window, hence the half: a window of width 1 and a cell of
    // 0.01 give a plane step of 0.005.
    const float dx = (x_hi - x_lo) * cw / 2;
    const float dy = (y_hi - y_lo) * ch / 2;
    // Needed before the first cell; inside the loop the terms are renewed only when y moves.
    if (variant == cosine_sums) set_row_terms(y);
    float x = plane(cur_x, x_lo, x_hi);
    while (cur_y <= 1) {
        for (int16_t c = 0; c < channels; ++c) {
            // Each call empties the stack first, so one stack serves all channels.
            channel_value(stack, c, x, y);
            v[c] = stack.top_item();
        }
        colour_cell(v, from, diff, x_end);
        // Leaves before the point moves, so the next call paints this cell again and skips none.
        if (message_waits()) break;
        // The stroke has covered the whole row, so adding cw now passes x_end and forces the
        // change of row.
        if (row_strokes) cur_x = x_end;
        cur_x += cw;
        x += dx;
        if (cur_x > x_end) {
            // Gets the finished row's height, so it must come before cur_y moves on.
            set_pane_rows(*this, cur_y);
            cur_y += ch;
            y += dy;
            if (variant == cosine_sums) set_row_terms(y);
            cur_x = area_min_x(cur_y);
            // Recomputed from the new left edge, which may differ from row to row; this also drops
            // the rounding error that adding dx has built up.
            x = plane(cur_x, x_lo, x_hi);
            x_end = area_max_x(cur_y);
        }
        if (rotation_mode != 0) after_step();
    }
    // Asked once per call, not per cell. While cur_y stays above 1, later calls skip the loop and
    // come straight here.
    if (step()) hold_picture(*this);
}
