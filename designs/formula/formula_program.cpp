// The integer stack machine of the formula design. Every value is a 16-bit signed integer:
// sums, differences and products keep their low 16 bits, quotients and remainders are
// taken of the sign-extended values and keep their low 16 bits.
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "designs/formula/formula_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

namespace {

int16_t low16(int32_t v) { return int16_t(uint16_t(uint32_t(v))); }

// A two-operand opcode: with two values b is popped and the one below becomes both(a, b);
// with one value that value becomes alone(b) (a null alone leaves it).
template <class Both>
void binary(Stack<int16_t>& s, Both both, int16_t (*alone)(int16_t) = nullptr) {
    if (s.depth() >= 2) {
        const int16_t b = s.top_item();
        s.pop();
        s.top_item() = both(int32_t(s.top_item()), int32_t(b));
    } else if (alone) {
        s.top_item() = alone(s.top_item());
    }
}

}  // namespace

int16_t FormulaSaver::eval(Stack<int16_t>& stack, int16_t i, int16_t x, int16_t y) {
    stack.top = -1;
    for (int16_t j = 0; j < lengths[i]; ++j) run_opcode(stack, ops(i, j), j, x, y);
    return stack.top_item();
}

void FormulaSaver::run_opcode(Stack<int16_t>& s, int16_t op, int16_t j, int16_t x, int16_t y) {
    switch (op) {
    case push_x: s.push(x); break;
    case push_y: s.push(y); break;
    case add:
        binary(s, [](int32_t a, int32_t b) { return low16(a + b); }, [](int16_t b) { return low16(2 * b); });
        break;
    case multiply:
        binary(s, [](int32_t a, int32_t b) { return low16(a * b); }, [](int16_t b) { return low16(b * b); });
        break;
    case divide: binary(s, [](int32_t a, int32_t b) { return b == 0 ? int16_t(0) : low16(a / b); }); break;
    case subtract:
        binary(s, [](int32_t a, int32_t b) { return low16(b - a); }, [](int16_t b) { return low16(-b); });
        break;
    case exclusive_or: binary(s, [](int32_t a, int32_t b) { return low16(a ^ b); }); break;
    case modulo: {
        // |b| in 16 bits: -32768 stays negative and, like 0 and 1, changes nothing.
        const int16_t m = low16(std::abs(int32_t(s.top_item())));
        if (m >= 2) binary(s, [m](int32_t a, int32_t) { return low16(a % m); });
        break;
    }
    case bit_and: binary(s, [](int32_t a, int32_t b) { return low16(a & b); }); break;
    case bit_or: binary(s, [](int32_t a, int32_t b) { return low16(a | b); }); break;
    case push_reciprocal: {
        const float c = cr[int32_t(uint16_t(j) % cr.count)];
        if (c != 0) s.push(int16_t(ftou16(1.0f / c)));
        break;
    }
    case push_random: {
        const double u = rand.uniform();
        s.push(ftoi16(u * uint16_t(std::abs(int32_t(s.top_item())))));
        break;
    }
    case swap_top:
        if (s.depth() >= 2) std::swap(s.top_item(), s.below_top());
        break;
    case square_root: s.top_item() = ftoi16(crt::sqrt(std::abs(int32_t(s.top_item())))); break;
    case logarithm:
        if (s.top_item() != 0) s.top_item() = ftoi16(crt::log(std::abs(int32_t(s.top_item()))));
        break;
    case square: s.top_item() = low16(int32_t(s.top_item()) * s.top_item()); break;
    default: break;
    }
}
