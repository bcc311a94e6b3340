/*
 * Draws a curve from a chain of turning arms whose radii are fixed at construction. The
 * constructor also sums the arm lengths into the norm, which tip() needs to scale its result. Each
 * tick picks a view, then turns the base angle by a constant amount per step, asks tip() for the
 * new point and strokes to it until the steps or the time run out.
 */
#include "designs/roulette/roulette_saver.h"

#include <numbers>

#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/strokes/stroke_painter.h"
#include "core/areas/wander_point.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"

namespace {

// Draws of a radius that came out exactly 0 before it stands at 1.
constexpr int16_t radius_draws = 1000;

}  // namespace

// n radii make n - 1 arms: the differences of neighbours up to radii[n - 2], then radii[n - 1] by
// itself. Radii 1, 0.4 and -0.5 give arms of 0.6 and 0.5 and a norm of 1.1.
RouletteSaver::RouletteSaver() {
    const int16_t n = int16_t(3 + run_rand().range(18, 2));
    radii.resize(uint16_t(n), 0, 1);
    choose_view();
    double u = rand.uniform();
    radii[0] = float(1 - u);
    norm = 0;
    for (int16_t i = 1; i < n; ++i) {
        radii[i] = 0;
        // A radius of 0 is drawn again because tip() divides by the inner radii, and a last radius
        // other than 0 keeps the norm above 0.
        for (int16_t draws = 0; radii[i] == 0 && draws < radius_draws; ++draws) {
            u = rand.uniform();
            radii[i] = float(2 * u - 1);
        }
        if (radii[i] == 0) radii[i] = 1;
        const double arm = i < n - 1 ? double(radii[i - 1]) - radii[i] : radii[n - 1];
        norm = float(norm + crt::fabs(arm));
    }
    angle = 0;
    cur_x = 1;
    cur_y = 0;
    if (lt == 3) lt = choose_line_type();
    if (!anchor_wave) step_delay = 0;
    set_decr_lines(lt);
}

void RouletteSaver::print(std::ostream& out) const {
    out << radii << " " << norm;
    Saver::print(out);
}

int16_t RouletteSaver::number() const { return 13; }
void RouletteSaver::draw_spread4() { decline(); }
void RouletteSaver::draw_spread10() { decline(); }
void RouletteSaver::draw_spread12() { decline(); }
void RouletteSaver::spread_changed() { set_decr_lines(lt); }
int16_t RouletteSaver::duration() const { return 2; }

void RouletteSaver::tip(float t, float& x, float& y) const {
    const int16_t n = int16_t(radii.count);
    double a = t, px = 0, py = 0;
    for (int16_t i = 0; i <= n - 3; ++i) {
        // Each angle is a negative multiple of the one before, so neighbouring arms turn in
        // opposite senses: radii 1 and 0.4 turn the second arm 2.5 times as fast as the first.
        const double next = -crt::fabs(double(radii[i]) / radii[i + 1]) * a;
        const double arm = double(radii[i]) - radii[i + 1];
        px += arm * crt::cos(a);
        py += arm * crt::sin(a);
        a = next;
    }
    px += radii[n - 1] * crt::cos(a);
    py -= radii[n - 1] * crt::sin(a);
    x = float(px / norm);
    y = float(py / norm);
}

void RouletteSaver::draw() {
    draw_backdrop(*this);
    choose_view();
    // cr[0] must stay below 1; at 0 the step is pi / 200, or 400 steps to a full turn of the base
    // angle.
    const double d = std::numbers::pi / ((1 - double(cr[0])) * 200);
    while (step() && !time_up(*this)) {
        tip(angle, cur_x, cur_y);
        if (anchor_on) {
            if (anchor_wave) {
                wander_point(*this, prev_x, prev_y);
            } else {
                prev_x = anchor_x;
                prev_y = anchor_y;
            }
        } else {
            warp(cur_x, cur_y);
        }
        // After a restart there is no earlier point to join, so the first step only sets the tip
        // and turns the angle.
        if (connect_restart) connect_restart = 0;
        else draw_stroke(*this, prev_x, prev_y, cur_x, cur_y, colour);
        angle = float(angle + d);
    }
    if (step()) hold_picture(*this);
}
