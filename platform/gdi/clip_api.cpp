// Clipping calls: the DC's clip region (device units, the DC's own copy) and its queries.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/region_object.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

// Larger than any device area: the start of a clip built by rectangle calls alone.
const Box kEverything{-0x20000, -0x20000, 0x20000, 0x20000};

int16_t clip_type(Dc& d) { return d.clip().type(); }

int16_t combine_clip(HDC h, const Box& box, RegionOp op) {
    Dc* d = find_dc(h);
    if (!d) return ERROR;
    // A DC without a clip region starts from the widest box, so that Diff has an area to cut from
    // and And leaves just the new box.
    if (!d->state.has_clip) d->state.clip.set_box(kEverything);
    d->state.clip = Region::combine(d->state.clip, Region(box), op);
    d->state.has_clip = true;
    // Must come after the state is updated and before clip_type, which reads the DC's resulting
    // clip and not state.clip.
    d->clip_changed();
    return clip_type(*d);
}

// Corners may come in either order: left 10 and right 2 become 2 to 10.
Box box_of(int16_t l, int16_t t, int16_t r, int16_t b) {
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

}  // namespace
}  // namespace gdi

using namespace gdi;

int16_t SelectClipRgn(HDC h, HRGN region) {
    Dc* d = find_dc(h);
    if (!d) return ERROR;
    if (region == 0) {
        d->state.has_clip = false;
        d->state.clip.clear();
    } else {
        RegionObject* r = find<RegionObject>(region);
        // An unknown region handle leaves the present clip as it was; only a handle of 0 removes
        // it.
        if (!r) return ERROR;
        d->state.clip = r->region;
        d->state.has_clip = true;
    }
    d->clip_changed();
    return clip_type(*d);
}

int16_t IntersectClipRect(HDC h, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return combine_clip(h, box_of(left, top, right, bottom), RegionOp::And);
}

int16_t ExcludeClipRect(HDC h, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return combine_clip(h, box_of(left, top, right, bottom), RegionOp::Diff);
}

int16_t GetClipBox(HDC h, RECT* rect) {
    Dc* d = find_dc(h);
    if (!d || !rect) return ERROR;
    const Region& c = d->clip();
    const Box& b = c.bounds();
    // Without this case the origin would be subtracted from an empty region's bounds, giving a
    // misplaced rectangle and not zeros.
    if (c.empty()) *rect = RECT{0, 0, 0, 0};
    else
        *rect = RECT{sat16(b.left - d->origin_x), sat16(b.top - d->origin_y), sat16(b.right - d->origin_x),
                     sat16(b.bottom - d->origin_y)};
    return c.type();
}

BOOL PtVisible(HDC h, int16_t x, int16_t y) {
    Dc* d = find_dc(h);
    // The clip is held in surface positions, so the origin is added here, as in RectVisible, and
    // taken off again in GetClipBox.
    return d && d->clip().contains(x + d->origin_x, y + d->origin_y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC h, const RECT* r) {
    Dc* d = find_dc(h);
    if (!d || !r) return FALSE;
    Box b = box_of(r->left, r->top, r->right, r->bottom);
    // The sums are made in Box's wider fields, so a corner near the 16-bit limit does not wrap.
    b = Box{b.left + d->origin_x, b.top + d->origin_y, b.right + d->origin_x, b.bottom + d->origin_y};
    return d->clip().intersects(b) ? TRUE : FALSE;
}
