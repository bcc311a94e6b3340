#include "core/spread/spread.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/switches.h"
#include "core/spread/layout_schemes.h"
#include "core/spread/panes.h"
#include "core/spread/spread_plan.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"

int16_t spread_type = 1;
int32_t spread_life = 0;
int32_t spread_seed = 0;
int16_t long_spreads = 0;
float layout_width = 0;
float layout_height = 0;

namespace {

// Redraws are bounded so that no seed or screen can hang the builder: a spread whose
// panes come out too small, or all outside every layout, is drawn again at most this often
// before the last attempt stands.
constexpr int32_t max_attempts = 1000;

int16_t coin() { return ftoi16(2 * run_uniform()); }
double rr(int16_t i) { return swin->run_rands[i]; }
double power(double v, double e) { return crt::pow(v, e); }

// The type by the spread family; any other family keeps the type as it is.
void choose_type(SpreadPlan& plan) {
    if (plan.mode == 0) spread_type = int16_t(ftoi16(run_uniform() * 1) + 1);
    else if (plan.mode == 1) spread_type = int16_t(ftoi16(2 * run_uniform()) + 4);
    else if (plan.mode == 2) spread_type = int16_t(ftoi16(5 * run_uniform()) + 8);
    plan.type = spread_type;
}

// The types whose margins and pane sizes have a rule.
bool has_size_rule(int16_t type) { return type == 1 || type == 4 || type == 5 || (type >= 8 && type <= 12); }

// The family that builds the spread: an unknown one (from "-o") keeps the current type,
// unless that type has no size rule and so could never give panes: then family 0.
int16_t building_family() {
    const bool known = spread_mode >= 0 && spread_mode <= 2;
    return known || has_size_rule(spread_type) ? spread_mode : int16_t(0);
}

// Rows, then columns (at least 1, also on a portrait screen).
void choose_grid(SpreadPlan& plan) {
    const int16_t t = plan.type;
    Random& r = run_rand();
    plan.rows = t >= 8 && t <= 12 ? 1 : int16_t(1 << r.range(7, 2));
    if (t == 8 || t == 12) plan.cols = 2;
    else if (t == 9 || t == 11) plan.cols = 1;
    else if (t == 10) plan.cols = int16_t(coin() + 1);
    else if (coin() != 0) plan.cols = int16_t(1 << r.range(7, 2));
    else {
        const float a = coin() != 0 ? float(plan.width) / float(plan.height) : 1.0f;
        plan.cols = ftoi16(float(plan.rows) * a);
    }
    if (plan.cols < 1) plan.cols = 1;
}

// Margins and pane sizes by type; other types keep the previous values. True
// when the panes are at least 8 pixels wide and high.
bool choose_sizes(SpreadPlan& plan) {
    const double W = plan.width, H = plan.height, f = run_fraction;
    const int16_t half_w = int16_t(plan.width / 2);
    const double c = plan.cols, r = plan.rows;
    switch (plan.type) {
    case 1:
    case 4:
    case 5: {
        plan.mx = float(W * power(run_uniform(), 8));
        plan.pw = float((1 - power(run_uniform(), 8)) * (W - plan.mx) / c);
        if (plan.type == 1) {
            plan.my = float(H * power(run_uniform(), 8));
            plan.ph = float((1 - power(run_uniform(), 8)) * (H - plan.my) / r);
        } else if (plan.type == 4) {
            plan.my = run_uniform() < 0.1 ? 0.0f : float(H * f);
            plan.ph = float((1 - power(run_uniform(), 8)) * (H - plan.my) / r);
        } else {
            plan.my = 0;
            plan.ph = float((1 - power(run_uniform(), 8)) * H * f / r);
        }
        break;
    }
    case 8:
        plan.mx = float(power(rr(10), 4) * W / 2);
        plan.pw = float((1 - power(rr(11), 4)) * (half_w - plan.mx));
        plan.my = float(H * f * 0.33);
        plan.ph = float((H * f - plan.my) / 2);
        break;
    case 9:
        plan.mx = float(power(rr(12), 2) * W / 2);
        plan.pw = float(W - 2 * plan.mx);
        plan.my = float((f + rr(13) * (1 - f)) * H);
        plan.ph = float((1 - power(rr(14), 4)) * (H - plan.my));
        break;
    case 10: {
        const double q = power(rr(10), 4) * W / 2;
        plan.mx = float(plan.width / 16 + q / 2 + plan.width / 4);
        plan.pw = float(plan.width / 8);
        plan.my = float(H * f / 2);
        plan.ph = float(H * f - plan.my);
        break;
    }
    case 11:
        plan.mx = 0;
        plan.pw = float(W);
        plan.my = 0;
        plan.ph = float(H);
        break;
    case 12:
        plan.mx = float(power(rr(10), 6) * W / 2);
        plan.pw = float((1 - power(rr(11), 6)) * (half_w - plan.mx));
        plan.my = 0;
        plan.ph = float((1 - power(rr(12), 8)) * H * f * 0.25);
        break;
    default:
        break;
    }
    return !(plan.pw < 8 || plan.ph < 8);
}

// Mirrors, whole-number sizes and the brick shift.
void choose_mirrors(SpreadPlan& plan) {
    const bool not_two = plan.mode != 2;
    plan.fx = int16_t((coin() != 0 && plan.rows > 1 && not_two) || ((plan.type == 10 || plan.type == 11) && plan.cols == 2));
    plan.fy = int16_t(coin() != 0 && plan.rows > 1 && not_two);
    plan.mx = float(crt::floor(plan.mx));
    plan.pw = float(crt::floor(plan.pw));
    plan.my = float(crt::floor(plan.my));
    plan.ph = float(crt::floor(plan.ph));
    plan.shift = 0;
    if (plan.cols * plan.pw + plan.mx + plan.pw / 2 < plan.width && run_uniform() < 0.33 && not_two)
        plan.shift = ftoi16(plan.pw / 2);
}

void add_middle_pane(const SpreadPlan& plan) {
    const int16_t W = plan.width, H = plan.height;
    append_pane(new_pane(int16_t(W / 4), int16_t(H / 4), int16_t(3 * W / 4), int16_t(3 * H / 4), 0, 0, 0));
    swin->layout_count = 1;
}

bool has_drawn_layout() {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++)
        if (it.cur->value->layout != -1) return true;
    return false;
}

