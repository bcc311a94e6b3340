// The stroke tint. By length, f runs from 0 to 2 across the whole world square; by
// direction, from 0 to 1 round the circle, with the x or y difference folded to its
// magnitude where the design mirrors that axis.
#include <algorithm>

#include "core/saver/saver.h"
#include "core/strokes/stroke_painter_parts.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace stroke_painter {

namespace {

constexpr double pi = 3.14159265358979323846;

double length_fraction(float x1, float y1, float x2, float y2) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    return crt::sqrt(dx * dx + dy * dy) / crt::sqrt(2.0);
}

double direction_fraction(const Saver& saver, float x1, float y1, float x2, float y2) {
    if (x1 == x2 && y1 == y2) return 0;
    double dx = double(x2) - x1, dy = -(double(y2) - y1);
    if (saver.mirror_x) dx = crt::fabs(dx);
    if (saver.mirror_y) dy = crt::fabs(dy);
    return (crt::atan2(dx, dy) / pi + 1) / 2;
}

// A channel value truncated to 16 bits, then its low byte (modulo 256 into 0..255).
int32_t low_byte(double v) { return ftoi16(v) & 0xFF; }

}  // namespace

Colour tint(const Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour) {
    double f;
    if (saver.shape_colour_mode == 1) f = length_fraction(x1, y1, x2, y2);
    else if (saver.shape_colour_mode == 2) f = direction_fraction(saver, x1, y1, x2, y2);
    else return colour;
    if (saver.stroke_colour_mode == 0) {
        const int16_t n = display.palette->size;
        return Colour(display.palette->colour(int16_t(ftoi16(n * f) % n)));
    }
    if (saver.stroke_colour_mode == 1) {
        const Rgb a = saver.blend_a.rgb(), b = saver.blend_b.rgb();
        return made_colour(low_byte(a.r + (b.r - a.r) * f), low_byte(a.g + (b.g - a.g) * f),
                           low_byte(a.b + (b.b - a.b) * f));
    }
    // Only the direction is held to at most 1; a long stroke's scale wraps.
    if (saver.shape_colour_mode == 2) f = std::min(f, 1.0);
    const Rgb c = saver.colour.rgb();
    return made_colour(low_byte(c.r * f), low_byte(c.g * f), low_byte(c.b * f));
}

}  // namespace stroke_painter
