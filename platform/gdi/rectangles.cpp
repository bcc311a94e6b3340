// Rectangles: Rectangle with pen and brush, and the brush-only FillRect, FrameRect,
// InvertRect.
#include <algorithm>

#include "platform/gdi/brush.h"
#include "platform/gdi/figure.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

// The corners may come in either order, so (10, 5) to (2, 1) becomes the box 2, 1, 10, 5.
Box normalised(int32_t l, int32_t t, int32_t r, int32_t b) {
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

RowSpan rect_row(const Box& b, int32_t inset, int32_t y) {
    const Box in = inset_box(b, inset);
    if (in.empty() || y < in.top || y >= in.bottom) return {};
    return {in.left, in.right};
}

}  // namespace
}  // namespace gdi

using namespace gdi;

BOOL Rectangle(HDC h, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    const Box box = normalised(left, top, right, bottom);
    PenStroke probe(*d);
    // Below two pixels either way, opposite edges would share a column or row and be stroked
    // twice, so such boxes go to draw_figure.
    if (probe.draws() && probe.styled() && box.right - box.left >= 2 && box.bottom - box.top >= 2) {
        // Dashed outlines run round the figure as one stroke.
        SpanPainter fill(*d, brush_paint(*d, d->state.brush), d->state.rop2);
        fill.box(inset_box(box, 1));
        // Corners are inclusive pixels, hence the - 1: box 0, 0, 10, 5 runs (0,0), (9,0), (9,4),
        // (0,4) and back, each line starting where the last ended.
        probe.line(box.left, box.top, box.right - 1, box.top);
        probe.line(box.right - 1, box.top, box.right - 1, box.bottom - 1);
        probe.line(box.right - 1, box.bottom - 1, box.left, box.bottom - 1);
        probe.line(box.left, box.bottom - 1, box.left, box.top);
        return TRUE;
    }
    draw_figure(*d, box, rect_row, [](int32_t, int32_t) { return 0; });
    return TRUE;
}

int16_t FillRect(HDC h, const RECT* r, HBRUSH brush) {
    Dc* d = drawable_dc(h);
    if (!d || !r || !find<Brush>(brush)) return 0;
    SpanPainter fill(*d, brush_paint(*d, brush), R2_COPYPEN);
    fill.box(Box{r->left, r->top, r->right, r->bottom});
    return 1;
}

int16_t FrameRect(HDC h, const RECT* r, HBRUSH brush) {
    Dc* d = drawable_dc(h);
    if (!d || !r || !find<Brush>(brush)) return 0;
    const Box b{r->left, r->top, r->right, r->bottom};
    // The corners are not put in order here, so a reversed rectangle counts as empty: nothing is
    // painted, yet the result is 1.
    if (b.empty()) return 1;
    SpanPainter fill(*d, brush_paint(*d, brush), R2_COPYPEN);
    fill.box(Box{b.left, b.top, b.right, b.top + 1});
    if (b.bottom - b.top > 1) fill.box(Box{b.left, b.bottom - 1, b.right, b.bottom});
    // The sides leave out the rows painted above; at height 1 or 2 this box has no rows. The tests
    // for more than 1 keep a one-pixel frame from painting a strip twice.
    fill.box(Box{b.left, b.top + 1, b.left + 1, b.bottom - 1});
    if (b.right - b.left > 1) fill.box(Box{b.right - 1, b.top + 1, b.right, b.bottom - 1});
    return 1;
}

void InvertRect(HDC h, const RECT* r) {
    Dc* d = drawable_dc(h);
    if (!d || !r) return;
    // R2_NOT inverts the destination and takes nothing from the paint, so colour 0 has no effect.
    SpanPainter inv(*d, Paint::colour(0), R2_NOT);
    inv.box(Box{r->left, r->top, r->right, r->bottom});
}
