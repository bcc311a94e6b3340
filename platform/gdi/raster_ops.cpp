/*
 * Fills long pixel runs with the widest vectors the processor and the narrowing switch allow.
 */
#include "platform/gdi/raster_ops.h"

namespace gdi {
namespace {

// Always inlined, so each caller compiles the loops for its own target. With 32-byte vectors, 45
// pixels go as one block of 32, one vector of 8 and 5 single pixels.
template <size_t Bytes>
[[gnu::always_inline]] inline void fill32_with(uint32_t* d, size_t n, uint32_t v) {
    using Quad = VecOf<uint32_t, Bytes>;
    const Quad q = Quad{} + v;
    constexpr size_t k = Bytes / 4;
    size_t i = 0;
    for (; i + 4 * k <= n; i += 4 * k)
        for (size_t u = 0; u < 4; ++u) store_vec(d + i + u * k, q);
    for (; i + k <= n; i += k) store_vec(d + i, q);
    for (; i < n; ++i) d[i] = v;
}

void fill32_narrow(uint32_t* d, size_t n, uint32_t v) { fill32_with<16>(d, n, v); }
[[gnu::target("avx2")]] void fill32_wide(uint32_t* d, size_t n, uint32_t v) { fill32_with<32>(d, n, v); }

bool has_avx2() {
    static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return avx2;
}

bool g_narrow = false;

}  // namespace

bool wide_vectors() { return !g_narrow && has_avx2(); }
void narrow_vectors(bool narrow) { g_narrow = narrow; }

void fill32_long(uint32_t* d, size_t n, uint32_t v) {
    // memset repeats a single byte, which suits zero but not a general 32-bit value.
    if (v == 0) std::memset(d, 0, n * 4);
    else if (wide_vectors()) fill32_wide(d, n, v);
    else fill32_narrow(d, n, v);
}

}  // namespace gdi
