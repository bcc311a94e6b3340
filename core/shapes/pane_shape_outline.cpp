// The design's closed outline drawn by the one-pane shape painter, scaled to the smaller
// side of the shape box: filled as a polygon (kind 21), or as a ring of short lines in
// nearby palette colours over a shadow (kind 36), whose outline the warps bend.
#include <algorithm>
#include <memory>
#include <new>

#include "core/shapes/pane_shape_parts.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills_box.h"
#include "winlayer/pen.h"

namespace pane_shape {

namespace {

// The outline's place in a call: side s in world units, centred half a side right and
// down of the point.
class OutlineFrame {
public:
    OutlineFrame(const ShapeCall& call, const ShapeBox& box)
        : c(call),
          s(std::min(box.w * double(call.xu), box.h * double(call.yu))),
          cx(call.lx + s / 2),
          cy(call.ly + s / 2),
          count(std::min(call.saver.outline_x.count, call.saver.outline_y.count)) {}

    // The pixel of outline point i.
    Point vertex(uint16_t i) const {
        return c.pixel(float(c.saver.outline_x.data[i] * s + cx), float(c.saver.outline_y.data[i] * s + cy));
    }

    const ShapeCall& c;
    const double s;
    const double cx;
    const double cy;
    const uint16_t count;
};

// Builds the outline once; a drifting outline is asked for anew on every call.
bool outline_wanted(const Saver& s) { return s.outline_on || !s.outline_made; }

}  // namespace

void draw_outline_polygon(const ShapeCall& c) {
    Saver& s = c.saver;
    if (outline_wanted(s)) s.make_outline_arrays();
    const ShapeBox b = box_rule(c);
    if (b.too_small()) return;
    const OutlineFrame frame(c, b);
    std::unique_ptr<Point[]> points(new (std::nothrow) Point[frame.count]);
    if (!points) return;
    for (uint16_t i = 0; i < frame.count; ++i) points[i] = frame.vertex(i);
    fill_polygon(s, points.get(), int16_t(frame.count), c.colour);
}

void draw_outline_ring(const ShapeCall& c) {
    Saver& s = c.saver;
    texture_fills::NearbyColours nearby(s, nearest_index(c.colour));
    // A drifting outline is warped again on every call, so the warps pile up on it.
    if (outline_wanted(s)) {
        s.make_outline_arrays();
        for (uint16_t i = 0; i < s.outline_x.count && i < s.outline_y.count; ++i)
            s.warp(s.outline_x.data[i], s.outline_y.data[i]);
    }
    const ShapeBox b = box_rule(c);
    if (b.too_small()) return;
    const OutlineFrame frame(c, b);
    for (uint16_t i = 0; i < frame.count; ++i) {
        const Point from = frame.vertex(i), to = frame.vertex(uint16_t((i + 1) % frame.count));
        if (s.shadow)
            screen_line(s, s.shadow_colour, 1, PS_SOLID, Point{int16_t(from.x + 1), int16_t(from.y + 1)},
                        Point{int16_t(to.x + 1), int16_t(to.y + 1)});
        screen_line(s, nearby.pick(), 1, PS_SOLID, from, to);
    }
}

}  // namespace pane_shape
