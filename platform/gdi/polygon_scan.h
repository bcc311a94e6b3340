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
        int32_t q, r;         // first pixel at the current row: q + (r > 0)
        int32_t step_q, step_r, den;
        int32_t x0, y0, dx, dy;
        int32_t x() const { return q + (r > 0 ? 1 : 0); }
        void seek(int32_t y);
        void advance() {
            q += step_q;
            r += step_r;
            if (r >= den) r -= den, ++q;
        }
    };
    struct Cross {
        int32_t x;
        int32_t dir;
    };

    void start(int32_t y);
    void row(int32_t y);

    std::vector<Edge> edges_;  // sorted by top
    std::vector<Edge> active_;
    size_t next_ = 0;
    std::vector<Cross> cross_;
    std::vector<Span> spans_;
    bool winding_;
    int32_t top_ = 0, bottom_ = 0;
};

}  // namespace gdi
