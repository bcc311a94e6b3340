/*
 * Makes and steers the DCs that draw on the shared screen surface. create_screen_dc marks its DC
 * as not deletable, and the other calls go through window_dc, which admits just that kind, so a
 * handle of another sort is ignored.
 */
#include "platform/gdi/window_dc.h"

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/screen_surface.h"

namespace gdi {
namespace {

Dc* window_dc(HDC h) {
    Dc* d = find_dc(h);
    return d && d->type == DcType::Window && !d->deletable ? d : nullptr;
}

}  // namespace

HDC create_screen_dc(int16_t origin_x, int16_t origin_y) {
    auto dc = std::make_unique<Dc>(DcType::Window, &screen_surface());
    dc->origin_x = origin_x;
    dc->origin_y = origin_y;
    dc->deletable = false;
    return add_object(std::move(dc));
}

void set_visible_region(HDC h, HRGN region) {
    Dc* d = window_dc(h);
    if (!d) return;
    RegionObject* r = find<RegionObject>(region);
    // A handle for which find gives no region is passed on as null.
    d->set_visible(r ? &r->region : nullptr);
}

void move_screen_dc(HDC h, int16_t x, int16_t y) {
    Dc* d = window_dc(h);
    if (!d) return;
    d->origin_x = x;
    d->origin_y = y;
    d->clip_changed();
}

void destroy_screen_dc(HDC h) {
    if (window_dc(h)) destroy_object(h);
}

}  // namespace gdi
