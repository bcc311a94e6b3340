// The pyramid kinds: four triangular faces from the box's edges to its centre, shaded by
// their side (17), with the palette's opposite colour on two sides (34), or shaded with a
// darker inner rectangle on top (37).
#include <cstdlib>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

// The shade s of the faces in drawing order: top, right, bottom, left.
constexpr int16_t face_shades[4] = {4, 2, 1, 3};

Colour shaded_face(const Saver& s, const Colour& colour, int16_t shade) {
    Rgb c = colour.rgb();
    const bool lighter = swin->run_rands[62] / 4 > s.cr[26];
    auto channel = [&](int32_t v) { return lighter ? ftoi32(v + (255 - v) * shade / 4.0) : v * shade / 4; };
    c = Rgb{channel(c.r), channel(c.g), channel(c.b)};
    Colour out;
    out.set_rgb(c);
    return out;
}

Colour face_colour(const Saver& s, int16_t kind, const Colour& colour, int face) {
    if (kind != 34) return shaded_face(s, colour, face_shades[face]);
    if (face % 2 == 0) return colour;
    const Palette& palette = *display.palette;
    const int32_t i = palette.index_of(colour.value);
    return Colour(palette.colour(int16_t((i + palette.size / 2) % palette.size)));
}

// The faces; false when a waiting message ended them.
bool draw_faces(const PaneShape& sh, int16_t kind, const Rect& r) {
    const Point c{int16_t(r.left + (r.right - r.left + 1) / 2), int16_t(r.top + (r.bottom - r.top + 1) / 2)};
    const Point corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int face = 0; face < 4; ++face) {
        if (message_waits()) return false;
        const Point points[3] = {corners[face], corners[(face + 1) % 4], c};
        fill_points(sh.s, points, 3, face_colour(sh.s, kind, sh.colour, face));
    }
    return true;
}

// Kind 37's top: the box shrunk by the fraction cr[0] of its half sizes, darkened by
// the square root of cr[1].
void draw_top(const PaneShape& sh, const Rect& r) {
    const Saver& s = sh.s;
    const double w = r.right - r.left + 1, h = r.bottom - r.top + 1, f = s.cr[0];
    const Rect top = corner_rect(ftoi16(f * w / 2 + r.left), ftoi16(f * h / 2 + r.top), ftoi16(r.right - f * w / 2),
                                 ftoi16(r.bottom - f * h / 2));
    const double k = crt::sqrt(s.cr[1]);
    const Rgb c = sh.colour.rgb();
    Colour dark;
    dark.set_rgb(Rgb{ftoi32(c.r * k), ftoi32(c.g * k), ftoi32(c.b * k)});
    s.dc->fill_rect(top, Brush(dark));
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
    if (kind == 37) draw_top(sh, r);
}
