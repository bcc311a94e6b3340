// The pixel terms shared by the stroke, line, fill and spray painters: world points to
// layout points and pane pixels, the channels and index of a colour, a colour made from
// channels, the neighbouring palette colour of a jittered repeat, and a temporary pen's
// line kept to the screen's right and bottom.
#pragma once

#include <cstdint>

#include "core/spread/pane.h"
#include "core/saver/saver.h"
#include "utility/point.h"
#include "winlayer/colour.h"

// A world point mapped through the design's view window.
struct LayoutPoint {
    float x;
    float y;
};

// (mid_x + half_w * x, mid_y + half_h * y) of the design's view.
LayoutPoint layout_point(const Saver& saver, float x, float y);

// The pixel of a layout point in the pane: trunc(ox + sx * lx), trunc(oy + sy * ly), the
// sign of the scale term reversed on a mirrored axis when apply_flips is 1.
Point pane_pixel(const Pane& pane, float lx, float ly, int16_t apply_flips);

// The palette index of a colour: GetNearestPaletteIndex in palette mode, else the entry
// nearest in RGB.
int16_t nearest_index(const Colour& colour);

// The colour of three channels (low 8 bits each): plain RGB on a true-colour display,
// palette-relative RGB otherwise.
Colour made_colour(int32_t red, int32_t green, int32_t blue);

// The channels of what GetPixel answers at (x, y), taken as a made colour.
Rgb pixel_channels(HDC dc, int16_t x, int16_t y);

// The coordinate moved by up to cells pixels of the unit either way (one draw of the
// design's generator), kept to the world square -1 .. 1.
float jittered(Saver& saver, float v, int16_t cells, float unit);

// The palette entry one index_jitter step below, at or above the colour's index (one
// draw of the design's generator).
Colour neighbour_colour(Saver& saver, const Colour& colour);

// A line from a to b in a temporary pen of the colour, width (at least 1) and style,
// selected through the paint's device context: the start kept to W - 1, H - 1 and the end
// to W, H.
void screen_line(Saver& saver, const Colour& colour, int16_t width, int16_t style, Point a, Point b);

// The width and style of the design's current pen (outside a tick: mlw and solid).
int16_t current_pen_width(const Saver& saver);
int16_t current_pen_style(const Saver& saver);
