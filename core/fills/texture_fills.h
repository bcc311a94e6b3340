// Pixel-level painters of a small screen box or of dots round a point. They draw on the
// design's paint device context in screen pixels, never through the panes: their callers
// have mapped the shape into a pane already. Every random draw is the design's own.
#pragma once

#include <cstdint>

class Colour;
class Saver;

// Small filled ellipses, 3 to 10 pixels across, in palette colours near the colour,
// scattered over the box; nothing for a box of 2 pixels or less either way. Clipped to the
// box's ellipse when safe mode is off and the run's blob shape is 1.
void fill_blobs(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom);

// The colour blended into the screen pixels from the box's top-left corner, one pixel per
// cell of the design's screen patch (grabbed on first use) weighted by the cell; clipped
// to the box's ellipse unless safe mode.
void fill_blend(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom);

// Random straight lines across the box in palette colours near the colour; clipped as the
// blobs are.
void fill_hatch(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom);

// A disc of pie slices round the box's centre, lit toward white or shaded toward black
// round the circle; nothing for a box under 8 pixels either way or when the picture's
// time is over.
void fill_rosette(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom);

// The design's repeats dots of the dot kind at or round the pixel (x, y): 0 and 1 a pixel,
// 9 a half-way blend, 11 a smudge, 12 a short hair; other kinds paint nothing.
void spray(Saver& saver, int16_t dot_kind, int16_t x, int16_t y, const Colour& colour);
