/*
 * Moves one point step by step and stamps where it lands, keeping the position in members so that
 * the next draw continues from it. The constructor draws the parameters and set_up_rule fits them
 * to the chosen rule. draw() then loops: move advances the point, and in_area decides between
 * stamp_symmetric and put_back. The same members serve different rules in different ways (x_adj is
 * a step length, a radius increment or an angle increment), so a change to one must be checked in
 * set_up_rule, move and put_back together.
 */
#include "designs/walker/walker_saver.h"

#include <numbers>

#include "app/saver_win.h"
#include "core/areas/area_clamp.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/shapes/shape_painter.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/fsign.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2 * std::numbers::pi;
constexpr double sqrt2 = std::numbers::sqrt2;
// A coordinate of the iterated maps beyond this has diverged.
constexpr float divergence_bound = 1e6f;

// Spreads a uniform number over -pi..pi: u = 0.5 gives 0 and u = 0.75 gives a quarter turn.
float signed_pi(double u) { return float((2 * u - 1) * pi); }

}  // namespace

WalkerSaver::WalkerSaver() {
    cur_x = cur_y = 0;
    angle = signed_pi(rand.uniform());
    spin = signed_pi(rand.uniform());
    flip = sign_draw();
    sign_x = sign_draw();
    sign_y = sign_draw();
    rule = swin->blob_shape == 2 ? int16_t(3) : swin->choose_variant(11, 1);
    swin->note_variant(1, rule);
    turn_p = float(rand.uniform());
    phase = signed_pi(rand.uniform());
    order = int16_t(rand.range(32, 6) + 1);
    // Must come before decr is multiplied by order, because most rules put order back to 1 here.
    // The product is formed in 64 bits and then saturated, so a large budget times 32 copies
    // cannot wrap.
    set_up_rule();
    if (swin->blob_shape == 2) order = 1;
    // n copies per step: n times fewer steps, about the same drawing per picture.
    decr = sat32(int64_t(decr) * order);
    swin->note_dv(dt);
}

int16_t WalkerSaver::number() const { return 1; }
int16_t WalkerSaver::variant_count() const { return 11; }
int16_t WalkerSaver::duration() const { return 2; }

// u below 0.5 gives -1, the rest +1.
int16_t WalkerSaver::sign_draw() { return ftoi16(2 * rand.uniform()) == 1 ? int16_t(1) : int16_t(-1); }

void WalkerSaver::set_up_rule() {
    switch (rule) {
    case 0: {
        if (at == 0 || at == 5 || at == 6) phase = 0;
        double f = 1.5;
        if (at != 5 && at != 6) {
            if (ftoi16(2 * rand.uniform()) == 1) {
                // f runs from 1.5 to 5 in halves, so the turn pi / f is a full circle divided by
                // 3..10: f = 2 gives 90 degrees and a walk on a grid.
                f = (ftoi16(8 * rand.uniform()) + 3) / 2.0;
            } else {
                f = rand.uniform();
                // Keeps the division below away from zero; f = 2 is a right angle.
                if (f < 0.0001) f = 2;
            }
        }
        angle = float(pi / f);
        order = 1;
        if (ftoi16(2 * rand.uniform()) == 1) y_adj = x_adj;
        break;
    }
    case 5:
    case 6:
        // The powers make steps below 1 much finer, 0.5 becoming 0.03125 for the radius and 0.25
        // for the angle. fabs keeps the radius step from being negative, so the curve does not run
        // inward; the turning direction comes from flip.
        x_adj = float(crt::pow(crt::fabs(x_adj), 5));
        y_adj = float(crt::pow(crt::fabs(y_adj), 2));
        order = 1;
        break;
    case 7:
    case 8:
    case 9:
        x_adj = float(crt::pow(crt::fabs(x_adj), 5));
        y_adj = float(crt::pow(crt::fabs(y_adj), 3));
        order = 1;
        break;
    case 1: order = 1; break;
    case 10:
        order = 1;
        make_maps();
        break;
    default: break;  // rules 2, 3 and 4 keep the drawn order
    }
}

