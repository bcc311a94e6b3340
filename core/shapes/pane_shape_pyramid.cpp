// The pyramids of the one-pane shape painter: four triangular faces from the box's
// corners to its centre, lit or shaded by the face's code (kinds 17 and 37, whose inner
// rectangle is darker) or alternating the colour with the entry half the palette away
// (kind 34).
#include "core/fills/texture_fills_box.h"
#include "core/saver/saver.h"
#include "core/shapes/pane_shape_parts.h"
#include "core/shapes/pyramid_faces.h"
#include "utility/app_hooks.h"
#include "winlayer/paint_dc.h"
#include "winlayer/rect.h"

namespace pane_shape {

void draw_pyramid(const ShapeCall& c) {
    Saver& s = c.saver;
    const ShapeBox b = box_rule(c);
    const texture_fills::Box r(b.left, b.top, b.right, b.bottom);
    if (r.height() <= 4 || r.width() <= 4) {
        SetPixel(s.dc->hdc, b.left, b.top, c.colour.value);
        return;
    }
    const Point centre{int16_t(r.l + r.width() / 2), int16_t(r.t + r.height() / 2)};
    const Point corners[4] = {{r.l, r.t}, {r.r, r.t}, {r.r, r.b}, {r.l, r.b}};
    for (int16_t i = 0; i < 4 && !message_waits(); ++i) {
        const Point face[3] = {centre, corners[i], corners[(i + 1) % 4]};
        fill_polygon(s, face, 3, pyramid_face_colour(s, s.dt, c.colour, i));
    }
    if (s.dt == 37) fill_pyramid_top(s, c.colour, Rect(r.l, r.t, r.r, r.b));
}

}  // namespace pane_shape
