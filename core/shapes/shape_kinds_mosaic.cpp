// The mosaic cell (6): the box about the point filled in the average colour of the screen
// under it, varied by the design's colour variation.
#include <cstdlib>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/triangle.h"

namespace {

// The average of the box's pixels, borders included.
Colour average_colour(const Saver& s, const Rect& box) {
    int32_t r = 0, g = 0, b = 0;
    for (int16_t x = box.left; x <= box.right; ++x)
        for (int16_t y = box.top; y <= box.bottom; ++y) {
            const COLORREF p = GetPixel(s.dc->hdc, x, y);
            r += GetRValue(p);
            g += GetGValue(p);
            b += GetBValue(p);
        }
    const int32_t n = int32_t(box.right - box.left + 1) * (box.bottom - box.top + 1);
    Colour c;
    c.set_rgb(Rgb{r / n, g / n, b / n});
    return c;
}

void vary(Saver& s, Colour& c, float x, float y) {
    switch (s.avt) {
    case 1: c.lighten(s.channel_mask); break;
    case 2: c.darken(s.channel_mask); break;
    case 3: c.shade(x, y, s.cr[25], s.shade_flag); break;
    case 4: c.glow(s.cur_x, s.cur_y, s.cr[25], s.shade_flag); break;
    case 5: c.fade(s.eval_function(0, s.cur_x, s.cur_y) * s.cr[25]); break;
    default: break;
    }
}

}  // namespace

void draw_mosaic_cell(const PaneShape& sh) {
    Saver& s = sh.s;
    if (time_up(s)) return;
    Rect box;
    // A box past the screen's edge holds no pixel to average.
    if (!sh.centred_box(box)) return;
    if (std::abs(box.right - box.left) <= 2 || std::abs(box.bottom - box.top) <= 2) return;
    Colour c = average_colour(s, box);
    vary(s, c, sh.x, sh.y);
    const Brush fill(c);
    const Rect r = corner_rect(box.left, box.top, box.right, box.bottom);
    switch (swin->blob_shape) {
    case 2: s.dc->fill_rect(r, fill); break;
    case 3: {
        const Triangle t(r, ftoi16(s.cr[2] * 7.0));
        s.dc->fill_polygon(t.points, 3, fill);
        break;
    }
    default: s.dc->fill_ellipse(r, fill); break;
    }
}
