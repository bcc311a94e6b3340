// What the controls leave to the default: system commands and system keys belong to the
// dialog (Alt+F4 closes the dialog, never the control); the rest is DefWindowProc's.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

LRESULT control_default(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
// WM_COMMAND with the notification code to the control's parent.
void notify_parent(HWND control, WORD code);

}  // namespace user::dialog
