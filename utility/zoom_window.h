// The view window: the part of a pane's unit square (-1..1 on both axes) into which a
// design's world square is drawn. A world point (x, y) maps to
// (mid_x + half_w * x, mid_y + half_h * y). Draws come from the run's generator.
#pragma once

struct ZoomWindow {
    // The whole square or, with probability 1/2, a random window.
    ZoomWindow();

    // Each lower bound uniform in -1..1, its upper bound uniform between it and 1; y first.
    void randomize();
    // The whole square.
    void reset();
    // Narrows the shorter axis (y on a tie): with span w and t = u / 2 the lower bound
    // moves up by w * t, then the upper bound down by the new span times t.
    void shrink();
    // Recomputes the half spans and midpoints from the four bounds.
    void derive();

    float y_lo;
    float x_lo;
    float x_hi;
    float y_hi;
    float half_w;
    float mid_x;
    float half_h;
    float mid_y;
};
