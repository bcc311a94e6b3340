// The fractal's iteration: the escape count of one point under the chosen formula, and the
// complex stack machine of formula 9. This is the inner loop of the scan: one loop per
// formula, no allocation and no virtual call per step.
#include <cmath>

#include "designs/mandel/mandel_saver.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

constexpr complex complex_zero{0, 0};
constexpr complex complex_one{1, 0};
constexpr complex complex_i{0, 1};

// Parts below this are 0; a value with a part beyond the bound has escaped.
constexpr double tiny_part = 1e-6;
constexpr double escaped_part = 100;
// e^230 (about 1e100) is far past every escape test; larger powers are held at that size,
// keeping their direction, so that no step overflows a double.
constexpr double largest_log = 230;

// a^p for a not 0 as the standard complex type forms it, exp(p log a), held at e^230 in size.
complex power_of(const complex& a, const complex& p) {
    if (a == complex_zero) return complex_zero;
    complex w = p * std::log(a);
    if (w.real() > largest_log) w.real(largest_log);
    return std::exp(w);
}

bool small_part(const complex& v) { return std::fabs(v.real()) < tiny_part || std::fabs(v.imag()) < tiny_part; }
bool large_part(const complex& v) { return std::fabs(v.real()) > escaped_part || std::fabs(v.imag()) > escaped_part; }
// Both parts at most 100, signed: where the exponential formulas apply.
bool below_bound(const complex& v) { return v.real() <= escaped_part && v.imag() <= escaped_part; }

// The escape loop of one formula. With tidy set, a value with a tiny part restarts from 0
// and one with a large part is moved to (radius, radius), which escapes at the next test.
template <bool tidy, class Step>
uint32_t escape(complex& z, double radius, int16_t use_norm, uint32_t n, Step step) {
    for (uint32_t count = 0;; ++count) {
        const double re = z.real(), im = z.imag();
        const bool out = use_norm ? re * re + im * im >= radius : std::fabs(re) >= radius || std::fabs(im) >= radius;
        if (out || count >= n) return count;
        z = step(z);
        if constexpr (tidy) {
            if (small_part(z)) z = complex_zero;
            else if (large_part(z)) z = complex(radius, radius);
        }
    }
}

}  // namespace

complex safe_pow(const complex& a, const complex& p) {
    if (a == complex_zero && p == complex_zero) return complex_zero;
    if (std::fabs(p.real()) > escaped_part || std::fabs(p.imag()) > escaped_part) return complex_zero;
    if (std::fabs(p.real()) < 0.01) return complex_zero;
    return power_of(a, p);
}

uint32_t MandelSaver::iterate(Stack<complex>& stack) {
    const complex w(double(window.scale_x * cur_x + window.offset_x), double(window.scale_y * cur_y + window.offset_y));
    c = julia ? julia_c : w;
    const complex cc = c, p = power;
    const uint32_t n = uint32_t(display.palette->size);
    complex v = w;
    uint32_t count;
    switch (formula) {
    case 0: count = escape<true>(v, radius, use_norm, n, [cc](complex s) { return s * s + cc; }); break;
    case 1: count = escape<true>(v, radius, use_norm, n, [cc, p](complex s) { return safe_pow(s, p) + cc; }); break;
    case 2:
        count = escape<true>(v, radius, use_norm, n, [cc, p](complex s) { return std::sqrt(safe_pow(s, p) + cc); });
        break;
    case 3:
        count = escape<true>(v, radius, use_norm, n,
                             [cc, p](complex s) { return std::sqrt(safe_pow(s, p) + complex_one) + cc; });
        break;
    case 4:
        count = escape<true>(v, radius, use_norm, n, [cc, p](complex s) {
            return s == complex_zero ? s : (safe_pow(s, p) + cc) / s;
        });
        break;
    case 5: count = escape<true>(v, radius, use_norm, n, [cc](complex s) { return cc * std::cos(s); }); break;
    case 6:
        count = escape<true>(v, radius, use_norm, n, [cc](complex s) {
            return below_bound(s) ? (complex_one + complex_i * cc) * std::cos(s) : s;
        });
        break;
    case 7:
        count = escape<true>(v, radius, use_norm, n, [cc](complex s) {
            if (!below_bound(s)) return s;
            const complex e = std::exp(s);
            return s * s * e - s * e + cc;
        });
        break;
    case 8:
        count = escape<true>(v, radius, use_norm, n, [cc](complex s) {
            return s * s * std::sin(s.real()) + cc * s * std::cos(s.imag()) + cc;
        });
        break;
    default:
        count = escape<false>(v, radius, use_norm, n, [this, &stack](complex s) {
            z = s;
            eval_program(stack);
            return stack.top < 0 ? s : stack.top_item();
        });
        break;
    }
    z = v;
    return count;
}

