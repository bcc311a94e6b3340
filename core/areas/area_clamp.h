// Points put into the drawing area: a design that brings a wandering point back, or keeps
// an end of a line inside the area, clamps y to the world square and x to the area's
// bounds on that row.
#pragma once

class Saver;

// v held to -1..1.
float clamp_unit(float v);

// x held between the area's bounds on the row y (the bounds without a pane); below the
// lower bound gives the lower bound, otherwise above the upper bound the upper one, so a
// row whose bounds are reversed gives its lower bound.
float clamp_to_row(const Saver& saver, float x, float y);
