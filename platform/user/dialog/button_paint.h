// The Windows 3.1 look of the BUTTON class's kinds: push buttons (the default one with a
// thick border), check boxes with an X, round radio buttons with a dot, group boxes.
#pragma once

#include <string>

#include "platform/win16.h"

namespace user::dialog {

struct ButtonLook {
    DWORD style = 0;
    UINT check = 0;        // 0, 1, or 2 (grayed)
    bool pressed = false;  // held down by the mouse or the space bar
    bool focused = false;
    bool enabled = true;
    std::string text;
};

void paint_button(HWND button, HDC dc, const ButtonLook& look);

}  // namespace user::dialog
