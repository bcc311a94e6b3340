// Closed figures inscribed in a box (rectangles, ellipses, round rectangles): the interior
// with the DC's brush, the outline with its pen, each pixel drawn once.
//
// shape(box, inset, y) gives row y of the figure in the box shrunk by inset on every side
// (grown when negative). A 1-pixel pen draws the figure's outermost pixels; a wider pen a
// ring of its width centred on them (inside the box for PS_INSIDEFRAME); with the null
// pen the interior is the figure of the box without its last column and row.
#pragma once

#include <algorithm>
#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/shape_spans.h"
#include "platform/gdi/span_painter.h"

namespace gdi {

inline Box inset_box(const Box& b, int32_t d) {
    return Box{b.left + d, b.top + d, b.right - d, b.bottom - d};
}

// dash(x, y) gives a styled pen's dash position of an outline pixel.
template <class Shape, class Dash>
void draw_figure(Dc& dc, const Box& box, Shape shape, Dash dash) {
    if (box.empty()) return;  // a figure without width or height draws nothing
    PenStroke pen(dc);
    SpanPainter fill(dc, brush_paint(dc, dc.state.brush), dc.state.rop2);
    // Rows outside the clip are not worked out (the outline needs one row more each side).
    const Box& cb = dc.clip().bounds();
    const int32_t clip_top = cb.top - dc.origin_y - 1, clip_bottom = cb.bottom - dc.origin_y + 1;
    auto rows = [&](int32_t top, int32_t bottom) {
        return std::pair<int32_t, int32_t>{std::max(top, clip_top), std::min(bottom, clip_bottom)};
    };
    auto fill_span = [&](int32_t y, int32_t x0, int32_t x1) { fill.span(y, x0, x1); };
    if (!pen.draws()) {
        const Box small{box.left, box.top, box.right - 1, box.bottom - 1};
        const auto [top, bottom] = rows(small.top, small.bottom);
        for (int32_t y = top; y < bottom; ++y) {
            const RowSpan r = shape(small, 0, y);
            fill.span(y, r.x0, r.x1);
        }
        return;
    }
    const int32_t w = pen.width();
    if (w == 1) {
        auto row = [&](int32_t y) { return y >= box.top && y < box.bottom ? shape(box, 0, y) : RowSpan{}; };
        const auto [top, bottom] = rows(box.top, box.bottom);
        if (pen.styled()) {
            outline_rows(top, bottom, row,
                         [&](int32_t y, int32_t x0, int32_t x1) {
                             for (int32_t x = x0; x < x1; ++x) pen.styled_pixel(x, y, dash(x, y));
                         },
                         fill_span);
        } else {
            SpanPainter& p = pen.painter();
            outline_rows(top, bottom, row, [&](int32_t y, int32_t x0, int32_t x1) { p.span(y, x0, x1); },
                         fill_span);
        }
        return;
    }
    const int32_t grow = pen.inside_frame() ? 0 : (w - 1) / 2;
    const int32_t inner = w - grow;
    const Box outer_box = inset_box(box, -grow);
    SpanPainter& p = pen.painter();
    const auto [ring_top, ring_bottom] = rows(outer_box.top, outer_box.bottom);
    ring_rows(ring_top, ring_bottom, [&](int32_t y) { return shape(box, -grow, y); },
              [&](int32_t y) { return shape(box, inner, y); },
              [&](int32_t y, int32_t x0, int32_t x1) { p.span(y, x0, x1); });
    const Box in = inset_box(box, inner);
    const auto [in_top, in_bottom] = rows(in.top, in.bottom);
    for (int32_t y = in_top; y < in_bottom; ++y) {
        const RowSpan r = shape(box, inner, y);
        fill.span(y, r.x0, r.x1);
    }
}

}  // namespace gdi
