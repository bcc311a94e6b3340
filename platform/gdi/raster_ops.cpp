#include "platform/gdi/raster_ops.h"

namespace gdi {
namespace {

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

}  // namespace

bool wide_vectors() {
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

void fill32_long(uint32_t* d, size_t n, uint32_t v) {
    static void (*const fill)(uint32_t*, size_t, uint32_t) = wide_vectors() ? fill32_wide : fill32_narrow;
    if (v == 0) std::memset(d, 0, n * 4);
    else fill(d, n, v);
}

}  // namespace gdi
