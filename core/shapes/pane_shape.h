// The shape painter of one pane: one shape of the design's shape kind dt at one layout
// point of one pane. The point plotter calls it for every pane of the layout, and the
// designs that work pane by pane call it for the pane they are on. Everything it draws is
// sized by the design's shape box and bounded by hand above by the screen size only,
// never by the pane.
#pragma once

#include <cstdint>

class Colour;
class Saver;
struct Pane;

// Paints one shape of kind dt at the layout point (lx, ly) (a world point already mapped
// through the view window) in the pane, in the colour; apply_flips exactly 1 makes the
// pane's mirror flags count. Nothing on the pane's scanned row, and nothing without a pane.
// The glow dot may vary the colour in place. Returns early when the hatch finds the
// picture's time over or a message waits during a hatch or the faces of a pyramid.
void draw_shape_in(Saver& saver, Pane* pane, float lx, float ly, Colour* colour, int16_t apply_flips);
