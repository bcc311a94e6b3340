// Drawing the area outline in every pane of the layout: warped as a polygon, or as the
// ellipse of the view box where the outline has no points.
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"

void Saver::draw_area_outline(int16_t a) {
    List<FloatPoint> outline;
    area_outline(outline, 1);
    if (outline.count == 0) return ellipse_panes(a);
    ListIter<FloatPoint> it(outline);
    for (it.to_first(); it.cur; it++) warp(it.cur->value.x, it.cur->value.y);
    polyline_panes(outline, a);
}

// The outline in the second colour, 1 to 4 pixels off, the area filled with it when the
// flag is set; the tick's own pen and brush are selected again afterwards.
void Saver::draw_area(int16_t flag) {
    if (!dc) return;
    Pen outline_pen(shadow_colour, pen ? pen->width : mlw, pen ? pen->style : pen_style);
    dc->select_pen(outline_pen);
    Brush fill(shadow_colour);
    if (flag) dc->select_brush(fill);
    draw_area_outline(int16_t(ftoi16(4 * rand.uniform()) + 1));
    if (flag) {
        if (brush) dc->select_brush(*brush);
        else dc->restore_brush();
    }
    if (pen) dc->select_pen(*pen);
    else dc->restore_pen();
}
