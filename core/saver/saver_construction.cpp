// The construction of a design: every base parameter of a new picture drawn in a fixed
// order. The order is behaviour: replaying a traced run ("-t", "-b") reproduces it only
// when every construction takes the same draws of the design's generator rand, of the
// run's generator and of the choice interface in the same order. The members whose own
// constructors draw (rand from the run's generator, view, the three wave functions) have
// drawn in declaration order before the body runs.
#include <cstring>
#include <numbers>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/angle.h"
#include "core/shapes/kind_tables.h"
#include "core/spread/layout.h"
#include "core/areas/layout_kinds.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_painter.h"
#include "core/spread/spread.h"
#include "platform/win16/clock.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Bounds of the retries that could otherwise go on for ever.
constexpr int16_t max_cell_draws = 100;
constexpr int16_t max_range_draws = 100;
// All three channel draws miss with chance 0.67 cubed, about 0.3, so this bound is hardly ever
// reached.
constexpr int16_t max_mask_draws = 100;
constexpr int16_t max_kind_tries = 21;
constexpr int16_t max_line_tries = 11;
constexpr int16_t max_area_tries = 12;

const Array<float>& rr() { return swin->run_rands; }
// Gives 0 without a palette, so that draws scaled by the size come out as 0.
int16_t palette_size() { return display.palette ? display.palette->size : int16_t(0); }
bool palette_mode() { return display.palette && display.palette->palette_mode; }
// Truncates u in [0, 1) to 0 .. n - 1: u = 0.99 and n = 3 give 2. The caller has already spent its
// draw, whatever n is.
int16_t below(double u, double n) { return ftoi16(u * n); }
bool on_command_line(const char* sw) { return app.cmd_line && std::strstr(app.cmd_line, sw); }

bool among(int16_t v, std::initializer_list<int16_t> set) {
    for (int16_t s : set)
        if (v == s) return true;
    return false;
}

// Whether a pane shows the view's two edges on one axis less than 8 pixels apart.
bool narrow(float centre, float scale, int16_t flip, float mid, float half) {
    const double hi = double(mid) + half, lo = double(mid) - half;
    // The edges in pixels; a flipped axis swaps their order, hence the absolute difference below.
    // Centre 100, scale 50, mid 0 and half 0.05 give 102 and 97, which is narrow.
    const int16_t a = ftoi16(flip ? centre - scale * hi : centre + scale * hi);
    const int16_t b = ftoi16(flip ? centre - scale * lo : centre + scale * lo);
    return (a > b ? a - b : b - a) < 8;
}

// The drawing area is at least 8 pixels wide and high in every pane, or the whole pane.
void check_view_size(Saver& s) {
    // These two cases take the whole pane without looking at the panes.
    if (long_spreads == 1 || swin->speed == 1) return s.view.reset();
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        const Pane& p = *it.cur->value;
        // One narrow pane is enough to reset the view, as all panes share it.
        if (narrow(p.ox, p.sx, p.flip_x, s.view.mid_x, s.view.half_w)) return s.view.reset();
    }
    for (it.to_first(); it.cur; it++) {
        const Pane& p = *it.cur->value;
        if (narrow(p.oy, p.sy, p.flip_y, s.view.mid_y, s.view.half_h)) return s.view.reset();
    }
}

void set_units(Saver& s) {
    const float xs = s.view.x_hi - s.view.x_lo, ys = s.view.y_hi - s.view.y_lo;
    if (xs > 0 && ys > 0 && layout_width > 0 && layout_height > 0) {
        // A whole view spans 2 units, so a layout 400 pixels wide gives 4 / 400 / 2 = 0.005 units
        // per pixel.
        s.x_unit = 4 / layout_width / xs;
        s.y_unit = 4 / layout_height / ys;
    } else {
        // maybe_choose_view divides by these units, so an empty view or layout must not leave them
        // at 0.
        s.x_unit = s.y_unit = 1.0f;
    }
}

