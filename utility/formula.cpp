/*
 * Builds random stack programs and runs them. The constructor draws the constants, curves and
 * Fourier table first, because it then runs each new program once to learn how many values it
 * leaves, and appends opcodes that reduce them to one while there is room. eval resets the stack
 * and passes the opcodes to run_opcode one by one, clamping the top after each.
 */
#include "utility/formula.h"

#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/fsign.h"
#include "utility/list.h"
#include "utility/random.h"

namespace {

constexpr double pi = 3.141592653589793;
// The reciprocal of 128: a divisor of larger magnitude has a reciprocal below the limit of 128.
constexpr float small = 1.0f / 128;
// Bounds of loops the draws alone would end: knots of a curve, redraws of a refused opcode.
constexpr int max_knots = 1000;
constexpr int max_redraws = 64;

// Knots from -1 to 1 at random steps, a random value at each, the second-to-last value
// repeating the first.
template <class Curve>
std::unique_ptr<Curve> random_curve(Random& gen) {
    List<float> knots;
    knots.append(-1.0f);
    double s = 0;
    // Steps of 0.4 and 0.7 give the knots -1, 0.4 and 1. The sum is capped at 1, which ends the
    // loop, and from max_knots on it is set to 1.
    for (int k = 0; s < 1; ++k) {
        const double u = gen.uniform();
        s = k < max_knots ? s + u : 1;
        knots.append(float(s < 1 ? s : 1));
    }
    const uint16_t n = uint16_t(knots.count);
    Array<float> xs(n, 0), ys(n, 0);
    ListIter<float> it(knots);
    it.to_first();
    for (int32_t k = 0; k < n; ++k, it++) {
        xs[k] = it.cur->value;
        const double u = gen.uniform();
        ys[k] = float(2 * u - 1);
    }
    // The knot loop runs at least once, so n is at least 2 and this index is valid; with two knots
    // the line changes nothing.
    ys[n - 2] = ys[0];
    return std::make_unique<Curve>(xs, ys);
}

float fraction(float a) { return a - std::trunc(a); }

}  // namespace

// 2.25 gives 0.25 and 3.25 gives -0.25. For -1.5 the integer part is -1, whose remainder -1 also
// counts as odd, so the result is 0.5.
float fold(float a) {
    const int32_t whole = ftoi32(a);
    const float f = a - float(whole);
    return whole % 2 ? -f : f;
}

float clamp_value(float v) {
    // True for NaN alone. It must come first, since NaN fails both comparisons below and would be
    // returned unchanged.
    if (v != v) return 0;
    if (crt::fabs(v) > 128) return fsign(v) * 128;
    if (crt::fabs(v) < small) return 0;
    return v;
}

// Each draw has a statement of its own, which fixes the order in which numbers leave gen.
// Reordering them changes the formula that a given generator state yields.
Formula::Formula(Random& gen, int16_t allow_random) : lengths(3, 0), ops(3, 22) {
    const double u0 = gen.uniform();
    c0 = float(2 * u0 - 1);
    const double u1 = gen.uniform();
    c1 = float(2 * u1 - 1);
    lin0 = random_curve<LinearCurve>(gen);
    lin1 = random_curve<LinearCurve>(gen);
    spline0 = random_curve<SplineCurve>(gen);
    spline1 = random_curve<SplineCurve>(gen);

    const double u_terms = gen.uniform();
    terms = int16_t(ftoi32(100 * u_terms) + 2);
    fourier_amp.resize(3, uint16_t(terms), 0, 1);
    fourier_phase.resize(3, uint16_t(terms), 0, 1);
    for (int32_t p = 0; p < 3; ++p) {
        for (int32_t k = 0; k < terms; ++k) {
            const double ua = gen.uniform();
            // Higher terms get smaller amplitudes: at k = 3 the bound is 1 / sqrt(4) = 0.5.
            fourier_amp(p, k) = float((2 * ua - 1) / crt::sqrt(k + 1));
            const double up = gen.uniform();
            fourier_phase(p, k) = float((2 * up - 1) * pi);
        }
    }
    const double u_phase = gen.uniform();
    if (ftoi32(2 * u_phase)) fourier_phase.fill(0);

    Stack<float> stack(22);
    ops.fill(0);
    lengths.fill(0);
    for (int16_t p = 0; p < 3; ++p) {
        const double u_len = gen.uniform();
        // The length is 3 to 21, which leaves at least one of the 22 places for a closing opcode;
        // a draw of 0.5 gives 9 + 3 = 12.
        lengths[p] = int16_t(ftoi32(19 * u_len) + 3);
        const double u_order = gen.uniform();
        const bool x_first = ftoi32(2 * u_order) != 0;
        // Both inputs are pushed first, in either order. No later opcode takes the last value off,
        // so the stack is never empty at the end.
        ops(p, 0) = x_first ? 0 : 1;
        ops(p, 1) = x_first ? 1 : 0;
        for (int32_t j = 2; j < lengths[p]; ++j) {
            for (int draw = 0; draw < max_redraws; ++draw) {
                const double u = gen.uniform();
                ops(p, j) = int16_t(ftoi32(26 * u));
                if (ops(p, j) != 4 || allow_random) break;
            }
        }
        // No push or pop depends on x or y, so the depth found at this one point holds for the
        // program everywhere.
        eval(stack, p, 0.5f, 0.5f, gen);
        for (int16_t depth = stack.depth(); depth > 1 && lengths[p] < 22; --depth) {
            const double u = gen.uniform();
            // Opcodes 8 to 12 each replace two values by one, so every one appended lowers the
            // final depth by 1.
            ops(p, lengths[p]) = int16_t(ftoi32(5 * u) + 8);
            ++lengths[p];
        }
    }
}