void WalkerSaver::draw() {
    draw_backdrop(*this);
    Matrix<float> v(2, 1);
    Matrix<float> t(2, 1);
    while (step()) {
        // A 0 means that rule 10 has already held the picture, so nothing more is stamped. v and t
        // are scratch matrices, reused by every step.
        if (!move(v, t)) return;
        if (in_area(pos_x, pos_y)) stamp_symmetric(pos_x, pos_y);
        else put_back();
    }
}

int16_t WalkerSaver::move(Matrix<float>& v, Matrix<float>& t) {
    switch (rule) {
    case 0: {
        const double u = rand.uniform();
        if (u >= turn_p) phase -= angle;
        else phase += angle;
        pos_x = float(pos_x + x_adj * crt::cos(phase));
        pos_y = float(pos_y + y_adj * crt::sin(phase));
        break;
    }
    case 1: {
        const double d = crt::sqrt(pos_x * pos_x + pos_y * pos_y);
        // The pull g is 1 at the centre and falls to 0 at distance sqrt2, the square's corner; at
        // distance 1 it is about 0.29, so steps shrink on the way out.
        const double g = (sqrt2 - d) / sqrt2;
        pos_x = float(pos_x + crt::cos(sign_x * Saver::angle + phase) * x_adj * g);
        pos_y = float(pos_y + crt::sin(sign_y * Saver::angle + phase) * y_adj * g);
        sign_x = sign_draw();
        sign_y = sign_draw();
        break;
    }
    case 2: {
        const double u = rand.uniform();
        pos_x = float(pos_x + (2 * u - 1) * (x_adj * x_adj));
        const double w = rand.uniform();
        pos_y = float(pos_y + (2 * w - 1) * (y_adj * y_adj));
        break;
    }
    case 3: {
        const double u = rand.uniform();
        if (flip == 1) pos_x = float(pos_x + (2 * u - 1) * x_adj);
        else pos_y = float(pos_y + (2 * u - 1) * y_adj);
        flip = int16_t(-flip);
        break;
    }
    case 4: {
        // The step is u2 * (u1 * x_adj)^2 with the sign of x_adj, so short steps prevail and the
        // walk drifts one way: x_adj = 0.8 with both draws 0.5 moves 0.5 * 0.16 = 0.08.
        double u = rand.uniform();
        double e = u * x_adj;
        u = rand.uniform();
        pos_x = float(pos_x + fsign(x_adj) * u * e * e);
        u = rand.uniform();
        e = u * y_adj;
        u = rand.uniform();
        pos_y = float(pos_y + fsign(y_adj) * u * e * e);
        break;
    }
    case 5:
    case 6: {
        const double u = rand.uniform();
        // The turning direction persists between steps until a draw below turn_p reverses it.
        if (u < turn_p) flip = int16_t(-flip);
        radius += x_adj;
        if (rule == 5) {
            angle += flip * y_adj;
        } else {
            const double w = rand.uniform();
            angle = float(angle + w * flip * y_adj);
        }
        move_polar();
        break;
    }
    case 7:
        angle += y_adj;
        radius = x_adj * angle;
        move_polar();
        break;
    case 8:
        angle += x_adj;
        radius = float(wave0.value(float(angle / pi)));
        move_polar();
        break;
    case 9:
        angle = float(wave0.value(float(x_adj * tick / pi)) * pi);
        radius = float(wave1.value(float(y_adj * tick / pi)));
        move_polar();
        tick += 1;
        break;
    case 10: return move_by_map(v, t);
    default: break;
    }
    return 1;
}

void WalkerSaver::move_polar() {
    const float a = angle + spin;
    pos_x = float(radius * crt::cos(a));
    pos_y = float(radius * crt::sin(a));
}

