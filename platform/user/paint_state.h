// Update regions: what of each window needs painting, WM_PAINT's source.
#pragma once

#include "platform/user/window_table.h"

namespace user {

// Adds a region in client coordinates (0: the whole client area) to the update region,
// and to the children's where the window does not clip them (as InvalidateRgn does).
void invalidate_client(Window& w, HRGN client_region, bool erase);
// Adds an uncovered part of the screen: the client part to the update region (to be
// erased), the rest marks the frame for WM_NCPAINT.
void invalidate_screen(Window& w, HRGN screen_region);
// Marks the frame for WM_NCPAINT (a window shown, moved or sized gets one, frame or not).
void invalidate_frame(Window& w);
// Takes a region in client coordinates (0: all) out of the update region.
void validate_client(Window& w, HRGN client_region);
bool needs_paint(const Window& w);
// The number of windows that need painting: 0 makes the queue's fast path.
inline int paint_pending();
// The first window (z-order, parents first) that needs painting and that the filter
// takes (0: any window; else that window or its descendants).
Window* next_to_paint(HWND filter);
// Sends WM_NCPAINT when the frame needs it and WM_ERASEBKGND when the background does.
void erase_now(Window& w);
// Drops the update region of a window that goes away.
void forget_paint(Window& w);

namespace detail {
extern int paint_count;
}
inline int paint_pending() { return detail::paint_count; }

// DCs on windows (GetDC, GetWindowDC, BeginPaint).
HDC open_dc(Window& w, bool whole_window, HRGN paint_clip_screen);
bool close_dc(Window& w, HDC dc);
void close_all_dcs(Window& w);

}  // namespace user
