// Line types 5 to 7: an ellipse, a right triangle or a rectangle filling the stroke's
// pixel box in each pane, reshaped to a square or a fixed size unless the design anchors
// its strokes, after a shadow 4 pixels down and right in the shadow colour.
#include <algorithm>

#include "core/saver/saver.h"
#include "core/spread/pane_walk.h"
#include "core/strokes/stroke_painter_parts.h"
#include "platform/win16/convert.h"
#include "utility/random.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"
#include "winlayer/rect.h"

namespace stroke_painter {

namespace {

// The box of the two pixels, squared or sized by cr[0] when the design does not anchor its
// strokes and kept at its right (bottom) edge on a mirrored axis; 0 when it is 2 pixels or
// less either way.
int16_t stroke_box(const Saver& saver, const Pane& pane, Point p1, Point p2, Rect& box) {
    int16_t left = std::min(p1.x, p2.x), top = std::min(p1.y, p2.y);
    int16_t right = std::max(int16_t(p1.x + 1), p2.x), bottom = std::max(int16_t(p1.y + 1), p2.y);
    const int16_t w = int16_t(right - left + 1), h = int16_t(bottom - top + 1);
    if (!(w > 2 && h > 2)) return 0;
    if (saver.anchor_on == 0) {
        const int16_t old_right = right, old_bottom = bottom;
        if (saver.cr[0] < 0.2f) {
            right = int16_t(left + std::min(w, h));
            bottom = int16_t(top + std::min(w, h));
        } else if (saver.cr[0] < 0.6f) {
            const int16_t d = ftoi16(saver.cr[2] * 10.0 * display.width / 640 + 2);
            right = int16_t(left + d);
            bottom = int16_t(top + d);
        }
        if (pane.flip_x) {
            left = int16_t(old_right - (right - left + 1));
            right = old_right;
        }
        if (pane.flip_y) {
            top = int16_t(old_bottom - (bottom - top + 1));
            bottom = old_bottom;
        }
    }
    box = Rect(left, top, right, bottom);
    return 1;
}

// The triangle's corners by form: 0 (L, T), (R, T), (L, B); 1 (R, T), (R, B), (L, B);
// 2 (R, T), (R, B), (L, T); 3 (L, T), (R, B), (L, B); moved by d.
void triangle(const Rect& r, int16_t form, int16_t d, Point out[3]) {
    const int16_t l = int16_t(r.left + d), t = int16_t(r.top + d), rr = int16_t(r.right + d), b = int16_t(r.bottom + d);
    switch (form) {
        case 0: out[0] = {l, t}, out[1] = {rr, t}, out[2] = {l, b}; break;
        case 1: out[0] = {rr, t}, out[1] = {rr, b}, out[2] = {l, b}; break;
        case 2: out[0] = {rr, t}, out[1] = {rr, b}, out[2] = {l, t}; break;
        default: out[0] = {l, t}, out[1] = {rr, b}, out[2] = {l, b}; break;
    }
}

// The shape of the line type in the box moved by d pixels right and down, in the pen and
// brush selected.
void draw_box_shape(Saver& saver, const Rect& box, int16_t form, int16_t d) {
    PaintDc& dc = *saver.dc;
    if (saver.lt == 5) {
        dc.ellipse(Rect(int16_t(box.left + d), int16_t(box.top + d), int16_t(box.right + d), int16_t(box.bottom + d)));
    } else if (saver.lt == 6) {
        Point corners[3];
        triangle(box, form, d, corners);
        dc.polygon(corners, 3);
    } else {
        dc.rectangle(Rect(int16_t(box.left + d), int16_t(box.top + d), int16_t(box.right + d), int16_t(box.bottom + d)));
    }
}

// The shadow in a one-pixel pen of the shadow colour and a brush of it (the null brush
// when the design's brush is the null brush); the design's brush and pen go back after.
void draw_shadow(Saver& saver, const Rect& box, int16_t form) {
    PaintDc& dc = *saver.dc;
    Pen pen(saver.shadow_colour, 1, current_pen_style(saver));
    const int16_t hollow = saver.brush && !saver.brush->owned;
    Brush brush = hollow ? Brush(int16_t(1)) : Brush(saver.shadow_colour);
    dc.select_pen(pen);
    dc.select_brush(brush);
    draw_box_shape(saver, box, form, 4);
    if (saver.brush) dc.select_brush(*saver.brush);
    else dc.restore_brush();
    if (saver.pen) dc.select_pen(*saver.pen);
    else dc.restore_pen();
}

void draw_box_stroke(Saver& saver, const Pane& pane, LayoutPoint a, LayoutPoint b, const Colour& colour) {
    Rect box;
    if (!stroke_box(saver, pane, pane_pixel(pane, a.x, a.y, 1), pane_pixel(pane, b.x, b.y, 1), box)) return;
    int16_t form = 0;
    if (saver.lt == 6) {
        if (saver.cr[3] >= 0.8f) {
            const double u = saver.rand.uniform();
            form = ftoi16(4 * u);
        } else {
            form = ftoi16(5 * double(saver.cr[3]));
        }
    }
    if (saver.shadow) draw_shadow(saver, box, form);
    Pen pen(colour, current_pen_width(saver), current_pen_style(saver));
    saver.dc->select_pen(pen);
    draw_box_shape(saver, box, form, 0);
    saver.dc->restore_pen();
}

}  // namespace

void box_strokes(Saver& saver, LayoutPoint a, LayoutPoint b, const Colour& colour) {
    for_layout_panes_stopping_before(saver, [&](const Pane& pane) { draw_box_stroke(saver, pane, a, b, colour); });
}

}  // namespace stroke_painter
