// The region calls: making regions from shapes, their algebra and queries.
#include <algorithm>
#include <memory>

#include "platform/gdi/polygon_scan.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/shape_spans.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

Box normalised(int32_t l, int32_t t, int32_t r, int32_t b) {
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

template <class Row>
Region region_of_rows(const Box& box, Row row) {
    RegionBuilder b;
    // One-row bands are enough: the builder drops rows whose span is empty and joins equal
    // neighbours, so a stretch with straight sides ends up as a single band.
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const RowSpan s = row(y);
        const Span span{s.x0, s.x1};
        b.add(y, y + 1, &span, 1);
    }
    return b.finish();
}

RegionOp op_of(int16_t op) {
    switch (op) {
        case RGN_AND: return RegionOp::And;
        case RGN_XOR: return RegionOp::Xor;
        case RGN_DIFF: return RegionOp::Diff;
        // CombineRgn has already refused codes out of range and dealt with RGN_COPY, so RGN_OR is
        // what arrives here.
        default: return RegionOp::Or;
    }
}

Region* region_of(HRGN h) {
    RegionObject* r = find<RegionObject>(h);
    return r ? &r->region : nullptr;
}

}  // namespace

HRGN make_region(Region r) { return add_object(std::make_unique<RegionObject>(std::move(r))); }

Region ellipse_region(const Box& box) {
    return region_of_rows(box, [&](int32_t y) { return ellipse_row(box, y); });
}

Region round_rect_region(const Box& box, int32_t cw, int32_t ch) {
    return region_of_rows(box, [&](int32_t y) { return round_rect_row(box, cw, ch, y); });
}

}  // namespace gdi

using namespace gdi;

HRGN CreateRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return make_region(Region(normalised(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
    // A null rectangle gives a zero handle, not an empty region.
    return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : HRGN(0);
}

HRGN CreateEllipticRgn(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return make_region(ellipse_region(normalised(left, top, right, bottom)));
}

HRGN CreateEllipticRgnIndirect(const RECT* r) {
    return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : HRGN(0);
}

HRGN CreateRoundRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t cw, int16_t ch) {
    // Negative corner sizes count by magnitude. The arithmetic is done in int, so -32768 becomes
    // 32768 without overflow.
    return make_region(round_rect_region(normalised(left, top, right, bottom), std::abs(cw), std::abs(ch)));
}

HRGN CreatePolygonRgn(const POINT* points, int16_t count, int16_t fill_mode) {
    // The single count is passed as an array of one, so the checks on counts and points are shared
    // with the many-polygon call.
    return CreatePolyPolygonRgn(points, &count, 1, fill_mode);
}

HRGN CreatePolyPolygonRgn(const POINT* points, const int16_t* counts, int16_t polygons, int16_t fill_mode) {
    // Checked before the scan is built: a negative count, or a null array with something to read
    // from it, gives 0. Zero polygons pass even with null arrays.
    if (polygons < 0 || (polygons > 0 && !counts)) return 0;
    for (int16_t i = 0; i < polygons; ++i)
        if (counts[i] < 0 || (counts[i] > 0 && !points)) return 0;
    PolygonScan scan(points, counts, polygons, fill_mode);
    return make_region(scan.region());
}

void SetRectRgn(HRGN region, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Replaces the area inside the existing object, so the handle stays valid; an unknown handle
    // is ignored.
    if (Region* r = region_of(region)) r->set_box(normalised(left, top, right, bottom));
}

int16_t CombineRgn(HRGN dst, HRGN a, HRGN b, int16_t op) {
    Region* d = region_of(dst);
    Region* ra = region_of(a);
    // The destination must already be a region, as its contents are replaced and no handle is
    // created.
    if (!d || !ra || op < RGN_AND || op > RGN_COPY) return ERROR;
    // A copy looks at neither b nor its handle, so b may be invalid here.
    if (op == RGN_COPY) {
        *d = *ra;
        return d->type();
    }
    Region* rb = region_of(b);
    if (!rb) return ERROR;
    *d = Region::combine(*ra, *rb, op_of(op));
    // The result was built as a separate Region before being assigned, so dst may be the same
    // handle as a or b.
    return d->type();
}

int16_t OffsetRgn(HRGN region, int16_t dx, int16_t dy) {
    Region* r = region_of(region);
    if (!r) return ERROR;
    r->offset(dx, dy);
    return r->type();
}

int16_t GetRgnBox(HRGN region, RECT* rect) {
    Region* r = region_of(region);
    if (!r || !rect) return ERROR;
    // Bounds are held in 32 bits and repeated offsets can carry them past 16: a left edge of 30000
    // moved by 10000 is 40000. Hence sat16 on each edge. An empty region reports a zero rectangle.
    const Box& b = r->bounds();
    *rect = RECT{sat16(b.left), sat16(b.top), sat16(b.right), sat16(b.bottom)};
    return r->type();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    Region* ra = region_of(a);
    Region* rb = region_of(b);
    // Two invalid handles are not equal; two empty regions are.
    return ra && rb && *ra == *rb ? TRUE : FALSE;
}

BOOL PtInRegion(HRGN region, int16_t x, int16_t y) {
    Region* r = region_of(region);
    return r && r->contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    Region* r = region_of(region);
    // The rectangle's corners may be in either order, but one of zero width or height meets
    // nothing.
    return r && rect && r->intersects(normalised(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}
