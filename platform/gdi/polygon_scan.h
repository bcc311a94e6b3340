// Scan conversion of polygons (one or several outlines) in ALTERNATE or WINDING fill mode.
// Pixel centres lie on integer coordinates: pixel (x, y) is inside when the point (x, y) is,
// a point on a left or top edge counting as inside and one on a right or bottom edge not.
// Edges are stepped exactly with integer arithmetic, so a polygon of a rectangle's corners
// covers exactly that rectangle (right and bottom edges left out), as regions do.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/win16/types.h"

namespace gdi {

class PolygonScan {
public:
    PolygonScan(const POINT* points, const int16_t* counts, int32_t polygons, int16_t fill_mode);

    // Rows that may hold pixels: [top, bottom).
    int32_t top() const { return top_; }
    int32_t bottom() const { return bottom_; }

    // Calls emit(y, spans, n) for every row of [from, to) that has pixels.
    template <class Emit>
    void scan(int32_t from, int32_t to, Emit emit) {
        from = from < top_ ? top_ : from;
        to = to > bottom_ ? bottom_ : to;
        if (from >= to) return;
        start(from);
        for (int32_t y = from; y < to; ++y) {
            row(y);
            if (!spans_.empty()) emit(y, spans_.data(), spans_.size());
        }
    }

    // The whole fill as a region.
    Region region();

private:
    // An edge and its stepping state; with 16-bit vertices every stepped quantity fits in
    // 32 bits once the start row has been sought with 64-bit arithmetic.
    struct Edge {
        int32_t top, bottom;  // rows [top, bottom)
        int32_t dir;          // +1 downwards, -1 upwards
        int32_t x0, y0, dx, dy;
        // The crossing at the current row is x + e / den with e in (-den, 0], so x is the
        // first pixel at or right of it; a row steps x by step_x and e by step_e.
        int32_t step_x, step_e, den;
        int32_t x, e;
        void seek(int32_t y);
        // Without a branch: one that stored x and e apart, where the next row loads them
        // together, would stall every row.
        void advance() {
            x += step_x;
            e += step_e;
            const int32_t carry = e > 0 ? 1 : 0;
            x += carry;
            e -= den & -carry;
        }
    };
    void start(int32_t y);
    void refresh(int32_t y);
    void row(int32_t y);
    void add(int32_t from, int32_t to);
    void order();

    std::vector<Edge> edges_;  // sorted by top
    std::vector<Edge> active_;  // in order of their crossings of the current row
    size_t next_ = 0;
    int32_t change_ = 0;  // the next row where edges join or leave
    std::vector<Span> spans_;
    bool winding_;
    int32_t top_ = 0, bottom_ = 0;
};

// The pixels [from, to) join the row's spans; touching spans merge and empty ones (two
// crossings at one pixel) are left out.
inline void PolygonScan::add(int32_t from, int32_t to) {
    if (from >= to) return;
    if (!spans_.empty() && spans_.back().right == from) spans_.back().right = to;
    else spans_.push_back(Span{from, to});
}

inline void PolygonScan::row(int32_t y) {
    if (y >= change_) refresh(y);
    spans_.clear();
    Edge* a = active_.data();
    const size_t n = active_.size();
    // A span runs from a crossing where the fill rule turns inside to the next one where it
    // turns outside again; a closed outline crosses every row an even number of times.
    if (winding_) {
        int32_t wind = 0, from = 0;
        for (size_t i = 0; i < n; ++i) {
            const int32_t before = wind;
            wind += a[i].dir;
            if (before == 0) from = a[i].x;
            else if (wind == 0) add(from, a[i].x);
        }
    } else {
        for (size_t i = 0; i + 1 < n; i += 2) add(a[i].x, a[i + 1].x);
    }
    // On to the next row, the crossings kept in order (edges change places where they cross).
    bool ordered = true;
    int32_t last = INT32_MIN;
    for (size_t i = 0; i < n; ++i) {
        a[i].advance();
        ordered &= a[i].x >= last;
        last = a[i].x;
    }
    if (!ordered) order();
}

}  // namespace gdi
