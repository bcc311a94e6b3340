// The frame and caption that DefWindowProc draws for windows with WS_BORDER, a dialog or
// thick frame, or WS_CAPTION, in the Windows 3.1 look.
#pragma once

#include "platform/user/window_table.h"

namespace user {

// Draws the frame and caption (active or not; by default as the window is now).
void paint_frame(Window& w);
void paint_frame(Window& w, bool active);

}  // namespace user
