// Point plotting for the designs that scan the screen cell by cell: a world point in a
// colour, or in a palette index inside the design's window of indices.
#pragma once

#include <cstdint>

#include "winlayer/colour.h"

class Saver;

// At speed 1 one pixel of the whole screen, ignoring panes and view (at the start of a row
// it asks whether the picture's time is over, and then moves the scan's point to (1, 1),
// which ends the scan); at other speeds one shape of the design's kind in every pane of
// the layout, mirrored by each pane.
void plot(Saver& saver, float x, float y, Colour colour);

// plot in palette entry c when the design has no index window or c lies in it, and then
// records the hit. A miss before the first hit drops the window for good and is plotted;
// a miss after a hit draws nothing.
void plot_index(Saver& saver, float x, float y, int16_t c);
