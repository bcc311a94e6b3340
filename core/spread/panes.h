// The panes of the current spread: every pane of every layout, in the order the spread
// builder left them. The list owns its panes.
#pragma once

#include <cstdint>

#include "core/spread/pane.h"
#include "utility/list.h"

extern List<Pane*> panes;

// Deletes every pane and empties the list. The current design's pane pointer is cleared
// with them, so that no design keeps a pane of a spread that is gone.
void clear_panes();

// Allocates a pane; null when no memory is left.
Pane* new_pane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t flip_x, int16_t flip_y, int16_t layout);

// Inserts a pane at a random place: index trunc(u * (count + 1)) of one draw of the run's
// generator. A null pane is not inserted and takes no draw.
void insert_pane(Pane* p);
// Appends a pane; a null pane is not appended.
void append_pane(Pane* p);
