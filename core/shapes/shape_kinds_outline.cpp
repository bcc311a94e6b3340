// The kinds drawn along the design's polar outline: the filled outline polygon (21) and
// the outline in palette-coloured segments (36). Both scale the outline by the shape's half
// size and place it at the box's top-left corner.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "core/fills/texture_fills_box.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "core/strokes/strokes.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// The outline scaled by s about the box's top-left corner, in the pane's pixels.
void outline_points(const PaneShape& sh, float scale, Point* out) {
    const Saver& s = sh.s;
    for (uint16_t i = 0; i < s.outline_x.count; ++i) {
        const double ox = s.outline_x[int16_t(i)] * double(scale) + sh.size.left + scale / 2.0;
        const double oy = s.outline_y[int16_t(i)] * double(scale) + sh.size.top + scale / 2.0;
        out[i] = Point{pane_px(sh.pane, ox), pane_py(sh.pane, oy)};
    }
}

}  // namespace

void draw_outline_polygon(const PaneShape& sh) {
    Saver& s = sh.s;
    if (!s.outline_made) s.make_outline_arrays();
    const int16_t n = int16_t(s.outline_x.count);
    Point* pts = new (std::nothrow) Point[n > 0 ? n : 1];
    if (!pts) return;
    outline_points(sh, std::max(sh.size.hw, sh.size.hh), pts);
    if (s.shadow) {
        for (int16_t i = 0; i < n; ++i) pts[i] = Point{int16_t(pts[i].x + 4), int16_t(pts[i].y + 4)};
        fill_points(s, pts, n, s.shadow_colour);
        for (int16_t i = 0; i < n; ++i) pts[i] = Point{int16_t(pts[i].x - 4), int16_t(pts[i].y - 4)};
    }
    fill_points(s, pts, n, sh.colour);
    delete[] pts;
}

void prepare_outline_segments(Saver& s) {
    if (!s.outline_on && s.outline_made) return;
    s.make_outline_arrays();
    for (uint16_t i = 0; i < s.outline_x.count; ++i) s.warp(s.outline_x[int16_t(i)], s.outline_y[int16_t(i)]);
}

void draw_outline_segments(const PaneShape& sh) {
    Saver& s = sh.s;
    texture_fills::NearbyColours nearby(s, display.palette->index_of(sh.colour.value));
    const Corners c = sh.box_corners();
    if (std::abs(c.x1 - c.x0) <= 2 || std::abs(c.y1 - c.y0) <= 2) return;
    const int16_t n = int16_t(s.outline_x.count);
    Point* pts = new (std::nothrow) Point[n > 0 ? n : 1];
    if (!pts) return;
    outline_points(sh, std::min(sh.size.hw, sh.size.hh), pts);
    for (int16_t i = 0; i < n; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        if (s.shadow)
            screen_line(s, s.shadow_colour, 1, PS_SOLID, Point{int16_t(a.x + 1), int16_t(a.y + 1)},
                        Point{int16_t(b.x + 1), int16_t(b.y + 1)});
        screen_line(s, nearby.pick(), 1, PS_SOLID, a, b);
    }
    delete[] pts;
}
