/*
 * Draws every random parameter of the pane copy design in its constructor, answers the scheduling
 * questions about it and frees what it holds. The variant comes first, because the shape kind, the
 * clearing, the frequencies and the ramp grid depend on it. All draws share one generator, so
 * adding, removing or reordering one changes the values of those after it. The choices that could
 * give a useless or overlong picture are redrawn in bounded loops, most of which also stop when a
 * message waits, so the last choice may stand although it fails the test.
 */
#include "designs/pane_copy/pane_copy_saver.h"

#include <algorithm>
#include <new>
#include <numbers>

#include "app/saver_win.h"
#include "core/saver/angle.h"
#include "core/areas/layout_kinds.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Bounds of the retries the constructor makes.
constexpr int16_t max_variant_choices = 102;
constexpr int16_t max_kind_redraws = 12;
constexpr int16_t max_warp_choices = 10;
constexpr int16_t max_shear_draws = 100;
constexpr int16_t max_breakpoints = 1000;

int16_t coin(Random& r) { return ftoi16(2 * r.uniform()); }

// The variants that never clear a pane first.
bool never_clears(int16_t v) { return v == 1 || v == 5 || v == 9 || v == 10; }

}  // namespace

PaneCopySaver::PaneCopySaver() {
    step_delay = 0;
    shadow = 0;
    choose_functions(0);
    choose_variant_and_clearing();
    view.reset();
    // Variant 10 gets a fixed 3 by 3 box. draw_remap moves by 1 to 3 pixels for it, so its steps
    // are never wider than the box.
    if (variant == 10) {
        dt = 11;
        repeats = 1;
        daw = dah = 3;
        pw = ph = 3;
    } else {
        dt = choose_kind(-1);
    }
    warp_samples = coin(rand);
    // Without warped sampling the scatter puts a colour back where it was read, so a 1 by 1 shape
    // would change little beyond the channel jitter. A kind covering more than one pixel is
    // sought, at most 12 times.
    if (variant == 7 && !warp_samples) {
        for (int16_t n = 0; n < max_kind_redraws; ++n) {
            dt = choose_kind(0);
            if (int32_t(pw) * ph > 1 || message_waits()) break;
        }
        set_decr(dt);
    }
    swin->note_variant(9, variant);
    rand.uniform();  // a draw without effect
    // Both coins are 0 in about a quarter of the rounds; the line after the loop keeps the rule
    // that at least one shear is on.
    for (int16_t n = 0; n < max_shear_draws && !shear_x && !shear_y; ++n) {
        shear_x = coin(rand);
        shear_y = coin(rand);
    }
    if (!shear_x && !shear_y) shear_x = 1;
    const Array<float>& rr = swin->run_rands;
    // The threshold belongs to the run, the draw to the picture: with rr[44] at 0.8 about eight
    // pictures in ten fold the shift.
    fold_shift_x = rand.uniform() < rr[44];
    fold_shift_y = rand.uniform() < rr[45];
    wave_rows = rand.uniform() < rr[46];
    wave_columns = rand.uniform() < rr[47];
    shift_x = float(rand.range(64, 3) + 1);
    freq_a = float(rand.range(64, 3) + 1);
    shift_y = float(rand.range(64, 3) + 1);
    freq_b = float(rand.range(64, 3) + 1);
    // As a multiple of pi the sine makes whole periods across -1..1: a frequency of 3 gives three
    // waves that are zero at both edges.
    if (variant == 5) {
        freq_a = float(freq_a * std::numbers::pi);
        freq_b = float(freq_b * std::numbers::pi);
    }
    pane_cleared = 0;
    shade_wave = coin(rand);
    shade_both = coin(rand);
    shade_centre = float(2 * rand.uniform() - 1);
    shade_radius = float(rand.uniform());
    // Keeps centre plus and minus radius within 0.999 of zero: a centre of 0.9 with radius 0.5 is
    // cut to a radius of 0.099.
    if (double(shade_centre) + shade_radius > 0.999) shade_radius = float(0.999 - shade_centre);
    if (double(shade_centre) - shade_radius < -0.999) shade_radius = float(shade_centre + 0.999);
    shade_steps = coin(rand);
    shade_levels = float(rand.range(64, 3) + 2);
    tile_w = int16_t(rand.range(256, 3) + 8);
    tile_h = coin(rand) ? tile_w : int16_t(rand.range(256, 3) + 8);
    clamp_channels = coin(rand);
    snap_to_palette = display.palette->palette_mode ? int16_t(0) : coin(rand);
    copies = clear_first ? int16_t(1) : int16_t(rand.range(32, 2) + 1);
    if (rand.uniform() < 0.75) set_angle(*this, 0);
    dark_jitter = rand.uniform() < rr[30];
    jitter = float(ftoi16(16 * rand.uniform()) + 1);
    check_warps();
    const int16_t q = coin(rand);
    coin(rand);  // a coin without effect
    quantum[0] = int16_t(ftoi16(128 * rand.uniform()) + 1);
    for (int16_t k = 1; k < 3; ++k) quantum[k] = q ? quantum[0] : int16_t(ftoi16(128 * rand.uniform()) + 1);
    same_channels = coin(rand);
    channel_curve.fill(variant);
    if (variant == 2 || variant == 6) choose_ramp_grid();
    else rotation_mode = 0;
    if (variant == 0 && !swin->safe_mode) {
        area_outline(outline, 1);
        // A failed allocation gives null here, so outline.count > 0 does not prove that the points
        // exist.
        if (outline.count > 0) outline_points = new (std::nothrow) Point[outline.count];
    }
}

