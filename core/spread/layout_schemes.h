// The twelve layout schemes of spread type 1: scheme 0 is the margin grid; 1 to 11 build
// a circle or line of grid cells, a mirrored grid, one full pane, the four-quadrant
// kaleidoscope, one centred pane, a plain grid, a mosaic of blocks, scattered rectangles,
// crossing stripes and a grid of random layout ids.
#pragma once

#include <cstdint>

#include "core/spread/spread_plan.h"

// The scheme of a new spread, 0..11, from fixed weights (scheme 3 at speed 1).
int16_t choose_scheme();

// Builds the panes of scheme 1..11 into the pane list and sets the saver window's layout
// count; any other scheme reports "Invalid spread type" and builds nothing.
void build_scheme(int16_t scheme, SpreadPlan& plan);
