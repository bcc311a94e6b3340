// The fractal's parameter search: random sets of formula, radius, Julia constant, complex
// window and program, until one whose five test points all escape at more than one count.
#include <cmath>
#include <initializer_list>

#include "app/saver_win.h"
#include "designs/mandel/mandel_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/trace.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t tries_allowed = 201;
// Bounds of the redraws the search leaves open; each is left with the last draw.
constexpr int16_t constant_draws = 1000;
constexpr int16_t window_draws = 1000;
constexpr double narrowest_window = 0.001;
constexpr uint16_t stack_capacity = 12;
constexpr int16_t program_room = 12;

double sign_of(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

}  // namespace

void MandelSaver::choose_parameters() {
    Stack<complex> stack(stack_capacity);
    int16_t tries = 0;
    for (;;) {
        ++tries;
        draw_set(stack);
        if (test_set(stack) || message_waits() || tries >= tries_allowed) break;
    }
    // test_set leaves cur_x and cur_y on a test point, so the scan position goes back to the start
    // of the first row. After a message or the last try, the set drawn last stays in use.
    cur_y = -1;
    cur_x = area_min_x(-1);
    TRACE("mandel2", 475, " : tries = ", tries);
    TRACE("mandel2", 476, " : swin->no_msg() = ", swin->no_msg());
}

void MandelSaver::draw_set(Stack<complex>& stack) {
    formula = swin->safe_mode ? int16_t(0) : swin->weighted_choice(10, 11);
    use_norm = ftoi16(rand.uniform() * 2);
    const int16_t r = int16_t(rand.range(18, 3) + 2);
    radius = r;
    julia = int16_t(ftoi16(rand.uniform() * 2) == 1);
    mandelbrot = int16_t(!julia);
    k = complex(rand.range(100, 5) + 1, 0);
    power = complex(rand.range(100, 5) + 3, 0);
    draw_julia_constant(r);
    draw_window();
    // With use_norm the escape test compares re² + im² with radius, so the bound is squared: 4
    // becomes 16. This must precede draw_program, whose trial run replaces large values by
    // (radius, radius).
    if (use_norm) radius = double(r) * r;
    draw_program(stack);
}

void MandelSaver::draw_julia_constant(double r) {
    for (int16_t i = 0; i < constant_draws; ++i) {
        // The size 1.75 * u1 * u2 leans toward 0: draws of 0.5 and 0.4 give 0.35. Nine times in
        // ten the real part is made negative.
        double u = rand.uniform();
        double a = u * 1.75;
        u = rand.uniform();
        a *= u;
        u = rand.uniform();
        if (u < 0.9) a = -a;
        u = rand.uniform();
        double b = u * 1.75;
        u = rand.uniform();
        b *= u;
        u = rand.uniform();
        double im;
        if (u < 0.85) {
            // Mostly the imaginary part takes the sign opposite to the real part; a real part of 0
            // makes it 0 as well.
            im = -sign_of(a) * b;
        } else {
            u = rand.uniform();
            im = ftoi16(u * 2) == 1 ? b : -b;
        }
        c = complex(a, im);
        if (a * a + im * im < r * r || message_waits()) break;
    }
    // iterate overwrites c at every point, so the constant is kept separately.
    julia_c = c;
}

void MandelSaver::draw_window() {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int16_t i = 0; i < window_draws; ++i) {
        double u = rand.uniform();
        if (u < 0.75 && julia) {
            u = rand.uniform();
            const double f = 2 * (2 * u - 1);
            u = rand.uniform();
            // The cube favours small windows around 0: f = -1 and u = 0.5 give s = 0.125, a window
            // from -0.125 to 0.125.
            const double s = std::fabs(f * (u * u * u));
            x0 = y0 = -s;
            x1 = y1 = s;
        } else {
            for (double* v : {&x0, &y0, &x1, &y1}) {
                u = rand.uniform();
                const double f = 2 * (2 * u - 1);
                u = rand.uniform();
                *v = u * f;
            }
        }
        // The four bounds are drawn independently and may come out reversed; a negative width
        // fails this test too.
        if (x1 - x0 >= narrowest_window && y1 - y0 >= narrowest_window) break;
    }
    // Half the width and the middle: bounds -1.5 and 0.5 give scale 1 and offset -0.5, so world -1
    // maps back to -1.5.
    window = ComplexWindow{float((x1 - x0) / 2), float((x0 + x1) / 2), float((y1 - y0) / 2), float((y0 + y1) / 2)};
}

void MandelSaver::draw_program(Stack<complex>& stack) {
    length = int16_t(ftoi16(rand.uniform() * 9) + 3);
    // Two pushes come first, so the random opcodes after them find values on the stack.
    program[0] = 1;  // push c
    program[1] = 0;  // push z
    for (int16_t i = 2; i < length; ++i) program[i] = ftoi16(rand.uniform() * 26);
    z = complex(0.5, 0.5);
    eval_program(stack);
    // The trial run shows how many values are left over. Each surplus one gets an opcode from 3 to
    // 6, which folds two values into one: a depth of 3 appends two, as far as the program has
    // room.
    for (int16_t m = stack.depth(); m > 1 && length < program_room; --m) {
        program[length] = int16_t(ftoi16(rand.uniform() * 4) + 3);
        length = int16_t(length + 1);
    }
}

int16_t MandelSaver::test_set(Stack<complex>& stack) {
    static constexpr float points[5][2] = {{0, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const uint32_t n = uint32_t(display.palette->size);
    uint32_t counts[5];
    for (int i = 0; i < 5; ++i) {
        cur_x = points[i][0];
        cur_y = points[i][1];
        // A point that reaches the palette size has not escaped and fails the set at once. Five
        // equal counts fail below: 4, 4, 4, 4, 4 is rejected, 3, 3, 3, 3, 5 passes.
        counts[i] = iterate(stack);
        if (counts[i] >= n) return 0;
    }
    for (int i = 1; i < 5; ++i)
        if (counts[i] != counts[0]) return 1;
    return 0;
}
