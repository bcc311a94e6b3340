// Dialog units: a quarter of the system font's average character width across, an eighth
// of its height down.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

// A rectangle of dialog units in pixels, each edge rounded to the nearest pixel.
RECT units_to_pixels(int16_t x, int16_t y, int16_t cx, int16_t cy);

}  // namespace user::dialog
