// What the painters that repeat a primitive in every pane share: the mapping of a world
// point through the design's view window into a pane's pixels and the rectangle of two
// corners.
#pragma once

#include <cstdint>

#include "core/spread/pane.h"
#include "core/saver/saver.h"
#include "winlayer/rect.h"

// The unit-square coordinates of a world coordinate through the view window.
inline double view_x(const Saver& s, double x) { return s.view.mid_x + double(s.view.half_w) * x; }
inline double view_y(const Saver& s, double y) { return s.view.mid_y + double(s.view.half_h) * y; }

// The pixel column (row) of a unit-square coordinate in the pane: trunc(ox + sx * u), the
// scale term subtracted on a mirrored axis unless the flips are ignored.
int16_t pane_px(const Pane& p, double ux, bool flips = true);
int16_t pane_py(const Pane& p, double uy, bool flips = true);

// The rectangle of two pixel corners in any order: left and top the smaller, right and
// bottom the larger but at least one past left and top.
Rect corner_rect(int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// The view box's corners, the world points (-1, -1) and (1, 1), in a pane's pixels.
struct Corners {
    int16_t x0, y0, x1, y1;
};
Corners view_box(const Saver& s, const Pane& p);
