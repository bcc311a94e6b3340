// One pane of the spread: a pixel rectangle into which a design's picture is repeated,
// mirrored in x or y where the pane says so. A unit-square point (ux, uy) of the pane lands
// on the pixel (trunc(ox + sx * ux), trunc(oy + sy * uy)), with the sign of the scale term
// reversed on a mirrored axis.
#pragma once

#include <cstdint>

#include "utility/pixel_rect.h"

struct Pane {
    // The pane of the corners (x0, y0) and (x1, y1), inclusive: the rectangle as a
    // PixelRect sets it (at least 2 x 2 pixels), row -1, both units 1.
    Pane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t flip_x_, int16_t flip_y_, int16_t layout_)
        : flip_x(flip_x_), flip_y(flip_y_), layout(layout_) {
        set(x0, y0, x1, y1);
    }

    // New bounds, halves and centre; flips, layout, row and units stay.
    void set(int16_t left_, int16_t top_, int16_t right_, int16_t bottom_) {
        set_pixel_rect(*this, left_, top_, right_, bottom_);
    }
    int16_t width() const { return int16_t(right - left + 1); }
    int16_t height() const { return int16_t(bottom - top + 1); }

    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    int16_t flip_x;  // mirrors unit-square x about the pane's centre
    int16_t flip_y;
    int16_t layout;  // -1: the pane belongs to no layout and is never drawn
    int16_t row = -1;  // pixel row of the last scanned world row (set_pane_rows)
    float sx = 0;  // half the width in pixels
    float sy = 0;
    float ox = 0;  // pixel position of the unit square's centre
    float oy = 0;
    float x_unit = 1.0f;  // world units per pixel
    float y_unit = 1.0f;
};
