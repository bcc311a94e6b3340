// The pieces the kinds of the one-pane shape painter share: the call's point and units,
// and the shape box.
#pragma once

#include <cstdint>

#include "utility/point.h"

class Colour;
class Saver;
struct Pane;

namespace pane_shape {

// One call of the painter: the design, the pane, the layout point and its pixel, the
// colour, the flip rule and the pane's world units per pixel.
struct ShapeCall {
    Saver& saver;
    Pane& pane;
    float lx;
    float ly;
    Colour& colour;
    int16_t apply_flips;
    Point at;
    float xu;
    float yu;

    // The pixel of a layout point in this call's pane, by this call's flip rule.
    Point pixel(float x, float y) const;
};

// The shape box of a call: its size w x h and its edges, left and top at least 0, right
// and bottom at most W - 1 and H - 1.
struct ShapeBox {
    int16_t w;
    int16_t h;
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;

    // The size test fails: 2 pixels or less between the edges either way.
    bool too_small() const;
};

// The box round the call's pixel: pw x ph for kind 34 or when cr[6] < 0.5, else a skewed
// random width 3 .. pw + 2 and a height equal to it (cr[8] < 0.4) or drawn likewise.
ShapeBox box_rule(const ShapeCall& call);

// The polygon filled in a solid brush of the colour.
void fill_polygon(Saver& saver, const Point* points, int16_t count, const Colour& colour);

// The kinds with painters of their own.
void draw_pyramid(const ShapeCall& call);          // 17, 34, 37
void draw_outline_polygon(const ShapeCall& call);  // 21
void draw_outline_ring(const ShapeCall& call);     // 36
void draw_tip_stroke(const ShapeCall& call);       // 24
void draw_tip_stamp(const ShapeCall& call);        // 25..32

}  // namespace pane_shape
