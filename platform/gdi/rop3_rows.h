// A ROP3 code bound to one paint on one surface format, ready to combine whole rows.
//
// Every code is a bitwise function of pattern, source and destination. For each row of the
// paint (one for a solid paint or a code that reads no pattern, eight for a tile) the code is
// worked out once for the row's pattern pixels, into four masks laid out as the row's pixel
// bytes: r = A ^ (s & C) ^ (d & (B ^ (s & E))). The pattern repeats every 8 pixels, which
// divides 32 bytes at every depth, so a row then combines a vector at a time with the masks
// held fixed: at depth 8 on index bytes, at depth 24 on pixel words. The source and the
// destination are read only when the code needs them. Results carry the surface's value
// mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/gdi/paint.h"
#include "platform/gdi/surface.h"

namespace gdi {

class Rop3Rows {
public:
    // keep_undrawn: a tile's undrawn pixels keep the destination (brush fills in TRANSPARENT
    // mode) instead of taking the tile's value.
    Rop3Rows(uint8_t code, const Paint& paint, Format format, bool keep_undrawn);

    // Combines pixels [x0, x1) of rows y, y + dir, ... (rows of them) of surface out. The
    // source pixels for x0 of the first row are at source, in the surface's format, each next
    // row source_pitch bytes on (unread, source may be null, when the code reads no source).
    void apply(Surface& out, int32_t y, int32_t rows, int32_t dir, int32_t x0, int32_t x1, const uint8_t* source,
               ptrdiff_t source_pitch) const;
    void apply(Surface& out, int32_t y, int32_t x0, int32_t x1, const uint8_t* source) const {
        apply(out, y, 1, 1, x0, x1, source, 0);
    }

    // The masks of one row, each its 8-pixel period repeated over 64 bytes so that a 32-byte
    // period can be read from any pixel of it.
    static constexpr size_t kPeriod = 32, kSpan = 64;
    struct alignas(32) Masks {
        uint8_t a[kSpan], b[kSpan], c[kSpan], e[kSpan];
    };
    // The rows of one call: n bytes of each, the masks of row r masks[(first + r * dir) & row_mask].
    struct Job {
        uint8_t* d;
        ptrdiff_t d_pitch;
        const uint8_t* s;
        ptrdiff_t s_pitch;
        size_t n;
        int32_t rows, first, dir, row_mask;
        const Masks* masks;
        size_t phase;
    };
    using RowsFn = void (*)(const Job& job);

private:
    void build(Masks& m, const uint32_t (&pattern)[8], const uint32_t (&keep)[8], uint8_t code, uint32_t mask) const;

    RowsFn fn_;
    uint32_t bpp_;
    int32_t org_x_ = 0, org_y_ = 0;
    bool reads_source_, reads_destination_;
    std::unique_ptr<Masks[]> tile_;  // the eight rows of a tile
    Masks one_;                      // the only row otherwise
};

}  // namespace gdi
