// Spray lines: a walk one pixel at a time along the line's major axis, bent off the
// straight line by a cubic whose coefficients come from the design's cr[10..12], spraying
// the design's dot kind at each step that the density lets through.
#include "core/saver/pacing.h"
#include "core/spread/pane_walk.h"
#include "core/strokes/pane_lines.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"

namespace {

// The walk from (a0, b0) to (a1, b1) along the a axis; at runs the spray at a walked
// point (a, b) in screen order.
template <class At>
void walk(Saver& saver, int16_t a0, int16_t b0, int16_t a1, int16_t b1, At at) {
    const float bend = saver.cr[11] < 0.5f ? saver.cr[10] : -saver.cr[10];
    const float q = saver.cr[12];
    const int32_t d = int32_t(a1) - a0;
    const int16_t step = a1 > a0 ? 1 : -1;
    // The cross-axis change per step, as a real division.
    const float s = float(double(int32_t(b1) - b0) / (d < 0 ? -d : d));
    const double l = 2.0 * d;
    float c1 = 0, c2 = 0, c3 = 0;
    if (s != 0) {
        c1 = float(double(s) * bend / d);
        c2 = float(-double(c1) * q / d);
        c3 = float(-double(c2) * q / d);
    }
    float a = a0, b = b0, v = s;
    while ((step > 0 ? a <= a1 : a >= a1) && !message_waits()) {
        const int16_t ia = ftoi16(a + 0.5), ib = ftoi16(b + 0.5);
        if (saver.spray_follow) saver.spray_density = float((a1 - double(a)) / l);
        int16_t sprays = 1;
        if (saver.repeats <= 1) {
            const double u = saver.rand.uniform();
            sprays = int16_t(u < saver.spray_density);
        }
        if (sprays) at(ia, ib);
        a = float(a + step);
        b = float(double(b) + v);
        v = float(double(v) + c1);
        c1 = float(double(c1) + c2);
        c2 = float(double(c2) + c3);
    }
}

}  // namespace

void spray_line(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour, int16_t count) {
    for (int16_t i = 0; i < count && !time_up(saver); ++i) {
        float ax = x1, ay = y1, bx = x2, by = y2;
        Colour c = colour;
        if (i >= 1) {
            ax = jittered(saver, x1, saver.daw, saver.x_unit);
            ay = jittered(saver, y1, saver.dah, saver.y_unit);
            bx = jittered(saver, x2, saver.daw, saver.x_unit);
            by = jittered(saver, y2, saver.dah, saver.y_unit);
            c = neighbour_colour(saver, colour);
        }
        const LayoutPoint a = layout_point(saver, ax, ay), b = layout_point(saver, bx, by);
        for_layout_panes_stopping_before(
            saver, [&](const Pane& pane) { spray_line_in(saver, pane, a.x, a.y, b.x, b.y, c, 1); });
    }
}

void spray_line_in(Saver& saver, const Pane& pane, float lx1, float ly1, float lx2, float ly2, const Colour& colour,
                   int16_t apply_flips) {
    const Point p1 = pane_pixel(pane, lx1, ly1, apply_flips), p2 = pane_pixel(pane, lx2, ly2, apply_flips);
    const int32_t dx = int32_t(p2.x) - p1.x, dy = int32_t(p2.y) - p1.y;
    if ((dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy)) {
        walk(saver, p1.x, p1.y, p2.x, p2.y, [&](int16_t x, int16_t y) { spray(saver, saver.pdt, x, y, colour); });
    } else if (p1.y != p2.y) {
        walk(saver, p1.y, p1.x, p2.y, p2.x, [&](int16_t y, int16_t x) { spray(saver, saver.pdt, x, y, colour); });
    }
}
