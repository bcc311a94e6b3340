// What the dialog manager keeps for each dialog while its modal loop runs.
#pragma once

#include "platform/win16.h"
#include "platform/win16/dialog.h"

namespace user::dialog {

struct DialogState {
    DLGPROC proc = nullptr;
    bool ended = false;
    int16_t result = 0;
    WORD default_id = IDOK;      // DM_GETDEFID's answer: the button Enter presses
    HWND saved_focus = 0;        // the control that had the focus when the dialog lost it
    bool initial_focus = false;  // saved_focus is WM_INITDIALOG's: selected as Tab selects
};

// The dialog's state, null for a window that is no running dialog.
DialogState* find_dialog(HWND dialog);
void attach_dialog(HWND dialog, DialogState* state);
void detach_dialog(HWND dialog);

}  // namespace user::dialog
