/*
 * Picks the colour of each pyramid face and paints the smaller rectangle on top. It draws no
 * random numbers: light and inset come from values the design already holds, so the four separate
 * face calls agree while those values stand.
 */
#include "core/shapes/pyramid_faces.h"

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/pane_painters.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

constexpr int16_t face_codes[4] = {4, 2, 1, 3};

Colour shaded_face(const Saver& s, const Colour& colour, int16_t code) {
    const bool lit = s.cr[26] < swin->run_rands[62] / 4;
    const Rgb c = colour.rgb();
    // For a channel of 100 and code 1, lit works out 138.75 before conversion and unlit gives 25.
    // Code 4 makes a lit face white and leaves an unlit one unchanged.
    const auto shade = [&](int32_t v) { return lit ? ftoi32(v + code / 4.0 * (255 - v)) : v * code / 4; };
    return made_colour(shade(c.r), shade(c.g), shade(c.b));
}

Colour opposite_entry(const Colour& colour) {
    const Palette& palette = *display.palette;
    // The remainder wraps the index: in a palette of 256, entry 200 pairs with 72.
    const int32_t index = (nearest_index(colour) + palette.size / 2) % palette.size;
    return Colour(palette.colour(int16_t(index)));
}

}  // namespace

Colour pyramid_face_colour(const Saver& s, int16_t kind, const Colour& colour, int16_t face) {
    if (kind != 34) return shaded_face(s, colour, face_codes[face]);
    return face % 2 == 0 ? colour : opposite_entry(colour);
}

void fill_pyramid_top(const Saver& s, const Colour& colour, const Rect& box) {
    // Edges count as inside, hence the + 1: 10 to 29 is 20 wide, and f = 0.5 insets each side by
    // 5.
    const double w = box.right - box.left + 1, h = box.bottom - box.top + 1, f = s.cr[0];
    const Rect top = corner_rect(ftoi16(box.left + f * w / 2), ftoi16(box.top + f * h / 2),
                                 ftoi16(box.right - f * w / 2), ftoi16(box.bottom - f * h / 2));
    const double k = crt::sqrt(s.cr[1]);
    const Rgb c = colour.rgb();
    s.dc->fill_rect(top, Brush(made_colour(ftoi32(c.r * k), ftoi32(c.g * k), ftoi32(c.b * k))));
}
