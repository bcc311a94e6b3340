#include "utility/random.h"

#include "platform/win16/clock.h"
#include "platform/win16/convert.h"

namespace {

constexpr int32_t modulus = 1000000000;
constexpr int32_t seed_constant = 161803398;

}  // namespace

Random::Random() : table(56, 0) { set_seed(crt::time(nullptr)); }

Random::Random(int32_t seed) : table(56, 0) { set_seed(seed); }

void Random::set_seed(int32_t s) {
    seed_ = s;
    // |s| and the difference wrap as 32-bit arithmetic does (|INT32_MIN| stays negative).
    const uint32_t magnitude = s < 0 ? 0u - uint32_t(s) : uint32_t(s);
    int32_t mj = int32_t(uint32_t(seed_constant) - magnitude) % modulus;
    if (mj < 0) mj += modulus;
    table[55] = mj;
    int32_t mk = 1;
    for (int16_t i = 1; i <= 54; ++i) {
        const int16_t ii = int16_t((21 * i) % 55);
        table[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += modulus;
        mj = table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int16_t k = 1; k <= 55; ++k) {
            table[k] -= table[1 + (k + 30) % 55];
            if (table[k] < 0) table[k] += modulus;
        }
    }
    inext = 0;
    inextp = 31;
}

void Random::reseed() { set_seed(crt::time(nullptr)); }

int32_t Random::next() {
    if (++inext == 56) inext = 1;
    if (++inextp == 56) inextp = 1;
    int32_t v = table[inext] - table[inextp];
    if (v < 0) v += modulus;
    table[inext] = v;
    return v;
}

int16_t Random::range(uint16_t n, int16_t skew) {
    if (skew == 0) return int16_t(uint16_t(n - 1));
    const double u = uniform();
    int32_t c = ftoi32(u * n);
    for (int32_t k = 1; k < (skew < 0 ? -int32_t(skew) : int32_t(skew)); ++k) {
        const double again = uniform();
        c = ftoi32(again * uint16_t(c + 1));
    }
    return skew > 0 ? int16_t(uint16_t(c)) : int16_t(uint16_t(n - 1 - c));
}

void Random::print(std::ostream& out) const { out << "seed " << seed_; }
