// The saver's dialogs and their procedures, each run modally by DialogBox with the
// program's instance and the template of its name. A dialog reads its settings when it
// opens and writes them only when it closes with its first button (result 1); Cancel
// (result 0) writes nothing.
//
//   configure mode:  DialogBox(app.instance, options_dialog, GetActiveWindow(), options_dlg_proc)
//   password mode:   DialogBox(app.instance, set_password_dialog, GetActiveWindow(), set_password_dlg_proc)
//   running saver:   OPTIONS on "s", PASSWORD on wake-up (app/password_prompt.h)
#pragma once

#include "platform/win16.h"

// The template names.
constexpr const char* options_dialog = "OPTIONS";
constexpr const char* more_options_dialog = "REG_OPTIONS";
constexpr const char* bitmaps_dialog = "BITMAPS";
constexpr const char* set_password_dialog = "SETUP_PASSWORD";
constexpr const char* password_dialog = "PASSWORD";

// OPTIONS: speed and safe mode; its buttons open REG_OPTIONS, BITMAPS and SETUP_PASSWORD
// (owned by OPTIONS, which stays open).
BOOL options_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// REG_OPTIONS, behind "&More...": the mouse, votes, stay-on-top and Tessivox switches and
// the messages of the text design.
BOOL more_options_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// BITMAPS: the directory of the bitmap design and "Show Often".
BOOL bitmaps_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// SETUP_PASSWORD: turns protection on or off and changes the password.
BOOL set_password_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// PASSWORD: the prompt of the running saver; OK copies the typed text into typed_password.
BOOL password_dlg_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
