// Terms shared by the designs that scan the drawing area cell by cell and colour each cell
// from values of their own functions: the spacing of the cells and the colour that blends
// two end colours channel by channel.
#pragma once

#include <cstdint>

#include "winlayer/colour.h"

// Pixels from one cell to the next along an axis whose shape box is `side` pixels: 1 for a
// one-pixel box, else side x factor, at least 1.
float cell_pixels(int16_t side, double factor);

// Each channel of `from` moved towards the other end colour by t_k / 256 of the difference
// `diff` (t_k in 0..255, the quotient truncated toward zero), as a made colour.
Colour channel_blend(const Rgb& from, const Rgb& diff, const int32_t t[3]);

// The channel differences to - from.
Rgb channel_difference(const Colour& from, const Colour& to);
