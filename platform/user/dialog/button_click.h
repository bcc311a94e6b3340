// What clicking a button does, by the mouse, the space bar, a mnemonic or an arrow key.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

// An auto check box toggles, an auto radio button checks itself and clears the other radio
// buttons of its group; then the parent gets WM_COMMAND with BN_CLICKED (group boxes do
// nothing).
void click_button(HWND button);

}  // namespace user::dialog
