// The shape painter: one shape of a kind 0..37 at a world point, repeated in every pane of
// the design's layout, and the two small functions the designs use around it. Random draws
// come from the design's own generator unless a service says otherwise.
#pragma once

#include <cstdint>

class Colour;
class Saver;

// A value in -1..1 of the design's step counter under its cycle mode: 1 a ramp from 1
// down over every 100 steps, 2 a sine of period 200 steps, 3 wave2 at steps / 100
// (integer division), any other mode -1.
float cycle_value(Saver& saver);

// One shape of the kind, w by h pixels, at the world point (x, y) and depth z (-1 the
// plane of the picture; point and size are divided by z + 2), in every pane of the
// layout. Connecting kinds draw from the previous point; the line and spray kinds draw
// through the services, which repeat them in the panes themselves. Ends as soon as a
// message waits for the saver window.
void draw_shape(Saver& saver, int16_t kind, float w, float h, float x, float y, float z, Colour* colour);

// The design's shape kind dt in its shape box, coloured by its shape colour mode: the
// design's colour (or a palette neighbour of it), or a colour by the distance or the angle
// of the point from the previous point.
void draw_shape_shaded(Saver& saver, float x, float y, float z);

// The design's shape kind dt in its shape box, in the given colour.
void draw_shape_coloured(Saver& saver, float x, float y, float z, Colour* colour);
