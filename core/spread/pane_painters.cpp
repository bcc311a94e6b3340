// The pane painters: one GDI operation of the tick's device context repeated in every
// pane of the design's layout, mirrored by each pane's flips.
#include "core/spread/pane_painters.h"

#include <algorithm>
#include <new>
#include <sstream>

#include "app/saver_win.h"
#include "core/spread/pane_walk.h"
#include "platform/win16/convert.h"
#include "utility/trace.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"

// With ox 100, sx 50 and ux 0.5 the column is 125, or 75 in a pane mirrored in x; ux 0 gives 100
// either way.
int16_t pane_px(const Pane& p, double ux, bool flips) {
    return ftoi16(flips && p.flip_x ? p.ox - p.sx * ux : p.ox + p.sx * ux);
}

int16_t pane_py(const Pane& p, double uy, bool flips) {
    return ftoi16(flips && p.flip_y ? p.oy - p.sy * uy : p.oy + p.sy * uy);
}

// Sorting matters because a mirrored pane hands over its corners swapped. Equal corners still span
// one pixel: x0 = x1 = 10 gives 10 to 11.
Rect corner_rect(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    return Rect(std::min(x0, x1), std::min(y0, y1), std::max(int16_t(x0 + 1), x1), std::max(int16_t(y0 + 1), y1));
}

Corners view_box(const Saver& s, const Pane& p) {
    return Corners{pane_px(p, view_x(s, -1)), pane_py(p, view_y(s, -1)), pane_px(p, view_x(s, 1)),
                   pane_py(p, view_y(s, 1))};
}

namespace {

// The points of a list turned in place from world into unit-square coordinates.
void to_unit_square(const Saver& s, List<FloatPoint>& points) {
    ListIter<FloatPoint> it(points);
    for (it.to_first(); it.cur; it++) {
        FloatPoint& f = it.cur->value;
        // Overwrites the caller's list, so a painter converts once, before its walk; a second pass
        // would apply the view twice.
        f.x = float(view_x(s, f.x));
        f.y = float(view_y(s, f.y));
    }
}

// The unit-square points of the list in the pane's pixels, moved by a right and down.
void to_pixels(List<FloatPoint>& points, const Pane& p, int16_t a, Point* out) {
    ListIter<FloatPoint> it(points);
    int16_t i = 0;
    // The shift is added after mirroring, so it goes right and down in mirrored panes too. The
    // buffer must have room for the whole list.
    for (it.to_first(); it.cur; it++, i++)
        out[i] = Point{int16_t(pane_px(p, it.cur->value.x) + a), int16_t(pane_py(p, it.cur->value.y) + a)};
}

// v limited to lo .. hi (lo wins should the range be empty).
int16_t keep_within(int16_t v, int32_t lo, int32_t hi) { return int16_t(std::max<int32_t>(lo, std::min<int32_t>(v, hi))); }

void trace_points(const Point* pts, int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        std::ostringstream v;
        v << i << " " << pts[i].x << " " << pts[i].y;
        TRACE("saver2", 1372, " : p << \" \" << pts[p].x() << \" \" << pts[p].y() = ", v.str());
    }
}

}  // namespace

// Works on the whole display rather than pane by pane: the view box is scrolled by a d-th of the
// distance from the screen's centre to (x_adj, y_adj). A zero d would divide by zero, so it
// scrolls nothing.
void Saver::scroll_pane(int16_t d) {
    if (d == 0) return;
    const int16_t w = display.width, h = display.height;
    const double x_lo = double(view.mid_x) - view.half_w, x_hi = double(view.mid_x) + view.half_w;
    const double y_lo = double(view.mid_y) - view.half_h, y_hi = double(view.mid_y) + view.half_h;
    // Maps -1..1 to 0..w and cuts the box to the screen, as a view window may reach past its
    // edges.
    const int16_t left = std::max<int16_t>(0, ftoi16(w * (x_lo + 1) / 2));
    const int16_t top = std::max<int16_t>(0, ftoi16(h * (y_lo + 1) / 2));
    const int16_t right = std::min<int16_t>(int16_t(w - 1), ftoi16(w * (x_hi + 1) / 2));
    const int16_t bottom = std::min<int16_t>(int16_t(h - 1), ftoi16(h * (y_hi + 1) / 2));
    const Rect box = corner_rect(left, top, right, bottom);
    // At w 640, x_adj 0.5 and d 4 the target column is 480, 160 right of the centre, so dx is 40.
    int16_t dx = ftoi16((w * (double(x_adj) + 1) / 2 - w / 2) / d);
    int16_t dy = ftoi16((h * (double(y_adj) + 1) / 2 - h / 2) / d);
    // Limits the shift so that the moved box stays on the screen: at w 640 a box ending at column
    // 600 moves right by at most 39.
    dx = keep_within(dx, -box.left, w - 1 - box.right);
    dy = keep_within(dy, -box.top, h - 1 - box.bottom);
    dc->scroll(box, dx, dy);
}

