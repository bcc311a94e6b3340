// The mouse: moves and buttons become the ten mouse messages (double clicks for classes
// with CS_DBLCLKS), sent to the capture or to the window under the cursor after
// WM_NCHITTEST; WM_SETCURSOR and WM_MOUSEACTIVATE when they are read; the cursor position.
#include <algorithm>
#include <cstdlib>

#include "platform/backend/presenter.h"
#include "platform/user/activation.h"
#include "platform/user/clock_control.h"
#include "platform/user/input.h"
#include "platform/user/window_table.h"

namespace user {
namespace {

// The position is in screen coordinates and means nothing until cursor_known is set, so code goes
// through cursor_pos() instead of reading it here.
POINT cursor{0, 0};
bool cursor_known = false;

// The last plain press, already assigned to a window. A cleared record has message 0, which equals
// no button message, so the next press cannot pair with it.
struct LastClick {
    UINT message = 0;
    HWND hwnd = 0;
    DWORD time = 0;
    POINT pt{};
};
LastClick last_click;
UINT double_click_ms = 500;

// Both tables share one index: 0 is left, 1 right, 2 middle.
constexpr BYTE button_vk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr UINT button_down[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};

// The first use after start or reset_mouse() centres the cursor, so a 640 by 480 screen gives
// (320, 240). Callers also write through the returned reference.
POINT& cursor_pos() {
    if (!cursor_known) {
        cursor_known = true;
        cursor = POINT{int16_t(GetSystemMetrics(SM_CXSCREEN) / 2), int16_t(GetSystemMetrics(SM_CYSCREEN) / 2)};
    }
    return cursor;
}

POINT clamp_to_screen(int32_t x, int32_t y) {
    int32_t w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // width of 640, x = 700 becomes 639.
    return POINT{int16_t(std::clamp(x, 0, std::max(w - 1, 0))), int16_t(std::clamp(y, 0, std::max(h - 1, 0)))};
}

// Reads the asynchronous state, which post_mouse_button() changes before it posts. A press
// therefore carries its own MK_ flag and a release does not.
WPARAM key_flags() {
    WPARAM f = 0;
    if (async_key(VK_LBUTTON) & 0x80) f |= MK_LBUTTON;
    if (async_key(VK_RBUTTON) & 0x80) f |= MK_RBUTTON;
    if (async_key(VK_MBUTTON) & 0x80) f |= MK_MBUTTON;
    if (async_key(VK_SHIFT) & 0x80) f |= MK_SHIFT;
    if (async_key(VK_CONTROL) & 0x80) f |= MK_CONTROL;
    return f;
}

bool contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

struct Hit {
    HWND hwnd = 0;
    int16_t code = HTNOWHERE;
};

// The deepest window under the point in a z-ordered list: visible, enabled children, and
// the first that does not answer HTTRANSPARENT to WM_NCHITTEST.
Hit hit_in(const std::vector<HWND>& list, POINT pt, bool top_level) {
    // Walks a copy, because the window procedure that answers WM_NCHITTEST may create, destroy or
    // reorder windows.
    for (HWND h : std::vector<HWND>(list)) {
        Window* w = find_window(h);
        if (!w || !(w->style & WS_VISIBLE) || !contains(window_rect_screen(*w), pt)) continue;
        // A disabled top-level window ends the search with HTERROR, so the click does not reach
        // windows below it. A disabled child is passed over, and a sibling or the parent can take
        // the point.
        if (w->style & WS_DISABLED) {
            if (top_level) return Hit{h, HTERROR};
            continue;
        }
        // Children are searched only when the point is in the client area, so a child reaching
        // over the parent's border is not hit there.
        if (contains(client_rect_screen(*w), pt)) {
            Hit inner = hit_in(w->children, pt, false);
            if (inner.hwnd) return inner;
        }
        LRESULT code = SendMessage(h, WM_NCHITTEST, 0, MAKELONG(WORD(pt.x), WORD(pt.y)));
        // The cast to 16 bits is needed because HTTRANSPARENT is -1. When every child declines,
        // the empty Hit makes the caller ask the parent itself.
        if (int16_t(code) == HTTRANSPARENT) continue;
        return Hit{h, int16_t(code)};
    }
    return Hit{};
}

bool is_button_down(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN; }

// A second press of the same button on the same window, soon enough and near enough.
bool is_double_click(const InputRecord& r) {
    const Window* w = find_window(r.hwnd);
    if (!w || !w->cls || !(w->cls->style & CS_DBLCLKS)) return false;
    // Unsigned subtraction keeps the interval right when the clock wraps. The metrics are full
    // widths centred on the first press, so a width of 4 allows 2 pixels either way.
    return last_click.message == r.message && last_click.hwnd == r.hwnd &&
           r.time - last_click.time <= double_click_ms &&
           std::abs(r.pt.x - last_click.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(r.pt.y - last_click.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

void post_mouse(UINT message) {
    InputRecord r;
    r.message = message;
    r.wparam = key_flags();
    r.pt = cursor_pos();
    r.time = DWORD(clock_control::peek_ms());
    post_input(r);
}

}  // namespace

void post_mouse_move(int32_t x, int32_t y) {
    POINT p = clamp_to_screen(x, y);
    POINT& c = cursor_pos();
    // A move to the same clamped position posts nothing, so pushing against a screen edge does not
    // fill the queue.
    if (p.x == c.x && p.y == c.y) return;
    c = p;
    post_mouse(WM_MOUSEMOVE);
}

void post_mouse_button(int button, bool down) {
    if (button < 0 || button > 2) return;
    BYTE& state = async_key(button_vk[button]);
    if (down) {
        // Bit 0x01 is a toggle that flips only when the button goes from up to down. From 0x00 a
        // press gives 0x81, the release 0x01 and the next press 0x80.
        if (!(state & 0x80)) state ^= 0x01;
        state |= 0x80;
    } else {
        state &= BYTE(~0x80);
    }
    // Each WM_xBUTTONUP is its WM_xBUTTONDOWN plus 1.
    post_mouse(UINT(button_down[button] + (down ? 0 : 1)));
}

// Stores the position without posting WM_MOUSEMOVE.
void set_cursor_pos_quietly(int32_t x, int32_t y) { cursor_pos() = clamp_to_screen(x, y); }

void convert_mouse(InputRecord& r) {
    r.converted = true;
    Hit hit;
    // A capture window gets the input wherever the cursor is, and no WM_NCHITTEST is sent.
    if (HWND cap = capture_window()) {
        hit = Hit{cap, HTCLIENT};
    } else {
        hit = hit_in(top_levels(), r.pt, true);
    }
    Window* w = find_window(hit.hwnd);
    if (!w) {
        r.dropped = true;
        return;
    }
    r.hwnd = hit.hwnd;
    r.hit = hit.code;
    if (hit.code == HTERROR) {
        r.dropped = true;  // a click on a window a modal dialog has disabled
        return;
    }
    POINT origin = client_origin(*w);
    // Client coordinates go negative left of or above the origin, and WORD keeps their low 16
    // bits: 5 - 10 is stored as 0xFFFB, which reads back as -5.
    r.lparam = MAKELONG(WORD(r.pt.x - origin.x), WORD(r.pt.y - origin.y));
    if (!is_button_down(r.message)) return;
    if (is_double_click(r)) {
        r.message += 2;  // WM_xBUTTONDOWN + 2 is WM_xBUTTONDBLCLK
        // Forgetting the pair makes a quick third press a plain button-down again, not a second
        // double click.
        last_click = LastClick{};
    } else {
        last_click = LastClick{r.message, r.hwnd, r.time, r.pt};
    }
}

// Updates the synchronous key state as the message is taken out, while the asynchronous state
// changed when it was posted. Returns false when the window is gone or the press was eaten by
// activation.
bool on_remove_mouse(const InputRecord& r) {
    UINT m = r.message;
    for (int b = 0; b < 3; ++b) {
        UINT down = button_down[b];
        // A double click (down + 2) is a press too, so the button must also count as held after
        // it.
        if (m == down || m == down + 2) sync_key(button_vk[b]) |= 0x80;
        if (m == down + 1) sync_key(button_vk[b]) &= BYTE(~0x80);
    }
    if (!find_window(r.hwnd)) return false;
    if (!capture_window())
        SendMessage(r.hwnd, WM_SETCURSOR, r.hwnd, MAKELONG(WORD(r.hit), WORD(m)));
    bool press = is_button_down(m) || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
    Window* top = top_level_of(find_window(r.hwnd));
    // Only a press in a window whose top-level window is not already active asks WM_MOUSEACTIVATE.
    if (press && top && top->handle != active_window()) {
        LRESULT how = SendMessage(r.hwnd, WM_MOUSEACTIVATE, top->handle, MAKELONG(WORD(r.hit), WORD(m)));
        if (how != MA_NOACTIVATE) activate(top->handle, WA_CLICKACTIVE);
        // MA_ACTIVATEANDEAT still activates the window above, but the press itself is not
        // delivered.
        if (how == MA_ACTIVATEANDEAT) return false;
    }
    // Looked up again because the handlers called above may have destroyed the window.
    return find_window(r.hwnd) != nullptr;
}

void reset_mouse() {
    cursor_known = false;
    last_click = LastClick{};
    double_click_ms = 500;
}

void convert_input(InputRecord& r) {
    // Converting a press twice would match it against its own entry in last_click and turn it into
    // a double click.
    if (r.converted) return;
    if (r.message >= WM_MOUSEFIRST && r.message <= WM_MOUSELAST) convert_mouse(r);
    else convert_key(r);
}

bool on_remove_input(const InputRecord& r) {
    if (r.message >= WM_MOUSEFIRST && r.message <= WM_MOUSELAST) return on_remove_mouse(r);
    apply_key_state(r);
    return find_window(r.hwnd) != nullptr;
}

void reset_input() {
    reset_keyboard();
    reset_mouse();
}

}  // namespace user

void GetCursorPos(POINT* point) {
    if (point) *point = user::cursor_pos();
}

void SetCursorPos(int16_t x, int16_t y) {
    // Clamped first, so the backend's pointer and the stored position agree.
    POINT p = user::clamp_to_screen(x, y);
    backend::presenter().warp_cursor(p.x, p.y);
    user::post_mouse_move(p.x, p.y);
}

UINT GetDoubleClickTime() { return user::double_click_ms; }
// Zero restores the default of 500 ms.
void SetDoubleClickTime(UINT ms) { user::double_click_ms = ms ? ms : 500; }

HWND WindowFromPoint(POINT point) {
    user::Hit hit = user::hit_in(user::top_levels(), point, true);
    return hit.hwnd ? hit.hwnd : GetDesktopWindow();
}

// Takes a point in the parent's client coordinates and shifts it to the screen. Unlike hit_in() it
// sends no messages, looks at direct children only and counts hidden and disabled ones.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
    user::Window* p = user::find_window(parent);
    if (!p) return 0;
    POINT o = user::client_origin(*p);
    POINT s{int16_t(point.x + o.x), int16_t(point.y + o.y)};
    if (!user::contains(user::window_rect_screen(*p), s)) return 0;
    for (HWND h : p->children) {
        user::Window* c = user::find_window(h);
        if (c && user::contains(user::window_rect_screen(*c), s)) return h;
    }
    return parent;
}
