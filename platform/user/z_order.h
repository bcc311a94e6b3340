// Z-order: where a window goes among its siblings.
#pragma once

#include "platform/user/window_table.h"

namespace user {

// Moves the window in its sibling list: HWND_TOP, HWND_BOTTOM, after a sibling, or
// HWND_TOPMOST/HWND_NOTOPMOST (top-level windows: sets or clears WS_EX_TOPMOST). Topmost
// top-level windows stay above the others.
void place_in_z_order(Window& w, HWND after);
// Whether place_in_z_order would leave every list and flag as it is.
bool z_order_unchanged(Window& w, HWND after);

}  // namespace user
