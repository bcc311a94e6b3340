// The stroke painter: the engine's one entry for a line between two world points. The
// stroke is first tinted by the design's stroke colour modes (by its length or its
// direction), then drawn in the design's line type in every pane of the current layout:
// 0 a plain line, 1 a glowing line with end dots, 2 an outlined line, 3 shapes along the
// design's Bezier curve, 4 a spray line, 5 to 7 an ellipse, right triangle or rectangle
// filling the stroke's box, 8 brush-tip stamps along it.
#pragma once

class Colour;
class Saver;
class Segment;

void draw_stroke(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour);

// Each end divided by its depth plus 2 (perspective_divide), then draw_stroke.
void draw_segment3d(Saver& saver, float x1, float y1, float z1, float x2, float y2, float z2, const Colour& colour);

// draw_segment3d of the x, y, z of the segment's two ends.
void draw_edge3d(Saver& saver, const Segment& segment, const Colour& colour);
