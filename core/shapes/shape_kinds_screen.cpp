// The kinds that work on the pixels already on the screen: the inverted ellipse or
// rectangle (18) and the magnified copy of a part of the screen (22). Both take the box's
// corners without the pane's flips.
#include <algorithm>
#include <cstdlib>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/region.h"

namespace {

bool roomy(const Corners& c) { return std::abs(c.x1 - c.x0) > 2 && std::abs(c.y1 - c.y0) > 2; }

void put_in_order(Corners& c) {
    if (c.x0 > c.x1) std::swap(c.x0, c.x1);
    if (c.y0 > c.y1) std::swap(c.y0, c.y1);
}

// Selects the ellipse of the rectangle as the clip region while it lives.
class EllipseClip {
public:
    EllipseClip(const Saver& s_, const Rect& r, bool on) : s(s_), on(on) {
        if (!on) return;
        region.set_ellipse(r.left, r.top, r.right, r.bottom);
        SelectClipRgn(s.dc->hdc, region.handle);
    }
    ~EllipseClip() {
        if (on) SelectClipRgn(s.dc->hdc, 0);
    }
    EllipseClip(const EllipseClip&) = delete;
    EllipseClip& operator=(const EllipseClip&) = delete;

private:
    const Saver& s;
    bool on;
    Region region;
};

}  // namespace

void draw_invert(const PaneShape& sh) {
    const Saver& s = sh.s;
    Corners c = sh.box_corners(false);
    if (!roomy(c)) return;
    put_in_order(c);
    const int16_t style = swin->blob_shape;
    if (style == 2 || style == 3 || int32_t(c.x1 - c.x0) * (c.y1 - c.y0) >= 65536) {
        s.dc->invert_rect(corner_rect(c.x0, c.y0, c.x1, c.y1));
        return;
    }
    Region ellipse;
    ellipse.set_ellipse(c.x0, c.y0, c.x1, c.y1);
    s.dc->invert_region(ellipse);
}

void draw_magnified(const PaneShape& sh) {
    const Saver& s = sh.s;
    if (swin->safe_mode) return;
    Corners c = sh.box_corners(false);
    if (!roomy(c)) {
        set_pixel(s, c.x0, c.y0, sh.colour);
        return;
    }
    put_in_order(c);
    const int16_t w = display.width, h = display.height;
    const int16_t sx = ftoi16(s.cr[3] * w), sy = ftoi16(s.cr[4] * h);
    const int16_t sw = ftoi16(s.cr[5] * (w - sx - 1) + 1), sh_ = ftoi16(s.cr[6] * (h - sy - 1) + 1);
    const bool clipped = swin->blob_shape != 2 && swin->blob_shape != 3;
    const Rect r = corner_rect(c.x0, c.y0, c.x1, c.y1);
    if (s.shadow) {
        const EllipseClip clip(s, moved(r, 4), clipped);
        s.dc->fill_rect(moved(r, 4), Brush(s.shadow_colour));
    }
    const EllipseClip clip(s, r, clipped);
    s.dc->stretch(c.x0, c.y0, int16_t(c.x1 - c.x0), int16_t(c.y1 - c.y0), sx, sy, sw, sh_, SRCCOPY);
}
