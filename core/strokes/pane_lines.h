// World-space lines in every pane of the current layout, and their one-pane workers that
// the per-pane shape painter and the backdrop call directly. A pane line is a pen line,
// plain, glowing or outlined, whose width follows its slope like a broad nib; a spray line
// walks the line a pixel at a time with a cubic bend and sprays the design's dot kind.
#pragma once

#include <cstdint>

class Colour;
class Saver;
struct Pane;

// Mode 0 plain (count repeats, the later ones jittered by up to 8 pixels in neighbouring
// palette colours), 1 glow, 2 outline (one pass each); stops a pass's pane walk when a
// message waits.
void pane_line(Saver& saver, int16_t mode, float x1, float y1, float x2, float y2, const Colour& colour,
               int16_t count);

// The line between two layout points in one pane, width pixels wide. The glow mode varies
// the colour in place. apply_flips 1 honours the pane's mirror flags; use_pen_style 1 draws
// in the style of the design's pen, else solid.
void pane_line_in(Saver& saver, const Pane& pane, int16_t mode, float lx1, float ly1, float lx2, float ly2,
                  int16_t width, Colour& colour, int16_t apply_flips, int16_t use_pen_style);

// count passes of the spray walk (the later ones jittered by up to daw, dah pixels in
// neighbouring palette colours), ending once the picture's time is over.
void spray_line(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour, int16_t count);

// The spray walk between two layout points in one pane; returns when a message waits.
void spray_line_in(Saver& saver, const Pane& pane, float lx1, float ly1, float lx2, float ly2, const Colour& colour,
                   int16_t apply_flips);
