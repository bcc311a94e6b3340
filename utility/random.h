// The subtractive random generator (modulus 1000000000, 55 state entries): reproducible
// from its seed, which replays of a traced run rely on.
#pragma once

#include <cstdint>

#include "utility/array.h"
#include "utility/printable.h"

class Random : public Printable {
public:
    // Seeded with the current time in seconds.
    Random();
    explicit Random(int32_t seed);

    // Stores the seed as given and rebuilds the state from its magnitude.
    void set_seed(int32_t s);
    // set_seed with the current time.
    void reseed();
    // The next draw, 0 .. 999999999.
    int32_t next();
    // A uniform number in [0, 1): next() times 1e-9, in double precision.
    double uniform() { return next() * 1e-9; }
    // An integer in 0 .. n - 1 from |skew| nested draws, each bounded by the one before,
    // so that the results pile up toward 0 (toward n - 1 for a negative skew); skew 0
    // gives n - 1 without drawing.
    int16_t range(uint16_t n, int16_t skew);
    int32_t seed() const { return seed_; }
    // "seed " and the seed.
    void print(std::ostream& out) const override;

    int16_t inext = 0;
    int16_t inextp = 0;
    Array<int32_t> table;
    int32_t seed_ = 0;
};