// Both corners take the same shift, so a moves the ellipse without resizing it.
void Saver::ellipse_panes(int16_t a) {
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        const Corners c = view_box(*this, p);
        dc->ellipse(corner_rect(int16_t(c.x0 + a), int16_t(c.y0 + a), int16_t(c.x1 + a), int16_t(c.y1 + a)));
    });
}

// One buffer, sized once, is refilled for each pane. If it can't be allocated, nothing is drawn
// and the list keeps its world coordinates; otherwise the list comes back in unit-square
// coordinates.
void Saver::polyline_panes(List<FloatPoint>& points, int16_t a) {
    const int16_t count = int16_t(points.count);
    Point* pts = new (std::nothrow) Point[count > 0 ? count : 1];
    if (!pts) return;
    to_unit_square(*this, points);
    const bool traced = number() == 7;
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        to_pixels(points, p, a, pts);
        if (traced) trace_points(pts, count);
        dc->polygon(pts, count);
    });
    delete[] pts;
}

// Changes the list as polyline_panes does. The fill is dereferenced for each pane drawn, so it
// must not be null.
void Saver::polygon_panes(List<FloatPoint>& points, Brush* fill, int16_t a) {
    const int16_t count = int16_t(points.count);
    Point* pts = new (std::nothrow) Point[count > 0 ? count : 1];
    if (!pts) return;
    to_unit_square(*this, points);
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        to_pixels(points, p, a, pts);
        dc->fill_polygon(pts, count, *fill);
    });
    delete[] pts;
}

void Saver::frame_panes() {
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        const Corners c = view_box(*this, p);
        if (shadow) {
            // The shadow goes down first so that the frame covers it where they overlap.
            const Pen shadow_pen(shadow_colour, pen->width, pen->style);
            const Brush shadow_brush(shadow_colour);
            dc->select_pen(shadow_pen);
            dc->select_brush(shadow_brush);
            dc->rectangle(corner_rect(int16_t(c.x0 + 4), int16_t(c.y0 + 4), int16_t(c.x1 + 4), int16_t(c.y1 + 4)));
            // The shadow's pen and brush end with this block, so the design's own are selected
            // back first; the frame below is drawn with them.
            dc->select_brush(*brush);
            dc->select_pen(*pen);
        }
        dc->rectangle(corner_rect(c.x0, c.y0, c.x1, c.y1));
    });
}

// The flips are ignored for the position, so the text starts at the same relative place in
// mirrored and plain panes.
void Saver::text_panes(float x, float y, const char* text) {
    const double ux = view_x(*this, x), uy = view_y(*this, y);
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        const int16_t px = pane_px(p, ux, false), py = pane_py(p, uy, false);
        if (shadow) {
            SetTextColor(dc->hdc, shadow_colour.value);
            dc->text_out(int16_t(px + 4), int16_t(py + 4), text);
            // Put back before the text itself is drawn over its shadow.
            SetTextColor(dc->hdc, colour.value);
        }
        dc->text_out(px, py, text);
    });
}

void Saver::block_panes(float x, float y, Brush* fill) {
    const double ux = view_x(*this, x), uy = view_y(*this, y);
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        const int16_t px = pane_px(p, ux), py = pane_py(p, uy);
        // The block grows away from its corner in the pane's own direction, so a mirrored pane
        // extends it left or up by 8 pixels instead of right or down.
        const int16_t ex = int16_t(p.flip_x ? px - 8 : px + 8), ey = int16_t(p.flip_y ? py - 8 : py + 8);
        dc->fill_rect(corner_rect(px, py, ex, ey), *fill);
    });
}
