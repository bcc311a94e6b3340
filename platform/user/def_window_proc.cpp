// DefWindowProc: what a window does with the messages its procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "platform/user/non_client.h"
#include "platform/user/window_table.h"

using user::Window;

namespace {

// A class background of COLOR_x + 1 is the system colour x, unless it is a brush: GDI's
// handles start low here, where Windows' never did.
bool is_system_colour_brush(HBRUSH b) {
    // A full LOGBRUSH back from GetObject means that a brush has this handle, and the brush then
    // wins over the colour number.
    LOGBRUSH lb;
    return b >= 1 && b <= COLOR_ENDCOLORS + 1 && GetObject(b, sizeof lb, &lb) != sizeof lb;
}

LRESULT erase_background(Window& w, HDC dc) {
    HBRUSH brush = w.cls ? w.cls->background : 0;
    // 0 tells the sender that the background was not erased.
    if (!brush) return 0;
    RECT r;
    GetClientRect(w.handle, &r);
    if (is_system_colour_brush(brush)) {
        // The class stores the colour plus one, so that 0 can mean no brush: COLOR_WINDOW (5) is
        // stored as 6. The brush lives for this one fill and is deleted after it.
        HBRUSH solid = CreateSolidBrush(GetSysColor(int16_t(brush - 1)));
        FillRect(dc, &r, solid);
        DeleteObject(solid);
    } else {
        FillRect(dc, &r, brush);
    }
    return 1;
}

LRESULT copy_text(const Window& w, WPARAM size, LPARAM buffer) {
    char* buf = lparam_as<char>(buffer);
    // Size 0 has to leave here, as size - 1 below would wrap round to a huge length.
    if (!buf || size == 0) return 0;
    // The size counts the closing zero: "Hello" with size 4 copies "Hel" and answers 3.
    size_t n = std::min(w.title.size(), size_t(size) - 1);
    std::memcpy(buf, w.title.data(), n);
    buf[n] = 0;
    return LRESULT(n);
}

LRESULT hit_test(const Window& w, LPARAM lparam) {
    // Screen coordinates are signed 16-bit values; without the casts a point left of or above the
    // screen would turn into a large positive one.
    POINT p{int16_t(LOWORD(DWORD(lparam))), int16_t(HIWORD(DWORD(lparam)))};
    RECT wr = user::window_rect_screen(w);
    if (!PtInRect(&wr, p)) return HTNOWHERE;
    RECT cr = user::client_rect_screen(w);
    if (PtInRect(&cr, p)) return HTCLIENT;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so a plain border alone must not
    // count as a caption.
    if ((w.style & WS_CAPTION) == WS_CAPTION && p.y < cr.top) return HTCAPTION;
    return HTBORDER;
}

LRESULT set_cursor(const Window& w, WPARAM wparam, LPARAM lparam) {
    if (w.parent && SendMessage(w.parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
    int16_t hit = int16_t(LOWORD(DWORD(lparam)));
    if (hit == HTCLIENT) {
        // A class without a cursor leaves the present one alone, which lets a program keep a shape
        // it set itself.
        if (w.cls && w.cls->cursor) SetCursor(w.cls->cursor);
        return TRUE;
    }
    if (hit != HTERROR && hit != HTNOWHERE) SetCursor(LoadCursor(0, IDC_ARROW));
    return FALSE;
}

LRESULT system_command(HWND h, WPARAM command) {
    // Windows keeps the low four bits of a system command for its own use, so they are masked off:
    // 0xF063 still means SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
        case SC_CLOSE: SendMessage(h, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(h, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(h, SW_RESTORE); break;
        default: break;  // no menus, task list or other savers to start here
    }
    return 0;
}

void position_changed(HWND h, const WINDOWPOS* pos) {
    Window* w = user::find_window(h);
    if (!w || !pos) return;
    // Both messages speak of the client area, not the whole window: with the window's left at 10
    // and a client offset of 1, WM_MOVE carries 11.
    RECT c = user::client_in_window(*w);
    if (!(pos->flags & SWP_NOMOVE))
        SendMessage(h, WM_MOVE, 0, MAKELONG(WORD(w->rect.left + c.left), WORD(w->rect.top + c.top)));
    // Looked up again because the WM_MOVE handler may have destroyed the window.
    if (!(pos->flags & SWP_NOSIZE) && (w = user::find_window(h))) {
        WPARAM kind = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessage(h, WM_SIZE, kind, MAKELONG(WORD(c.right - c.left), WORD(c.bottom - c.top)));
    }
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            // The title is stored here, so a procedure that keeps WM_NCCREATE to itself leaves the
            // window without one. A name that is an integer resource is no text and is passed
            // over.
            if (const CREATESTRUCT* cs = lparam_as<CREATESTRUCT>(lparam))
                if (cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->title = cs->lpszName;
            return TRUE;
        case WM_NCPAINT: user::paint_frame(*w); return 0;
        case WM_NCACTIVATE:
            user::paint_frame(*w, wparam != 0);
            return TRUE;
        case WM_NCHITTEST: return hit_test(*w, lparam);
        case WM_SETTEXT:
            if (const char* text = lparam_as<const char>(lparam)) w->title = text;
            else w->title.clear();
            user::paint_frame(*w);
            return TRUE;
        case WM_GETTEXT: return copy_text(*w, wparam, lparam);
        case WM_GETTEXTLENGTH: return LRESULT(w->title.size());
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The pair marks the window as painted; without it WM_PAINT would come again and
            // again.
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND: return erase_background(*w, HDC(wparam));
        case WM_CLOSE: DestroyWindow(window); return 0;
        case WM_SETCURSOR: return set_cursor(*w, wparam, lparam);
        case WM_MOUSEACTIVATE:
            if (w->parent) {
                LRESULT r = SendMessage(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
                if (r) return r;
            }
            return MA_ACTIVATE;
        case WM_ACTIVATE:
            // Here an activated window gets the focus. The high word is the minimised flag that
            // user::activate packs in, and a minimised window goes without.
            if (wparam != WA_INACTIVE && !HIWORD(DWORD(lparam))) SetFocus(window);
            return 0;
        // WM_MOVE and WM_SIZE are sent from here, so a procedure that handles WM_WINDOWPOSCHANGED
        // without passing it on has to do without them.
        case WM_WINDOWPOSCHANGED: position_changed(window, lparam_as<WINDOWPOS>(lparam)); return 0;
        case WM_SYSKEYDOWN:
            // Posted, not sent, so the window closes after this key message has been dealt with.
            if (wparam == VK_F4 && (lparam & KF_ALTDOWN_BIT)) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        case WM_SYSCOMMAND: return system_command(window, wparam);
        case WM_CTLCOLOR:
            SetBkColor(HDC(wparam), GetSysColor(COLOR_WINDOW));
            SetTextColor(HDC(wparam), GetSysColor(COLOR_WINDOWTEXT));
            // Stock brushes, so whoever asked has nothing to delete.
            return GetStockObject(HIWORD(DWORD(lparam)) == CTLCOLOR_SCROLLBAR ? LTGRAY_BRUSH : WHITE_BRUSH);
        case WM_CANCELMODE:
            if (GetCapture() == window) ReleaseCapture();
            return 0;
        case WM_QUERYOPEN:
        case WM_QUERYENDSESSION: return TRUE;
        default: return 0;
    }
}
