// The active window, the focus and the mouse capture.
#pragma once

#include "platform/user/window_table.h"

namespace user {

HWND active_window();
HWND focus_window();
HWND capture_window();
// Makes a top-level window the active one (0: none), with Windows' messages in Windows'
// order: WM_NCACTIVATE and WM_ACTIVATE to the window losing activation, WM_ACTIVATEAPP
// when the program gains or loses its last active window, WM_NCACTIVATE and WM_ACTIVATE to
// the new one (whose DefWindowProc then gives it the focus).
void activate(HWND window, WPARAM how);
// After a window was hidden or is about to go: activation passes to its owner when that can
// take it, else to the topmost other visible enabled top-level window, else to nobody.
void activate_other_than(HWND window);
// A window and its descendants go away: focus and capture leave them quietly.
void forget_window(HWND window);
void reset_activation();

}  // namespace user
