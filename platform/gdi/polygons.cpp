// Polygons: the interior by scan conversion in the DC's fill mode, then the outline.
#include <vector>

#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/polygon_scan.h"
#include "platform/win16/gdi.h"

using namespace gdi;

BOOL PolyPolygon(HDC h, const POINT* points, const int16_t* counts, int16_t polygons) {
    Dc* d = drawable_dc(h);
    if (!d || !points || !counts || polygons <= 0) return FALSE;
    // All counts are checked before anything is drawn, so one bad outline leaves the surface
    // untouched.
    for (int16_t p = 0; p < polygons; ++p)
        if (counts[p] < 2) return FALSE;
    SpanPainter fill(*d, brush_paint(*d, d->state.brush), d->state.rop2);
    if (fill.active()) {
        PolygonScan scan(points, counts, polygons, d->state.poly_fill_mode);
        const Box& cb = fill.clip_box();
        // The clip box is in surface rows and the scan in device rows: a clip top of 50 with
        // origin 20 starts at row 30.
        scan.scan(cb.top - fill.origin_y(), cb.bottom - fill.origin_y(), [&](int32_t y, const Span* s, size_t n) {
            for (size_t k = 0; k < n; ++k) fill.span(y, s[k].left, s[k].right);
        });
    }
    // One stroke serves all outlines, so the dash pattern carries over from each figure to the
    // next.
    PenStroke pen(*d);
    size_t base = 0;
    for (int16_t p = 0; p < polygons; ++p) {
        const POINT* pts = points + base;
        const int16_t n = counts[p];
        for (int16_t i = 0; i < n; ++i) {
            const POINT& a = pts[i];
            // The modulo closes the figure: with three points, the last line runs from point 2 to
            // point 0.
            const POINT& b = pts[(i + 1) % n];
            pen.line(a.x, a.y, b.x, b.y);
        }
        base += size_t(n);
    }
    return TRUE;
}

BOOL Polygon(HDC h, const POINT* points, int16_t count) { return PolyPolygon(h, points, &count, 1); }
