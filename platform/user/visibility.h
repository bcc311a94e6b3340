// Visible regions and the update regions that changes of the window tree give rise to.
#pragma once

#include <functional>
#include <vector>

#include "platform/user/region.h"
#include "platform/user/window_table.h"

namespace user {

// The part of the screen the window may draw on, in screen coordinates: its client area
// (or the whole window), inside every ancestor's client area, less the windows above it
// (every top-level window above its top-level window, and siblings above it or above an
// ancestor where that one has WS_CLIPSIBLINGS), less its children when it has
// WS_CLIPCHILDREN. Empty for a window that is not visible.
Region visible_region(const Window& w, bool whole_window);

// Runs a change of the window tree (visibility, position, size, z-order, destruction),
// then adds to each window's update region what the change uncovered of it, invalidates
// the windows of `redraw` (and their descendants) whole, and moves the open DCs onto their
// new visible regions. Answers the windows that gained something to paint.
std::vector<HWND> change_layout(const std::function<void()>& change, const std::vector<HWND>& redraw);
// Erases what a change uncovered at once (WM_NCPAINT, WM_ERASEBKGND), as Windows does when
// it shows or moves windows; WM_PAINT comes later from the queue.
void erase_exposed(const std::vector<HWND>& exposed);

// Gives every open DC its current visible region and origin.
void refresh_dcs();

}  // namespace user
