// Making a dialog from its template: the hidden dialog window placed in pixels, its
// controls in template order, WM_INITDIALOG and the control that is to get the focus.
#pragma once

#include "platform/kernel/resources.h"
#include "platform/user/dialog/dialog_state.h"

namespace user::dialog {

struct DialogSpec {
    const kernel::DialogTemplate* layout = nullptr;
    HINSTANCE instance = 0;
    HWND owner = 0;
    LPARAM init_param = 0;
    bool centred = false;    // centred on the screen whatever the template's position
    bool in_pixels = false;  // the template's positions and sizes are pixels, not dialog units
    bool topmost = false;    // above every window (else only when its owner is)
};

// The dialog, still hidden, after WM_INITDIALOG; 0 when a window could not be made or the
// dialog went during WM_INITDIALOG.
HWND create_dialog(const DialogSpec& spec, DialogState& state);

}  // namespace user::dialog
