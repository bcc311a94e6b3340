// The classes of the dialog manager: the dialog class and the BUTTON, STATIC and EDIT
// controls, registered as the layer's own classes on first use.
#pragma once

#include "platform/win16.h"

namespace user::dialog {

constexpr const char* dialog_class = "#32770";
constexpr const char* button_class = "BUTTON";
constexpr const char* static_class = "STATIC";
constexpr const char* edit_class = "EDIT";

// Registers the classes unless they are there.
void ensure_dialog_classes();
// Whether the window is of that class (any case).
bool is_class(HWND window, const char* name);

// The class procedures.
LRESULT dialog_window_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT button_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT static_proc(HWND, UINT, WPARAM, LPARAM);
LRESULT edit_proc(HWND, UINT, WPARAM, LPARAM);

}  // namespace user::dialog
