// The pieces of the stroke painter: the tint of a stroke and the line types drawn by the
// painter itself in each pane (the box shapes and the brush-tip trail).
#pragma once

#include <cstdint>

#include "core/strokes/strokes.h"
#include "winlayer/colour.h"

namespace stroke_painter {

// The stroke's colour by the design's stroke colour modes: the given colour, or a colour
// by the stroke's length or direction taken from the palette, the blend of the design's
// two blend colours, or the design's colour scaled.
Colour tint(const Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour);

// Line types 5 (ellipse), 6 (right triangle) and 7 (rectangle) filling the box of the
// stroke between two layout points, in every pane of the layout.
void box_strokes(Saver& saver, LayoutPoint a, LayoutPoint b, const Colour& colour);

// Line type 8: the design's brush tip stamped along the stroke in every pane.
void tip_strokes(Saver& saver, LayoutPoint a, LayoutPoint b, const Colour& colour);

}  // namespace stroke_painter
