// Painting regions: FillRgn, PaintRgn, InvertRgn, FrameRgn.
#include "platform/gdi/brush.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/span_painter.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

bool paint_region(HDC h, HRGN region, const Paint* paint, HBRUSH brush, int16_t mode) {
    Dc* d = drawable_dc(h);
    RegionObject* r = find<RegionObject>(region);
    if (!d || !r) return false;
    // A given paint takes precedence over the brush; with a null paint the brush handle supplies
    // it.
    SpanPainter p(*d, paint ? *paint : brush_paint(*d, brush), mode);
    p.region(r->region);
    return true;
}

}  // namespace

BOOL FillRgn(HDC h, HRGN region, HBRUSH brush) {
    Dc* d = find_dc(h);
    // The brush is checked here because paint_region does not check it. This lookup of the DC
    // serves to read rop2; whether it can be drawn on is tested in paint_region.
    if (!d || !find<Brush>(brush)) return FALSE;
    return paint_region(h, region, nullptr, brush, d->state.rop2) ? TRUE : FALSE;
}

BOOL PaintRgn(HDC h, HRGN region) {
    Dc* d = find_dc(h);
    if (!d) return FALSE;
    return paint_region(h, region, nullptr, d->state.brush, d->state.rop2) ? TRUE : FALSE;
}

BOOL InvertRgn(HDC h, HRGN region) {
    const Paint any = Paint::colour(0);
    return paint_region(h, region, &any, 0, R2_NOT) ? TRUE : FALSE;
}

BOOL FrameRgn(HDC h, HRGN region, HBRUSH brush, int16_t width, int16_t height) {
    Dc* d = drawable_dc(h);
    RegionObject* r = find<RegionObject>(region);
    if (!d || !r || !find<Brush>(brush) || width < 0 || height < 0) return FALSE;
    // The frame is what is left of the region when it is shrunk by width and height.
    Region inner = r->region;
    // A pixel stays in inner only if the region also holds the pixels width to its left and right
    // and height above and below. For a 10 by 10 box at 0, 0 with width 2 and height 1, inner is
    // columns [2, 8) and rows [1, 9).
    const int32_t offsets[4][2] = {{width, 0}, {-width, 0}, {0, height}, {0, -height}};
    for (const auto& o : offsets) {
        Region moved = r->region;
        moved.offset(o[0], o[1]);
        inner = Region::combine(inner, moved, RegionOp::And);
    }
    const Region frame = Region::combine(r->region, inner, RegionOp::Diff);
    // Unlike FillRgn, the frame is painted with R2_COPYPEN whatever the DC's rop2 is.
    SpanPainter p(*d, brush_paint(*d, brush), R2_COPYPEN);
    p.region(frame);
    return TRUE;
}
