/*
 * Integer colour arithmetic per channel, and cell spacing with a floor of one pixel.
 */
#include "core/areas/cell_scan.h"

#include <algorithm>

#include "core/strokes/strokes.h"

float cell_pixels(int16_t side, double factor) {
    if (side == 1) return 1.0f;
    return std::max(1.0f, float(side * factor));
}

Colour channel_blend(const Rgb& from, const Rgb& diff, const int32_t t[3]) {
    // Multiplying before dividing keeps the fraction: from 200 with difference -100, t 128 gives
    // 150 and t 255 gives 101.
    return made_colour(from.r + t[0] * diff.r / 256, from.g + t[1] * diff.g / 256, from.b + t[2] * diff.b / 256);
}

Rgb channel_difference(const Colour& from, const Colour& to) {
    const Rgb a = from.rgb(), b = to.rgb();
    return Rgb{b.r - a.r, b.g - a.g, b.b - a.b};
}
