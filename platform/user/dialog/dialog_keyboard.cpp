// IsDialogMessage: the keyboard interface of a dialog. Keys for the focused control are
// first offered to it through WM_GETDLGCODE; what it does not want moves the focus (Tab,
// Shift+Tab; the arrows inside a group, where an auto radio button reached is checked),
// presses a button (Enter: the default one; Escape: Cancel) or picks a control by its
// mnemonic (Alt+letter, or the letter alone where the focus takes no characters).
#include <algorithm>
#include <string>

#include "platform/user/dialog/button_click.h"
#include "platform/user/dialog/default_button.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/dialog_navigation.h"
#include "platform/user/dialog/mnemonic.h"
#include "platform/win16/dialog.h"
#include "platform/win16/msgbox.h"

namespace user::dialog {
namespace {

LRESULT dialog_code(HWND control, MSG* msg) {
    return control ? SendMessage(control, WM_GETDLGCODE, 0, pointer_lparam(msg)) : 0;
}

bool shift_down() { return GetKeyState(VK_SHIFT) < 0; }

void tab(HWND dialog, HWND focus) {
    HWND next = GetNextDlgTabItem(dialog, focus, shift_down() ? TRUE : FALSE);
    if (next) focus_control(dialog, next);
}

void arrow(HWND dialog, HWND focus, bool back) {
    HWND next = GetNextDlgGroupItem(dialog, focus, back ? TRUE : FALSE);
    if (!next || next == focus) return;
    SetFocus(next);
    if (is_auto_radio_button(next)) click_button(next);
}

bool on_key_down(HWND dialog, HWND focus, MSG* msg) {
    LRESULT code = dialog_code(focus, msg);
    if (code & DLGC_WANTMESSAGE) return false;
    switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            tab(dialog, focus);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            arrow(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
            return true;
        case VK_RETURN: press_default_button(dialog); return true;
        case VK_ESCAPE: press_cancel(dialog); return true;
        default: return false;
    }
}

bool has_mnemonic(HWND control, char key) {
    if (!can_focus(control)) return false;
    if (!is_class(control, button_class) && !is_class(control, static_class)) return false;
    DWORD style = DWORD(GetWindowLong(control, GWL_STYLE));
    if (is_class(control, static_class) && ((style & SS_NOPREFIX) || (style & SS_TYPEMASK) == SS_ICON))
        return false;
    char text[256];
    GetWindowText(control, text, sizeof text);
    return mnemonic_of(text) == key;
}

// The control a label stands for: the next one after it that can take the focus.
HWND labelled_control(HWND dialog, HWND label) {
    std::vector<HWND> all = dialog_controls(dialog);
    auto it = std::find(all.begin(), all.end(), label);
    for (++it; it != all.end(); ++it)
        if (can_focus(*it) && !(dialog_code(*it, nullptr) & DLGC_STATIC)) return *it;
    return 0;
}

// Chooses the control whose mnemonic is the key, searching on from the focus.
bool choose_by_mnemonic(HWND dialog, HWND focus, char ch) {
    char key = upper_ansi(ch);
    std::vector<HWND> all = dialog_controls(dialog);
    auto at = std::find(all.begin(), all.end(), focus);
    size_t start = at == all.end() ? 0 : size_t(at - all.begin()) + 1;
    for (size_t k = 0; k < all.size(); ++k) {
        HWND c = all[(start + k) % all.size()];
        if (!has_mnemonic(c, key)) continue;
        if (dialog_code(c, nullptr) & DLGC_STATIC) {
            focus_control(dialog, labelled_control(dialog, c));
        } else {
            SetFocus(c);
            click_button(c);
        }
        return true;
    }
    return false;
}

bool is_mnemonic_char(WPARAM ch) { return ch > ' ' && ch != 0x7F; }

}  // namespace

}  // namespace user::dialog

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    using namespace user::dialog;
    if (!msg || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    HWND focus = GetFocus();
    if (focus && !IsChild(dialog, focus)) focus = 0;
    // Without a focus the dialog gets the keys as system keys: those without Alt are plain.
    MSG plain = *msg;
    bool alt = msg->lParam & KF_ALTDOWN_BIT;
    if (!focus && !alt && msg->message == WM_SYSKEYDOWN) plain.message = WM_KEYDOWN;
    if (!focus && !alt && msg->message == WM_SYSCHAR) plain.message = WM_CHAR;
    bool handled = false;
    switch (plain.message) {
        case WM_KEYDOWN: handled = on_key_down(dialog, focus, &plain); break;
        case WM_CHAR:
            handled = is_mnemonic_char(msg->wParam) &&
                      !(dialog_code(focus, msg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) &&
                      choose_by_mnemonic(dialog, focus, char(msg->wParam));
            break;
        case WM_SYSCHAR:
            if (is_mnemonic_char(msg->wParam)) {
                if (!choose_by_mnemonic(dialog, focus, char(msg->wParam))) MessageBeep(0);
                handled = true;
            }
            break;
        default: break;
    }
    if (!handled) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return TRUE;
}
