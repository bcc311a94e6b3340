// The pyramids of the one-pane shape painter: four triangular faces from the box's
// corners to its centre, lit or shaded by the face's code (kinds 17 and 37, whose inner
// rectangle is darker) or alternating the colour with the entry half the palette away
// (kind 34).
#include <algorithm>

#include "app/saver_win.h"
#include "core/shapes/pane_shape_parts.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills_box.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace pane_shape {

namespace {

// Faces 0 (top) to 3 (left) and their shade codes.
constexpr int16_t face_codes[4] = {4, 2, 1, 3};

// A lit face moves each channel code / 4 of the way to white; a shaded one keeps
// code / 4 of each channel.
Colour shaded_face(const Colour& colour, int16_t code, bool lit) {
    const Rgb c = colour.rgb();
    const auto shade = [&](int32_t v) { return lit ? ftoi32(v + code / 4.0 * (255 - v)) : v * code / 4; };
    return made_colour(shade(c.r), shade(c.g), shade(c.b));
}

// Kind 34's faces 1 and 3: the entry half the palette away from the colour's.
Colour opposite_entry(const Colour& colour) {
    const Palette& palette = *display.palette;
    const int32_t index = (nearest_index(colour) + palette.size / 2) % palette.size;
    return Colour(palette.colour(int16_t(index)));
}

// Kind 37's inner rectangle: cr[0] of each half side in from the box, in the colour
// darkened by sqrt(cr[1]).
void fill_inner(const ShapeCall& c, const texture_fills::Box& r) {
    Saver& s = c.saver;
    const double f = crt::sqrt(s.cr[1]);
    const Rgb ch = c.colour.rgb();
    const Colour inner = made_colour(ftoi32(ch.r * f), ftoi32(ch.g * f), ftoi32(ch.b * f));
    const double dx = s.cr[0] * double(r.width()) / 2;
    const double dy = s.cr[0] * double(r.height()) / 2;
    const int16_t x0 = ftoi16(r.l + dx), x1 = ftoi16(r.r - dx);
    const int16_t y0 = ftoi16(r.t + dy), y1 = ftoi16(r.b - dy);
    const Brush brush(inner);
    s.dc->fill_rect(Rect(std::min(x0, x1), std::min(y0, y1), std::max(int16_t(x0 + 1), x1),
                         std::max(int16_t(y0 + 1), y1)),
                    brush);
}

}  // namespace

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
    const bool lit = s.cr[26] < swin->run_rands[62] / 4;
    for (int16_t i = 0; i < 4 && !message_waits(); ++i) {
        const Point face[3] = {centre, corners[i], corners[(i + 1) % 4]};
        const Colour colour = s.dt != 34 ? shaded_face(c.colour, face_codes[i], lit)
                              : i % 2 == 0 ? c.colour
                                           : opposite_entry(c.colour);
        fill_polygon(s, face, 3, colour);
    }
    if (s.dt == 37) fill_inner(c, r);
}

}  // namespace pane_shape
