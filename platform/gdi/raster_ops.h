// The raster operations: the 16 binary ones (ROP2) of pen and brush drawing as functions of
// the pen or brush value p and the destination value d (mode m's truth table is m - 1 read at
// bit (p << 1 | d)), what the ROP3 codes read, and the vectors rows are written in.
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

// A ROP3 code's truth table byte is indexed by (p << 2 | s << 1 | d) of pattern, source and
// destination bits; these tell which of the three it depends on.
constexpr bool rop3_reads_pattern(uint8_t c) { return ((c >> 4) & 0x0F) != (c & 0x0F); }
constexpr bool rop3_reads_source(uint8_t c) { return ((c >> 2) & 0x33) != (c & 0x33); }
constexpr bool rop3_reads_destination(uint8_t c) { return ((c >> 1) & 0x55) != (c & 0x55); }
// The ROP3 code that computes ROP2 mode m of pattern and destination.
constexpr uint8_t rop3_of_rop2(int m) {
    const unsigned t = unsigned(m - 1) & 15;
    uint8_t c = 0;
    for (int bit = 0; bit < 8; ++bit) c = uint8_t(c | (t >> ((bit >> 2) << 1 | (bit & 1)) & 1) << bit);
    return c;
}
// The ROP2 mode of ROP3 code c read with the source all zero.
constexpr int16_t rop2_of_rop3(uint8_t c) { return int16_t(1 + ((c & 3) | (c >> 2 & 12))); }

// Row loops are written once over a vector type and built twice: with 16-byte vectors, and
// with 32-byte ones for processors that have AVX2. Vectors are only loaded and stored through
// pointers, never passed by value, so neither build depends on how vectors are passed.
template <class T, size_t Bytes>
struct VecType {
    typedef T type __attribute__((vector_size(Bytes)));
};
template <class T, size_t Bytes = 16>
using VecOf = typename VecType<T, Bytes>::type;
using Vec = VecOf<uint8_t>;

template <class V>
inline void load_vec(V& v, const void* p) {
    std::memcpy(&v, p, sizeof v);
}
template <class V>
inline void store_vec(void* p, const V& v) {
    std::memcpy(p, &v, sizeof v);
}

// Whether rows are combined with 32-byte vectors: where the processor has AVX2, unless
// narrowed (the tests run both builds of the loops).
bool wide_vectors();
void narrow_vectors(bool narrow);

// Fills n bytes with v: short runs by vector stores (the last one overlapping), long ones by
// memset.
inline void fill8(uint8_t* d, size_t n, uint8_t v) {
    if (n >= 256) {
        std::memset(d, v, n);
    } else if (n >= 16) {
        const Vec q = Vec{} + v;
        for (size_t i = 0; i + 16 < n; i += 16) store_vec(d + i, q);
        store_vec(d + n - 16, q);
    } else if (n >= 4) {
        const uint64_t w = 0x0101010101010101ull * v;
        const size_t k = n >= 8 ? 8 : 4;
        std::memcpy(d, &w, k);
        std::memcpy(d + n - k, &w, k);
    } else {
        for (size_t i = 0; i < n; ++i) d[i] = v;
    }
}

// Fills n 32-bit pixels with v; long runs a vector at a time.
void fill32_long(uint32_t* d, size_t n, uint32_t v);
inline void fill32(uint32_t* d, size_t n, uint32_t v) {
    if (n >= 16) return fill32_long(d, n, v);
    for (size_t i = 0; i < n; ++i) d[i] = v;
}

}  // namespace gdi