void PaneCopySaver::choose_variant_and_clearing() {
    SaverWin& w = *swin;
    for (int16_t choices = 1;; ++choices) {
        if (w.speed == 1) variant = w.choose_variant(2, 9) == 0 ? 2 : 6;
        else variant = w.choose_variant(13, 9);
        if (w.speed == 1) {
            clear_first = 0;
        } else {
            const double u = rand.uniform();
            clear_first = u < w.run_rands[22] && !never_clears(variant);
        }
        // clear_first is drawn inside the loop because duration() reads it: variant 8 lasts 3 when
        // cleared and 4 when not, so at speed 3 only the cleared form ends the search.
        if (choices >= max_variant_choices || message_waits() || w.speed != 3 || duration() < 4) return;
    }
}

void PaneCopySaver::check_warps() {
    for (int16_t choices = 0;;) {
        bool warps;
        if (variant == 9) {
            // Variant 9 only warps points on an axis, so it is tested by the two axis points
            // themselves; a result of 0 would remove the displacement in that direction.
            float ax = -1, ay = 0, bx = 0, by = -1;
            warp(ax, ay);
            warp(bx, by);
            warps = ax != 0 && by != 0;
        } else {
            warps = std::any_of(warp_ops.data, warp_ops.data + warp_ops.count, [](int16_t op) { return op > 0; });
        }
        if (warps) return;
        if (variant == 9) choose_functions(1);
        choose_kinds(*this);
        if (++choices >= max_warp_choices || message_waits()) return;
    }
}

void PaneCopySaver::choose_ramp_grid() {
    for (int16_t k = 0; k < 3; ++k) {
        if (same_channels) channel_curve[k] = variant;
        else channel_curve[k] = coin(rand) ? int16_t(2) : int16_t(6);
        if (k > 0 && same_channels) {
            x_breaks[k] = x_breaks[0];
            y_breaks[k] = y_breaks[0];
        } else {
            choose_breaks(x_breaks[k]);
            choose_breaks(y_breaks[k]);
        }
    }
}

// Sums steps of 1 - u until they pass 1. Draws of 0.6, 0.7 and 0.5 give sums of 0.4, 0.7 and 1.2,
// hence the breakpoints 0, 0.4, 0.7 and 1. The list must be empty on entry, as values are only
// appended.
void PaneCopySaver::choose_breaks(List<float>& breaks) {
    breaks.append(0);
    double s = 0;
    for (int16_t n = 0; n < max_breakpoints; ++n) {
        s += 1 - rand.uniform();
        if (s > 1) break;
        breaks.append(float(s));
    }
    breaks.append(1);
}

PaneCopySaver::~PaneCopySaver() {
    delete[] outline_points;
    // The grab goes before its device context, since GDI does not delete a bitmap that is still
    // selected into one.
    release_grab();
    if (mem_dc) DeleteDC(mem_dc);
}

void PaneCopySaver::print(std::ostream& out) const {
    out << variant << " " << same_channels;
    Saver::print(out);
}

int16_t PaneCopySaver::number() const { return 9; }
int16_t PaneCopySaver::variant_count() const { return 13; }

int16_t PaneCopySaver::works_on_erased() const {
    switch (variant) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: return 1;
    default: return 0;
    }
}

int16_t PaneCopySaver::duration() const {
    switch (variant) {
    case 0: return 1;
    case 1:
    case 5:
    case 9:
    case 10:
    case 11: return 15;
    case 8: return clear_first ? 3 : 4;
    // A larger box covers the pane in fewer steps: a side of 3 gives 5. A side above 15 divides to
    // 0 and is raised to 1, and the inner 1 keeps the divisor from being 0.
    default: return std::max<int16_t>(1, int16_t(15 / std::max<int16_t>({pw, ph, 1})));
    }
}
