// The dialog class's procedure: the dialog procedure sees each message first; what it
// leaves (answers FALSE to) the dialog manager handles here: the background in the
// colours of WM_CTLCOLOR (CTLCOLOR_DLG), the focus kept across activation, Enter's default
// button (DM_GETDEFID, DM_SETDEFID), closing as Cancel; the rest goes to DefWindowProc.
#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/default_button.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/dialog_navigation.h"
#include "platform/user/dialog/dialog_state.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

// Messages whose answer the dialog procedure gives as its result.
bool answers_with_value(UINT message) { return message == WM_CTLCOLOR || message == WM_INITDIALOG; }

LRESULT erase_background(HWND dialog, HDC dc) {
    auto brush = HBRUSH(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELONG(dialog, CTLCOLOR_DLG)));
    RECT r = client_rect(dialog);
    FillRect(dc, &r, brush);
    return 1;
}

void restore_focus(HWND dialog, DialogState* state) {
    HWND focus = state ? state->saved_focus : 0;
    if (!focus || GetParent(focus) != dialog || !can_focus(focus)) focus = GetNextDlgTabItem(dialog, 0, FALSE);
    if (!focus) return;
    if (state && state->initial_focus) {
        state->initial_focus = false;
        focus_control(dialog, focus);
    } else {
        SetFocus(focus);
    }
}

void on_activate(HWND dialog, DialogState* state, WPARAM how) {
    if (how != WA_INACTIVE) {
        restore_focus(dialog, state);
        return;
    }
    HWND focus = GetFocus();
    if (state && focus && IsChild(dialog, focus)) state->saved_focus = focus;
}

LRESULT default_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    DialogState* state = find_dialog(dialog);
    switch (message) {
        case WM_ERASEBKGND: return erase_background(dialog, HDC(wparam));
        case WM_ACTIVATE: on_activate(dialog, state, wparam); return 0;
        case WM_SETFOCUS: restore_focus(dialog, state); return 0;
        case WM_CLOSE: press_cancel(dialog); return 0;
        case WM_SETCURSOR:
            // Over a control the control's own cursor shows.
            if (HWND(wparam) != dialog) return FALSE;
            break;
        case DM_GETDEFID: return state ? MAKELONG(state->default_id, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (state) state->default_id = wparam;
            show_default_button(dialog, GetFocus());
            return TRUE;
        case WM_NCDESTROY:
            if (state) state->ended = true;
            detach_dialog(dialog);
            break;
        default: break;
    }
    return DefWindowProc(dialog, message, wparam, lparam);
}

}  // namespace

LRESULT dialog_window_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const CREATESTRUCT* cs = lparam_as<CREATESTRUCT>(lparam);
        if (cs && cs->lpCreateParams) attach_dialog(dialog, static_cast<DialogState*>(cs->lpCreateParams));
    }
    DialogState* state = find_dialog(dialog);
    if (state && state->proc && message != WM_NCDESTROY) {
        BOOL handled = state->proc(dialog, message, wparam, lparam);
        if (message == WM_INITDIALOG) return handled;
        if (answers_with_value(message)) {
            if (handled) return LRESULT(WORD(handled));
        } else if (handled) {
            return message == WM_NCCREATE ? TRUE : 0;
        }
    }
    return default_dialog_proc(dialog, message, wparam, lparam);
}

}  // namespace user::dialog
