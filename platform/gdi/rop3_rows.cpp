/*
 * Turns a raster code and a paint into per-row byte masks once, then combines rows of pixels by
 * evaluating one fixed formula with them. The constructor decides which operands are needed,
 * builds one set of masks or eight, and picks a row loop compiled for just those operands. apply()
 * only translates pixel coordinates into a Job of byte counts, mask row and phase, and runs that
 * loop. Masks for operands that are not needed are left unwritten, so the loop chosen must match
 * the two reads flags.
 */
#include "platform/gdi/rop3_rows.h"

#include <cstring>

#include "platform/gdi/raster_ops.h"

namespace gdi {
namespace {

using Masks = Rop3Rows::Masks;

// The pixel bytes of one 8-pixel period, repeated over out[0, 64).
void repeat_period(uint8_t* out, const uint32_t (&values)[8], uint32_t bpp) {
    // Eight 4-byte pixels already fill 32 bytes, so two copies make 64; one-byte pixels need eight
    // copies of their 8-byte period.
    if (bpp == 4) {
        std::memcpy(out, values, 32);
        std::memcpy(out + 32, values, 32);
        return;
    }
    for (int x = 0; x < 8; ++x) out[x] = uint8_t(values[x]);
    for (int k = 8; k < 64; k += 8) std::memcpy(out + k, out, 8);
}

// The row loop over vectors of Bytes: whole 32-byte periods, then single bytes.
template <size_t Bytes, bool S, bool D>
[[gnu::always_inline]] inline void combine_with(const Rop3Rows::Job& job) {
    using V = VecOf<uint8_t, Bytes>;
    constexpr size_t H = Rop3Rows::kPeriod / Bytes;
    uint8_t* d = job.d;
    const uint8_t* s = job.s;
    const size_t n = job.n;
    for (int32_t row = 0; row < job.rows; ++row, d += job.d_pitch, s += job.s_pitch) {
        // The & wraps negative rows too: one row above the tile's origin gives -1 & 7 = 7. A solid
        // paint has row_mask 0 and stays on its one row.
        const Masks& m = job.masks[(job.first + row * job.dir) & job.row_mask];
        // The phase is at most 7 pixels of 4 bytes, 28, so a 32-byte period read from it ends
        // within the 64 bytes of the mask.
        const uint8_t *a = m.a + job.phase, *b = m.b + job.phase, *c = m.c + job.phase, *e = m.e + job.phase;
        V A[H], B[H]{}, C[H]{}, E[H]{};
        for (size_t h = 0; h < H; ++h) {
            load_vec(A[h], a + h * Bytes);
            if constexpr (D) load_vec(B[h], b + h * Bytes);
            if constexpr (S) load_vec(C[h], c + h * Bytes);
            if constexpr (S && D) load_vec(E[h], e + h * Bytes);
        }
        // Source and destination are both loaded before the store, as d is read and written at the
        // same place. Without S, sv stays zero and the E term drops out.
        auto step = [&](size_t at, size_t h) __attribute__((always_inline)) {
            V r = A[h], sv{}, dv{};
            if constexpr (S) {
                load_vec(sv, s + at);
                r ^= sv & C[h];
            }
            if constexpr (D) {
                load_vec(dv, d + at);
                r ^= dv & (B[h] ^ (sv & E[h]));
            }
            store_vec(d + at, r);
        };
        // Two periods a step while they last, then one.
        const size_t whole = n / Rop3Rows::kPeriod * Rop3Rows::kPeriod;
        // For n = 100, whole is 96: one double step covers bytes 0 to 63, one single step 64 to
        // 95, and the byte loop the last 4.
        size_t i = 0;
        for (; i + 2 * Rop3Rows::kPeriod <= whole; i += 2 * Rop3Rows::kPeriod)
            for (size_t u = 0; u < 2 * H; ++u) step(i + u * Bytes, u % H);
        for (; i < whole; i += Rop3Rows::kPeriod)
            for (size_t h = 0; h < H; ++h) step(i + h * Bytes, h);
        for (; i < n; ++i) {
            const size_t k = i & (Rop3Rows::kPeriod - 1);
            uint8_t r = a[k];
            if constexpr (S) r ^= s[i] & c[k];
            // Without a source, e was not filled in by build(), so only b may be read.
            if constexpr (D) r ^= d[i] & (S ? uint8_t(b[k] ^ (s[i] & e[k])) : b[k]);
            d[i] = r;
        }
    }
}

template <bool S, bool D>
void combine_narrow(const Rop3Rows::Job& job) {
    combine_with<16, S, D>(job);
}
// The same loop body, inlined here so that it is compiled with AVX2; it must run only where
// wide_vectors() allows it.
template <bool S, bool D>
[[gnu::target("avx2")]] void combine_wide(const Rop3Rows::Job& job) {
    combine_with<32, S, D>(job);
}

// One byte value throughout: a plain fill.
void fill_bytes(const Rop3Rows::Job& job) {
    uint8_t* d = job.d;
    // Chosen only for a solid paint, so the first mask row serves all rows.
    for (int32_t row = 0; row < job.rows; ++row, d += job.d_pitch) std::memset(d, job.masks->a[0], job.n);
}

template <bool S, bool D>
Rop3Rows::RowsFn combine() {
    return wide_vectors() ? combine_wide<S, D> : combine_narrow<S, D>;
}

}  // namespace

Rop3Rows::Rop3Rows(uint8_t code, const Paint& paint, Format format, bool keep_undrawn)
    : bpp_(format == Format::Xrgb32 ? 4 : 1) {
    const bool masked = keep_undrawn && paint.tiled && !paint.all_drawn;
    // Undrawn pixels vary across the tile, so masking needs the eight rows even when the code
    // itself reads no pattern.
    const bool tiled = paint.tiled && (rop3_reads_pattern(code) || masked);
    reads_source_ = rop3_reads_source(code);
    // Keeping a pixel means reading it back, so masking forces a destination read. Both flags must
    // be set before build(), which uses them to choose the masks it writes.
    reads_destination_ = rop3_reads_destination(code) || masked;
    const uint32_t mask = Surface::mask_of(format);
    uint32_t pattern[8], keep[8] = {};
    if (!tiled) {
        for (uint32_t& v : pattern) v = paint.solid;
        build(one_, pattern, keep, code, mask);
    } else {
        org_x_ = paint.org_x;
        org_y_ = paint.org_y;
        tile_.reset(new Masks[8]);
        for (int r = 0; r < 8; ++r) {
            for (int x = 0; x < 8; ++x) {
                pattern[x] = paint.tile[r][x];
                // Bit x of the row's drawn mask, counted from the low bit, marks pixel x as drawn;
                // a clear bit keeps all 32 bits of the destination.
                keep[x] = masked && !(paint.drawn[r] >> x & 1) ? ~0u : 0u;
            }
            build(tile_[size_t(r)], pattern, keep, code, mask);
        }
    }
    const bool s = reads_source_, d = reads_destination_;
    // With no operand read, the result is just A. If the first four bytes of a solid paint's mask
    // agree, the whole row is one byte value and memset will do.
    const uint8_t* a = one_.a;
    if (s && d) fn_ = combine<true, true>();
    else if (s) fn_ = combine<true, false>();
    else if (d) fn_ = combine<false, true>();
    else if (!tiled && a[0] == a[1] && a[0] == a[2] && a[0] == a[3]) fn_ = fill_bytes;
    else fn_ = combine<false, false>();
}

void Rop3Rows::apply(Surface& out, int32_t y, int32_t rows, int32_t dir, int32_t x0, int32_t x1, const uint8_t* source,
                     ptrdiff_t source_pitch) const {
    // x1 must not be below x0, as the difference becomes an unsigned byte count. For a tile with
    // origin 5, x0 = 3 and 4-byte pixels, the phase is (-2 & 7) * 4 = 24.
    const Job job{out.row(y) + size_t(x0) * bpp_,
                  ptrdiff_t(dir) * out.pitch(),
                  source,
                  source_pitch,
                  size_t(x1 - x0) * bpp_,
                  rows,
                  y - org_y_,
                  dir,
                  tile_ ? 7 : 0,
                  tile_ ? tile_.get() : &one_,
                  tile_ ? size_t((x0 - org_x_) & 7) * bpp_ : 0};
    fn_(job);
}

void Rop3Rows::build(Masks& m, const uint32_t (&pattern)[8], const uint32_t (&keep)[8], uint8_t code,
                     uint32_t mask) const {
    uint32_t masks[8];
    for (uint32_t& v : masks) v = mask;
    uint8_t p_bytes[kSpan], k_bytes[kSpan], m_bytes[kSpan];
    repeat_period(p_bytes, pattern, bpp_);
    repeat_period(k_bytes, keep, bpp_);
    repeat_period(m_bytes, masks, bpp_);
    // The code's result for every pattern bit at one (source, destination) pair.
    auto minterm = [code](int bit) { return code >> bit & 1 ? ~Vec{} : Vec{}; };
    for (size_t h = 0; h < kSpan; h += sizeof(Vec)) {
        Vec p, k, vm;
        load_vec(p, p_bytes + h);
        load_vec(k, k_bytes + h);
        load_vec(vm, m_bytes + h);
        auto leaf = [&](int sd) { return ((p & minterm(4 | sd)) | (~p & minterm(sd))) & vm; };
        // Kept pixels come out as the destination: 0 where it is 0, all ones where it is 1.
        const Vec l00 = leaf(0) & ~k, l01 = leaf(1) | k, l10 = leaf(2) & ~k, l11 = leaf(3) | k;
        // A is the result with source and destination both 0; B, C and E hold what flips when d, s
        // or both are 1. Code 0x66 gives A = 0, B = 1, C = 1, E = 0 within the value mask, so r =
        // s ^ d. A kept pixel gets only B set, so r = d.
        store_vec(m.a + h, l00);
        if (reads_destination_) store_vec(m.b + h, Vec(l01 ^ l00));
        if (reads_source_) store_vec(m.c + h, Vec(l10 ^ l00));
        if (reads_source_ && reads_destination_) store_vec(m.e + h, Vec(l11 ^ l01 ^ l10 ^ l00));
    }
}

}  // namespace gdi
