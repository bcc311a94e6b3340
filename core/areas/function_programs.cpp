// The random function programs of warp mode 2: two small stack-machine programs, one per
// coordinate, over the point's x and y, the design's random parameters cr and its wave
// function wave0. Every intermediate value is bounded to 128 in magnitude and the result
// folded into (-1, 1), so no program can overflow.
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"

namespace {

constexpr float big = 128.0f;
constexpr float tiny = 1.0f / 128.0f;
// The capacity of the value stack and of a program.
constexpr int16_t max_codes = 22;
// Attempts at a program pair whose result is not degenerate.
constexpr int16_t max_attempts = 102;
// Draws of a function mode that must not be 0.
constexpr int16_t max_mode_draws = 100;

void run_code(Saver& s, int16_t code, int16_t k, float x, float y) {
    Stack<float>& st = s.stack;
    if (code == 0) return st.push(x);
    if (code == 1) return st.push(y);
    if (code == 2) return st.push(s.cr[k % s.cr.count]);
    if (st.depth() == 0 || code > 9) return;
    float& top = st.top_item();
    const bool two = st.depth() >= 2;
    switch (code) {
    case 3: top = top * top; break;
    case 4: top = float(crt::sqrt(crt::fabs(top))); break;
    case 5: top = float(s.wave0.value(top)); break;
    case 6:
    case 7:
    case 8: {
        if (!two) {
            top = code == 6 ? 2 * top : code == 7 ? top * top : -top;
            break;
        }
        const float a = top;
        st.pop();
        float& below = st.top_item();
        below = code == 6 ? below + a : code == 7 ? below * a : a - below;
        break;
    }
    case 9:
        if (two) {
            const float a = top;
            top = st.below_top();
            st.below_top() = a;
        }
        break;
    default: break;
    }
}

void bound_top(Stack<float>& st) {
    if (st.depth() == 0) return;
    float& v = st.top_item();
    if (crt::fabs(v) < tiny) v = 0;
    else if (crt::fabs(v) > big) v = big;
}

// One random program for coordinate p: two pushes of x and y in random order, random
// codes, then enough joins that a single value is left.
void draw_program(Saver& s, int16_t p) {
    int16_t length = int16_t(ftoi16(19 * s.rand.uniform()) + 3);
    s.program_lengths[p] = length;
    const double order = s.rand.uniform();
    s.programs(p, 0) = order < 0.5 ? 0 : 1;
    s.programs(p, 1) = order < 0.5 ? 1 : 0;
    for (int16_t k = 2; k < length; ++k) s.programs(p, k) = ftoi16(10 * s.rand.uniform());
    s.eval_function(p, 0.5f, -0.5f);
    for (int16_t d = s.stack.depth(); d > 1 && length < max_codes; --d) {
        s.programs(p, length) = int16_t(ftoi16(3 * s.rand.uniform()) + 6);
        s.program_lengths[p] = ++length;
    }
}

}  // namespace

float Saver::eval_function(int16_t p, float x, float y) {
    stack.top = -1;
    for (int16_t k = 0; k < program_lengths[p] && k < programs.n; ++k) {
        run_code(*this, programs(p, k), k, x, y);
        bound_top(stack);
    }
    if (stack.depth() == 0) return 0;
    float& v = stack.top_item();
    if (crt::fabs(v) < tiny) v = 0;
    else if (crt::fabs(v) > 1) v = float(v - ftoi32(v));
    return v;
}

void Saver::choose_functions(int16_t allow_none) {
    program_lengths.fill(1);
    programs.fill(0);
    function_mode = ftoi16(3 * rand.uniform());
    for (int16_t draws = 1; function_mode == 0 && !allow_none; ++draws)
        function_mode = draws < max_mode_draws ? ftoi16(3 * rand.uniform()) : int16_t(1);
    if (function_mode != 2) return;
    for (int16_t attempt = 1;; ++attempt) {
        draw_program(*this, 0);
        draw_program(*this, 1);
        const float result = eval_function(1, 0.5f, -0.5f);
        if (result != 0.5f && result != -0.5f && result != 0) return;
        if (attempt >= max_attempts || message_waits()) return;
    }
}
