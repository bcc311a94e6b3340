/*
 * Chooses a neighbourhood rule and its tables at construction, then recolours the panes in draw().
 * For each pane of the current layout, process_pane() works out the pixel box, copies it and hands
 * it to pass_rows(), which does the recolouring. resume_row is shared between them: the pass saves
 * its row there when a message interrupts it, and the pane walk's reset callback clears it.
 */
#include "designs/automaton/automaton_saver.h"

#include <iomanip>
#include <span>

#include "app/saver_win.h"
#include "core/saver/memory_canvas.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "designs/automaton/automaton_window.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t design_number = 19;
constexpr int16_t variants = 8;

// Even values go up by one and odd ones stay: 4 gives 5, and 5 gives 5.
int16_t odd(int16_t v) { return int16_t(v / 2 * 2 + 1); }

// A window size, 3..129 and odd, small sizes most likely.
int16_t window_size(Random& rand) { return odd(int16_t(rand.range(128, 6) + 2)); }

// Each kernel whose weights do not sum to 0 divided by its sum.
void normalise(Matrix<float>& k) {
    double sum = 0;
    for (int32_t i = 0; i < k.m; ++i)
        for (int32_t j = 0; j < k.n; ++j) sum += k(i, j);
    // Signed weights can cancel, and dividing by 0 would ruin the kernel, so it is left as drawn.
    if (sum == 0) return;
    for (int32_t i = 0; i < k.m; ++i)
        for (int32_t j = 0; j < k.n; ++j) k(i, j) = float(k(i, j) / sum);
}

}  // namespace

// The order of the steps matters. set_variant_parameters() overrides window size, channel mode and
// noise for some variants, so it must follow their draws, and it sizes the tables from the final
// values. Moving or adding a random draw changes what every later parameter receives from the same
// sequence.
AutomatonSaver::AutomatonSaver() {
    choose_window();
    double u = rand.uniform();
    diff_level = int16_t(ftoi16(u * 64) + 1);
    u = rand.uniform();
    feedback = int16_t(u < 0.2);
    variant = swin->choose_variant(variants, design_number);
    swin->note_variant(design_number, variant);
    write_mode = swin->weighted_choice(2, 2020);
    pick_mode = swin->weighted_choice(3, 2021);
    u = rand.uniform();
    bright_limit = ftoi16(u * 255);
    u = rand.uniform();
    per_channel = int16_t(u < swin->run_rands[20]);
    choose_noise();
    set_variant_parameters();
    choose_index_offset();
    resume_row = 0;
    step_delay = 0;
    shadow = 0;
}

void AutomatonSaver::choose_window() {
    x_area_pixels = window_size(rand);
    const double u = rand.uniform();
    // The square case takes no second size draw, so later draws shift by what window_size() would
    // have used.
    y_area_pixels = ftoi16(u * 2) == 1 ? x_area_pixels : window_size(rand);
}

void AutomatonSaver::choose_noise() {
    noise = noise_r = noise_g = noise_b = 0;
    if (swin->desktop_mode) return;
    const Array<float>& rr = swin->run_rands;
    double u = rand.uniform();
    noise = int16_t(u < rr[21]);
    u = rand.uniform();
    // One gate for all three channels: unless it opens, no channel noise is drawn and the flags
    // stay 0.
    if (!(rr[25] > u)) return;
    u = rand.uniform();
    noise_r = int16_t(u < rr[22]);
    u = rand.uniform();
    noise_g = int16_t(u < rr[23]);
    u = rand.uniform();
    noise_b = int16_t(u < rr[24]);
}

void AutomatonSaver::set_variant_parameters() {
    rule_colours = 0;
    int16_t& x = x_area_pixels;
    int16_t& y = y_area_pixels;
    switch (variant) {
    // The extremes are compared by the mean of red, green and blue, which palette indices cannot
    // supply.
    case extremes: per_channel = 1; break;
    case edge_paint:
    case flat_paint:
        per_channel = 1;
        x = y = 3;
        rotation_mode = 0;
        noise = noise_r = noise_g = noise_b = 0;
        break;
    case kernel_mean: make_kernels(); break;
    case ring:
        rotation_mode = 0;
        mask.resize(uint16_t(x), uint16_t(y), 0, 1);
        mask.fill(1);
        // Clears the interior and leaves a border one cell wide: a 5 by 3 mask keeps 12 ones
        // around 3 zeros.
        for (int16_t i = 1; i < x - 1; ++i)
            for (int16_t j = 1; j < y - 1; ++j) mask(i, j) = 0;
        break;
    case left_smear:
        rotation_mode = 0;
        x = int16_t(4 * x + 1);
        y = 1;
        mask.resize(uint16_t(x), 1, 0, 1);
        mask.fill(0);
        // Weights rise towards the pixel, while its own column and those to its right stay 0. A
        // drawn size of 3 becomes 13 columns, and columns 0 to 5 get weights 1 to 6, so the
        // nearest left neighbour counts most.
        for (int16_t i = 0; i < x / 2; ++i) mask(i, 0) = int16_t(i + 1);
        break;
    case one_row_rule:
        per_channel = 0;
        // One row holds the present generation and the other the next.
        y = 2;
        make_rule();
        break;
    default: break;
    }
}

