// The kinds drawn once through the line and spray services, which repeat them in every
// pane themselves: the connections from the previous point (2 plain, 3 glowing with end
// dots, 4 bordered, 5 sprayed), the dot (14) and the grass of parallel spray strokes (16).
#include <algorithm>

#include "core/saver/pacing.h"
#include "core/strokes/pane_lines.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/pen.h"

namespace {

// mlw divided by the depth as a coordinate is, at least 1, while it lives; put back after.
class DepthPen {
public:
    DepthPen(Saver& s_, float z) : s(s_), kept(s_.mlw) {
        const double d = double(z) + 2.0;
        const double w = d == 0 ? s.mlw : s.mlw / d;
        s.mlw = std::max<int16_t>(1, ftoi16(w));
    }
    ~DepthPen() { s.mlw = kept; }
    DepthPen(const DepthPen&) = delete;
    DepthPen& operator=(const DepthPen&) = delete;

private:
    Saver& s;
    int16_t kept;
};

// The start of a connection: the anchor when the design has one, moved toward the new
// point when it follows; false when the start lies outside the drawing area.
bool connection_start(Saver& s, float x, float y) {
    if (s.anchor_on) {
        if (s.anchor_wave) {
            const uint32_t n = uint32_t(s.steps);
            s.prev_x = float(s.wave1.value(float(n / uint32_t(display.width))));
            s.prev_y = float(s.wave0.value(float(n / uint32_t(display.height))));
        } else {
            s.prev_x = s.anchor_x;
            s.prev_y = s.anchor_y;
        }
    }
    if (s.anchor_follow && s.prev_x != x) {
        const double m = (double(y) - s.prev_y) / (double(x) - s.prev_x);
        s.prev_x = float(x - (double(x) - s.prev_x) * s.anchor_rate);
        s.prev_y = float(s.prev_x * m + (y - m * x));
    }
    return s.in_area(s.prev_x, s.prev_y) != 0;
}

// A glowing dot: the line from one pixel up-left to the point.
void dot(Saver& s, float x, float y, const Colour& colour) {
    pane_line(s, 1, x - s.x_unit, y - s.y_unit, x, y, colour, 1);
}

void connection(Saver& s, int16_t kind, float x, float y, const Colour& colour) {
    if (!connection_start(s, x, y)) return;
    switch (kind) {
    case 2: pane_line(s, 0, s.prev_x, s.prev_y, x, y, colour, s.passes); break;
    case 4: pane_line(s, 2, s.prev_x, s.prev_y, x, y, colour, 1); break;
    case 3: {
        pane_line(s, 1, s.prev_x, s.prev_y, x, y, colour, 1);
        const int16_t width = s.mlw;
        s.mlw = int16_t(2 * width);
        if (s.echo == 1 || s.echo == 3) dot(s, x, y, colour);
        if (s.echo == 2 || s.echo == 3) dot(s, s.prev_x, s.prev_y, colour);
        s.mlw = width;
        break;
    }
    default: {
        if (s.shadow) {
            const double o = std::max(1, s.pen->width / 4);
            const float ox = float(o * s.x_unit), oy = float(o * s.y_unit);
            spray_line(s, s.prev_x + ox, s.prev_y + oy, x + ox, y + oy, s.shadow_colour, 1);
        }
        spray_line(s, s.prev_x, s.prev_y, x, y, colour, 1);
        break;
    }
    }
}

// Spray strokes leaning by cr[21] from the box's bottom edge, daw pixels apart; each
// stroke waits for the picture's time and for messages.
void grass(Saver& s, const ShapeSize& size, float x, float y, const Colour& colour) {
    const int16_t a = size.a, b = size.b;
    const float hw = float(a * double(s.x_unit) / 2);
    const float step = float(s.daw * double(s.x_unit));
    const float lean = float((s.cr[21] * double(a) - a / 2) * s.x_unit);
    const float y1 = float(y + b * double(s.y_unit));
    for (float xs = float(x - double(hw)); xs <= x + double(hw); xs = float(xs + double(step))) {
        if (time_up(s) || message_waits()) return;
        spray_line(s, xs, y, float(xs + double(lean)), y1, colour, 1);
        // Without a step the strokes would stand on one another for ever: one is enough.
        if (step <= 0) return;
    }
}

}  // namespace

bool drawn_once(int16_t kind) { return (kind >= 2 && kind <= 5) || kind == 14 || kind == 16; }

void draw_once(Saver& s, int16_t kind, const ShapeSize& size, float x, float y, float z, const Colour& colour) {
    if (kind == 16) {
        grass(s, size, x, y, colour);
        return;
    }
    if (kind == 5) {
        connection(s, kind, x, y, colour);
        return;
    }
    const DepthPen pen(s, z);
    if (kind == 14)
        dot(s, x, y, colour);
    else
        connection(s, kind, x, y, colour);
}