// The panes' last touches. False when no pane lies in a layout (an empty list included)
// and the spread is to be drawn again; the middle pane stands in for an empty list that a
// waiting message (or the last redraw) left.
bool finish_panes(SpreadPlan& plan) {
    if (panes.count == 1) long_spreads = 0;
    if (long_spreads == 1 && plan.inset_used == 0) long_spreads = 0;
    if (long_spreads == 2) shrink_in_perspective(plan.width, plan.height);
    if (!has_drawn_layout() && !message_waits()) return false;
    if (panes.count == 0) add_middle_pane(plan);
    return true;
}

// The lifetime in budget units. The base is nearly u * W * H + 1; its multiples
// are taken in 64 bits and kept within the 32-bit range on large screens.
void set_life(const SpreadPlan& plan) {
    const int32_t v = ftoi32(run_uniform() * 1e9);
    int64_t life = ftoi32(double(v) * plan.width / 1e9 * plan.height + 1);
    if (plan.mode == 0) life *= 256;
    if (long_spreads == 1) life *= 8;
    spread_life = sat32(life);
}

}  // namespace

void make_spread() {
    SpreadPlan plan;
    plan.width = display.width;
    plan.height = display.height;
    plan.mode = building_family();
    bool full_screen = false;
    for (int32_t attempt = 1;; ++attempt) {
        clear_panes();
        for (int32_t sizes = 1;; ++sizes) {
            choose_type(plan);
            if (has_switch("-f")) {
                full_screen = true;
                break;
            }
            choose_grid(plan);
            if (choose_sizes(plan) || sizes >= max_attempts) break;
        }
        if (full_screen) {
            append_pane(new_pane(0, 0, int16_t(plan.width - 1), int16_t(plan.height - 1), 0, 0, 1));
            break;
        }
        choose_mirrors(plan);
        const int16_t scheme = choose_scheme();
        long_spreads = run_rand().range(3, 2);
        plan.inset_used = 0;
        plan.c1 = coin();
        plan.c2 = coin();
        plan.inset = float(run_uniform() / 2);
        if (scheme != 0 && plan.type == 1) build_scheme(scheme, plan);
        else build_grid(plan);
        if (finish_panes(plan)) break;
        if (attempt >= max_attempts) {
            if (panes.count == 0) add_middle_pane(plan);
            break;
        }
    }
    set_life(plan);
    swin->shrink_panes = int16_t(run_uniform() < rr(64));
    swin->backdrop_chance = float(run_uniform());
}