void AutomatonSaver::make_kernels() {
    double u = rand.uniform();
    const int16_t normalised = ftoi16(u * 2);
    u = rand.uniform();
    const int16_t non_negative = ftoi16(u * 2);
    u = rand.uniform();
    const int16_t uniform = ftoi16(u * 2);
    rotation_mode = 0;
    const int16_t x = x_area_pixels, y = y_area_pixels;
    const auto weight = [&]() -> float {
        // Equal weights already sum to 1 and take no random draws, which is why normalising is
        // skipped for them below.
        if (uniform) return float(1.0 / (int32_t(x) * y));
        const double v = rand.uniform();
        return non_negative ? float(v) : float(2 * v - 1);
    };
    Matrix<float>* const channels[3] = {&kernel_r, &kernel_g, &kernel_b};
    Matrix<float>* const single[1] = {&kernel};
    using Kernels = std::span<Matrix<float>* const>;
    // Only the kernels that new_colour() will read in this channel mode are sized and filled.
    const Kernels kernels = per_channel ? Kernels(channels) : Kernels(single);
    for (Matrix<float>* k : kernels) k->resize(uint16_t(x), uint16_t(y), 0, 1);
    for (int16_t i = 0; i < x; ++i)
        for (int16_t j = 0; j < y; ++j)
            for (Matrix<float>* k : kernels) (*k)(i, j) = weight();
    if (!uniform && normalised)
        for (Matrix<float>* k : kernels) normalise(*k);
}

void AutomatonSaver::make_rule() {
    const double u = rand.uniform();
    int16_t t = int16_t(2 + ftoi16(u * 30));
    // Rule colours are used directly as palette indices, so there can be no more of them than
    // palette entries.
    if (t > display.palette->size) t = display.palette->size;
    rule_colours = t;
    // One entry for each triple of colours; the largest table, 31 * 31 * 31 = 29791, still fits
    // the 16-bit size.
    rule.resize(uint16_t(int32_t(t) * t * t), 0, 1);
    for (int32_t i = 0; i < t; ++i)
        for (int32_t j = 0; j < t; ++j)
            for (int32_t k = 0; k < t; ++k) {
                const double v = rand.uniform();
                rule[(i * t + j) * t + k] = uint8_t(ftoi16(v * t));
            }
}

void AutomatonSaver::choose_index_offset() {
    index_offset = 0;
    // Two gates: the run's own number must be below 0.25, then cr[1] selects an offset of 1, a
    // random one or none.
    if (!(swin->run_rands[0] < 0.25)) return;
    if (cr[1] < 0.25) {
        index_offset = 1;
    } else if (cr[1] < 0.5) {
        const double u = rand.uniform();
        index_offset = ftoi16(u * 256);
    }
}

void AutomatonSaver::print(std::ostream& out) const {
    out << variant << " " << write_mode << " " << pick_mode << " " << feedback << " " << per_channel << " ";
    out << "x_area_pixels" << std::setw(4) << x_area_pixels << " \t" << "y_area_pixels" << std::setw(4)
        << y_area_pixels << " \t";
    Saver::print(out);
}

int16_t AutomatonSaver::number() const { return design_number; }
void AutomatonSaver::draw_spread11() { draw(); }
int16_t AutomatonSaver::works_on_erased() const { return 0; }
int16_t AutomatonSaver::variant_count() const { return variants; }
int16_t AutomatonSaver::duration() const { return 10; }

void AutomatonSaver::draw() {
    if (!display.palette->palette_mode) {
        hold_picture(*this);
        return;
    }
    const double c0 = cr[0];
    // The flatness test leans towards black: a c0 of 0.6 gives black there, but the design's own
    // colour in the edge test.
    const double black = variant == flat_paint ? 0.7 : 0.25, white = variant == flat_paint ? 0.8 : 0.5;
    target = c0 < black ? Colour(PALETTERGB(0, 0, 0)) : c0 < white ? Colour(PALETTERGB(255, 255, 255)) : colour;
    extend_budget(*this);
    const ZoomWindow& v = view;
    const float x_lo = v.mid_x - v.half_w, x_hi = v.mid_x + v.half_w;
    const float y_lo = v.mid_y - v.half_h, y_hi = v.mid_y + v.half_h;
    // pass_rows() starts at resume_row, so without the reset a row saved in one pane would carry
    // over into another.
    resumable_pane_walk(
        *this, [&](const Pane&) { resume_row = 0; },
        [&](const Pane& p) {
            extend_budget(*this);
            if (p.layout == layout) process_pane(p, x_lo, x_hi, y_lo, y_hi);
            return true;
        },
        [&] { return time_up(*this) != 0; });
    // Returning before hold_picture() leaves an interrupted pass to be continued by a later call.
    if (message_waits() && pane) return;
    hold_picture(*this);
}

void AutomatonSaver::process_pane(const Pane& p, float x_lo, float x_hi, float y_lo, float y_hi) {
    const int16_t left = ftoi16(p.ox + double(p.sx) * x_lo), right = ftoi16(p.ox + double(p.sx) * x_hi);
    const int16_t top = ftoi16(p.oy + double(p.sy) * y_lo), bottom = ftoi16(p.oy + double(p.sy) * y_hi);
    // Both end pixels belong to the box, hence the + 1: left 10 and right 19 give a width of 10.
    const Box b{left, top, int16_t(right - left + 1), int16_t(bottom - top + 1)};
    // A window larger than the box cannot fit, so such a small pane is left as it is.
    if (x_area_pixels > b.w || y_area_pixels > b.h) return;
    AutomatonWindow win(b.w, y_area_pixels);
    if (left >= display.width - 2 || top >= display.height - 2) return;
    MemoryCanvas canvas(dc->hdc, b.w, b.h);
    if (!canvas.ready()) return;
    // The rules must read the old picture while the pass overwrites the screen; without the copy,
    // finished rows would feed into later ones. The one-row rule needs none, as it reads its first
    // row from the screen itself.
    if (variant != one_row_rule && !BitBlt(canvas.mem, 0, 0, b.w, b.h, dc->hdc, left, top, SRCCOPY)) return;
    pass_rows(p, b, canvas.mem, win);
}
