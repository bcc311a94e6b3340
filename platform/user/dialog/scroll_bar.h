// The vertical scroll bar of a window with WS_VSCROLL (the multi-line edit's), drawn in
// its non-client area in the Windows 3.1 look: arrow boxes at both ends, the track and a
// square thumb. Positions run from 0 to `range` (0: nothing to scroll, no thumb).
#pragma once

#include "platform/win16.h"

namespace user::dialog {

enum class ScrollHit { None, LineUp, LineDown, PageUp, PageDown, Thumb };

void paint_scroll_bar(HWND window, int16_t pos, int16_t range);
// What a point in the window's client coordinates (the bar lies right of the client area)
// hits of the bar.
ScrollHit scroll_bar_hit(HWND window, POINT point, int16_t pos, int16_t range);

}  // namespace user::dialog
