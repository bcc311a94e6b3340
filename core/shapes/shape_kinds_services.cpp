// The kinds drawn in each pane through the drawing services: sprays of dots (0, 1, 9, 11,
// 12), the texture fills (15 blobs, 19 hatch, 20 blend, 35 rosette) and the brush tip (23
// a line from the previous point, 24 a stroke across the box, 25..32 one stamp).
#include "core/strokes/brush_tip.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "core/fills/texture_fills.h"
#include "winlayer/paint_dc.h"

namespace {

// The stroke of kind 24 across the box, by the brightness of the colour (0..7): left to
// right through the middle for black, turning round to top-left to bottom-right for white.
struct Stroke {
    Point from, to;
};

Stroke tip_stroke(const Saver& s, const Rect& b, const Colour& colour) {
    if (s.shape_colour_mode == 0) return Stroke{{b.left, b.top}, {b.right, b.bottom}};
    const Rgb c = colour.rgb();
    const int32_t k = (c.r + c.g + c.b) / 3 / 32;
    const int16_t hw = int16_t((b.right - b.left) / 2), hh = int16_t((b.bottom - b.top) / 2);
    const int16_t my = int16_t(b.top + hh);
    switch (k) {
    case 0: return Stroke{{b.left, my}, {b.right, my}};
    case 1: return Stroke{{b.left, b.bottom}, {b.right, b.top}};
    case 2: return Stroke{{int16_t(b.right - hw), b.bottom}, {int16_t(b.left + hw), b.top}};
    case 3: return Stroke{{b.right, b.bottom}, {b.left, b.top}};
    case 4: return Stroke{{b.right, my}, {b.left, my}};
    case 5: return Stroke{{b.right, b.top}, {b.left, b.bottom}};
    case 6: return Stroke{{int16_t(b.left + hw), b.top}, {int16_t(b.right - hw), b.bottom}};
    default: return Stroke{{b.left, b.top}, {b.right, b.bottom}};
    }
}

}  // namespace

void spray_dots(const PaneShape& sh, int16_t kind) {
    const Point p = sh.pixel();
    spray(sh.s, kind, p.x, p.y, sh.colour);
}

void fill_texture(const PaneShape& sh, int16_t kind) {
    Rect b;
    if (kind == 35) {
        const Corners c = sh.box_corners();
        fill_rosette(sh.s, sh.colour, c.x0, c.y0, c.x1, c.y1);
        return;
    }
    // A box past the screen's edge is empty: nothing to fill.
    if (!sh.centred_box(b)) return;
    switch (kind) {
    case 15: fill_blobs(sh.s, sh.colour, b.left, b.top, b.right, b.bottom); break;
    case 19: fill_hatch(sh.s, sh.colour, b.left, b.top, b.right, b.bottom); break;
    case 20: fill_blend(sh.s, sh.colour, b.left, b.top, b.right, b.bottom); break;
    default: break;
    }
}

void stamp_tip(const PaneShape& sh, int16_t kind) {
    Saver& s = sh.s;
    BrushTip* tip = s.brush_tip();
    if (!tip) return;
    if (kind == 23) {
        const Point from{pane_px(sh.pane, view_x(s, s.prev_x)), pane_py(sh.pane, view_y(s, s.prev_y))};
        const Point to = sh.pixel();
        tip->stamp_line(sh.colour, *s.dc, from.x, from.y, to.x, to.y);
    } else if (kind == 24) {
        Rect b;
        if (!sh.centred_box(b)) return;
        const Stroke k = tip_stroke(s, b, sh.colour);
        tip->stamp_line(sh.colour, *s.dc, k.from.x, k.from.y, k.to.x, k.to.y);
    } else {
        const Point p = sh.pixel();
        tip->stamp(sh.colour, *s.dc, p.x, p.y);
    }
}
