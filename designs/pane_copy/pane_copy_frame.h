// The terms the pane copy design's variants share: where a pane lies (always unmirrored)
// in pixels and in pane coordinates -1..1, the colour of a grabbed pixel, the triangle wave
// and the cell steps of the variants that draw shapes.
#pragma once

#include <cstdint>

#include "core/spread/pane.h"
#include "platform/win16/types.h"
#include "winlayer/colour.h"

class Saver;

struct PaneFrame {
    // The pane's size and the columns and rows of the design's view window in it.
    PaneFrame(const Saver& s, Pane& p);

    // The pixel row of the design's current point.
    int16_t y_cur(const Saver& s) const;
    // Pane coordinates of a pixel column and row, in -1..1.
    float x_of(int32_t col) const { return float((col - x0) / double(hw) - 1); }
    float y_of(int32_t row) const { return float((row - y_top) / double(hh) - 1); }

    Pane& pane;
    int16_t w;      // width and height in pixels
    int16_t h;
    float hw;       // half the width and height
    float hh;
    int16_t x0;     // the view's left column, top row and the row below its bottom
    int16_t y_top;
    int16_t y_end;
};

// The colour of a pixel of a device context, rebuilt from its channels (palette-relative
// unless true colour).
Colour pixel_colour(HDC dc, int16_t x, int16_t y);

// Period 2, 1 at even integers and -1 at odd ones, linear between (t >= 0).
double triangle_wave(double t);

// The steps across and down of a pane drawn in cells of the shape box: 1 on a side of one
// pixel, else the side scaled by 0.75 .. 2 from the design's random parameters.
int16_t cell_step_x(const Saver& s);
int16_t cell_step_y(const Saver& s);
