/*
 * Draws the orbit of a randomly programmed map. The constructor picks a program pair by running a
 * test orbit, and draw() then carries the orbit on from tick to tick. Both advance it through
 * map_step(), which moves x and y and raises max_x and max_y, the maxima that scale the drawn
 * points.
 */
#include "designs/attractor/attractor_saver.h"

#include <algorithm>
#include <cmath>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/saver/pacing.h"
#include "core/shapes/shape_painter.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/fsign.h"

namespace {

constexpr int16_t tries_allowed = 11;
constexpr int16_t test_steps = 1000;
// A coordinate beyond this has escaped.
constexpr float escape_bound = 1e6f;
constexpr uint16_t stack_capacity = 20;

}  // namespace

OrbitHistory::OrbitHistory(Random& rand) {
    for (float& v : p) v = float(rand.uniform());
}

void OrbitHistory::push(float x, float y) {
    // Going upwards makes the in-place shift work: each p[i + 2] is read before it is overwritten.
    for (int i = 0; i < 6; ++i) p[i] = p[i + 2];
    p[6] = x;
    p[7] = y;
}

bool OrbitHistory::holds(float x, float y) const {
    for (int i = 0; i < 8; i += 2)
        if (p[i] == x && p[i + 1] == y) return true;
    return false;
}

AttractorSaver::AttractorSaver() {
    for (int16_t tries = 1;; ++tries) {
        make_programs();
        cur_x = float(2 * rand.uniform() - 1);
        cur_y = float(2 * rand.uniform() - 1);
        x = y = 0;
        max_x = max_y = 1;
        // The eleventh pair is kept even when its test fails, so the search always ends.
        if (test_orbit() || tries >= tries_allowed || message_waits()) break;
    }
    // Only the position restarts; the maxima reached by the last test stay and scale the first
    // drawn points.
    x = y = 0;
    swin->note_dv(dt);
}

int16_t AttractorSaver::test_orbit() {
    Stack<float> stack(stack_capacity);
    OrbitHistory history(rand);
    for (int16_t i = 0; i < test_steps; ++i) {
        if (!map_step(stack, history)) return 0;
        if (message_waits()) break;
    }
    return 1;
}

int16_t AttractorSaver::map_step(Stack<float>& stack, OrbitHistory& history) {
    history.push(x, y);
    const float f = eval(stack, 0, x);
    const float nx = y - fsign(x) * f;
    const float g = eval(stack, 1, y);
    const float ny = g - x;
    // Assigned only after ny is known, because ny needs the old x.
    x = nx;
    y = ny;
    if (history.holds(x, y)) return 0;
    max_x = std::max(max_x, std::fabs(x));
    max_y = std::max(max_y, std::fabs(y));
    return int16_t(max_x <= escape_bound && max_y <= escape_bound);
}

void AttractorSaver::draw() {
    draw_backdrop(*this);
    Stack<float> stack(stack_capacity);
    OrbitHistory history(rand);
    while (step() && !time_up(*this)) {
        if (!map_step(stack, history)) break;
        // map_step() has already counted this point in the maxima, which start at 1, so the
        // quotients lie in -1..1.
        cur_x = x / max_x;
        cur_y = y / max_y;
        warp(cur_x, cur_y);
        if (in_area(cur_x, cur_y)) {
            cur_z = -1;
            draw_shape_shaded(*this, cur_x, cur_y, -1);
        }
    }
    if (step()) hold_picture(*this);
}

void AttractorSaver::print(std::ostream& out) const {
    out << lengths << " " << ops << " ";
    Saver::print(out);
}

int16_t AttractorSaver::number() const { return 10; }
int16_t AttractorSaver::duration() const { return swin->first_run ? 4 : 2; }
