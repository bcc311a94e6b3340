// The shape painter's frame: the depth, the restart of a connection, the size of the
// kind's group, then the kind drawn once through the services or in every pane of the
// layout; and the shape colour of the shaded shapes.
#include "core/shapes/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/saver_win.h"
#include "core/shapes/perspective.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "core/spread/pane_walk.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Decides which ShapeSize fields are filled: box sets the half sizes and edges, the integer groups
// set a and b, and none leaves the size as constructed.
enum class Group { box, integer_a, integer_b, none };

Group group_of(int16_t kind) {
    switch (kind) {
    case 7: case 8: case 10: case 17: case 18: case 21: case 22: case 34: case 35: case 36: case 37:
        return Group::box;
    case 6: case 13: case 15: case 16: case 19: case 24: case 33:
        return Group::integer_a;
    case 20: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32:
        return Group::integer_b;
    default:
        return Group::none;
    }
}

// Kind 23 belongs here although it is drawn pane by pane, because it too starts from the previous
// point and must honour a restart.
bool connecting(int16_t kind) { return (kind >= 2 && kind <= 5) || kind == 23; }

// The box group's world half size: by the pixel size, by the bounce, or shrinking or
// growing with the distance from the focus point.
void box_half_sizes(Saver& s, float w, float h, float x, float y, ShapeSize& z) {
    auto by_pixels = [&] {
        z.hw = float(s.x_unit * double(w) / 2);
        z.hh = float(s.y_unit * double(h) / 2);
    };
    // Dividing by the square root of 8, the diagonal of the -1..1 square, keeps d in 0..1 while
    // both points lie inside it. Shrinking gives factor 1 at the focus and 0 at the far corner;
    // growing is the reverse. At d = 0.5 both give 0.25.
    auto by_focus = [&](bool shrink) {
        const double dx = double(x) - s.focus_x, dy = double(y) - s.focus_y;
        const double d = crt::sqrt(dx * dx + dy * dy) / crt::sqrt(8.0);
        const double k = shrink ? (1 - d) * (1 - d) : d * d;
        const double ax = double(s.x_adj) * s.x_adj, ay = double(s.y_adj) * s.y_adj;
        z.hw = float(k * ax * ax);
        // Below 0.8 the height copies the width, so the two half sizes are equal in world units.
        z.hh = s.cr[8] < 0.8 ? z.hw : float(k * ay * ay);
    };
    // The order sets the priority: cycle and desktop modes override the bounce, which overrides
    // the focus. With lt 3 only the pixel size remains. Otherwise cr[22] below 0.4 shrinks, 0.4 up
    // to 0.6 grows, and the rest use pixels.
    if (s.cycle_mode != 0 || swin->desktop_mode)
        by_pixels();
    else if (s.bounce && s.lt != 3)
        z.hw = z.hh = float(double(s.bounce_value) * s.x_unit);
    else if (s.cr[22] < 0.4 && s.lt != 3)
        by_focus(true);
    else if (s.cr[22] < 0.6 && s.lt != 3)
        by_focus(false);
    else
        by_pixels();
}

void box_size(Saver& s, float w, float h, float x, float y, ShapeSize& z) {
    box_half_sizes(s, w, h, x, y, z);
    // The half size is cut to the distance from the nearer edge, which keeps the box centred on
    // the point: x = 0.75 with hw = 0.5 becomes 0.25 and spans 0.5..1.
    z.hw = std::min({z.hw, std::fabs(x + 1), std::fabs(1 - x)});
    z.hh = std::min({z.hh, std::fabs(y + 1), std::fabs(1 - y)});
    const ZoomWindow& v = s.view;
    // The limits matter for a point outside the square: x = -1.5 with hw = 0.5 puts both sides at
    // -1, a box of no width.
    z.left = v.mid_x + double(v.half_w) * std::max(-1.0, double(x) - z.hw);
    z.right = v.mid_x + double(v.half_w) * std::min(1.0, double(x) + z.hw);
    z.top = v.mid_y + double(v.half_h) * std::max(-1.0, double(y) - z.hh);
    z.bottom = v.mid_y + double(v.half_h) * std::min(1.0, double(y) + z.hh);
}

// Integer group A: the pixel sizes, or random sizes up to them.
void integer_size(Saver& s, float w, float h, ShapeSize& z) {
    z.a = ftoi16(w);
    z.b = ftoi16(h);
    // These cases keep the fixed size and take nothing from the generator, so the number of random
    // draws depends on the design.
    if (s.cycle_mode != 0 || s.cr[6] < 0.5 || s.lt == 3) return;
    const double u = s.rand.uniform();
    // The 2 is added after scaling: w = 40 and u = 0.5 give 22.
    z.a = int16_t(2 + ftoi16(u * ftoi16(w)));
    if (s.cr[8] < 0.4) {
        // The height follows the width here without a second draw: a = 22 gives 30 for h = 60, but
        // 22 for h = 30.
        z.b = std::max(z.a, ftoi16(h / 2));
        return;
    }
    const double v = s.rand.uniform();
    z.b = int16_t(2 + ftoi16(v * ftoi16(h)));
}

