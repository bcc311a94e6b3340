// Cursor and icon handles: the system's cursors and icons, and the program's icons from
// its registered resources (drawn by whoever shows them, through icon_image).
#pragma once

#include "platform/backend/presenter.h"
#include "platform/kernel/resources.h"
#include "platform/win16.h"

namespace user {

// The shape a cursor handle shows (Cursor::Hidden for 0 or an unknown handle).
backend::Cursor cursor_shape(HCURSOR cursor);
// The system icon's id (32512 IDI_APPLICATION ... 32516 IDI_ASTERISK), or 0.
uint16_t system_icon_id(HICON icon);
// The program's icon behind a handle, or null.
const kernel::IconImage* icon_image(HICON icon);
// Tells the presenter what the cursor looks like now (ShowCursor's count and SetCursor).
void show_current_cursor();
// What the presenter was last told to show.
backend::Cursor shown_cursor();
void reset_cursor();

}  // namespace user