void plan_rotation(Saver& s) {
    const int16_t size = palette_size();
    const Palette* palette = display.palette;
    // Speed 3 plans a rotation without a draw; other speeds spend one, and about a third of those
    // pass if the palette is animated.
    bool planned = swin->speed == 3;
    if (!planned) {
        const double u = s.rand.uniform();
        planned = u >= 0.67 && palette && palette->palette_mode && palette->animated;
    }
    // Set before the early returns, so the range holds the whole palette on each path that draws
    // no narrower one. A size of 0 gives the empty range 0 .. -1.
    s.rotation_range = IntRange{0, int16_t(size - 1)};
    if (!planned) {
        s.rotation_mode = 0;
        return;
    }
    // May still come out as 0, so a planned rotation is dropped a third of the time.
    s.rotation_mode = below(s.rand.uniform(), 3);
    const double u = s.rand.uniform();
    // Only about one planned rotation in a hundred is narrowed to part of the palette. The draw
    // comes before the speed test, so speed 1 spends it too.
    if (u < 0.99 || swin->speed == 1) return;
    // A palette of one entry or none has no range with hi > lo: the whole palette stays.
    for (int16_t draws = 0; draws < max_range_draws; ++draws) {
        const int16_t lo = below(s.rand.uniform(), size);
        const int16_t hi = below(s.rand.uniform(), size);
        if (hi > lo) {
            s.rotation_range = IntRange{lo, hi};
            return;
        }
    }
}

void draw_cells(Saver& s) {
    for (int16_t draws = 1;; ++draws) {
        // The run's random numbers fix the bounds and the design draws within them: 0.5 and 0.25
        // give a base of 5 and range(16, 3), so 5 .. 20 cells.
        const int16_t a = int16_t(ftoi16(8 * rr()[11] + 1.0));
        s.daw = int16_t(a + s.rand.range(uint16_t(ftoi16(64 * rr()[12])), 3));
        const int16_t b = int16_t(ftoi16(8 * rr()[13] + 1.0));
        s.dah = int16_t(b + s.rand.range(uint16_t(ftoi16(64 * rr()[14])), 3));
        // Start mode 1 needs more than one cell, so 1 by 1 is drawn again until the bound is
        // reached.
        if (swin->start_mode != 1 || s.daw * s.dah > 1 || draws >= max_cell_draws) return;
    }
}

void draw_pen_widths(Saver& s) {
    // Speed 1 spends no draws here, so the later draws fall differently than at other speeds.
    if (swin->speed == 1) {
        s.min_width = s.mlw = 1;
        return;
    }
    s.min_width = int16_t(1 + s.rand.range(30, 6));
    // The range shrinks as the lower bound grows, which keeps the width within 30: a minimum of 10
    // leaves range(20, 2), so 10 .. 29.
    s.mlw = int16_t(s.min_width + s.rand.range(uint16_t(30 - s.min_width), 2));
}

void draw_bounce(Saver& s) {
    s.bounce = below(s.rand.uniform(), 2);
    s.bounce_max = int16_t(1 + below(s.rand.uniform(), 30));
    // Drawn after bounce_max, so the start lies in 1 .. bounce_max.
    s.bounce_value = int16_t(1 + below(s.rand.uniform(), s.bounce_max));
    s.bounce_step = below(s.rand.uniform(), 2) ? int16_t(1) : int16_t(-1);
}

void draw_index_window(Saver& s) {
    const int16_t size = palette_size();
    // While duration_total is below 15 the window is on without a draw.
    if (duration_total < 15) s.index_window = 1;
    else s.index_window = int16_t(s.rand.uniform() < rr()[15]);
    s.index_lo = below(s.rand.uniform(), size);
    // Drawn from the entries left above index_lo: with 256 entries and index_lo 200 there are 56,
    // so index_hi is at most 255.
    s.index_hi = int16_t(s.index_lo + below(s.rand.uniform(), size - s.index_lo));
    s.index_state[0] = s.index_state[1] = 0;
}

void draw_curve(Saver& s) {
    s.bz = int16_t(1 + s.rand.range(16, 3));
    // All 16 points are drawn even when bz is smaller, so the number of draws doesn't depend on
    // bz.
    for (int16_t i = 0; i < 16; ++i) {
        s.bezier_x[i] = float(2 * s.rand.uniform() - 1);
        s.bezier_y[i] = float(2 * s.rand.uniform() - 1);
    }
}

void draw_periods(Saver& s) {
    s.rotation_period = s.rotation_countdown = below(s.rand.uniform(), swin->speed == 1 ? 2000 : 400);
    const double u1 = s.rand.uniform();
    const double u2 = s.rand.uniform();
    // The product of two draws favours short periods: 256 entries with both draws 0.5 give 640,
    // against a limit of 2560.
    s.reversal_period = s.reversal_countdown = ftoi32(10.0 * palette_size() * u1 * u2);
}

void maybe_choose_view(Saver& s) {
    // The order of the terms matters: the draw is spent only when neither the switch nor spread
    // mode 2 has decided. The last two force a choice when 2 world units cover under 8 pixels, as
    // with a unit of 0.3, which gives 6.
    const bool choose = on_command_line("-f") || spread_mode == 2 || s.rand.uniform() < 0.8 ||
                        ftoi32(2 / s.y_unit) < 8 || ftoi32(2 / s.x_unit) < 8;
    if (choose) s.choose_view();
}

