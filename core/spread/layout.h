// The design's layout within the spread, and the pixel rows of a scanned world row.
#pragma once

class Saver;

// Picks the design's layout from a random pane (never a pane outside every layout) and
// measures its widest and tallest panes into layout_width and layout_height. Without
// panes the layout is 0 and the measure the screen's size.
void choose_layout(Saver& saver);

// Sets every pane's row (all layouts) to the pixel row of the world row y.
void set_pane_rows(Saver& saver, float y);
