#include "utility/random.h"

#include "platform/win16/clock.h"
#include "platform/win16/convert.h"

namespace {

constexpr int32_t modulus = 1000000000;
constexpr int32_t seed_constant = 161803398;

// A difference of two draws brought back into 0 .. modulus - 1.
inline int32_t wrap(int32_t v) { return v < 0 ? v + modulus : v; }

}  // namespace

Random::Random() : table(56, 0) { set_seed(crt::time(nullptr)); }

Random::Random(int32_t seed) : table(56, 0) { set_seed(seed); }

void Random::set_seed(int32_t s) {
    seed_ = s;
    int32_t* const t = &table[0];
    // |s| and the difference wrap as 32-bit arithmetic does (|INT32_MIN| stays negative).
    const uint32_t magnitude = s < 0 ? 0u - uint32_t(s) : uint32_t(s);
    int32_t mj = int32_t(uint32_t(seed_constant) - magnitude) % modulus;
    if (mj < 0) mj += modulus;
    t[55] = mj;
    int32_t mk = 1;
    // Entries in the order 21 i modulo 55.
    for (int32_t i = 1, ii = 21; i <= 54; ++i, ii = ii + 21 < 55 ? ii + 21 : ii - 34) {
        t[ii] = mk;
        mk = wrap(mj - mk);
        mj = t[ii];
    }
    // Four passes of t[k] -= t[1 + (k + 30) % 55] for k = 1 .. 55, in that order.
    for (int pass = 0; pass < 4; ++pass) {
        for (int32_t k = 1; k <= 24; ++k) t[k] = wrap(t[k] - t[k + 31]);
        for (int32_t k = 25; k <= 55; ++k) t[k] = wrap(t[k] - t[k - 24]);
    }
    inext = 0;
    inextp = 31;
}

void Random::reseed() { set_seed(crt::time(nullptr)); }

int32_t Random::next() {
    if (++inext == 56) inext = 1;
    if (++inextp == 56) inextp = 1;
    const int32_t v = wrap(table[inext] - table[inextp]);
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
