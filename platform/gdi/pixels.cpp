// SetPixel and GetPixel: one clip test and one colour lookup (cached per DC) each. SetPixel
// writes the colour as it is; the DC's drawing mode is for pens and brushes.
#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/screen_surface.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

// The surface position of a device point inside the DC's clip, or false.
inline bool visible_point(Dc& d, int16_t x, int16_t y, int32_t& sx, int32_t& sy) {
    sx = x + d.origin_x;
    sy = y + d.origin_y;
    const Region& c = d.clip();
    if (!c.bounds().contains(sx, sy)) return false;
    // Pixels come in rows and columns: the clip band of the last one is the first guess.
    static size_t band = 0;
    return c.is_box() || c.contains(sx, sy, band);
}

}  // namespace

COLORREF SetPixel(HDC h, int16_t x, int16_t y, COLORREF colour) {
    Dc* d = drawable_dc(h);
    if (!d) return CLR_INVALID;
    int32_t sx, sy;
    if (!visible_point(*d, x, y, sx, sy)) return CLR_INVALID;
    Surface& s = *d->surface();
    const Dc::Resolved c = d->resolved(colour);
    s.set(sx, sy, c.value);
    if (d->on_screen()) touch_screen();
    return c.shown;
}

COLORREF GetPixel(HDC h, int16_t x, int16_t y) {
    Dc* d = drawable_dc(h);
    if (!d) return CLR_INVALID;
    int32_t sx, sy;
    if (!visible_point(*d, x, y, sx, sy)) return CLR_INVALID;
    const Surface& s = *d->surface();
    return pixel_colorref(s.format(), s.get(sx, sy));
}
