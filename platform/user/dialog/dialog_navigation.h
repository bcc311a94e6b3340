// Moving the focus inside a dialog the way its keyboard interface does.
#pragma once

#include <vector>

#include "platform/win16.h"

namespace user::dialog {

// The dialog's controls in creation (tab) order.
std::vector<HWND> dialog_controls(HWND dialog);
// Whether the control can take the focus: visible and enabled.
bool can_focus(HWND control);
// Whether the control is a button of the radio kind, and of the auto radio kind.
bool is_radio_button(HWND control);
bool is_auto_radio_button(HWND control);
// The controls of the control's group (from the WS_GROUP control before it to the next).
std::vector<HWND> group_of(HWND dialog, HWND control);
// Gives the control the focus as Tab and mnemonics do: a radio button's group gives it to
// its checked button; an edit gets all its text selected.
void focus_control(HWND dialog, HWND control);

}  // namespace user::dialog
