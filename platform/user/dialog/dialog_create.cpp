// Placement: the template's position is taken from the owner's client corner (from the
// screen's with DS_ABSALIGN or without an owner); its size is the client area's, the frame
// comes around it. A dialog that would be the only window on the screen opens centred, and
// every dialog is kept inside the screen.
#include "platform/user/dialog/dialog_create.h"

#include <algorithm>

#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/dialog_navigation.h"
#include "platform/user/dialog/dialog_units.h"
#include "platform/user/dialog/lone_dialog_view.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

int16_t keep_inside(int16_t pos, int16_t size, int16_t screen) {
    return int16_t(std::max(0, std::min<int>(pos, screen - size)));
}

// Grows the window around its client area of the template's size, then places it.
void place(HWND dialog, const DialogSpec& spec, const RECT& px, bool centred) {
    RECT client = client_rect(dialog);
    RECT outer;
    GetWindowRect(dialog, &outer);
    int16_t width = int16_t(px.right - px.left + (outer.right - outer.left) - client.right);
    int16_t height = int16_t(px.bottom - px.top + (outer.bottom - outer.top) - client.bottom);
    int16_t sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    POINT at{px.left, px.top};
    if (centred) {
        at = POINT{int16_t((sw - width) / 2), int16_t((sh - height) / 2)};
    } else if (spec.owner && !(spec.layout->style & DS_ABSALIGN)) {
        ClientToScreen(spec.owner, &at);
    }
    MoveWindow(dialog, keep_inside(at.x, width, sw), keep_inside(at.y, height, sh), width, height, FALSE);
}

RECT to_pixels(const DialogSpec& spec, int16_t x, int16_t y, int16_t cx, int16_t cy) {
    return spec.in_pixels ? RECT{x, y, int16_t(x + cx), int16_t(y + cy)} : units_to_pixels(x, y, cx, cy);
}

bool create_controls(HWND dialog, const DialogSpec& spec) {
    for (const kernel::DialogControl& c : spec.layout->controls) {
        RECT r = to_pixels(spec, c.x, c.y, c.cx, c.cy);
        HWND control = CreateWindowEx(0, c.class_name.c_str(), c.text.c_str(), (c.style | WS_CHILD) & ~WS_POPUP,
                                      r.left, r.top, int16_t(r.right - r.left), int16_t(r.bottom - r.top), dialog,
                                      HMENU(WORD(c.id)), spec.instance, nullptr);
        if (!control) return false;
    }
    return true;
}

WORD first_default_button(HWND dialog) {
    for (HWND c : dialog_controls(dialog))
        if (is_class(c, button_class) && (GetWindowLong(c, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return WORD(GetDlgCtrlID(c));
    return IDOK;
}

}  // namespace

HWND create_dialog(const DialogSpec& spec, DialogState& state) {
    ensure_dialog_classes();
    const kernel::DialogTemplate& t = *spec.layout;
    DWORD ex_style = t.ex_style | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    // A topmost window's owned windows are topmost too, or they would open under it.
    if (spec.topmost || (spec.owner && (GetWindowLong(spec.owner, GWL_EXSTYLE) & WS_EX_TOPMOST)))
        ex_style |= WS_EX_TOPMOST;
    const char* cls = t.class_name.empty() ? dialog_class : t.class_name.c_str();
    RECT px = to_pixels(spec, t.x, t.y, t.cx, t.cy);
    HWND dialog = CreateWindowEx(ex_style, cls, t.caption.c_str(), t.style & ~WS_VISIBLE, px.left, px.top,
                                 int16_t(px.right - px.left), int16_t(px.bottom - px.top), spec.owner, 0,
                                 spec.instance, &state);
    if (!dialog) return 0;
    place(dialog, spec, px, spec.centred || (!spec.owner && no_visible_windows()));
    if (!create_controls(dialog, spec)) {
        DestroyWindow(dialog);
        return 0;
    }
    state.default_id = first_default_button(dialog);
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    BOOL set_focus = BOOL(SendMessage(dialog, WM_INITDIALOG, first, spec.init_param));
    if (!IsWindow(dialog)) return 0;
    HWND focus = GetFocus();
    if (set_focus) {
        state.saved_focus = first;
        state.initial_focus = true;
    } else if (focus && IsChild(dialog, focus)) {
        state.saved_focus = focus;
    }
    return dialog;
}

}  // namespace user::dialog
