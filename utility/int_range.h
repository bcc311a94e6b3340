// A range of two signed 16-bit bounds, the element of List<IntRange>.
#pragma once

#include <cstdint>

#include "utility/printable.h"

class IntRange : public Printable {
public:
    IntRange(int16_t lo_ = 0, int16_t hi_ = 0) : lo(lo_), hi(hi_) {}
    // "[" lo ".." hi "]".
    void print(std::ostream& out) const override;

    int16_t lo;
    int16_t hi;
};
