// DCs that draw onto the screen for windows (USER makes them for GetDC, BeginPaint and its
// own drawing). Such a DC's device origin is the window's client corner on the screen; it
// draws only inside its visible region (screen coordinates, kept as the DC's own copy;
// 0 = the whole screen) and inside the clip region the program selects.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"

namespace gdi {

HDC create_screen_dc(int16_t origin_x, int16_t origin_y);
void set_visible_region(HDC dc, HRGN screen_coords_or_0);
void move_screen_dc(HDC dc, int16_t x, int16_t y);
void destroy_screen_dc(HDC dc);

}  // namespace gdi
