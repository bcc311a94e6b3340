// Pen lines in the panes. A plain line may be repeated with jittered ends in neighbouring
// palette colours; a glowing line is drawn as widening passes under the line, an outlined
// one over a wider line in a contrasting colour.
#include "core/strokes/pane_lines.h"

#include <algorithm>

#include "core/saver/saver.h"
#include "core/spread/pane_walk.h"
#include "core/spread/spread.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// The broad nib: rising lines keep most of the base width, falling ones little of it, the
// flatter the nearer half; vertical and exactly level lines keep it all.
int16_t nib_width(const Saver& saver, float x1, float y1, float x2, float y2) {
    const double w0 = std::max(saver.min_width, int16_t(saver.mlw / 2));
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double w = w0;
    if (crt::fabs(dx) > 1e-6) {
        const double s = crt::fabs(dy / dx);
        if (y2 > y1) w = w0 * (1 - 0.5 / (s + 1));
        else if (y2 < y1) w = w0 * 0.5 / (s + 1);
    }
    return std::clamp(ftoi16(w + 0.5), int16_t(1), int16_t(30));
}

struct Ends {
    Point a, b;
};

void line(Saver& saver, const Colour& colour, int16_t width, int16_t style, const Ends& e) {
    screen_line(saver, colour, width, style, e.a, e.b);
}

// The pass colour of a glow ring: the varied colour's channels scaled by k.
Colour scaled(const Colour& colour, double k) {
    const Rgb c = colour.rgb();
    return made_colour(ftoi32(c.r * k), ftoi32(c.g * k), ftoi32(c.b * k));
}

// Glow styles 1 and 2: rings from the widest inward, darkening toward a black core (1) or
// brightening toward the line (2). Answers whether the line itself follows.
int16_t glow_rings(Saver& saver, Colour& colour, int16_t n, int16_t style, const Ends& e) {
    colour.vary(spread_type);
    for (int16_t i = int16_t(n - 1); i >= 0 && !message_waits(); --i) {
        // Real divisions: in integers every ring but the last would take the same factor.
        const double k = saver.glow_mode == 1 ? crt::sqrt(double(i) / (n - 1)) : double(n - 1 - i) / (n - 1);
        line(saver, scaled(colour, k), int16_t(2 * i + n + 2), style, e);
    }
    return int16_t(saver.glow_mode != 1);
}

// Glow style 0: rings in the palette entries above the colour's, each varied.
void palette_rings(Saver& saver, const Colour& colour, int16_t n, int16_t style, const Ends& e) {
    const int32_t idx = nearest_index(colour), size = display.palette->size;
    for (int16_t i = int16_t(n - 1); i >= 0 && !message_waits(); --i) {
        Colour ring(display.palette->colour(int16_t((idx + i + 1) % size)));
        ring.vary(spread_type);
        line(saver, ring, int16_t(2 * i + n + 2), style, e);
    }
}

// The outline under the line: black with a glow style, else the palette entry cr[0] of
// the way round from the colour's; varied.
void outline(Saver& saver, const Colour& colour, int16_t width, int16_t style, const Ends& e) {
    Colour edge = made_colour(0, 0, 0);
    if (saver.glow_mode == 0) {
        const int16_t size = display.palette->size;
        const int32_t i = ftoi32(nearest_index(colour) + size * double(saver.cr[0]));
        edge = Colour(display.palette->colour(int16_t(i % size)));
    }
    edge.vary(spread_type);
    line(saver, edge, int16_t(width + 2), style, e);
}

}  // namespace

void pane_line(Saver& saver, int16_t mode, float x1, float y1, float x2, float y2, const Colour& colour,
               int16_t count) {
    if (mode != 0) count = 1;
    for (int16_t i = 0; i < count; ++i) {
        float ax = x1, ay = y1, bx = x2, by = y2;
        Colour c = colour;
        if (i >= 1) {
            ax = jittered(saver, x1, 8, saver.x_unit);
            ay = jittered(saver, y1, 8, saver.y_unit);
            bx = jittered(saver, x2, 8, saver.x_unit);
            by = jittered(saver, y2, 8, saver.y_unit);
            c = neighbour_colour(saver, colour);
        }
        const int16_t width = nib_width(saver, ax, ay, bx, by);
        const LayoutPoint a = layout_point(saver, ax, ay), b = layout_point(saver, bx, by);
        for_layout_panes_stopping_before(
            saver, [&](const Pane& pane) { pane_line_in(saver, pane, mode, a.x, a.y, b.x, b.y, width, c, 1, 1); });
    }
}

void pane_line_in(Saver& saver, const Pane& pane, int16_t mode, float lx1, float ly1, float lx2, float ly2,
                  int16_t width, Colour& colour, int16_t apply_flips, int16_t use_pen_style) {
    const Ends e{pane_pixel(pane, lx1, ly1, apply_flips), pane_pixel(pane, lx2, ly2, apply_flips)};
    const int16_t style = use_pen_style == 1 ? current_pen_style(saver) : int16_t(PS_SOLID);
    if (mode == 1) {
        const int16_t n = std::max(width, int16_t(2));
        if (saver.glow_mode == 1 || saver.glow_mode == 2) {
            if (!glow_rings(saver, colour, n, style, e)) return;
        } else {
            palette_rings(saver, colour, n, style, e);
        }
    } else if (mode == 2) {
        outline(saver, colour, width, style, e);
    } else if (saver.shadow) {
        const Ends shadow{Point{int16_t(e.a.x + width), int16_t(e.a.y + width)},
                          Point{int16_t(e.b.x + width), int16_t(e.b.y + width)}};
        line(saver, saver.shadow_colour, width, style, shadow);
    }
    line(saver, colour, width, style, e);
}
