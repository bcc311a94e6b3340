// Design 23: reworks the picture on the screen. A random rectangle of the screen is copied
// into a memory bitmap and repeated as tiles over the drawing area of every pane of the
// layout, every second tile along a row mirrored and the mirroring turned over from row to
// row. It draws only after more than 30 picture units since the screen was last cleared.
// One picture is usually one tick; a waiting message stops the pane walk, and the next tick
// takes a fresh rectangle and goes on at the pane where it stopped.
#pragma once

#include <cstdint>

#include "core/saver/many_panes_declined.h"
#include "platform/win16/gdi.h"

class ScreenTileSaver : public ManyPanesDeclined {
public:
    // The tile's size.
    ScreenTileSaver();

    int16_t number() const override;
    void draw() override;
    int16_t works_on_erased() const override;
    int16_t duration() const override;

    int16_t tile_w = 8;  // pixels, cut to the first pane at every tick
    int16_t tile_h = 4;

private:
    // A fresh source rectangle copied off the screen and tiled into the panes.
    void tile_screen();
    // The tile rows of one pane from the top of the view, while no message waits.
    void tile_pane(const Pane& p, HDC source);
    // The current point to the start of the row at cur_y, and the row's last tile start.
    void row_start(const Pane& p, float& xe);
};