namespace {

// The opcodes of the complex stack machine.
enum : int16_t {
    push_z, push_c, push_constant, add, multiply, divide, subtract_from, square, power_three_halves,
    power_k, power_of_values, root_k, square_root, conjugate, cosh_of, swapped, real_only, imaginary_only,
    sinh_of, tanh_of, tan_of, exp_of, log_of, cos_of, sin_of, inverse
};

// a (below) and b (the top) combined, or the one-value fallback on b alone.
void two_values(Stack<complex>& s, int16_t op) {
    const complex b = s.top_item();
    if (s.depth() < 2) {
        complex& t = s.top_item();
        switch (op) {
        case add: t = b + b; break;
        case multiply: t = b * b; break;
        case divide:
            if (b != complex_zero) t = complex_one / b;
            break;
        case subtract_from: t = -b; break;
        default: t = safe_pow(b, b); break;
        }
        return;
    }
    if (op == divide && b == complex_zero) return;
    s.pop();
    complex& a = s.top_item();
    switch (op) {
    case add: a = a + b; break;
    case multiply: a = a * b; break;
    case divide: a = a / b; break;
    case subtract_from: a = b - a; break;
    default: a = safe_pow(a, b); break;
    }
}

}  // namespace

void MandelSaver::eval_program(Stack<complex>& s) {
    s.top = -1;
    const uint16_t n = cr.count;
    for (int16_t i = 0; i < length; ++i) {
        const int16_t op = program[i];
        switch (op) {
        case push_z: s.push(z); break;
        case push_c: s.push(c); break;
        case push_constant: s.push(complex(cr[(2 * i) % n], cr[(2 * i + 1) % n])); break;
        default: break;
        }
        if (s.top < 0) continue;
        complex& b = s.top_item();
        switch (op) {
        case add:
        case multiply:
        case divide:
        case subtract_from:
        case power_of_values: two_values(s, op); break;
        case square: b = b * b; break;
        case power_three_halves: b = std::pow(b, 1.5); break;
        case power_k: b = power_of(b, k); break;
        case root_k: b = power_of(b, complex_one / k); break;
        case square_root: b = std::sqrt(b); break;
        case conjugate: b = std::conj(b); break;
        case cosh_of: b = std::cosh(b); break;
        case swapped: b = complex(b.imag(), b.real()); break;
        case real_only: b = complex(b.real(), 0); break;
        case imaginary_only: b = complex(b.imag(), 0); break;
        case sinh_of: b = std::sinh(b); break;
        case tanh_of: b = std::tanh(b); break;
        case tan_of: b = std::tan(b); break;
        case exp_of:
            if (below_bound(b)) b = std::exp(b);
            break;
        case log_of:
            if (b != complex_zero) b = std::log(b);
            break;
        case cos_of: b = std::cos(b); break;
        case sin_of: b = std::sin(b); break;
        case inverse:
            if (b != complex_zero) b = complex_one / b;
            break;
        default: break;  // the pushes
        }
        complex& t = s.top_item();
        if (small_part(t)) {
            t = complex_zero;
            return;
        }
        if (large_part(t)) {
            t = complex(radius, radius);
            return;
        }
    }
}