void draw_budget(Saver& s) {
    const int32_t t = ftoi32(1e9 * s.rand.uniform());
    // A product of two draws, so r tends to be small and the budget large. With both at 0.5 on 640
    // by 480, ic is three quarters of the pixels plus 1, or 230401. The 1 keeps the budget above
    // 0.
    const int32_t r = ftoi32(s.rand.uniform() * t);
    s.ic = ftoi32((1000000000.0 - r) * display.width / 1e9 * display.height + 1);
}

void choose_shape_kind(Saver& s) {
    const SaverWin& w = *swin;
    if (w.speed == 1) {
        s.dt = s.choose_kind(-1);
    } else if (w.start_mode == 1) {
        static const int16_t kinds[4] = {1, 5, 9, 0};
        // The mask keeps the index inside the four entries.
        s.dt = kinds[swin->weighted_choice(4, 1008) & 3];
    } else if (w.start_mode == 2 || w.start_mode == 3) {
        s.dt = 23;
        // Replaces the profile drawn at the start of the constructor.
        s.prdt = w.start_mode == 2 ? 26 : 30;
    } else {
        for (int16_t tries = 1;; ++tries) {
            s.dt = swin->choose_dv();
            // A refused kind is drawn again, but a waiting message or the last try keeps it even
            // if refused, so construction can't hang here.
            if (s.kind_allowed(s.dt) || message_waits() || tries >= max_kind_tries) break;
        }
    }
    // Kinds 25 .. 32 share their numbers with the brush-tip profiles, so the profile follows the
    // kind.
    if (s.dt >= 25 && s.dt <= 32) s.prdt = s.dt;
    // The draw is spent only for these kinds, and only when the spread hasn't already turned
    // shadows on.
    if (among(s.dt, {12, 13, 19, 21, 22, 33, 36}) && s.shadow == 0) s.shadow = int16_t(s.rand.uniform() < rr()[32]);
    s.kind_size(s.dt, s.mfbw, s.mfbh);
}

void draw_repeats(Saver& s) {
    const SaverWin& w = *swin;
    if (s.dt == 0 || w.speed == 1) {
        s.repeats = 1;
    } else {
        const int16_t across = int16_t(1 + s.rand.range(uint16_t(s.daw), 3));
        const int16_t down = int16_t(1 + s.rand.range(uint16_t(s.dah), 3));
        // Each factor lies between 1 and its cell count: 4 by 3 cells give at most 12 repeats.
        s.repeats = int16_t(across * down);
    }
    // Kind 16 takes the truncated root, so 12 becomes 3.
    if (s.dt == 16) s.repeats = ftoi16(crt::sqrt(s.repeats));
    if (w.start_mode == 1) s.repeats = int16_t(s.repeats * 2);
    // With nothing to repeat the cell grid shrinks to one. This has to follow the root and the
    // doubling, which change the count.
    if (s.repeats == 1 && w.start_mode != 1) s.daw = s.dah = 1;
}

void draw_anchor(Saver& s) {
    const SaverWin& w = *swin;
    // No draw is spent in this case, unlike the other branch.
    if (w.speed == 1 || w.desktop_mode) {
        s.anchor_on = 0;
    } else {
        const double p = among(s.dt, {2, 3, 4, 23}) ? 0.25 : 0.5;
        s.anchor_on = int16_t(s.rand.uniform() < p);
    }
    s.anchor_wave = int16_t(s.rand.uniform() < rr()[50]);
    s.dep = int16_t(s.rand.uniform() < rr()[51]);
    // The anchor starts at the focus point, which the constructor must have drawn by now.
    s.anchor_x = s.focus_x;
    s.anchor_y = s.focus_y;
}

void choose_stroke_type(Saver& s) {
    const SaverWin& w = *swin;
    if (w.speed == 1) {
        s.lt = s.choose_line_type();
    } else if (w.start_mode == 1) {
        s.lt = swin->weighted_choice(5, 1009) == 4 ? 3 : 4;
    } else if (w.start_mode == 2 || w.start_mode == 3) {
        s.lt = 8;
    } else {
        for (int16_t tries = 1;; ++tries) {
            s.lt = swin->choose_lv();
            // Line type 8 is drawn again at speed 3 and while duration_total is 30 or less; the
            // last try or a waiting message lets it stand.
            const bool heavy_tip = s.lt == 8 && (w.speed == 3 || duration_total <= 30);
            if (!heavy_tip && !style_refuses_line(w.blob_shape, s.lt)) break;
            if (message_waits() || tries >= max_line_tries) break;
        }
    }
}

