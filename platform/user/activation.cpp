// Activation, focus and capture: SetActiveWindow, GetActiveWindow, SetFocus, GetFocus,
// SetCapture, ReleaseCapture, GetCapture.
#include "platform/user/activation.h"

#include <vector>

namespace user {
namespace {

// Window handles, 0 for none. Handlers run in the middle of activate and SetFocus and may change
// all three, so both functions read them again after sending messages.
HWND active = 0;
HWND focus = 0;
HWND capture = 0;
// Remembers the last WM_ACTIVATEAPP sent, so that activation passing between two of the program's
// own windows sends none.
bool app_active = false;

// Takes null, so callers can hand over find_window's result unchecked.
bool can_activate(const Window* w) {
    return w && !w->destroying && !w->parent && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) &&
           !is_desktop(*w);
}

void send_activate_app(BOOL on) {
    // A copy of the list: a handler may create or destroy windows while the loop runs.
    std::vector<HWND> tops = top_levels();
    for (HWND h : tops) SendMessage(h, WM_ACTIVATEAPP, WPARAM(on), 0);
}

WORD minimised(HWND h) { return WORD(IsIconic(h) ? 1 : 0); }

}  // namespace

HWND active_window() { return active; }
HWND focus_window() { return focus; }
HWND capture_window() { return capture; }

void activate(HWND window, WPARAM how) {
    if (window == active) return;
    HWND old = active;
    if (window) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (old && find_window(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(window, minimised(old)));
    }
    // Set only after the old window has heard of its loss, so during those messages
    // GetActiveWindow still answers the old one.
    active = window;
    if (!window) {
        if (app_active) {
            app_active = false;
            send_activate_app(FALSE);
        }
        if (focus) SetFocus(0);
        return;
    }
    if (!app_active) {
        app_active = true;
        send_activate_app(TRUE);
    }
    if (active != window) return;  // a handler moved the activation on
    SendMessage(window, WM_NCACTIVATE, TRUE, 0);
    SendMessage(window, WM_ACTIVATE, how, MAKELONG(old, minimised(window)));
}

void activate_other_than(HWND window) {
    Window* w = find_window(window);
    HWND next = 0;
    if (w && can_activate(find_window(w->owner)) && w->owner != window) next = w->owner;
    if (!next) {
        for (HWND h : top_levels()) {
            if (h != window && can_activate(find_window(h))) {
                next = h;
                break;
            }
        }
    }
    activate(next, WA_ACTIVE);
}

// Sends no messages, unlike SetFocus(0) and activate(0).
void forget_window(HWND window) {
    if (focus == window || is_descendant(window, focus)) focus = 0;
    if (capture == window || is_descendant(window, capture)) capture = 0;
    if (active == window) active = 0;
}

void reset_activation() {
    active = focus = capture = 0;
    app_active = false;
}

}  // namespace user

HWND SetActiveWindow(HWND window) {
    HWND old = user::active;
    user::Window* w = user::top_level_of(user::find_window(window));
    if (w && user::can_activate(w)) user::activate(w->handle, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return user::active; }

HWND SetFocus(HWND window) {
    HWND old = user::focus;
    if (window) {
        user::Window* w = user::find_window(window);
        if (!w || w->destroying) return 0;
        user::Window* top = user::top_level_of(w);
        // Activation comes first and may itself move the focus. With the focus in a child of A,
        // SetFocus on a child of B activates B, whose DefWindowProc takes the focus; B then gets
        // WM_KILLFOCUS and its child WM_SETFOCUS, while the caller still gets A's child back.
        if (top && top->handle != user::active && user::can_activate(top))
            user::activate(top->handle, WA_ACTIVE);
        // The activation handlers may have destroyed the window.
        if (!user::find_window(window)) return 0;
    }
    if (user::focus == window) return old;
    HWND losing = user::focus;
    user::focus = window;
    if (losing && user::find_window(losing)) SendMessage(losing, WM_KILLFOCUS, window, 0);
    // Skipped when the WM_KILLFOCUS handler has moved the focus elsewhere.
    if (window && user::focus == window) SendMessage(window, WM_SETFOCUS, losing, 0);
    return old;
}

HWND GetFocus() { return user::focus; }

HWND SetCapture(HWND window) {
    HWND old = user::capture;
    if (user::find_window(window)) user::capture = window;
    return old;
}

void ReleaseCapture() { user::capture = 0; }

HWND GetCapture() { return user::capture; }
