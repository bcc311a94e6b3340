#include "core/shapes/pane_shape.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/pane.h"
#include "core/strokes/pane_lines.h"
#include "core/shapes/pane_shape_parts.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills.h"
#include "core/fills/texture_fills_box.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/triangle.h"

using pane_shape::ShapeBox;
using pane_shape::ShapeCall;

namespace pane_shape {

Point ShapeCall::pixel(float x, float y) const { return pane_pixel(pane, x, y, apply_flips); }

bool ShapeBox::too_small() const { return texture_fills::too_small(left, top, right, bottom) != 0; }

ShapeBox box_rule(const ShapeCall& call) {
    Saver& s = call.saver;
    ShapeBox b{};
    if (s.dt == 34 || s.cr[6] < 0.5) {
        b.w = s.pw;
        b.h = s.ph;
    } else {
        b.w = int16_t(s.rand.range(uint16_t(s.pw), -2) + 3);
        b.h = s.cr[8] < 0.4 ? b.w : int16_t(s.rand.range(uint16_t(s.ph), -2) + 3);
    }
    b.left = int16_t(std::max(call.at.x - b.w / 2, 0));
    b.top = int16_t(std::max(call.at.y - b.h / 2, 0));
    b.right = int16_t(std::min(display.width - 1, b.left + b.w));
    b.bottom = int16_t(std::min(display.height - 1, b.top + b.h));
    return b;
}

void fill_polygon(Saver& saver, const Point* points, int16_t count, const Colour& colour) {
    const Brush brush(colour);
    saver.dc->fill_polygon(points, count, brush);
}

}  // namespace pane_shape

namespace {

Rect rect_of(const texture_fills::Box& b) { return Rect(b.l, b.t, b.r, b.b); }

// A box filled by the run's shape mode: 2 a rectangle, 3 a triangle of the box, otherwise
// an ellipse or a rectangle by the design's parameter against the run's.
void draw_filled_box(const ShapeCall& c) {
    const ShapeBox b = box_rule(c);
    if (b.too_small()) return;
    const Rect rect = rect_of(texture_fills::Box(b.left, b.top, b.right, b.bottom));
    const Brush brush(c.colour);
    Dc& dc = *c.saver.dc;
    switch (swin->blob_shape) {
    case 2: dc.fill_rect(rect, brush); break;
    case 3: {
        const Triangle half(rect, ftoi16(7 * c.saver.cr[2]));
        dc.fill_polygon(half.points, 3, brush);
        break;
    }
    default:
        if (c.saver.cr[10] < swin->run_rands[10] / 2) dc.fill_ellipse(rect, brush);
        else dc.fill_rect(rect, brush);
        break;
    }
}

// A glow line from one pixel up and left of the point to the point: the glow passes make
// a round spot.
void draw_glow_dot(const ShapeCall& c) {
    const ZoomWindow& v = c.saver.view;
    pane_line_in(c.saver, c.pane, 1, float(c.lx - double(v.half_w) * c.xu), float(c.ly - double(v.half_h) * c.yu),
                 c.lx, c.ly, int16_t(c.saver.mlw / 2), c.colour, c.apply_flips, 1);
}

// Slanted spray lines daw pixels apart across the box width, each from the point's row
// h pixels on. A step of 0 or less draws one line: repeating it could never end.
void draw_hatch(const ShapeCall& c) {
    Saver& s = c.saver;
    const ShapeBox b = box_rule(c);
    const ZoomWindow& v = s.view;
    const double hw = b.w * double(c.xu) / 2;
    const double step = s.daw * double(c.xu);
    const double wx = (double(c.lx) - v.mid_x) / v.half_w;
    const double wy = (double(c.ly) - v.mid_y) / v.half_h;
    const double slant = (s.cr[21] * double(b.w) - b.w / 2) * c.xu;
    const double y_end = wy + b.h * double(c.yu);
    for (double t = wx - hw; t <= wx + hw && !time_up(s) && !message_waits(); t += step) {
        spray_line_in(s, c.pane, float(v.mid_x + v.half_w * t), c.ly, float(v.mid_x + v.half_w * (t + slant)),
                      float(v.mid_y + v.half_h * y_end), c.colour, c.apply_flips);
        if (!(step > 0)) return;
    }
}

using TextureFill = void (*)(Saver&, const Colour&, int16_t, int16_t, int16_t, int16_t);

void draw_texture(const ShapeCall& c, TextureFill fill) {
    const ShapeBox b = box_rule(c);
    fill(c.saver, c.colour, b.left, b.top, b.right, b.bottom);
}

// A diamond on the box's edge midpoints, after its shadow 4 pixels right and down.
void draw_diamond(const ShapeCall& c) {
    const ShapeBox b = box_rule(c);
    if (b.too_small()) return;
    const int16_t mid_x = int16_t((b.left + b.right) / 2), mid_y = int16_t((b.top + b.bottom) / 2);
    const auto diamond = [&](int16_t d, const Colour& colour) {
        const Point points[4] = {{int16_t(mid_x + d), int16_t(b.top + d)},
                                 {int16_t(b.right + d), int16_t(mid_y + d)},
                                 {int16_t(mid_x + d), int16_t(b.bottom + d)},
                                 {int16_t(b.left + d), int16_t(mid_y + d)}};
        pane_shape::fill_polygon(c.saver, points, 4, colour);
    };
    if (c.saver.shadow) diamond(4, c.saver.shadow_colour);
    diamond(0, c.colour);
}

}  // namespace

void draw_shape_in(Saver& saver, Pane* pane, float lx, float ly, Colour* colour, int16_t apply_flips) {
    if (!pane || !colour) return;
    const Point at = pane_pixel(*pane, lx, ly, apply_flips);
    if (at.y == pane->row) return;
    const ShapeCall c{saver, *pane, lx, ly, *colour, apply_flips, at, pane->x_unit, pane->y_unit};
    switch (saver.dt) {
    case 0: SetPixel(saver.dc->hdc, at.x, at.y, colour->value); break;
    case 13: draw_filled_box(c); break;
    case 14: draw_glow_dot(c); break;
    case 15: draw_texture(c, fill_blobs); break;
    case 16: draw_hatch(c); break;
    case 17:
    case 34:
    case 37: pane_shape::draw_pyramid(c); break;
    case 19: draw_texture(c, fill_hatch); break;
    case 20: draw_texture(c, fill_blend); break;
    case 21: pane_shape::draw_outline_polygon(c); break;
    case 24: pane_shape::draw_tip_stroke(c); break;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: pane_shape::draw_tip_stamp(c); break;
    case 33: draw_diamond(c); break;
    case 35: draw_texture(c, fill_rosette); break;
    case 36: pane_shape::draw_outline_ring(c); break;
    // The dot kinds, and every kind not named: a spray of dots of the kind round the
    // pixel. Only some dot kinds paint, but every kind makes the spray's draws.
    default: spray(saver, saver.dt, at.x, at.y, *colour); break;
    }
}
