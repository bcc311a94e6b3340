/*
 * Turns one stroke into the drawing calls its line type lt asks for. The 3D entries project their
 * ends and pass them to draw_stroke, which tints the colour once, then hands world points to the
 * line and curve painters and layout points to the box and tip painters. Shadows for types 3 and 4
 * are added here; types 0 and 5 to 7 get theirs inside pane_line_in and draw_box_stroke.
 */
#include "core/strokes/stroke_painter.h"

#include <algorithm>

#include "core/strokes/bezier_shapes.h"
#include "core/strokes/pane_lines.h"
#include "core/shapes/perspective.h"
#include "core/saver/saver.h"
#include "core/strokes/stroke_painter_parts.h"
#include "utility/segment.h"

using namespace stroke_painter;

namespace {

// A glowing dot of one unit's length ending at (x, y), drawn at twice the pen width.
void end_dot(Saver& saver, float x, float y, const Colour& colour) {
    // nib_width reads mlw rather than the current pen, so the change reaches pane_line; the
    // halving must follow, since later strokes read the same field.
    saver.mlw = int16_t(saver.mlw * 2);
    pane_line(saver, 1, x - saver.x_unit, y - saver.y_unit, x, y, colour, 1);
    saver.mlw = int16_t(saver.mlw / 2);
}

// Line types 3 and 4 draw a copy in the shadow colour first, a quarter of the pen width
// (at least a pixel) down and right.
template <class Paint>
void with_shadow(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour, Paint paint) {
    if (saver.shadow) {
        // The division truncates: a pen 10 wide shifts the copy by 2 pixels, one 3 wide by 0,
        // raised to 1.
        const int16_t s = std::max(int16_t(current_pen_width(saver) / 4), int16_t(1));
        const double dx = s * double(saver.x_unit), dy = s * double(saver.y_unit);
        paint(float(x1 + dx), float(y1 + dy), float(x2 + dx), float(y2 + dy), saver.shadow_colour, int16_t(1));
    }
    paint(x1, y1, x2, y2, colour, saver.passes);
}

}  // namespace

void draw_stroke(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour) {
    saver.connect_restart = 0;
    const Colour c = tint(saver, x1, y1, x2, y2, colour);
    switch (saver.lt) {
        case 0: pane_line(saver, 0, x1, y1, x2, y2, c, saver.passes); break;
        case 1:
            pane_line(saver, 1, x1, y1, x2, y2, c, 1);
            // pane_line varies only its own copy of the colour, so the dots start from the same
            // tint as the line; echo 3 puts one at both ends.
            if (saver.echo == 1 || saver.echo == 3) end_dot(saver, x1, y1, c);
            if (saver.echo == 2 || saver.echo == 3) end_dot(saver, x2, y2, c);
            break;
        case 2: pane_line(saver, 2, x1, y1, x2, y2, c, 1); break;
        case 3:
            with_shadow(saver, x1, y1, x2, y2, c, [&](float a, float b, float e, float f, const Colour& k, int16_t n) {
                curve_shapes(saver, a, b, e, f, k, n);
            });
            break;
        case 4:
            with_shadow(saver, x1, y1, x2, y2, c, [&](float a, float b, float e, float f, const Colour& k, int16_t n) {
                spray_line(saver, a, b, e, f, k, n);
            });
            break;
        case 5:
        case 6:
        case 7: box_strokes(saver, layout_point(saver, x1, y1), layout_point(saver, x2, y2), c); break;
        case 8: tip_strokes(saver, layout_point(saver, x1, y1), layout_point(saver, x2, y2), c); break;
        default: break;
    }
}

void draw_segment3d(Saver& saver, float x1, float y1, float z1, float x2, float y2, float z2, const Colour& colour) {
    // The parameters are copies, so the caller's points stay as they were; tint then measures the
    // projected ends.
    perspective_divide(x1, y1, z1);
    perspective_divide(x2, y2, z2);
    draw_stroke(saver, x1, y1, x2, y2, colour);
}

void draw_edge3d(Saver& saver, const Segment& segment, const Colour& colour) {
    const float* a = segment.ends.data[0].coords.data;
    const float* b = segment.ends.data[1].coords.data;
    draw_segment3d(saver, a[0], a[1], a[2], b[0], b[1], b[2], colour);
}
