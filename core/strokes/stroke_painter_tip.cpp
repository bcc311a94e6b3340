// Line type 8: the design's brush tip stamped along the stroke's pixel line in each pane.
#include "core/spread/pane_walk.h"
#include "core/strokes/brush_tip.h"
#include "core/saver/saver.h"
#include "core/strokes/stroke_painter_parts.h"
#include "winlayer/paint_dc.h"

namespace stroke_painter {

void tip_strokes(Saver& saver, LayoutPoint a, LayoutPoint b, const Colour& colour) {
    for_layout_panes_stopping_before(saver, [&](const Pane& pane) {
        BrushTip* tip = saver.brush_tip();
        if (!tip) return;
        const Point p1 = pane_pixel(pane, a.x, a.y, 1), p2 = pane_pixel(pane, b.x, b.y, 1);
        tip->stamp_line(colour, *saver.dc, p1.x, p1.y, p2.x, p2.y);
    });
}

}  // namespace stroke_painter
