/*
 * Sends a control's messages up to its parent, looked up afresh at each call; without a parent,
 * nothing is sent.
 */
#include "platform/user/dialog/child_window.h"

namespace user::dialog {

LRESULT control_default(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SYSCOMMAND:
            if (HWND parent = GetParent(control)) return SendMessage(parent, message, wparam, lparam);
            return 0;
        // Swallowed, as DefWindowProc would destroy the control and leave the dialog without it.
        case WM_CLOSE: return 0;
        default: return DefWindowProc(control, message, wparam, lparam);
    }
}

void notify_parent(HWND control, WORD code) {
    if (HWND parent = GetParent(control))
        SendMessage(parent, WM_COMMAND, WPARAM(GetDlgCtrlID(control)), MAKELONG(control, code));
}

}  // namespace user::dialog
