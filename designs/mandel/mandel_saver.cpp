/*
 * Scans the area row by row, turning the escape count of each sample point into a palette index
 * and plotting it. The constructor first searches for usable parameters, then draws the shape
 * kind, base colour and colour modifiers. In draw, iterate must run before count_to_index, which
 * reads the final z it leaves behind. The scan position is cur_x and cur_y themselves, so a later
 * tick resumes there, and the first plotted point lifts the time limit.
 */
#include "designs/mandel/mandel_saver.h"

#include <algorithm>
#include <numbers>

#include "app/saver_win.h"
#include "core/spread/layout.h"
#include "core/saver/pacing.h"
#include "core/areas/plotting.h"
#include "core/saver/scan_budget.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr uint16_t stack_capacity = 12;

// The scan's step in pixels along one axis: 1 for one-pixel shapes, else a random share of
// the shape box, at least 1.
double scan_step(int16_t box, float a, float b) {
    if (box == 1) return 1;
    // The factor runs from 0.5 up: a = 0.8 and b = 0.5 give 1.1, so a box of 10 pixels steps by
    // 11. Steps below the box overlap the shapes.
    return std::max(1.0, (a * b * 1.5 + 0.5) * box);
}

}  // namespace

MandelSaver::MandelSaver() {
    const int32_t prior_r = rand.next();
    TRACE("mandel2", 121, " : prior_r = ", prior_r);
    choose_parameters();
    dt = choose_kind(-1);
    set_decr(dt);
    step_delay = 0;
    shadow = 0;
    base_colour.random(spread_type);
    plotted = 0;
    use_norm = 0;
    draw_modifiers();
}

void MandelSaver::draw_modifiers() {
    mod_count = rand.range(5, 3);
    mod_op.fill(0);
    mod_src.fill(0);
    // A count of 0 skips the resize and leaves the arrays at their zeroed initial element.
    if (mod_count > 0) {
        mod_op.resize(uint16_t(mod_count), 0, 1);
        mod_src.resize(uint16_t(mod_count), 0, 1);
    }
    for (int16_t j = 0; j < mod_count; ++j) {
        mod_op[j] = ftoi16(rand.uniform() * 4);
        mod_src[j] = ftoi16(rand.uniform() * 4);
    }
}

int16_t MandelSaver::number() const { return 11; }
void MandelSaver::draw_spread4() { decline(); }
void MandelSaver::draw_spread5() { decline(); }
void MandelSaver::draw_spread12() { decline(); }

int16_t MandelSaver::duration() const {
    const int16_t side = std::max<int16_t>(1, std::max(pw, ph));
    // Larger shapes cover the area in fewer samples and get a shorter duration: a side of 4 gives
    // 5, and any side above 20 gives 1.
    return std::max<int16_t>(1, int16_t(20 / side));
}

void MandelSaver::print(std::ostream& out) const {
    out << formula << " " << use_norm << " " << radius << " " << julia << " " << length << " " << power << " "
        << k << " " << mod_count << " " << mod_op << " " << mod_src << " " << program;
    Saver::print(out);
}

int16_t MandelSaver::count_to_index(uint32_t count, int16_t base, int16_t n) const {
    int32_t m = int32_t(count);
    // The modifiers chain, each working on the result of the one before, so their order matters.
    for (int16_t j = 0; j < mod_count; ++j) {
        double v;
        switch (mod_src[j]) {
        case 0: v = z.real(); break;
        case 1: v = z.imag(); break;
        case 2: v = z.real() == 0 ? 0.0 : crt::atan2(z.real(), 1 - z.imag() / std::numbers::pi) / 2 * n; break;
        default: v = std::abs(z); break;
        }
        switch (mod_op[j]) {
        case 0: m = ftoi32(m + v); break;
        case 1: m = ftoi32(m - v); break;
        case 2: m = ftoi32(m * v); break;
        default:
            // Divides only when v is not 0 and is below m: 12 by 5 becomes 2, while 5 by 12 stays
            // 5.
            if (v != 0 && m > v) m = ftoi32(m / v);
            break;
        }
    }
    // The sum wraps to 16 bits and may turn negative: 40000 becomes -25536, whose size modulo 256
    // is 192. Widening before abs keeps -32768 representable.
    const int16_t s = int16_t(uint16_t(uint32_t(m) + uint32_t(uint16_t(base))));
    return int16_t(std::abs(int32_t(s)) % n);
}

void MandelSaver::draw() {
    extend_budget(*this);
    dc->set_rop2(R2_COPYPEN);
    const Palette& palette = *display.palette;
    const int16_t n = palette.size;
    const int16_t base = palette.index_of(base_colour.value);
    float x_end = area_max_x(cur_y);
    const float dx = float(scan_step(pw, cr[13], cr[14]) * x_unit);
    const float dy = float(scan_step(ph, cr[15], cr[16]) * y_unit);
    Stack<complex> stack(stack_capacity);
    while (cur_y <= 1 && (plotted || !time_up(*this))) {
        extend_budget(*this);
        const uint32_t count = iterate(stack);
        // A count equal to n means the point did not escape; nothing is plotted there and the
        // screen keeps what it had.
        if (count < uint32_t(n)) {
            const int16_t index = count_to_index(count, base, n);
            plotted = 1;
            plot_index(*this, cur_x, cur_y, index);
        }
        if (rotation_mode != 0) after_step();
        // Leaves before cur_x advances, so the next tick repeats this point rather than skipping
        // one.
        if (message_waits()) break;
        cur_x += dx;
        if (cur_x > x_end) {
            // Takes the row just finished, so it must come before cur_y moves on.
            set_pane_rows(*this, cur_y);
            cur_y += dy;
            cur_x = area_min_x(cur_y);
            // The row's limits depend on cur_y, so both are taken anew after it changes.
            x_end = area_max_x(cur_y);
        }
    }
    if (step()) hold_picture(*this);
}
