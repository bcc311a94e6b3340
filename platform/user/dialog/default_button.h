// The default push button: the one Enter presses. While a push button has the focus it is
// the default one and shows the thick border; otherwise the dialog's default id's button is.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

bool is_push_button(HWND control);
// DM_GETDEFID's id, IDOK when the dialog has none.
WORD default_id(HWND dialog);
// Gives the thick border to the push button that is the default one now that `focus` has
// the focus, and takes it from the others.
void show_default_button(HWND dialog, HWND focus);
// Enter: WM_COMMAND with BN_CLICKED for the default push button (a beep when it is disabled).
void press_default_button(HWND dialog);
// Escape and closing: WM_COMMAND with BN_CLICKED for IDCANCEL, unless its button is disabled.
void press_cancel(HWND dialog);

}  // namespace user::dialog
