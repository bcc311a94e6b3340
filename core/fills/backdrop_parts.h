// The pieces the three backdrop kinds share: the view box in layout coordinates.
#pragma once

#include "core/spread/pane_walk.h"
#include "core/strokes/strokes.h"

class Colour;

namespace backdrop {

// The world square's corners (-1, -1) and (1, 1) in layout coordinates.
struct ViewBox {
    explicit ViewBox(const Saver& s) : low(layout_point(s, -1, -1)), high(layout_point(s, 1, 1)) {}

    LayoutPoint low;
    LayoutPoint high;
};

// The kinds, in the colour c the backdrop drew.
void fill_dark_panes(Saver& s, const Colour& c);  // 0
void draw_wash(Saver& s, const Colour& c);        // 1
void draw_mosaic(Saver& s, const Colour& c);      // 2

}  // namespace backdrop
