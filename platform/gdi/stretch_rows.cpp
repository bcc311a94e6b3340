/*
 * Works out which source pixels lie behind each destination pixel of a stretch and reduces them to
 * one value. map_axis is used for one axis at a time and yields the blocks; StretchRows takes the
 * column blocks and is then called with each range of source rows. For AND and OR it folds the
 * rows into one line, builds a table of runs over it and reads each block with two lookups.
 * HALFTONE sums colours per column instead.
 */
#include "platform/gdi/stretch_rows.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/colour.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

// Steps k in [0, n) whose position o + k * dir lies in [lo, hi).
std::pair<int32_t, int32_t> steps_inside(int32_t o, int32_t dir, int32_t lo, int32_t hi, int32_t n) {
    int64_t a, b;
    // Going leftwards the bounds swap: from o = 9 with [lo, hi) = [0, 5) and n = 10, steps 5 to 9
    // reach positions 4 down to 0.
    if (dir > 0) a = int64_t(lo) - o, b = int64_t(hi) - o;
    else a = int64_t(o) - hi + 1, b = int64_t(o) - lo + 1;
    a = std::max<int64_t>(a, 0);
    b = std::min<int64_t>(b, n);
    return a < b ? std::pair<int32_t, int32_t>{int32_t(a), int32_t(b)} : std::pair<int32_t, int32_t>{0, 0};
}

}  // namespace

// A zero dw gives an empty step range, so the divisions by n are not reached.
Axis map_axis(int32_t d0, int32_t dw, int32_t s0, int32_t sw, bool combine, int32_t want_lo, int32_t want_hi,
              int32_t limit) {
    const int32_t n = std::abs(dw), m = std::abs(sw), sdir = sw < 0 ? -1 : 1, ddir = dw < 0 ? -1 : 1;
    const auto [k_lo, k_hi] = steps_inside(d0, ddir, want_lo, want_hi, n);
    Axis axis;
    for (int32_t i = 0; i < k_hi - k_lo; ++i) {
        // A mirrored destination is walked from its last step, so that positions still ascend.
        const int32_t k = ddir > 0 ? k_lo + i : k_hi - 1 - i;
        // Shrinking 10 to 3 gives blocks [0, 3), [3, 6), [6, 10). When enlarging, a and b can be
        // equal; the count below is then raised to 1.
        const int32_t a = int32_t(int64_t(k) * m / n), b = int32_t(int64_t(k + 1) * m / n);
        const int32_t first = s0 + sdir * a;
        if (first < 0 || first >= limit) continue;
        // Source positions move in one direction, so those inside the limit are consecutive and
        // begin plus an index is enough to place them.
        if (axis.lo.empty()) axis.begin = d0 + k * ddir;
        const int32_t count = combine ? std::max(1, b - a) : 1;
        const int32_t last = std::clamp(first + sdir * (count - 1), 0, limit - 1);
        axis.lo.push_back(std::min(first, last));
        axis.len.push_back(std::abs(last - first) + 1);
        // Taken from the count before clamping: a block cut down to one pixel at the edge is not
        // single.
        axis.single.push_back(count == 1);
    }
    return axis;
}

// Levels go up to the largest power of two within longest: 5 needs runs of 1, 2 and 4.
StretchRows::RunTable::RunTable(int32_t width, int32_t longest) : width_(width) {
    while ((int32_t(1) << levels_) <= longest) ++levels_;
    table_.resize(size_t(levels_) * size_t(width_));
}

// Each level is made from the one below, so the order matters. Entries whose run would pass the
// row's end are not meaningful, and runs does not return them.
void StretchRows::RunTable::build(bool any) {
    for (int32_t l = 1; l < levels_; ++l) {
        const uint32_t* prev = &table_[size_t(l - 1) * size_t(width_)];
        uint32_t* cur = &table_[size_t(l) * size_t(width_)];
        const int32_t half = int32_t(1) << (l - 1);
        for (int32_t i = 0; i + half < width_; ++i) cur[i] = any ? prev[i] | prev[i + half] : prev[i] & prev[i + half];
    }
}

