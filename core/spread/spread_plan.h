// What the spread builder has decided when it comes to making the panes: the screen, the
// type and its grid, the margins and pane sizes, the mirrors and the inset, shared by the
// margin grid and the layout schemes.
#pragma once

#include <cstdint>

struct SpreadPlan {
    int16_t width = 0;  // the screen
    int16_t height = 0;
    int16_t mode = 0;  // the spread family 0..2, or another value that keeps the type
    int16_t type = 1;
    int16_t rows = 1;
    int16_t cols = 1;
    float mx = 0;  // x margin, pane width, y margin, pane height (whole numbers once rounded)
    float pw = 0;
    float my = 0;
    float ph = 0;
    int16_t fx = 0;  // mirroring enabled in x and y
    int16_t fy = 0;
    int16_t shift = 0;  // odd rows move right by this many pixels (bricks)
    int16_t c1 = 0;     // the inset's two coins and fraction
    int16_t c2 = 0;
    float inset = 0;
    int16_t inset_used = 0;
};

// The margin grid of every spread type (scheme 0).
void build_grid(SpreadPlan& plan);
// Shrinks every pane toward the screen's vanishing point (long_spreads 2).
void shrink_in_perspective(int16_t width, int16_t height);