void Formula::eval(Stack<float>& stack, int16_t p, float x, float y, Random& gen) const {
    stack.top = -1;
    for (int32_t k = 0; k < lengths[p]; ++k) {
        run_opcode(stack, p, ops(p, k), x, y, gen);
        if (stack.depth() > 0) stack.top_item() = clamp_value(stack.top_item());
    }
}

// Opcodes 0 to 4 push and work on an empty stack. The others need an operand and do nothing
// without one; most two-operand opcodes fall back to a one-operand form or leave a lone value
// alone.
void Formula::run_opcode(Stack<float>& stack, int16_t p, int16_t op, float x, float y, Random& gen) const {
    switch (op) {
    case 0: stack.push(x); return;
    case 1: stack.push(y); return;
    case 2: stack.push(c0); return;
    case 3:
        // A c1 of 0.001 pushes 128 instead of 1000; a c1 of 0 pushes nothing.
        if (c1 != 0) stack.push(1 / c1 > 128 ? 128.0f : 1 / c1);
        return;
    case 4: {
        const double u = gen.uniform();
        stack.push(float(2 * u - 1));
        return;
    }
    default: break;
    }
    if (stack.depth() == 0) return;
    float& a = stack.top_item();
    const bool two = stack.depth() >= 2;
    // A two-operand opcode pops a and replaces b by its result.
    auto binary = [&](float result) {
        // The result was computed before this pop, so the expressions passed in may still read a
        // and the value below it.
        stack.pop();
        stack.top_item() = result;
    };
    switch (op) {
    case 5: a = a * a > 128 ? 128.0f : a * a; break;
    case 6: a = float(crt::sqrt(crt::fabs(a))); break;
    case 7: a = float(wave.value(a)); break;
    case 8: two ? binary(stack.below_top() + a) : void(a = a + a); break;
    case 9: two ? binary(stack.below_top() * a) : void(a = a * a); break;
    case 10: two ? binary(a - stack.below_top()) : void(a = -a); break;
    case 11:
        if (two) {
            const float b = stack.below_top();
            binary(crt::fabs(a) > small ? b / a : b != 0 ? 0.0f : fsign(a) * 128);
        } else {
            // With one operand this is the reciprocal: 0.25 gives 4, 0.001 gives 128, and 0 stays
            // 0 because fsign(0) is 0.
            a = crt::fabs(a) > small ? 1 / a : fsign(a) * 128;
        }
        break;
    case 12:
        if (two) binary(a > stack.below_top() ? a : stack.below_top());
        break;
    case 13:
        if (a != 0) a = float(crt::log(crt::fabs(a)));
        break;
    case 14:
        if (crt::fabs(a) < 5) {
            const double e = crt::exp(a);
            a = float(e < small ? small : e > 128 ? 128 : e);
        }
        break;
    case 15:
        if (two) {
            const float t = a;
            a = stack.below_top();
            stack.below_top() = t;
        }
        break;
    case 16: a = fraction(a); break;
    // Dividing by pi / 2 brings the angle into -1..1; 1 gives 0.5.
    case 17: a = float(crt::atan(a) / (pi / 2)); break;
    // The fraction keeps the argument inside -1..1, where the arc sine is defined.
    case 18: a = float(crt::asin(fraction(a))); break;
    case 19:
        // Here the top is the dividend, while opcode 11 divides by it. A zero divisor gives 0.
        if (two) binary(stack.below_top() == 0 ? 0.0f : float(crt::fmod(a, stack.below_top())));
        break;
    case 20:
        if (two) {
            // Both operands are copied because a refers to a stack slot that the pushes below
            // overwrite. A top of 3 over a 4 leaves the radius 5 with the angle, about 53.13
            // degrees, above it.
            const float av = a;
            const float bv = stack.below_top();
            stack.pop();
            stack.pop();
            stack.push(float(crt::sqrt(av * av + bv * bv)));
            stack.push(av == 0 ? 0.0f : float(crt::atan2(bv, av) * 180.0 / pi));
        }
        break;
    case 21: {
        float sum = 0;
        for (int32_t k = 0; k < terms; ++k)
            sum = float(sum + fourier_amp(p, k) * crt::cos(fourier_phase(p, k) + k * pi * a));
        a = sum;
        break;
    }
    // The knots of the curves span -1..1, so the argument is folded into that range first.
    case 22: a = float(lin0->value(fold(a))); break;
    case 23: a = float(lin1->value(fold(a))); break;
    case 24: a = float(spline0->value(fold(a))); break;
    case 25: a = float(spline1->value(fold(a))); break;
    default: break;
    }
}

std::ostream& operator<<(std::ostream& out, const Formula& f) { return out << f.lengths << " " << f.ops; }
