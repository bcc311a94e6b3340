// What the shape kinds share: the pixels of a shape in its pane, its boxes, the stand-in
// pixel of a shape too small to draw and the pens and brushes of shadow copies.
#include "core/shapes/shape_kinds.h"

#include <algorithm>

#include "core/saver/saver.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

Point PaneShape::pixel() const { return Point{pane_px(pane, ux), pane_py(pane, uy)}; }

Corners PaneShape::box_corners(bool flips) const {
    return Corners{pane_px(pane, size.left, flips), pane_py(pane, size.top, flips), pane_px(pane, size.right, flips),
                   pane_py(pane, size.bottom, flips)};
}

// The far edges are measured from the clamped near ones, so a box pushed against the left or top
// edge is shifted, not cut: c.x = 3 with a = 10 gives 0 to 10, not -2 to 8. On the right and
// bottom it is cut instead.
bool PaneShape::centred_box(Rect& box) const {
    const Point c = pixel();
    box.left = std::max<int16_t>(0, int16_t(c.x - size.a / 2));
    box.top = std::max<int16_t>(0, int16_t(c.y - size.b / 2));
    box.right = std::min<int16_t>(int16_t(display.width - 1), int16_t(box.left + size.a));
    box.bottom = std::min<int16_t>(int16_t(display.height - 1), int16_t(box.top + size.b));
    return box.left <= box.right && box.top <= box.bottom;
}

void set_pixel(const Saver& s, int16_t x, int16_t y, const Colour& colour) { SetPixel(s.dc->hdc, x, y, colour.value); }

void small_shape(const Saver& s, int16_t x, int16_t y, const Colour& colour) {
    if (s.shadow) set_pixel(s, int16_t(x + 1), int16_t(y + 1), s.shadow_colour);
    set_pixel(s, x, y, colour);
}

// The initialisers read the design through the member s, so s must stay declared before pen.
OutlinedShadow::OutlinedShadow(Saver& s_) : s(s_), pen(s.shadow_colour, 1, s.pen->style), brush(int16_t(1)) {
    if (s.brush->owned) brush.make(0, s.shadow_colour);
    s.dc->select_pen(pen);
    s.dc->select_brush(brush);
}

// Runs before the members are destroyed, so the design's own brush and pen are back in the device
// context by the time the shadow's are released.
OutlinedShadow::~OutlinedShadow() {
    s.dc->select_brush(*s.brush);
    s.dc->select_pen(*s.pen);
}

OutlinePen::OutlinePen(Saver& s_, const Colour& colour) : s(s_), pen(colour, s.pen->width, s.pen->style) {
    s.dc->select_pen(pen);
}

// The same order holds here: the pen is deselected first, then destroyed.
OutlinePen::~OutlinePen() { s.dc->restore_pen(); }

void fill_points(const Saver& s, const Point* points, int16_t count, const Colour& colour) {
    const Brush brush(colour);
    s.dc->fill_polygon(points, count, brush);
}

Rect moved(const Rect& r, int16_t d) {
    return Rect(int16_t(r.left + d), int16_t(r.top + d), int16_t(r.right + d), int16_t(r.bottom + d));
}
