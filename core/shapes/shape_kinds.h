// The shape kinds of draw_shape: what each kind draws in one pane, and the kinds that are
// drawn once through the line and spray services. draw_shape has divided the point and
// size by the depth and worked out the size of the kind's group before any of them runs.
#pragma once

#include <cstdint>

#include "core/spread/pane_painters.h"
#include "utility/point.h"
#include "winlayer/brush.h"
#include "winlayer/pen.h"
#include "winlayer/rect.h"

class Colour;
class Saver;
struct Pane;

// The size of one shape by its kind's group: the box group's world half sizes and box in
// unit-square coordinates, or the integer groups' pixel sizes a, b.
struct ShapeSize {
    float hw = 0;
    float hh = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    int16_t a = 0;
    int16_t b = 0;
};

// One shape in one pane.
struct PaneShape {
    Saver& s;
    const Pane& pane;
    float x;  // the world point
    float y;
    double ux;  // the same point in the unit square
    double uy;
    Colour& colour;
    const ShapeSize& size;

    // The pane pixel of the point.
    Point pixel() const;
    // The pane pixels L, T, R, B of the box group's box (mirrored panes may give L > R or
    // T > B), with or without the pane's flips.
    Corners box_corners(bool flips = true) const;
    // The integer groups' box of a by b pixels about the point, kept on the screen; false
    // when that leaves nothing (the point lies past the screen's right or bottom edge).
    bool centred_box(Rect& box) const;
};

// Helpers the kinds share.

// A pixel of the colour.
void set_pixel(const Saver& s, int16_t x, int16_t y, const Colour& colour);
// The pixel that stands for an outlined shape too small to draw: the shadow colour one
// pixel right and down first when the design draws shadows.
void small_shape(const Saver& s, int16_t x, int16_t y, const Colour& colour);
// The pen and brush of an outlined shape's shadow copy while it lives: a one-pixel pen of
// the shadow colour in the style of the design's pen, and a solid brush of the shadow
// colour (the null brush while the design's own brush is the null brush). The design's
// brush and pen are selected again when it goes.
class OutlinedShadow {
public:
    explicit OutlinedShadow(Saver& s);
    ~OutlinedShadow();
    OutlinedShadow(const OutlinedShadow&) = delete;
    OutlinedShadow& operator=(const OutlinedShadow&) = delete;

private:
    Saver& s;
    Pen pen;
    Brush brush;
};
// The pen of an outlined shape while it lives: the shape colour in the width and style of
// the design's pen, released with restore_pen.
class OutlinePen {
public:
    OutlinePen(Saver& s, const Colour& colour);
    ~OutlinePen();
    OutlinePen(const OutlinePen&) = delete;
    OutlinePen& operator=(const OutlinePen&) = delete;

private:
    Saver& s;
    Pen pen;
};
// The polygon filled with a solid brush of the colour.
void fill_points(const Saver& s, const Point* points, int16_t count, const Colour& colour);
// The rectangle of two corners, moved by (d, d).
Rect moved(const Rect& r, int16_t d);

// Kinds drawn in each pane (shape_kinds_*.cpp).
void draw_mosaic_cell(const PaneShape& sh);             // 6
void draw_outlined(const PaneShape& sh, int16_t kind);  // 7 ellipse, 10 rectangle
void draw_triangle(const PaneShape& sh);                // 8
void draw_blob(const PaneShape& sh);                    // 13
void draw_pyramid(const PaneShape& sh, int16_t kind);   // 17, 34, 37
void draw_invert(const PaneShape& sh);                  // 18
void draw_outline_polygon(const PaneShape& sh);         // 21
void draw_magnified(const PaneShape& sh);               // 22
void draw_diamond(const PaneShape& sh);                 // 33
void draw_outline_segments(const PaneShape& sh);        // 36
void spray_dots(const PaneShape& sh, int16_t kind);    // 0, 1, 9, 11, 12
void fill_texture(const PaneShape& sh, int16_t kind);  // 15, 19, 20, 35
void stamp_tip(const PaneShape& sh, int16_t kind);     // 23, 24, 25..32
// Kind 36's outline for a shape: made on first use and warped, again for every shape while
// the polar outline drifts.
void prepare_outline_segments(Saver& s);

// The kinds drawn once through the line and spray services (2, 3, 4, 5, 14, 16), which
// repeat them in the panes themselves.
bool drawn_once(int16_t kind);
void draw_once(Saver& s, int16_t kind, const ShapeSize& size, float x, float y, float z, const Colour& colour);
