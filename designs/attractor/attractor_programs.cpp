// The attractor's two programs: how they are drawn and how the stack machine runs them.
#include <cmath>

#include "designs/attractor/attractor_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/fsign.h"

namespace {

constexpr int16_t program_room = 20;
// Values beyond this are held at it; smaller than tiny they become 0.
constexpr float huge_value = 1e6f;
constexpr float tiny_value = 1e-6f;

// The opcodes.
enum : int16_t {
    // The order matters, because make_programs and complete draw opcodes by number: 2 to 5 take
    // two values, 6 to 12 take one.
    push_input, push_const, add, multiply, subtract, divide, root, wave_a, wave_b, log_abs,
    arcsine, sign_of, abs_value
};

float quotient(float a, float b) {
    // Divisors within 1e-6 of zero never reach the division.
    if (std::fabs(b) > 1e-6) return a / b;
    return a == 0 ? 0.0f : fsign(b) * huge_value;
}

float inverse(float b) { return std::fabs(b) > 1e-6 ? 1 / b : fsign(b) * huge_value; }

// a (below) and b (the top) combined, or the one-value fallback on b alone.
void two_values(Stack<float>& s, int16_t op) {
    // A copy, because the slot is given up by the pop below.
    const float b = s.top_item();
    // With only 3 on the stack, add gives 6, multiply 9, subtract -3 and divide 1/3; the depth
    // stays 1.
    if (s.depth() < 2) {
        float& t = s.top_item();
        switch (op) {
        case add: t = b + b; break;
        case multiply: t = b * b; break;
        case subtract: t = -b; break;
        default: t = inverse(b); break;
        }
        return;
    }
    s.pop();
    float& a = s.top_item();
    switch (op) {
    case add: a = a + b; break;
    case multiply: a = a * b; break;
    case subtract: a = a - b; break;
    default: a = quotient(a, b); break;
    }
}

void clamp_top(float& t) {
    // Runs after each instruction once the stack holds a value, so operands stay within 1e6 and a
    // product within 1e12, well inside a float.
    if (std::fabs(t) > huge_value) t = fsign(t) * huge_value;
    else if (std::fabs(t) < tiny_value) t = 0;
}

}  // namespace

// Runs program i on input v and answers the top value. Values left beneath it do not affect the
// result, but stay on the stack for complete to count.
float AttractorSaver::eval(Stack<float>& s, int16_t i, float v) {
    s.top = -1;
    for (int16_t j = 0; j < lengths[i]; ++j) {
        const int16_t op = ops(i, j);
        if (op == push_input) s.push(v);
        else if (op == push_const) s.push(consts(i, j));
        if (s.top < 0) continue;
        float& b = s.top_item();
        switch (op) {
        case add:
        case multiply:
        case subtract:
        case divide: two_values(s, op); break;
        // The magnitude keeps negative values in the root's domain: -9 gives 3.
        case root: b = float(crt::sqrt(std::fabs(b))); break;
        case wave_a: b = float(wave0.value(b)); break;
        case wave_b: b = float(wave1.value(b)); break;
        case log_abs:
            if (b != 0) b = float(crt::log(std::fabs(b)));
            break;
        // fmod leaves the signed fraction, which lies in the arcsine's domain: 2.5 becomes 0.5.
        case arcsine: b = float(crt::asin(crt::fmod(b, 1.0))); break;
        case sign_of: b = fsign(b); break;
        case abs_value: b = std::fabs(b); break;
        default: break;  // the pushes
        }
        clamp_top(s.top_item());
    }
    return s.top < 0 ? 0.0f : s.top_item();
}

void AttractorSaver::make_programs() {
    Stack<float> stack(program_room);
    for (int16_t i = 0; i < 2; ++i) {
        for (int16_t j = 0; j < program_room; ++j) consts(i, j) = float((2 * rand.uniform() - 1) * 100);
        if (i == 0) {
            // |consts[0][1] * input + consts[0][3]|, then a one-value operation.
            lengths[0] = int16_t(ftoi16(rand.uniform() * 14) + 6);
            // With input 0.5 and constants 40 and -30 this runs 20, then -10, then 10, leaving one
            // value.
            const int16_t head[6] = {push_input, push_const, multiply, push_const, add, abs_value};
            for (int16_t j = 0; j < 6; ++j) ops(0, j) = head[j];
            // Written even when the length is 6, where it lies past the program's end and is not
            // run.
            ops(0, 6) = int16_t(ftoi16(rand.uniform() * 7) + 6);
            for (int16_t j = 7; j < lengths[0]; ++j) ops(0, j) = ftoi16(rand.uniform() * 13);
        } else {
            lengths[1] = int16_t(ftoi16(rand.uniform() * 19) + 1);
            ops(1, 0) = push_const;
            for (int16_t j = 1; j < lengths[1]; ++j) ops(1, j) = ftoi16(rand.uniform() * 13);
        }
        complete(stack, i);
    }
}

void AttractorSaver::complete(Stack<float>& stack, int16_t i) {
    // Only the depth left behind matters here; it does not depend on the input, since no push or
    // pop looks at a value.
    eval(stack, i, 0.5f);
    for (int16_t m = stack.depth(); m > 1 && lengths[i] < program_room; --m) {
        // Each added two-value opcode takes one value off: a depth of 3 at length 17 grows the
        // program to 19. At program_room it stops, even with values left over.
        ops(i, lengths[i]) = int16_t(ftoi16(rand.uniform() * 4) + 2);
        lengths[i] = int16_t(lengths[i] + 1);
    }
}
