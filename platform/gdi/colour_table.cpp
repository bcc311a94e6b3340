/*
 * Finds the nearest colour by scanning the whole table with SIMD and keeping the least combined
 * key of distance and index. resize and set keep two lane arrays padded to whole groups, so the
 * scans need no tail loop. nearest packs the target the same way, runs the chosen scan and cuts
 * the index out of the winning key.
 */
#include "platform/gdi/colour_table.h"

#include <immintrin.h>

#include <algorithm>
#include <climits>

namespace gdi {
namespace {

constexpr int kIndexBits = 10;
// An index must fit in the key's low bits, or it would spill into the distance. The largest
// distance, 3 x 255 x 255 = 195075, shifted by 10 still fits a signed 32-bit lane.
static_assert(ColourTable::kMaxEntries == 1 << kIndexBits);
constexpr int32_t kGroup = 8;   // entries per AVX2 step; the SSE2 search takes half a group

// The keys of n entries (a multiple of kGroup) against target lanes (r, g) and (b, 0).
__attribute__((target("avx2"))) int32_t least_key_avx2(const int16_t* rg, const int16_t* b, int32_t n,
                                                        int32_t target_rg, int32_t target_b) {
    const __m256i trg = _mm256_set1_epi32(target_rg), tb = _mm256_set1_epi32(target_b);
    const __m256i step = _mm256_set1_epi32(8);
    __m256i index = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i best = _mm256_set1_epi32(INT32_MAX);
    for (int32_t i = 0; i < n; i += 8) {
        // Each entry fills two 16-bit lanes, hence 2 * i. The vectors promise no 32-byte
        // alignment, so the load is an unaligned one.
        const __m256i drg = _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rg + 2 * i)), trg);
        const __m256i db = _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 2 * i)), tb);
        // madd squares the lanes and adds neighbours, giving red plus green in one sum and blue
        // plus zero in the other.
        const __m256i d = _mm256_add_epi32(_mm256_madd_epi16(drg, drg), _mm256_madd_epi16(db, db));
        best = _mm256_min_epi32(best, _mm256_or_si256(_mm256_slli_epi32(d, kIndexBits), index));
        index = _mm256_add_epi32(index, step);
    }
    // Folds eight lanes to four, then two, then one, leaving the least key in lane 0.
    __m128i m = _mm_min_epi32(_mm256_castsi256_si128(best), _mm256_extracti128_si256(best, 1));
    m = _mm_min_epi32(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(1, 0, 3, 2)));
    m = _mm_min_epi32(m, _mm_shuffle_epi32(m, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(m);
}

// SSE2 has no signed 32-bit minimum: a compare and a select.
inline __m128i min_epi32_sse2(__m128i a, __m128i b) {
    const __m128i a_greater = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(a_greater, b), _mm_andnot_si128(a_greater, a));
}

// The search of least_key_avx2, four entries a step.
int32_t least_key_sse2(const int16_t* rg, const int16_t* b, int32_t n, int32_t target_rg, int32_t target_b) {
    const __m128i trg = _mm_set1_epi32(target_rg), tb = _mm_set1_epi32(target_b);
    const __m128i step = _mm_set1_epi32(4);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    __m128i best = _mm_set1_epi32(INT32_MAX);
    for (int32_t i = 0; i < n; i += 4) {
        const __m128i drg = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rg + 2 * i)), trg);
        const __m128i db = _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * i)), tb);
        const __m128i d = _mm_add_epi32(_mm_madd_epi16(drg, drg), _mm_madd_epi16(db, db));
        best = min_epi32_sse2(best, _mm_or_si128(_mm_slli_epi32(d, kIndexBits), index));
        index = _mm_add_epi32(index, step);
    }
    best = min_epi32_sse2(best, _mm_shuffle_epi32(best, _MM_SHUFFLE(1, 0, 3, 2)));
    best = min_epi32_sse2(best, _mm_shuffle_epi32(best, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(best);
}

// Rounds up to a whole group: 20 entries become 24, and 0 stays 0.
int32_t padded(int32_t n) { return (n + kGroup - 1) / kGroup * kGroup; }

}  // namespace

void ColourTable::resize(int32_t n) {
    n_ = std::clamp(n, 0, kMaxEntries);
    // Padding starts black like entry 0, so the two agree before any call to set.
    rg_.assign(size_t(2 * padded(n_)), 0);
    b_.assign(size_t(2 * padded(n_)), 0);
}

// i must lie within the table; it is not checked here.
void ColourTable::set(int32_t i, uint32_t xrgb) {
    auto put = [&](int32_t k) {
        rg_[size_t(2 * k)] = int16_t((xrgb >> 16) & 0xFF);
        rg_[size_t(2 * k + 1)] = int16_t((xrgb >> 8) & 0xFF);
        b_[size_t(2 * k)] = int16_t(xrgb & 0xFF);
    };
    put(i);
    // Padding has to follow entry 0, or a stale copy could win with an index past the end. As an
    // equal copy it ties on distance and loses on index.
    if (i == 0)
        for (int32_t k = n_; k < padded(n_); ++k) put(k);
}

bool ColourTable::available(Search s) {
    __builtin_cpu_init();
    return s == Search::Sse2 || __builtin_cpu_supports("avx2");
}

ColourTable::Search ColourTable::fastest() {
    static const Search best = available(Search::Avx2) ? Search::Avx2 : Search::Sse2;
    return best;
}

int32_t ColourTable::nearest(uint32_t xrgb, Search s) const {
    // With nothing to scan, the starting INT32_MAX would come back and be masked to index 1023.
    if (n_ == 0) return 0;
    const int32_t r = int32_t((xrgb >> 16) & 0xFF), g = int32_t((xrgb >> 8) & 0xFF), b = int32_t(xrgb & 0xFF);
    const auto search = s == Search::Avx2 ? least_key_avx2 : least_key_sse2;
    // The mask drops the distance: entry 5 at distance 25 has key 25 x 1024 + 5 = 25605, which
    // leaves 5.
    return search(rg_.data(), b_.data(), padded(n_), g << 16 | r, b) & (kMaxEntries - 1);
}

}  // namespace gdi
