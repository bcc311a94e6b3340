// Kind 24's stroke of the brush tip across the shape box, which both shape painters draw.
#pragma once

#include "utility/point.h"
#include "winlayer/rect.h"

class Colour;
class Saver;

struct TipStroke {
    Point from;
    Point to;
};

// Top left to bottom right while the design's shape colour mode is 0. Otherwise the stroke
// of the colour's brightness octant (0 dark .. 7 bright), turning by 45 degrees a step with
// y up: 0 to the right through the middle, 2 up, 4 to the left, 6 down, 7 down to the right.
TipStroke tip_stroke(const Saver& s, const Rect& box, const Colour& colour);
