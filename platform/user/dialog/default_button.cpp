/*
 * Decides which button Enter stands for and keeps the borders in step with it. Border and key
 * follow one rule: a focused push button of the dialog comes first, then the button of the id from
 * default_id.
 */
#include "platform/user/dialog/default_button.h"

#include "platform/user/dialog/dialog_navigation.h"
#include "platform/user/dialog/dialog_state.h"
#include "platform/win16/dialog.h"
#include "platform/win16/msgbox.h"

namespace user::dialog {
namespace {

// A dialog without a button of this id still gets the WM_COMMAND, with a button handle of 0, so
// Escape works where there is no Cancel button.
void press(HWND dialog, WORD id) {
    HWND button = GetDlgItem(dialog, int16_t(id));
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, id, MAKELONG(button, BN_CLICKED));
}

// Direct children only: the focus may be in another window altogether.
bool is_own_push_button(HWND dialog, HWND control) {
    return control && GetParent(control) == dialog && is_push_button(control);
}

}  // namespace

bool is_push_button(HWND control) {
    return SendMessage(control, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}

WORD default_id(HWND dialog) {
    auto answer = DWORD(SendMessage(dialog, DM_GETDEFID, 0, 0));
    // The high word tells a real answer from none: a plain 0 gives IDOK, not id 0.
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : WORD(IDOK);
}

void show_default_button(HWND dialog, HWND focus) {
    if (!find_dialog(dialog)) return;
    HWND wanted = is_own_push_button(dialog, focus) ? focus : GetDlgItem(dialog, int16_t(default_id(dialog)));
    for (HWND c : dialog_controls(dialog)) {
        if (!is_push_button(c)) continue;
        bool is_default = SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON;
        // Only buttons whose border has to change get the message, so the rest are not redrawn.
        if (is_default != (c == wanted))
            SendMessage(c, BM_SETSTYLE, c == wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void press_default_button(HWND dialog) {
    HWND focus = GetFocus();
    press(dialog, is_own_push_button(dialog, focus) ? WORD(GetDlgCtrlID(focus)) : default_id(dialog));
}

void press_cancel(HWND dialog) { press(dialog, IDCANCEL); }

}  // namespace user::dialog
