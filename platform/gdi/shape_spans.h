// Row spans of the convex shapes: ellipses and round rectangles inscribed in a box
// [left, right) x [top, bottom). A pixel belongs to a shape when its centre lies inside
// (or on) the shape, so shapes exclude their right and bottom edges and are symmetric.
// Outlines and rings are derived from the row spans of two shapes or of neighbouring rows.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdi/region.h"

namespace gdi {

// One row of a convex shape: pixels [x0, x1); empty when x0 >= x1.
struct RowSpan {
    int32_t x0 = 0, x1 = 0;
    bool empty() const { return x0 >= x1; }
};

// Row y of the ellipse inscribed in the box (empty outside it).
inline RowSpan ellipse_row(const Box& b, int32_t y) {
    const int64_t w = int64_t(b.right) - b.left, h = int64_t(b.bottom) - b.top;
    if (w <= 0 || h <= 0 || y < b.top || y >= b.bottom) return {};
    // Twice the offsets from the centre: a pixel is in when dx^2 h^2 + dy^2 w^2 <= w^2 h^2.
    const int64_t dy = 2 * int64_t(y) + 1 - (int64_t(b.top) + b.bottom);
    const __int128 room = __int128(w * w) * (h * h - dy * dy);
    if (room < 0) return {};
    // Largest |dx| with dx^2 h^2 <= room.
    int64_t q = int64_t(std::sqrt(double(room)) / double(h));
    while (q > 0 && __int128(q) * q * h * h > room) --q;
    while (__int128(q + 1) * (q + 1) * h * h <= room) ++q;
    const int64_t sum = int64_t(b.left) + b.right - 1;  // 2 * centre - 1
    // |2x - sum| <= q  =>  x in [ceil((sum - q) / 2), floor((sum + q) / 2)].
    const int64_t lo = sum - q, hi = sum + q;
    const int64_t x0 = lo >= 0 ? (lo + 1) / 2 : -((-lo) / 2);
    const int64_t x1 = (hi >= 0 ? hi / 2 : -((-hi + 1) / 2)) + 1;
    return {int32_t(x0), int32_t(x1)};
}

// Row y of a rectangle with corners rounded by quarter ellipses of cw x ch.
inline RowSpan round_rect_row(const Box& b, int32_t cw, int32_t ch, int32_t y) {
    if (b.empty() || y < b.top || y >= b.bottom) return {};
    cw = std::min(cw, b.right - b.left);
    ch = std::min(ch, b.bottom - b.top);
    if (cw <= 0 || ch <= 0) return {b.left, b.right};
    int32_t ey;
    if (y < b.top + ch / 2) ey = y - b.top;
    else if (y >= b.bottom - (ch - ch / 2)) ey = y - (b.bottom - ch);
    else return {b.left, b.right};
    const RowSpan corner = ellipse_row(Box{0, 0, cw, ch}, ey);
    if (corner.empty()) return {};
    // The left end follows the corner ellipse; the right end mirrors it.
    return {b.left + corner.x0, b.right - corner.x0};
}

// Calls emit(y, x0, x1) for the pixels of a shape's 1-pixel outline: the pixels of a row that
// are at its ends or not covered by both neighbouring rows; and interior(y, x0, x1) for the
// rest. row(y) gives the shape's row spans.
template <class Row, class Emit, class Interior>
void outline_rows(int32_t top, int32_t bottom, Row row, Emit emit, Interior interior) {
    RowSpan above{}, cur = row(top);
    for (int32_t y = top; y < bottom; ++y) {
        const RowSpan below = y + 1 < bottom ? row(y + 1) : RowSpan{};
        if (!cur.empty()) {
            int32_t i0 = cur.x0 + 1, i1 = cur.x1 - 1;
            if (above.empty() || below.empty()) i0 = i1;
            else {
                i0 = std::max({i0, above.x0, below.x0});
                i1 = std::min({i1, above.x1, below.x1});
            }
            if (i0 < i1) {
                emit(y, cur.x0, i0);
                interior(y, i0, i1);
                emit(y, i1, cur.x1);
            } else {
                emit(y, cur.x0, cur.x1);
            }
        }
        above = cur;
        cur = below;
    }
}

// Calls emit(y, x0, x1) for the pixels of outer's rows that inner's rows leave out.
template <class Outer, class Inner, class Emit>
void ring_rows(int32_t top, int32_t bottom, Outer outer, Inner inner, Emit emit) {
    for (int32_t y = top; y < bottom; ++y) {
        const RowSpan o = outer(y);
        if (o.empty()) continue;
        const RowSpan i = inner(y);
        if (i.empty() || i.x0 >= o.x1 || i.x1 <= o.x0) {
            emit(y, o.x0, o.x1);
            continue;
        }
        emit(y, o.x0, std::max(o.x0, i.x0));
        emit(y, std::min(o.x1, i.x1), o.x1);
    }
}

}  // namespace gdi