int16_t WalkerSaver::move_by_map(Matrix<float>& v, Matrix<float>& t) {
    v(0, 0) = pos_x;
    v(1, 0) = pos_y;
    const double u = rand.uniform();
    int16_t i = 0;
    // Takes the first map whose cumulative limit exceeds u: with limits 0.3, 0.6 and 1, u = 0.45
    // picks map 1. The last limit of 1 lies above every u.
    for (int16_t j = 0; j < map_count; ++j) {
        if (map_limit[j] > u) {
            i = j;
            break;
        }
    }
    map_matrix[i].multiply(t, v);
    t += map_shift[i];
    v = t;
    const float x = v(0, 0), y = v(1, 0);
    // A NaN fails both tests.
    if (crt::fabs(x) <= divergence_bound && crt::fabs(y) <= divergence_bound) {
        pos_x = x;
        pos_y = y;
        return 1;
    }
    // pos_x and pos_y still hold the last point within the bound, as the diverged one was never
    // stored.
    hold_picture(*this);
    return 0;
}

void WalkerSaver::into_area() {
    // y first: the bounds for x are those of the row that pos_y names.
    pos_y = clamp_unit(pos_y);
    pos_x = clamp_to_row(*this, pos_x, pos_y);
}

void WalkerSaver::put_back() {
    connect_restart = 1;
    // Rule 9 overwrites angle and radius on its next move and keeps its tick, so for it only the
    // new spin matters.
    if (rule >= 5 && rule <= 9) {
        // The curve starts again from the centre in a new direction.
        angle = 0;
        radius = 0;
        spin = signed_pi(rand.uniform());
        return;
    }
    if (rule == 1) {
        pos_x = pos_y = 0;
        return;
    }
    int16_t stamp = 1;
    if (cr[2] < 0.3) {
        focus_x = focus_y = 0;
        pos_y = 0;
        pos_x = clamp_to_row(*this, 0, 0);
    } else if (cr[2] < 0.6) {
        pos_y = focus_y;
        pos_x = clamp_to_row(*this, focus_x, pos_y);
    } else if (cr[2] < 0.8) {
        pos_y = float(2 * rand.uniform() - 1);
        pos_x = clamp_to_row(*this, float(2 * rand.uniform() - 1), pos_y);
    } else if (cr[2] < 0.9) {
        // The larger coordinate is taken as the side that was crossed: at (1.1, 0.4) x_adj changes
        // sign. Rule 2 squares its steps and rule 10 does not use them, so for these only the
        // clamp below has an effect.
        if (crt::fabs(pos_x) > crt::fabs(pos_y)) x_adj = -x_adj;
        else y_adj = -y_adj;
        into_area();
    } else {
        // Leaving at x = 1.1 re-enters from -1.1, clamped into the area. prev_x gets the mirrored
        // value before that clamp, and this return is not stamped.
        if (crt::fabs(pos_x) > crt::fabs(pos_y)) {
            pos_x = -pos_x;
            prev_x = pos_x;
        } else {
            pos_y = -pos_y;
            prev_y = pos_y;
        }
        into_area();
        stamp = 0;
    }
    if (stamp && rule != 3) stamp_symmetric(pos_x, pos_y);
}

void WalkerSaver::stamp_symmetric(float x, float y) {
    cur_x = x;
    cur_y = y;
    // Taken once per stamp, so all rotated copies share one value.
    cur_z = cycle_value(*this);
    if (swin->blob_shape != 2) warp(cur_x, cur_y);
    for (int16_t i = 0; i < order; ++i) {
        const float theta = float(i * two_pi / order);
        const float s = float(crt::sin(theta));
        const float c = float(crt::cos(theta));
        const float rx = cur_x * c - cur_y * s;
        // Written as a negated test so that a NaN is skipped too. Only the copy that falls outside
        // is lost: (0.9, 0.9) turned by 45 degrees lands at y = 1.27, while its quarter turns
        // stay.
        if (!(crt::fabs(rx) < 1)) continue;
        const float ry = cur_x * s + cur_y * c;
        if (!(crt::fabs(ry) < 1)) continue;
        draw_shape_shaded(*this, rx, ry, cur_z);
    }
}
