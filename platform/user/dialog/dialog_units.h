// Dialog units: a quarter of the system font's average character width across, an eighth
// of its height down.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

// Dialog units to pixels, rounded to the nearest pixel.
int16_t units_to_x(int16_t units);
int16_t units_to_y(int16_t units);
RECT units_to_pixels(int16_t x, int16_t y, int16_t cx, int16_t cy);
// Pixels to dialog units, rounded up (what holds that many pixels).
int16_t x_to_units(int16_t pixels);
int16_t y_to_units(int16_t pixels);

}  // namespace user::dialog
