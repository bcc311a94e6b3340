// The pyramid kinds: four triangular faces from the box's edges to its centre, shaded by
// their side (17), with the palette's opposite colour on two sides (34), or shaded with a
// darker inner rectangle on top (37).
#include "core/saver/saver.h"
#include "core/shapes/pyramid_faces.h"
#include "core/shapes/shape_kinds.h"
#include "utility/app_hooks.h"

namespace {

// The faces; false when a waiting message ended them.
bool draw_faces(const PaneShape& sh, int16_t kind, const Rect& r) {
    const Point c{int16_t(r.left + (r.right - r.left + 1) / 2), int16_t(r.top + (r.bottom - r.top + 1) / 2)};
    const Point corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int16_t face = 0; face < 4; ++face) {
        if (message_waits()) return false;
        const Point points[3] = {corners[face], corners[(face + 1) % 4], c};
        fill_points(sh.s, points, 3, pyramid_face_colour(sh.s, kind, sh.colour, face));
    }
    return true;
}

}  // namespace

void draw_pyramid(const PaneShape& sh, int16_t kind) {
    const Corners c = sh.box_corners();
    const Rect r = corner_rect(c.x0, c.y0, c.x1, c.y1);
    if (r.bottom - r.top + 1 > 4 && r.right - r.left + 1 > 4) {
        if (!draw_faces(sh, kind, r)) return;
    } else {
        set_pixel(sh.s, c.x0, c.y0, sh.colour);
    }
    if (kind == 37) fill_pyramid_top(sh.s, sh.colour, r);
}
