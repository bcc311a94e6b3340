// The BUTTON class: push buttons, check boxes, radio buttons and group boxes. A button is
// pressed by the left mouse button (released over it) or the space bar; BM_GETCHECK,
// BM_SETCHECK, BM_GETSTATE, BM_SETSTATE and BM_SETSTYLE as Windows has them.
#include <string>

#include "platform/user/dialog/button_click.h"
#include "platform/user/dialog/button_paint.h"
#include "platform/user/dialog/child_window.h"
#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/control_registry.h"
#include "platform/user/dialog/default_button.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/dialog_navigation.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

// One per live button, from WM_NCCREATE to WM_NCDESTROY. The check is 0 or 1, and also 2 (grey)
// for the three-state types.
struct ButtonState {
    UINT check = 0;
    bool pressed = false;
    bool focused = false;
    bool tracking = false;  // the mouse holds it (capture)
    // Set by a space bar press this button saw itself. A key released here but pressed while
    // another window had the focus must not click.
    bool space_down = false;
};

ControlRegistry<ButtonState>& buttons() {
    static ControlRegistry<ButtonState> registry;
    return registry;
}

DWORD type_of(HWND button) { return DWORD(GetWindowLong(button, GWL_STYLE)) & BS_TYPEMASK; }

LRESULT dialog_code(DWORD type) {
    switch (type) {
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        // Answering as static text tells the dialog that a group box is nothing to stop at.
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
    }
}

// No erasing is asked for, as paint_button fills the background itself; WM_ERASEBKGND answers 1
// for the same reason.
void redraw(HWND button) { InvalidateRect(button, nullptr, FALSE); }

void set_pressed(HWND button, ButtonState& s, bool pressed) {
    // Mouse moves come in great numbers, and only a real change is worth a repaint.
    if (s.pressed == pressed) return;
    s.pressed = pressed;
    redraw(button);
}

void paint(HWND button, const ButtonState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(button, &ps);
    // Text beyond 255 characters is not shown.
    char text[256];
    GetWindowText(button, text, sizeof text);
    ButtonLook look{DWORD(GetWindowLong(button, GWL_STYLE)), s.check, s.pressed, s.focused,
                    IsWindowEnabled(button) != FALSE,        text};
    paint_button(button, dc, look);
    EndPaint(button, &ps);
}

void set_check(HWND button, ButtonState& s, WPARAM check) {
    DWORD type = type_of(button);
    // A three-state button takes the value modulo 3 and the others only nought or one: 5 becomes 2
    // on a BS_3STATE button and 1 on a check box.
    UINT value = (type == BS_3STATE || type == BS_AUTO3STATE) ? UINT(check % 3) : UINT(check ? 1 : 0);
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_GROUPBOX || s.check == value) return;
    s.check = value;
    redraw(button);
}

void set_style(HWND button, WPARAM style, LPARAM repaint) {
    DWORD old = DWORD(GetWindowLong(button, GWL_STYLE));
    // The low 16 bits hold the button's own style and are replaced; the WS_ bits above them, such
    // as WS_VISIBLE, stay.
    SetWindowLong(button, GWL_STYLE, LONG_PTR((old & ~DWORD(0xFFFF)) | style));
    if (repaint) redraw(button);
}

void mouse_down(HWND button, ButtonState& s) {
    // With the capture the release arrives here even when the mouse has left the button.
    SetCapture(button);
    s.tracking = true;
    if (GetFocus() != button) SetFocus(button);
    set_pressed(button, s, true);
}

void mouse_move(HWND button, ButtonState& s, LPARAM at) {
    if (!s.tracking) return;
    // Under capture the point can lie left of or above the button, so the coordinates have to stay
    // signed.
    POINT p{int16_t(LOWORD(DWORD(at))), int16_t(HIWORD(DWORD(at)))};
    RECT r = client_rect(button);
    set_pressed(button, s, PtInRect(&r, p) != FALSE);
}

void mouse_up(HWND button, ButtonState& s) {
    if (!s.tracking) return;
    s.tracking = false;
    ReleaseCapture();
    // Read before set_pressed clears it. It is false when the mouse was let go outside the button,
    // which calls the click off.
    bool was_pressed = s.pressed;
    set_pressed(button, s, false);
    // Comes last: the parent's WM_COMMAND handler may destroy the button, and s with it.
    if (was_pressed) click_button(button);
}

