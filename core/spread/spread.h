// The spread: the screen divided into panes of one or more layouts, rebuilt whenever its
// lifetime runs out. A design draws into the panes of its layout only; the spread type
// also selects which draw operation of the design runs.
#pragma once

#include <cstdint>

// Spread type 1..12 of the current spread (1 before the first spread).
extern int16_t spread_type;
// Budget units left before the next spread is built; at 0 or less the next step, or the
// next design's construction, builds one.
extern int32_t spread_life;
// The draw of the run's generator taken just before the current spread was built.
extern int32_t spread_seed;
// 0, 1 inset panes and an eight times longer life, 2 perspective-shrunk panes.
extern int16_t long_spreads;
// The widest pane width and the tallest pane height of the current layout.
extern float layout_width;
extern float layout_height;

// Builds a new spread from the run's generator: the spread type, the panes of every
// layout in the pane list, their lifetime, and the saver window's values for the spread
// (layout count, pane shrink flag, backdrop chance).
void make_spread();
