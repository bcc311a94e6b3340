// Shapes strung along a Bezier curve: line type 3 of the stroke painter. The curve runs
// from the stroke's start to its end, pulled toward the design's fixed inner control
// points; it is split recursively at its parameter midpoint (de Casteljau), a shape of the
// design's curve kind drawn at every split point, and a half split further only while its
// ends lie more than one shape size from the split point. Midpoint first, then the left
// half, then the right.
#pragma once

#include <cstdint>

class Colour;
class Saver;

// The curve from (x1, y1) to (x2, y2) through the design's first bz inner points; count
// is accepted and ignored (one pass).
void curve_shapes(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour, int16_t count);

// One split of the curve from (x0, y0) through n inner points to (xe, ye), and its
// halves. Returns at once when a message waits or the picture's time is over.
void curve_split(Saver& saver, float x0, float y0, const float* inner_x, const float* inner_y, int16_t n, float xe,
                 float ye, const Colour& colour);
