// The kinds drawn in each pane through the drawing services: sprays of dots (0, 1, 9, 11,
// 12), the texture fills (15 blobs, 19 hatch, 20 blend, 35 rosette) and the brush tip (23
// a line from the previous point, 24 a stroke across the box, 25..32 one stamp).
#include "core/strokes/brush_tip.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "core/shapes/tip_stroke.h"
#include "core/fills/texture_fills.h"
#include "winlayer/paint_dc.h"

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
        const TipStroke k = tip_stroke(s, b, sh.colour);
        tip->stamp_line(sh.colour, *s.dc, k.from.x, k.from.y, k.to.x, k.to.y);
    } else {
        const Point p = sh.pixel();
        tip->stamp(sh.colour, *s.dc, p.x, p.y);
    }
}
