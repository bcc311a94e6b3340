// The 16 binary raster operations (ROP2) of pen and brush drawing, as functions of the pen
// or brush value p and the destination value d. Mode m's truth table is m - 1 read at bit
// (p << 1 | d).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gdi {

template <int M>
inline uint32_t rop2(uint32_t p, uint32_t d) {
    if constexpr (M == 1) return 0;
    else if constexpr (M == 2) return ~(p | d);
    else if constexpr (M == 3) return ~p & d;
    else if constexpr (M == 4) return ~p;
    else if constexpr (M == 5) return p & ~d;
    else if constexpr (M == 6) return ~d;
    else if constexpr (M == 7) return p ^ d;
    else if constexpr (M == 8) return ~(p & d);
    else if constexpr (M == 9) return p & d;
    else if constexpr (M == 10) return ~(p ^ d);
    else if constexpr (M == 11) return d;
    else if constexpr (M == 12) return ~p | d;
    else if constexpr (M == 13) return p;
    else if constexpr (M == 14) return p | ~d;
    else if constexpr (M == 15) return p | d;
    else return ~0u;
}

// A ROP2 mode applied to values at run time (slow path, for single pixels).
inline uint32_t rop2_apply(int mode, uint32_t p, uint32_t d) {
    const unsigned table = unsigned(mode - 1) & 15;
    uint32_t r = 0;
    for (int bit = 0; bit < 4; ++bit) {
        if (!(table >> bit & 1)) continue;
        r |= (bit & 2 ? p : ~p) & (bit & 1 ? d : ~d);
    }
    return r;
}

// A ROP3 code's truth table byte over pattern, source and destination, evaluated bitwise
// on whole words: bit (p << 2 | s << 1 | d) of code gives the result.
inline uint64_t rop3_apply(uint8_t code, uint64_t p, uint64_t s, uint64_t d) {
    uint64_t r = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (!(code >> bit & 1)) continue;
        r |= (bit & 4 ? p : ~p) & (bit & 2 ? s : ~s) & (bit & 1 ? d : ~d);
    }
    return r;
}

// Fills n 32-bit pixels with v, 16 bytes a store.
inline void fill32(uint32_t* d, size_t n, uint32_t v) {
    if (v == 0) {
        std::memset(d, 0, n * 4);
        return;
    }
    using Quad = uint32_t __attribute__((vector_size(16)));
    const Quad q = {v, v, v, v};
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        std::memcpy(d + i, &q, 16);
        std::memcpy(d + i + 4, &q, 16);
        std::memcpy(d + i + 8, &q, 16);
        std::memcpy(d + i + 12, &q, 16);
    }
    for (; i + 4 <= n; i += 4) std::memcpy(d + i, &q, 16);
    for (; i < n; ++i) d[i] = v;
}

}  // namespace gdi
