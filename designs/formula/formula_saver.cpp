/*
 * Colours the drawing area cell by cell from small random integer programs. The constructor writes
 * the programs once, trying each with eval; draw then runs those in use on a cell's column and row
 * and turns the results into a palette index or a blended colour. cur_y carries the scan between
 * ticks.
 */
#include "designs/formula/formula_saver.h"

#include <algorithm>

#include "core/areas/cell_scan.h"
#include "core/spread/layout.h"
#include "core/saver/pacing.h"
#include "core/areas/plotting.h"
#include "core/saver/scan_budget.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/rounding.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t design_number = 21;
constexpr int16_t program_count = 3;
constexpr int16_t max_length = 22;
// Must not be below max_length: an opcode pushes at most one value, so a program of 22 pushes just
// fits.
constexpr uint16_t stack_size = 22;

// The pixels between cells along an axis of the shape box.
float cell_step(int16_t side, float a, float b) { return cell_pixels(side, a * b * 1.5 + 0.5); }

}  // namespace

FormulaSaver::FormulaSaver() {
    dt = choose_kind(-1);
    set_decr(dt);
    step_delay = 0;
    shadow = 0;
    const double u = rand.uniform();
    // The larger duration() is, the rarer three programs are: a duration of 5 allows them for u up
    // to 0.1, a duration of 1 up to 0.5.
    programs = u <= 0.5 / duration() && display.palette->palette_mode ? program_count : int16_t(1);
    Stack<int16_t> stack(stack_size);
    for (int16_t i = 0; i < program_count; ++i) make_program(stack, i);
    colour1.random(spread_type);
    colour2.random(spread_type);
}

void FormulaSaver::make_program(Stack<int16_t>& stack, int16_t i) {
    double u = rand.uniform();
    int16_t length = int16_t(ftoi16(u * 19) + 3);
    u = rand.uniform();
    const bool x_first = ftoi16(u * 2) == 1;
    // Both coordinates go on first, so two values are there before any random opcode. No opcode
    // pops the last value, so eval always finds one on top.
    ops(i, 0) = x_first ? push_x : push_y;
    ops(i, 1) = x_first ? push_y : push_x;
    for (int16_t j = 2; j < length; ++j) {
        u = rand.uniform();
        ops(i, j) = ftoi16(u * 16);
    }
    lengths[i] = length;
    // lengths[i] must be set first because eval reads it. The run at column 1, row 1 is made for
    // the stack depth it leaves; its result is dropped.
    eval(stack, i, 1, 1);
    // Each appended two-operand opcode takes one value off the stack.
    for (int16_t m = stack.depth(); m > 1 && length < max_length; --m) {
        u = rand.uniform();
        ops(i, length) = int16_t(ftoi16(u * 8) + 2);
        lengths[i] = ++length;
    }
}

void FormulaSaver::print(std::ostream& out) const {
    out << programs << ' ' << lengths << ", " << ops;
    Saver::print(out);
}

int16_t FormulaSaver::number() const { return design_number; }

// A 4 x 2 box gives 15 / 4 = 3; a side above 15 divides to 0 and is raised to 1.
int16_t FormulaSaver::duration() const { return std::max<int16_t>(1, int16_t(15 / std::max<int16_t>({pw, ph, 1}))); }

Colour FormulaSaver::blended(const Array<int16_t>& v, const Rgb& from, const Rgb& diff) const {
    int32_t t[3];
    for (int16_t k = 0; k < 3; ++k) t[k] = std::abs(int32_t(v[k])) % 256;
    return channel_blend(from, diff, t);
}

void FormulaSaver::draw() {
    extend_budget(*this);
    dc->set_rop2(R2_COPYPEN);
    float x_end = area_max_x(cur_y);
    const float dx = cell_step(pw, cr[13], cr[14]) * x_unit;
    const float dy = cell_step(ph, cr[15], cr[16]) * y_unit;
    const Rgb from = colour1.rgb();
    const Rgb diff = channel_difference(colour1, colour2);
    const int16_t n = display.palette->size;
    int16_t row = ftoi16((cur_y + 1) / dy);
    cur_x = area_min_x(cur_y);
    int16_t column = ftoi16(round_nearest((cur_x + 1) / dx));
    Array<int16_t> v{uint16_t(programs)};
    Stack<int16_t> stack(stack_size);
    while (cur_y <= 1) {
        for (int16_t j = 0; j < programs; ++j) v[j] = eval(stack, j, column, row);
        if (programs == 1) {
            // The cast wraps the sum to 16 bits, and the remainder keeps its sign until abs: -300
            // with 256 entries gives -44, then index 44.
            const int16_t sum = int16_t(v[0] + random_index);
            plot_index(*this, cur_x, cur_y, int16_t(std::abs(sum % n)));
        } else {
            plot(*this, cur_x, cur_y, blended(v, from, diff));
        }
        if (message_waits()) break;
        cur_x += dx;
        column = int16_t(column + pw);
        if (cur_x > x_end) {
            set_pane_rows(*this, cur_y);
            cur_y += dy;
            row = int16_t(row + ph);
            cur_x = area_min_x(cur_y);
            column = ftoi16(round_nearest((cur_x + 1) / dx));
            x_end = area_max_x(cur_y);
        }
        if (rotation_mode != 0) after_step();
    }
    if (step()) hold_picture(*this);
}
