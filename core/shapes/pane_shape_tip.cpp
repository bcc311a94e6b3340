// The brush-tip kinds of the one-pane shape painter: a stroke across the shape box whose
// direction the colour's brightness may choose (kind 24), and a single stamp (25..32).
#include "core/strokes/brush_tip.h"
#include "core/spread/pane.h"
#include "core/shapes/pane_shape_parts.h"
#include "core/shapes/tip_stroke.h"
#include "core/saver/saver.h"
#include "winlayer/paint_dc.h"

namespace pane_shape {

void draw_tip_stroke(const ShapeCall& c) {
    Saver& s = c.saver;
    const ShapeBox b = box_rule(c);
    BrushTip* tip = s.brush_tip();
    if (!tip) return;
    const TipStroke stroke = tip_stroke(s, Rect(b.left, b.top, b.right, b.bottom), c.colour);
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
