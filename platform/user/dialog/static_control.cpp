// The STATIC class: text aligned left, centred or right (broken into lines between words,
// unless SS_LEFTNOWORDWRAP or SS_SIMPLE), in the colours WM_CTLCOLOR (CTLCOLOR_STATIC)
// gives, greyed while disabled; or, with SS_ICON, an icon named by its text that sizes the
// control to itself. Clicks go through a static to what lies under it.
#include <string>

#include "platform/user/dialog/child_window.h"
#include "platform/user/dialog/control_paint.h"
#include "platform/user/dialog/control_registry.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/dialog/draw_text.h"
#include "platform/win16/dialog.h"

namespace user::dialog {
namespace {

struct StaticState {
    HICON icon = 0;
};

// Built on first use and shared by the static controls; static_proc creates, finds and erases the
// entries.
ControlRegistry<StaticState>& statics() {
    static ControlRegistry<StaticState> registry;
    return registry;
}

DWORD style_of(HWND control) { return DWORD(GetWindowLong(control, GWL_STYLE)); }

// A null icon leaves the size as it is and just clears the picture. The repaint is requested apart
// from the resize, since a new icon of the same size changes no dimension.
void set_icon(HWND control, StaticState& s, HICON icon) {
    s.icon = icon;
    if (icon)
        SetWindowPos(control, 0, 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(control, nullptr, TRUE);
}

// Only the type bits choose the layout. SS_ICON would fall into the default case too, but paint
// branches off before asking for text flags.
UINT text_flags(DWORD style) {
    switch (style & SS_TYPEMASK) {
        case SS_CENTER: return text_centre | text_wrap;
        case SS_RIGHT: return text_right | text_wrap;
        case SS_LEFT: return text_left | text_wrap;
        default: return text_left;  // SS_SIMPLE, SS_LEFTNOWORDWRAP
    }
}

void paint(HWND control, const StaticState& s) {
    const ControlPaint painting(control, CTLCOLOR_STATIC);
    HDC dc = painting.dc;
    DWORD style = style_of(control);
    if ((style & SS_TYPEMASK) == SS_ICON) {
        if (s.icon) DrawIcon(dc, 0, 0, s.icon);
    } else {
        // Longer text is cut: 1023 characters and the terminator fit.
        char text[1024];
        GetWindowText(control, text, sizeof text);
        // Comes after ControlPaint is set up with CTLCOLOR_STATIC, so that grey replaces whatever
        // text colour was chosen for the enabled control.
        if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        draw_text(dc, text, painting.all, text_flags(style) | ((style & SS_NOPREFIX) ? text_no_prefix : 0));
    }
}

LRESULT handle(HWND control, StaticState& s, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: {
            const CREATESTRUCT* cs = lparam_as<CREATESTRUCT>(lparam);
            // The window text serves as the icon's resource name here; with an empty or null name
            // the control starts without an icon and keeps its size.
            if ((style_of(control) & SS_TYPEMASK) == SS_ICON && cs && cs->lpszName && *cs->lpszName)
                set_icon(control, s, LoadIcon(cs->hInstance, cs->lpszName));
            return 0;
        }
        case WM_PAINT: paint(control, s); return 0;
        // Nonzero claims the background as erased, which leaves the whole area to WM_PAINT.
        case WM_ERASEBKGND: return 1;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case STM_SETICON: {
            // The previous handle goes back to the sender and is not destroyed here.
            HICON old = s.icon;
            set_icon(control, s, HICON(wparam));
            return old;
        }
        case STM_GETICON: return s.icon;
        case WM_SETTEXT: {
            // The text must be stored before the repaint, because paint reads it back with
            // GetWindowText.
            LRESULT r = DefWindowProc(control, message, wparam, lparam);
            InvalidateRect(control, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE: InvalidateRect(control, nullptr, TRUE); return 0;
        default: return control_default(control, message, wparam, lparam);
    }
}

}  // namespace

LRESULT static_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
    // The state has to exist before the lookup below, so that WM_NCCREATE already reaches handle
    // with it. At WM_NCDESTROY the entry is erased and the pointer cleared, as it would otherwise
    // dangle; that message, like any that finds no state, goes to control_default.
    if (message == WM_NCCREATE) statics().create(control);
    StaticState* s = statics().find(control);
    if (message == WM_NCDESTROY) {
        statics().erase(control);
        s = nullptr;
    }
    return s ? handle(control, *s, message, wparam, lparam) : control_default(control, message, wparam, lparam);
}

}  // namespace user::dialog
