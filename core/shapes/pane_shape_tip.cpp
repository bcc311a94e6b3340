// The brush-tip kinds of the one-pane shape painter: a stroke across the shape box whose
// direction the colour's brightness may choose (kind 24), and a single stamp (25..32).
#include "core/strokes/brush_tip.h"
#include "core/spread/pane.h"
#include "core/shapes/pane_shape_parts.h"
#include "core/saver/saver.h"
#include "winlayer/paint_dc.h"

namespace pane_shape {

namespace {

struct Stroke {
    Point from;
    Point to;
};

// The stroke of brightness octant o (0 dark .. 7 bright), turning by 45 degrees a step
// with y up: 0 to the right, 2 up, 4 to the left, 6 down, 7 down to the right.
Stroke octant_stroke(const ShapeBox& b, int16_t o) {
    const int16_t mid_x1 = int16_t(b.right - (b.right - b.left) / 2);
    const int16_t mid_x0 = int16_t(b.left + (b.right - b.left) / 2);
    const int16_t mid_y = int16_t(b.top + (b.bottom - b.top) / 2);
    switch (o) {
    case 0: return {{b.left, mid_y}, {b.right, mid_y}};
    case 1: return {{b.left, b.bottom}, {b.right, b.top}};
    case 2: return {{mid_x1, b.bottom}, {mid_x0, b.top}};
    case 3: return {{b.right, b.bottom}, {b.left, b.top}};
    case 4: return {{b.right, mid_y}, {b.left, mid_y}};
    case 5: return {{b.right, b.top}, {b.left, b.bottom}};
    case 6: return {{mid_x0, b.top}, {mid_x1, b.bottom}};
    default: return {{b.left, b.top}, {b.right, b.bottom}};
    }
}

}  // namespace

void draw_tip_stroke(const ShapeCall& c) {
    Saver& s = c.saver;
    const ShapeBox b = box_rule(c);
    BrushTip* tip = s.brush_tip();
    if (!tip) return;
    Stroke stroke{{b.left, b.top}, {b.right, b.bottom}};
    if (s.shape_colour_mode != 0) {
        const Rgb ch = c.colour.rgb();
        stroke = octant_stroke(b, int16_t((ch.r + ch.g + ch.b) / 3 / 32));
    }
    tip->stamp_line(c.colour, *s.dc, stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y);
}

// These kinds take their point as a world point and map it through the view once more.
// Only a stamp reaching below the pane's bottom edge is left out.
void draw_tip_stamp(const ShapeCall& c) {
    Saver& s = c.saver;
    const ZoomWindow& v = s.view;
    const Point at = c.pixel(v.mid_x + v.half_w * c.lx, v.mid_y + v.half_h * c.ly);
    BrushTip* tip = s.brush_tip();
    if (!tip) return;
    const int32_t reach = (tip->m + (tip->layers > 1 ? tip->half_span : 0)) / 2;
    if (at.y + reach > c.pane.bottom) return;
    tip->stamp(c.colour, *s.dc, at.x, at.y);
}

}  // namespace pane_shape
