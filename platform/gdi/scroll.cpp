// ScrollDC: moves the pixels of a rectangle inside a clip rectangle; the uncovered area
// keeps its pixels and is reported as the update area.
#include <algorithm>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/screen_surface.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

Box box_of(const RECT& r) {
    return Box{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
               std::max(r.top, r.bottom)};
}

Box moved(const Box& b, int32_t dx, int32_t dy) { return Box{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

}  // namespace

BOOL ScrollDC(HDC h, int16_t dx, int16_t dy, const RECT* scroll, const RECT* clip_rect, HRGN update_region,
              RECT* update_rect) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    Surface& s = *d->surface();
    // Device coordinates throughout; the whole surface when no rectangle is given.
    const Box all{-d->origin_x, -d->origin_y, s.width() - d->origin_x, s.height() - d->origin_y};
    const Box limit = clip_rect ? box_of(*clip_rect) : all;
    const Box src = (scroll ? box_of(*scroll) : all).intersect(limit);
    const Box dst = moved(src, dx, dy).intersect(limit);

    // Rows and columns of the destination, in surface coordinates, inside the DC's clip.
    const Region& clip = d->clip();
    const Box sdst = moved(dst, d->origin_x, d->origin_y).intersect(clip.bounds());
    const int bpp = s.bytes_per_pixel();
    const int32_t rows = sdst.bottom - sdst.top;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = dy > 0 ? sdst.bottom - 1 - i : sdst.top + i;
        const int32_t ry = y - dy;
        if (ry < 0 || ry >= s.height()) continue;
        const size_t bi = clip.band_from(y);
        if (bi >= clip.bands().size() || clip.bands()[bi].top > y) continue;
        const Band& band = clip.bands()[bi];
        const Span* sp = clip.spans(band);
        for (uint32_t k = 0; k < band.count; ++k) {
            int32_t a = std::max(sdst.left, sp[k].left), e = std::min(sdst.right, sp[k].right);
            a = std::max(a, int32_t(dx)), e = std::min(e, s.width() + dx);
            if (a >= e) continue;
            std::memmove(s.row(y) + int64_t(a) * bpp, s.row(ry) + int64_t(a - dx) * bpp, size_t(e - a) * size_t(bpp));
        }
    }
    if (rows > 0 && d->on_screen()) touch_screen();

    // What the scroll uncovered: the source area that the moved pixels do not cover.
    const Region uncovered = Region::combine(Region(src), Region(dst), RegionOp::Diff);
    if (RegionObject* r = find<RegionObject>(update_region)) r->region = uncovered;
    if (update_rect) {
        const Box& b = uncovered.bounds();
        *update_rect = uncovered.empty() ? RECT{0, 0, 0, 0}
                                         : RECT{sat16(b.left), sat16(b.top), sat16(b.right), sat16(b.bottom)};
    }
    return TRUE;
}