void choose_area(Saver& s) {
    if (swin->speed == 1) {
        s.at = 0;
        return;
    }
    for (int16_t tries = 1;; ++tries) {
        s.at = swin->weighted_choice(5, 1037);
        // Choice 3 stands for area types 5 and 6 with equal chance, so at never ends as 3.
        if (s.at == 3) s.at = below(s.rand.uniform(), 2) ? int16_t(5) : int16_t(6);
        if (spread_accepts_area(spread_type, swin->blob_shape, s.at)) break;
        if (tries >= max_area_tries || message_waits()) break;
    }
}

void draw_colours(Saver& s) {
    const int16_t size = palette_size();
    s.colour.random(spread_type);
    // Follows the draw of the colour, whose index it looks up.
    s.colour_index = display.palette ? display.palette->index_of(s.colour.value) : int16_t(0);
    // Spends a draw only in palette mode, so later draws differ between palette and true-colour
    // displays.
    s.index_jitter = palette_mode() ? below(s.rand.uniform(), 8) : int16_t(0);
    s.pen_style = s.rand.range(5, 4);
    s.random_index = below(s.rand.uniform(), size);
    s.pick_red = below(s.rand.uniform(), 256);
    s.pick_green = below(s.rand.uniform(), 256);
    s.pick_blue = below(s.rand.uniform(), 256);
}

void draw_channel_mask(Saver& s) {
    int16_t m = 0;
    for (int16_t draws = 0; m == 0 && draws < max_mask_draws; ++draws) {
        if (s.rand.uniform() < 0.33) m = int16_t(m + 1);
        if (s.rand.uniform() < 0.33) m = int16_t(m + 2);
        if (s.rand.uniform() < 0.33) m = int16_t(m + 4);
    }
    // Falls back to all three channels, 1 + 2 + 4, so the mask is never 0.
    s.channel_mask = m != 0 ? m : int16_t(7);
}

void set_step_delay(Saver& s) {
    s.step_delay = swin->speed == 1 ? 0 : 1;
    const bool slow_line = among(s.dt, {2, 3, 4, 18}) && !among(s.lt, {3, 4, 8});
    // Only these kinds on these line types spend the draw, and about two thirds of them keep the 1
    // ms delay.
    if (!slow_line) s.step_delay = 0;
    else if (s.rand.uniform() < 0.33) s.step_delay = 0;
}

// The remaps from the wave functions (indices divided as reals). With a palette of 256
// entries the index map is the first level map.
void make_maps(Saver& s) {
    const int16_t size = palette_size();
    float at[256];
    for (int16_t i = 0; i < 256; ++i) at[i] = float(i / 256.0);
    const WaveFunc* waves[3] = {&s.wave0, &s.wave1, &s.wave2};
    for (int16_t k = 0; k < 3; ++k) waves[k]->levels(at, 256, 256, &s.level_maps[k][0]);
    s.index_map.resize(uint16_t(size), 0, 1);
    // An empty map has no first entry for the last line to point at.
    if (size <= 0) return;
    if (size == 256) {
        for (int16_t i = 0; i < size; ++i) s.index_map[i] = s.level_maps[0][i];
        return;
    }
    std::vector<float> xs(static_cast<size_t>(size));
    for (int16_t i = 0; i < size; ++i) xs[size_t(i)] = float(double(i) / size);
    s.wave0.levels(xs.data(), size, size, &s.index_map[0]);
}

}  // namespace

