// The backdrop: at most once per design, and only by chance, a background under the
// picture in every pane of the layout: dark filled panes, a vertical wash of horizontal
// lines, or a mosaic of small coloured blocks.
#pragma once

#include <cstdint>

class Saver;

// 0 after the screen was cleared: the designs that clear or repaint the whole screen set
// it to 0, and the first backdrop asked for after that draws none and sets it to 1.
extern int16_t backdrop_armed;

// Draws the design's backdrop of its kind on its first call, when the latch is set, its
// backdrop is on, one draw of its generator falls below the spread's backdrop chance and
// the desktop is not showing; every later call does nothing.
void draw_backdrop(Saver& saver);