ShapeSize shape_size(Saver& s, int16_t kind, float w, float h, float x, float y) {
    ShapeSize z;
    switch (group_of(kind)) {
    case Group::box: box_size(s, w, h, x, y, z); break;
    case Group::integer_a: integer_size(s, w, h, z); break;
    case Group::integer_b:
        z.a = ftoi16(w);
        z.b = ftoi16(h);
        break;
    case Group::none: break;
    }
    return z;
}

// Kinds 2 to 5, 14 and 16 have no case because draw_shape hands them to draw_once first.
void draw_in_pane(const PaneShape& sh, int16_t kind) {
    switch (kind) {
    case 0: case 1: case 9: case 11: case 12: spray_dots(sh, kind); break;
    case 6: draw_mosaic_cell(sh); break;
    case 7: case 10: draw_outlined(sh, kind); break;
    case 8: draw_triangle(sh); break;
    case 13: draw_blob(sh); break;
    case 15: case 19: case 20: case 35: fill_texture(sh, kind); break;
    case 17: case 34: case 37: draw_pyramid(sh, kind); break;
    case 18: draw_invert(sh); break;
    case 21: draw_outline_polygon(sh); break;
    case 22: draw_magnified(sh); break;
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: stamp_tip(sh, kind); break;
    case 33: draw_diamond(sh); break;
    case 36: draw_outline_segments(sh); break;
    default: break;
    }
}

// Channels of the design's colour, of a blend of its two blend colours, or a palette
// ramp, at t in 0..1.
Colour colour_at(const Saver& s, double t) {
    Colour c = s.colour;
    switch (s.stroke_colour_mode) {
    case 0: {
        const Palette& palette = *display.palette;
        // The remainder wraps t = 1 back to index 0 instead of running past the palette's end.
        return Colour(palette.colour(int16_t(ftoi32(palette.size * t) % palette.size)));
    }
    case 1: {
        const Rgb a = s.blend_a.rgb(), b = s.blend_b.rgb();
        // Linear in each channel: 200 towards 100 at t = 0.25 gives 175.
        auto mix = [t](int32_t p, int32_t q) { return ftoi32(p + (q - p) * t); };
        c.set_rgb(Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)});
        return c;
    }
    case 2: {
        const Rgb a = s.colour.rgb();
        c.set_rgb(Rgb{ftoi32(a.r * t), ftoi32(a.g * t), ftoi32(a.b * t)});
        return c;
    }
    default: return c;
    }
}

Colour shape_colour(Saver& s, float x, float y) {
    switch (s.shape_colour_mode) {
    case 0: {
        if (s.index_jitter == 0) return s.colour;
        // k counts jitter steps from the design's index; u = 0 gives -1, one step below it.
        const int16_t k = int16_t(ftoi16(3 * s.rand.uniform()) - 1);
        return Colour(display.palette->colour(int16_t(s.colour_index + k * s.index_jitter)));
    }
    case 1: {
        const double dx = double(x) - s.prev_x, dy = double(y) - s.prev_y;
        // Distances from the square root of 2 upwards share the colour at t = 1, since points in
        // the square can be twice that far apart.
        return colour_at(s, std::min(1.0, crt::sqrt(dx * dx + dy * dy) / 1.4142135623730951));
    }
    case 2: {
        // Coinciding points have no direction, so they take the start of the range.
        if (x == s.prev_x && y == s.prev_y) return colour_at(s, 0);
        double dx = double(x) - s.prev_x, dy = double(s.prev_y) - y;
        // Dropping the sign gives mirrored points the same colour, at the cost of range: mirror_x
        // alone leaves t in 0.5..1.
        if (s.mirror_x) dx = std::fabs(dx);
        if (s.mirror_y) dy = std::fabs(dy);
        return colour_at(s, (crt::atan2(dx, dy) / std::numbers::pi + 1) / 2);
    }
    default: return s.colour;
    }
}

}  // namespace

void draw_shape(Saver& saver, int16_t kind, float w, float h, float x, float y, float z, Colour* colour) {
    perspective_divide(x, y, z);
    perspective_divide(w, h, z);
    // The first connecting shape after a restart only clears the flag and draws nothing. Other
    // kinds leave the flag set for the next connecting one.
    if (connecting(kind) && saver.connect_restart) {
        saver.connect_restart = 0;
        return;
    }
    // Sized once before the pane walk, so random sizes are the same in every pane.
    const ShapeSize size = shape_size(saver, kind, w, h, x, y);
    if (drawn_once(kind)) {
        draw_once(saver, kind, size, x, y, z, *colour);
        return;
    }
    // Must precede the walk: draw_outline_segments only reads the shared outline arrays and never
    // builds them.
    if (kind == 36) prepare_outline_segments(saver);
    const double ux = view_x(saver, x), uy = view_y(saver, y);
    for_layout_panes_stopping_before(
        saver, [&](const Pane& p) { draw_in_pane(PaneShape{saver, p, x, y, ux, uy, *colour, size}, kind); });
}

void draw_shape_coloured(Saver& saver, float x, float y, float z, Colour* colour) {
    draw_shape(saver, saver.dt, saver.mfbw, saver.mfbh, x, y, z, colour);
}

void draw_shape_shaded(Saver& saver, float x, float y, float z) {
    // The colour is chosen from the point before the perspective division, and once for all panes.
    Colour c = shape_colour(saver, x, y);
    draw_shape(saver, saver.dt, saver.mfbw, saver.mfbh, x, y, z, &c);
}