void focus_changed(HWND button, ButtonState& s, bool focused, HWND other) {
    s.focused = focused;
    // Losing the focus drops a press half done, by mouse or space bar, without a click.
    if (!focused) {
        s.space_down = false;
        if (s.tracking) {
            s.tracking = false;
            ReleaseCapture();
        }
        s.pressed = false;
    }
    redraw(button);
    DWORD type = type_of(button);
    // The default button's look follows the focus: to this button when it gains the focus, else
    // judged by the window that takes it.
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
        show_default_button(GetParent(button), focused ? button : other);
}

// A case that returns has dealt with the message; one that breaks passes it on to control_default.
LRESULT handle(HWND button, ButtonState& s, UINT message, WPARAM wparam, LPARAM lparam) {
    bool group_box = type_of(button) == BS_GROUPBOX;
    switch (message) {
        case WM_PAINT: paint(button, s); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return dialog_code(type_of(button));
        case WM_NCHITTEST:
            // Lets the mouse through to the controls that the group box surrounds.
            if (group_box) return HTTRANSPARENT;
            break;
        case BM_GETCHECK: return s.check;
        case BM_SETCHECK: set_check(button, s, wparam); return 0;
        case BM_GETSTATE: return LRESULT(s.check | (s.pressed ? BST_HIGHLIGHT : 0) | (s.focused ? BST_FOCUS : 0));
        case BM_SETSTATE: set_pressed(button, s, wparam != 0); return 0;
        case BM_SETSTYLE: set_style(button, wparam, lparam); return 0;
        case WM_SETTEXT: {
            // The new text has to be stored first, because paint reads it back from the window.
            LRESULT r = DefWindowProc(button, message, wparam, lparam);
            redraw(button);
            return r;
        }
        case WM_ENABLE: redraw(button); return 0;
        case WM_SETFOCUS: focus_changed(button, s, true, HWND(wparam)); return 0;
        case WM_KILLFOCUS: focus_changed(button, s, false, HWND(wparam)); return 0;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click and has to press the button
        // like the first.
        case WM_LBUTTONDBLCLK:
            if (!group_box) mouse_down(button, s);
            return 0;
        case WM_MOUSEMOVE: mouse_move(button, s, lparam); return 0;
        case WM_LBUTTONUP: mouse_up(button, s); return 0;
        case WM_KEYDOWN:
            // The space bar is ignored while the mouse holds the button, so the two cannot both
            // click. Key repeats change nothing, as set_pressed sees no difference.
            if (wparam == VK_SPACE && !s.tracking && !group_box) {
                s.space_down = true;
                set_pressed(button, s, true);
            }
            return 0;
        case WM_KEYUP:
            if (wparam == VK_SPACE && s.space_down) {
                // The state is settled before the click, whose handler may destroy the button.
                s.space_down = false;
                set_pressed(button, s, false);
                click_button(button);
            }
            return 0;
        case WM_CHAR: return 0;
        case WM_CANCELMODE:
            s.tracking = false;
            set_pressed(button, s, false);
            break;
        default: break;
    }
    return control_default(button, message, wparam, lparam);
}

}  // namespace

void click_button(HWND button) {
    DWORD type = type_of(button);
    if (type == BS_GROUPBOX) return;
    // Works through messages because it has only the handle, not the ButtonState. The check
    // changes before the parent is told, so a BN_CLICKED handler reads the new value. Types that
    // are not automatic keep their check, and changing it is the parent's part.
    UINT check = UINT(SendMessage(button, BM_GETCHECK, 0, 0));
    if (type == BS_AUTOCHECKBOX) SendMessage(button, BM_SETCHECK, check ? 0 : 1, 0);
    // Goes round from 0 to 1 to 2 and back: (2 + 1) % 3 is 0.
    if (type == BS_AUTO3STATE) SendMessage(button, BM_SETCHECK, (check + 1) % 3, 0);
    if (type == BS_AUTORADIOBUTTON) {
        for (HWND other : group_of(GetParent(button), button))
            if (other != button && is_radio_button(other)) SendMessage(other, BM_SETCHECK, 0, 0);
        SendMessage(button, BM_SETCHECK, 1, 0);
    }
    notify_parent(button, BN_CLICKED);
}

LRESULT button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
    // The state must exist before handle sees the first message. Messages that come before
    // WM_NCCREATE find none and go to control_default.
    if (message == WM_NCCREATE) buttons().create(button);
    ButtonState* s = buttons().find(button);
    if (message == WM_NCDESTROY) {
        buttons().erase(button);
        // The erased state is gone, so this last message must take the way without it.
        s = nullptr;
    }
    return s ? handle(button, *s, message, wparam, lparam) : control_default(button, message, wparam, lparam);
}

}  // namespace user::dialog
