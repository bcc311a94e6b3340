// The colours of the pyramid kinds (17, 34 and 37), which both shape painters draw alike:
// the four faces from the box's edges to its centre, and kind 37's darker top.
#pragma once

#include <cstdint>

#include "winlayer/colour.h"
#include "winlayer/rect.h"

class Saver;

// Face 0 (top), 1 (right), 2 (bottom) or 3 (left) of a pyramid of the kind in the colour.
// Kind 34 keeps the colour on faces 0 and 2 and takes the palette entry half the palette
// away on faces 1 and 3. The other kinds shade the face by its code (4, 2, 1, 3): a lit
// pyramid (cr[26] below a quarter of the run's draw 62) moves each channel code / 4 of the
// way to white, an unlit one keeps code / 4 of each channel.
Colour pyramid_face_colour(const Saver& s, int16_t kind, const Colour& colour, int16_t face);

// Kind 37's top on the ordered box: the box shrunk by cr[0] of its half sizes on each side,
// filled in the colour darkened by sqrt(cr[1]).
void fill_pyramid_top(const Saver& s, const Colour& colour, const Rect& box);
