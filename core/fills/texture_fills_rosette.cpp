// The rosette: a disc of pie slices round the box's centre, each slice a triangle from the
// rim to the centre, its colour rising toward the middle slice and falling back.
#include <algorithm>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The rim point at the angle.
Point rim(int16_t cx, int16_t cy, float r, float angle) {
    return Point{ftoi16(cx + r * crt::cos(angle)), ftoi16(cy + r * crt::sin(angle))};
}

// Slice t of the ramp 0 .. n - 1: lit toward white, or shaded toward black.
Colour slice_colour(const Rgb& c, int16_t lit, int32_t t, int32_t n) {
    if (lit) {
        // The fraction of the way to white; a real division.
        const double f = double(t) / (n - 1);
        return made_colour(ftoi32(c.r + f * (255 - c.r)), ftoi32(c.g + f * (255 - c.g)), ftoi32(c.b + f * (255 - c.b)));
    }
    return made_colour(c.r * t / (n - 1), c.g * t / (n - 1), c.b * t / (n - 1));
}

}  // namespace

void fill_rosette(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const int32_t across = int32_t(right) - left, down = int32_t(bottom) - top;
    if ((across < 0 ? -across : across) < 8 || (down < 0 ? -down : down) < 8 || time_up(saver)) return;
    double h = saver.outline_param;
    if (saver.outline_on) h = saver.rand.uniform();
    const int16_t n = ftoi16(100 * h + 4);
    const float r = float(std::min(across / 2, down / 2));
    const int16_t cx = int16_t((int32_t(left) + right) / 2), cy = int16_t((int32_t(top) + bottom) / 2);
    // The slice angle as a real division: 2 / n in integers would be 0.
    const double step = (2.0 / n) * pi;
    const int16_t lit = int16_t(saver.cr[26] < swin->run_rands[62] / 4);
    const Rgb c = colour.rgb();
    float previous = float(pi / 2);
    Point first{};
    for (int16_t i = 0; i < n && !message_waits(); ++i) {
        const float angle = float((i + 1) * step + pi / 2);
        const Point p = rim(cx, cy, r, previous);
        if (i == 0) first = p;
        const Point q = i == n - 1 ? first : rim(cx, cy, r, angle);
        const int32_t t = i < n / 2 ? i : n - 1 - i;
        Brush brush(slice_colour(c, lit, t, n));
        const Point slice[3] = {p, q, Point{cx, cy}};
        saver.dc->fill_polygon(slice, 3, brush);
        previous = angle;
    }
}
