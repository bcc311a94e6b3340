// GetNextDlgTabItem, GetNextDlgGroupItem and the focus moves of the keyboard interface.
#include "platform/user/dialog/dialog_navigation.h"

#include <algorithm>

#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/window_table.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

DWORD style_of(HWND control) { return DWORD(GetWindowLong(control, GWL_STYLE)); }

bool is_static_kind(HWND control) { return SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC; }

// The next control from `from` (excluded) in a direction, cycling, that passes the test;
// from = -1 starts before the first one (or after the last one going back).
template <class Test>
HWND next_in(const std::vector<HWND>& list, int from, bool back, Test test) {
    int n = int(list.size());
    if (n == 0) return 0;
    // With 4 controls, going back from -1 starts at 4 and tries 3 first; going forward starts at
    // -1 and tries 0.
    int start = from >= 0 ? from : (back ? n : -1);
    for (int k = 1; k <= n; ++k) {
        // Adding n before the second remainder keeps the index from going negative: back from 0 of
        // 4 gives -1, then 3. The last step, k = n, reaches `from` itself, so a lone match is
        // found again.
        int i = ((start + (back ? -k : k)) % n + n) % n;
        if (test(list[size_t(i)])) return list[size_t(i)];
    }
    return 0;
}

int index_of(const std::vector<HWND>& list, HWND control) {
    auto it = std::find(list.begin(), list.end(), control);
    return it == list.end() ? -1 : int(it - list.begin());
}

}  // namespace

std::vector<HWND> dialog_controls(HWND dialog) {
    const Window* d = find_window(dialog);
    // Returns a copy, so callers can send messages while they loop even if a handler adds or
    // removes controls.
    return d ? d->children : std::vector<HWND>{};
}

// Reads only the control's own style bits, not whether its parent is visible: create_dialog looks
// for the first tab stop while the dialog is still hidden.
bool can_focus(HWND control) {
    DWORD style = style_of(control);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool is_radio_button(HWND control) {
    DWORD type = style_of(control) & BS_TYPEMASK;
    // The type bits mean a button kind only in the BUTTON class, so the class has to be tested
    // too.
    return is_class(control, button_class) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

bool is_auto_radio_button(HWND control) {
    return is_class(control, button_class) && (style_of(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

std::vector<HWND> group_of(HWND dialog, HWND control) {
    std::vector<HWND> all = dialog_controls(dialog);
    int at = index_of(all, control);
    if (at < 0) return {};
    // The walk back tests the control itself first, so one with WS_GROUP starts its own group;
    // with no such style before it, the group starts at the first control. If controls 0 and 3 of
    // 5 have WS_GROUP, control 2 gets 0 to 2 and control 4 gets 3 and 4.
    int first = at;
    while (first > 0 && !(style_of(all[size_t(first)]) & WS_GROUP)) --first;
    int end = at + 1;
    while (end < int(all.size()) && !(style_of(all[size_t(end)]) & WS_GROUP)) ++end;
    return std::vector<HWND>(all.begin() + first, all.begin() + end);
}

void focus_control(HWND dialog, HWND control) {
    if (!control) return;
    if (is_radio_button(control)) {
        // A checked button that is hidden or disabled is passed over; if none qualifies, the
        // control asked for gets the focus.
        for (HWND c : group_of(dialog, control))
            if (is_radio_button(c) && can_focus(c) && SendMessage(c, BM_GETCHECK, 0, 0)) {
                control = c;
                break;
            }
    }
    SetFocus(control);
    // Focus handlers run inside SetFocus and may move the focus on, so the text is selected only
    // if the control really has it.
    if (GetFocus() == control && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

}  // namespace user::dialog

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> all = user::dialog::dialog_controls(dialog);
    // A control that is 0 or not in the dialog gives -1, which makes the search begin at the first
    // control, or at the last one going back.
    int from = user::dialog::index_of(all, control);
    HWND next = user::dialog::next_in(all, from, previous, [](HWND c) {
        return (user::dialog::style_of(c) & WS_TABSTOP) && user::dialog::can_focus(c);
    });
    // Without any tab stop the caller gets its own control back, which is 0 if it passed 0.
    return next ? next : control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> group = user::dialog::group_of(dialog, control);
    int from = user::dialog::index_of(group, control);
    // Unlike the tab search, this one has no starting point without a control, as the group is
    // found from it.
    if (from < 0) return 0;
    HWND next = user::dialog::next_in(group, from, previous, [](HWND c) {
        // Labels within the group are skipped, so the arrows do not stop on them.
        return user::dialog::can_focus(c) && !user::dialog::is_static_kind(c);
    });
    return next ? next : control;
}
