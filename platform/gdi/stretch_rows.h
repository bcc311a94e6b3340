// StretchBlt's source side: which source pixels lie behind each destination pixel, and their
// values through the stretch mode, a destination row at a time. The source rows behind a
// destination row are combined first, across the columns needed; each destination column
// then picks its block from that row.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"

namespace gdi {

// One axis of a stretch: for the destination positions from begin, ascending, that have a
// source, the block [lo, lo + len) of source positions behind each, kept to the source;
// single when the block was one pixel before that.
struct Axis {
    int32_t begin = 0;
    std::vector<int32_t> lo, len;
    std::vector<uint8_t> single;
    int32_t end() const { return begin + int32_t(lo.size()); }
};

// Destination step k of dw (signed) from d0 takes source pixels [k m / n, (k + 1) m / n) of
// sw from s0 (m = |sw|, n = |dw|); all of them when combining, else the first. Only the
// destination positions in [want_lo, want_hi) and source positions in [0, limit) count.
Axis map_axis(int32_t d0, int32_t dw, int32_t s0, int32_t sw, bool combine, int32_t want_lo, int32_t want_hi,
              int32_t limit);

// The source values of destination rows, before conversion to the destination's format: the
// AND (BLACKONWHITE) or OR (WHITEONBLACK) of a block's pixels, its average colour (HALFTONE),
// or a single pixel as it is.
class StretchRows {
public:
    // cols: the destination columns' blocks, not empty.
    StretchRows(const Surface& in, const Axis& cols, int16_t mode);

    // Source rows [y0, y0 + ny) (single: one before keeping to the source); out[i] for the
    // column at cols.begin + i.
    void row(int32_t y0, int32_t ny, bool single, std::vector<uint32_t>& out);

private:
    // Range AND or OR over a row of values: level L holds each run of 2^L values, so that a
    // block of any length is two overlapping runs of one level.
    class RunTable {
    public:
        RunTable(int32_t width, int32_t longest);
        // The row of values (level 0), to be filled before build.
        uint32_t* line() { return table_.data(); }
        void build(bool any);
        // The two table indices whose runs cover [lo, lo + len).
        std::pair<int32_t, int32_t> runs(int32_t lo, int32_t len) const;
        const uint32_t* data() const { return table_.data(); }

    private:
        int32_t width_, levels_ = 1;
        std::vector<uint32_t> table_;
    };

    template <class T>
    void fold(const T* src, bool first, bool any);
    void average(int32_t y0, int32_t ny, bool single, std::vector<uint32_t>& out);

    const Surface& in_;
    const Axis& cols_;
    int16_t mode_;
    int32_t lo_, width_;  // the source columns read: [lo_, lo_ + width_)
    std::vector<uint32_t> sums_;
    RunTable table_{0, 1};
    std::vector<std::pair<int32_t, int32_t>> runs_;
};

}  // namespace gdi
