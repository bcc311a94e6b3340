// The outlined kinds: ellipse (7), rectangle (10) and triangle (8), drawn with a pen of the
// shape colour and filled with the tick's brush.
#include <cstdlib>

#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "winlayer/paint_dc.h"
#include "winlayer/triangle.h"

void draw_outlined(const PaneShape& sh, int16_t kind) {
    Saver& s = sh.s;
    const Corners c = sh.box_corners();
    // A box with a side difference of 2 or less goes to small_shape rather than being dropped, and
    // gets no shadow.
    if (std::abs(c.x1 - c.x0) <= 2 || std::abs(c.y1 - c.y0) <= 2) {
        small_shape(s, c.x0, c.y0, sh.colour);
        return;
    }
    auto draw = [&](const Rect& r) {
        if (kind == 7)
            s.dc->ellipse(r);
        else
            s.dc->rectangle(r);
    };
    const Rect r = corner_rect(c.x0, c.y0, c.x1, c.y1);
    if (s.shadow) {
        // The block ends the shadow object's life before OutlinePen is built, so the two never
        // overlap.
        const OutlinedShadow shadow(s);
        draw(moved(r, 4));
    }
    const OutlinePen outline(s, sh.colour);
    draw(r);
}

void draw_triangle(const PaneShape& sh) {
    Saver& s = sh.s;
    const Corners c = sh.box_corners();
    const Rect r = corner_rect(c.x0, c.y0, c.x1, c.y1);
    const Triangle t(r, ftoi16(s.cr[2] * 7.0));
    // This test counts both borders: a difference of 2 makes 3 and is drawn, although
    // draw_outlined would treat it as small. Without absolute values, an r with reversed sides
    // also counts as small.
    if (r.right - r.left + 1 <= 2 || r.bottom - r.top + 1 <= 2) {
        small_shape(s, c.x0, c.y0, sh.colour);
        return;
    }
    if (s.shadow) {
        // The shifted points are a copy because t is still needed for the shape drawn on top.
        Point moved_points[3];
        for (int i = 0; i < 3; ++i) moved_points[i] = Point{int16_t(t.points[i].x + 4), int16_t(t.points[i].y + 4)};
        const OutlinedShadow shadow(s);
        s.dc->polygon(moved_points, 3);
    }
    const OutlinePen outline(s, sh.colour);
    s.dc->polygon(t.points, 3);
}