// For lo = 3 and len = 6 the level is 2, with runs 3 to 6 and 5 to 8. The overlap is harmless to
// AND and OR. len must be at least 1.
std::pair<int32_t, int32_t> StretchRows::RunTable::runs(int32_t lo, int32_t len) const {
    const int32_t l = 31 - __builtin_clz(uint32_t(len));
    const int32_t base = l * width_;
    return {base + lo, base + lo + len - (int32_t(1) << l)};
}

// Keeps references to in and cols, so both must outlive this object.
StretchRows::StretchRows(const Surface& in, const Axis& cols, int16_t mode)
    : in_(in), cols_(cols), mode_(mode), lo_(*std::min_element(cols.lo.begin(), cols.lo.end())) {
    int32_t hi = lo_, longest = 1;
    for (size_t i = 0; i < cols.lo.size(); ++i) {
        hi = std::max(hi, cols.lo[i] + cols.len[i]);
        longest = std::max(longest, cols.len[i]);
    }
    width_ = hi - lo_;
    if (mode == HALFTONE) return;
    table_ = RunTable(width_, longest);
    runs_.resize(cols.lo.size());
    for (size_t i = 0; i < cols.lo.size(); ++i) runs_[i] = table_.runs(cols.lo[i] - lo_, cols.len[i]);
}

// ny must be at least 1: the first source row overwrites the line left by the previous call.
void StretchRows::row(int32_t y0, int32_t ny, bool single, std::vector<uint32_t>& out) {
    out.resize(cols_.lo.size());
    if (mode_ == HALFTONE) return average(y0, ny, single, out);
    const bool any = mode_ == WHITEONBLACK;
    for (int32_t v = 0; v < ny; ++v) {
        if (in_.format() == Format::Xrgb32) fold(in_.row32(y0 + v) + lo_, v == 0, any);
        else fold(in_.row(y0 + v) + lo_, v == 0, any);
    }
    table_.build(any);
    const uint32_t* t = table_.data();
    const uint32_t mask = in_.value_mask();
    for (size_t i = 0; i < out.size(); ++i) {
        const auto [a, b] = runs_[i];
        out[i] = (any ? t[a] | t[b] : t[a] & t[b]) & mask;
    }
}

template <class T>
void StretchRows::fold(const T* src, bool first, bool any) {
    uint32_t* line = table_.line();
    const size_t n = size_t(width_);
    if (first) std::copy(src, src + n, line);
    else if (any)
        for (size_t i = 0; i < n; ++i) line[i] |= src[i];
    else
        for (size_t i = 0; i < n; ++i) line[i] &= src[i];
}

// The average colour of each block; a single pixel as it is.
void StretchRows::average(int32_t y0, int32_t ny, bool single, std::vector<uint32_t>& out) {
    const size_t n = size_t(width_);
    sums_.assign(3 * n, 0);
    for (int32_t v = 0; v < ny; ++v)
        for (size_t i = 0; i < n; ++i) {
            // Averaging needs colours, as palette indices cannot be averaged.
            const uint32_t c = pixel_xrgb(in_.format(), in_.get(lo_ + int32_t(i), y0 + v));
            sums_[3 * i] += c >> 16 & 0xFF, sums_[3 * i + 1] += c >> 8 & 0xFF, sums_[3 * i + 2] += c & 0xFF;
        }
    for (size_t i = 0; i < out.size(); ++i) {
        // Copying the raw value avoids a trip through colour conversion.
        if (single && cols_.single[i]) {
            out[i] = in_.get(cols_.lo[i], y0);
            continue;
        }
        uint32_t r = 0, g = 0, b = 0;
        const size_t from = size_t(cols_.lo[i] - lo_);
        for (size_t u = from; u < from + size_t(cols_.len[i]); ++u)
            r += sums_[3 * u], g += sums_[3 * u + 1], b += sums_[3 * u + 2];
        const uint32_t count = uint32_t(cols_.len[i]) * uint32_t(ny);
        out[i] = xrgb_to_pixel(in_.format(), (r / count) << 16 | (g / count) << 8 | (b / count));
    }
}

}  // namespace gdi
