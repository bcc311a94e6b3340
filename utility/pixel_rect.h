// The pixel rectangle of a pane with the numbers that map the pane's unit square onto its
// pixels: a unit-square coordinate v lands on column ox + sx * v (ox - sx * v when the pane
// is mirrored) and row oy + sy * v, converted toward zero by the users.
#pragma once

#include <cstdint>

// Stores the bounds (inclusive) in any record with the fields of a PixelRect, a pane among
// them: the right and bottom bounds are raised to at least left + 1 and top + 1, so a
// rectangle is never smaller than 2 x 2 pixels; the halves and centres follow.
template <class Rect>
void set_pixel_rect(Rect& r, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (right < left + 1) right = int16_t(left + 1);
    if (bottom < top + 1) bottom = int16_t(top + 1);
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    r.sx = int16_t(right - left + 1) / 2.0f;
    r.sy = int16_t(bottom - top + 1) / 2.0f;
    r.ox = float(r.left + r.sx + 0.5);
    r.oy = float(r.top + r.sy + 0.5);
}

struct PixelRect {
    void set(int16_t left_, int16_t top_, int16_t right_, int16_t bottom_) {
        set_pixel_rect(*this, left_, top_, right_, bottom_);
    }

    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    float sx;  // half the width in pixels
    float sy;  // half the height
    float ox;  // the pixel position of the unit square's centre
    float oy;
};