// Later steps read what earlier ones set: the spread comes before the shadow and layout, the units
// before the view choice, the shape kind before its repeats and anchor, and the area before the
// start point. Moving a step can change both its input and the draws of all that follow.
Saver::Saver() {
    start_ms = crt::clock_ms();
    TRACE("saver2", 84, " : rand.seed() = ", rand.seed());
    pw = 1;
    ph = 1;
    tip = nullptr;
    prdt = int16_t(25 + swin->weighted_choice(8, 1011));
    cycle_mode = swin->weighted_choice(4, 1036);
    for (int16_t i = 0; i < 50; ++i) cr[i] = float(rand.uniform());
    pane = nullptr;
    backdrop_on = 1;
    backdrop_done = 0;
    backdrop_kind = swin->weighted_choice(3, 1038);
    outline_on = int16_t(rand.uniform() < rr()[37]);
    outline_param = float(rand.uniform());
    outline_made = 0;
    // A spread outlives a picture: while it has life left, the new design reuses it and takes no
    // seed from the run's generator.
    if (spread_life <= 0) {
        spread_seed = run_rand().next();
        make_spread();
    }
    shadow = int16_t(spread_type == 4 || swin->shadows);
    // One draw serves all three channels, which makes the shadow a neutral grey.
    const BYTE grey = BYTE(below(rand.uniform(), 256));
    shadow_colour = Colour(true_colour ? RGB(grey, grey, grey) : PALETTERGB(grey, grey, grey));
    drawing = 1;
    // Comes before set_units, which divides by the view's span.
    check_view_size(*this);
    choose_layout(*this);
    set_pane_scales();
    set_units(*this);
    cur_x = cur_y = cur_z = -1.0f;
    erase_pass = 0;
    x_adj = float(2 * rand.uniform() - 1);
    y_adj = float(2 * rand.uniform() - 1);
    // The result is dropped, but the call advances the generator; without it every later draw of
    // rand would shift.
    rand.next();
    focus_x = float(2 * rand.uniform() - 1);
    focus_y = float(2 * rand.uniform() - 1);
    rand.next();
    steps = 0;
    plan_rotation(*this);
    // The added 1 keeps the period at 1 or more.
    colour_period = colour_countdown = 1 + ftoi32(65534 * rand.uniform());
    width_period = width_countdown = 1 + ftoi32(65534 * rand.uniform());
    width_step = 1;
    // The draw stands on the left of the test, so desktop mode spends it as well.
    hollow = int16_t(rand.uniform() < 0.25 || swin->desktop_mode);
    draw_cells(*this);
    draw_pen_widths(*this);
    draw_bounce(*this);
    shape_colour_mode = swin->weighted_choice(3, 1033);
    stroke_colour_mode = swin->weighted_choice(3, 1034);
    blend_a = Colour(display.palette->colour(below(rand.uniform(), palette_size())));
    blend_b = Colour(display.palette->colour(below(rand.uniform(), palette_size())));
    mirror_x = swin->weighted_choice(2, 1010);
    mirror_y = swin->weighted_choice(2, 1011);
    connect_restart = 1;
    draw_index_window(*this);
    draw_curve(*this);
    draw_periods(*this);
    maybe_choose_view(*this);
    draw_budget(*this);
    choose_shape_kind(*this);
    pdt = choose_second_kind();
    spray_follow = below(rand.uniform(), 2);
    draw_repeats(*this);
    spray_density = float(rand.uniform());
    spray_skew = int16_t(1 + rand.range(5, 2));
    spray_shape = swin->weighted_choice(2, 1007);
    rand.next();
    variation_off = palette_mode() ? swin->weighted_choice(1, 1004) : int16_t(0);
    avt = swin->weighted_choice(6, 1005);
    shade_flag = int16_t(rand.uniform() < rr()[42]);
    draw_anchor(*this);
    choose_kinds(*this);
    anchor_follow = int16_t(rand.uniform() < 0.5);
    const double u = rand.uniform();
    // The fourth power makes slow rates common: u = 0.5 gives 0.0625.
    anchor_rate = float(u * u * u * u);
    // Replaces the value drawn earlier; both draws belong to the fixed order.
    spray_follow = below(rand.uniform(), 2);
    passes = int16_t(1 + rand.range(5, 3));
    choose_stroke_type(*this);
    glow_mode = swin->weighted_choice(3, 1035);
    echo = rand.range(4, 3);
    // Only line type 3 chooses a kind for the curve, so this has to wait for the line type.
    bzdt = lt == 3 ? choose_kind_plain() : int16_t(0);
    kind_size(bzdt, curve_w, curve_h);
    choose_area(*this);
    draw_colours(*this);
    cur_y = -1.0f;
    // The left bound of row -1 depends on the area type, so choose_area must have run.
    cur_x = area_min_x(-1.0f, nullptr);
    prev_y = cur_y;
    prev_x = cur_x;
    prev_z = cur_z;
    set_decr(dt);
    draw_channel_mask(*this);
    // The choice is made for its place in the sequence; its result is dropped.
    swin->weighted_choice(3, 1002);
    set_step_delay(*this);
    const double a = rand.uniform();
    // Maps the draw to -pi .. pi: 0.75 gives pi / 2.
    set_angle(*this, (2 * a - 1) * std::numbers::pi);
    make_maps(*this);
    choose_functions(1);
    // Needs steps at 0, the cycle mode and the waves. Mode 0 starts at -1, mode 1 at 1 and mode 2
    // at 0, while prev_z keeps the earlier -1.
    cur_z = cycle_value(*this);
    TRACE("saver2", 803, " : swin->no_msg() = ", int16_t(message_waits() ? 0 : 1));
}
