// CreateWindow, CreateWindowEx and DestroyWindow.
//
// Creation: WM_GETMINMAXINFO (framed top-level windows), WM_NCCREATE, WM_CREATE, WM_SIZE,
// WM_MOVE, WM_PARENTNOTIFY to the parent of a child, then ShowWindow for WS_VISIBLE. New
// top-level windows go to the top of the z-order, new children below their siblings (so
// the first child made is the top one, as dialogs' tab order has it).
// Destruction: owned windows first, the window hidden (activation passes on), focus and
// capture released, WM_PARENTNOTIFY, WM_DESTROY to the window and then to its children,
// WM_NCDESTROY to the children and then to the window.
#include <algorithm>

#include "platform/user/activation.h"
#include "platform/user/paint_state.h"
#include "platform/user/timers.h"
#include "platform/user/visibility.h"
#include "platform/user/z_order.h"

namespace user {
namespace {

// The list is found through the window's parent, so this must run before remove_window.
void unlink(Window& w) {
    std::erase(siblings_of(w), w.handle);
}

// Undoes what CreateWindowEx has set up so far, without sending destroy messages. Null means that
// a handler has already removed the window.
void fail_creation(Window* w) {
    if (!w) return;
    unlink(*w);
    if (w->cls) --w->cls->windows;
    forget_window(w->handle);
    remove_window(w->handle);
}

// Handlers may destroy windows or change the child list, so the window is looked up again after
// the message and the children are walked on a copy.
void send_destroy(HWND h) {
    Window* w = find_window(h);
    if (!w) return;
    SendMessage(h, WM_DESTROY, 0, 0);
    if (!(w = find_window(h))) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        // The mark makes a DestroyWindow call on the child from its own handler return at once
        // instead of starting a second teardown.
        if (Window* child = find_window(c)) child->destroying = true;
        send_destroy(c);
    }
}

// Works from the leaves up, so a window's entry still exists while its children are being removed.
// After its last message the window gives up DCs, paint state, timers and its place in the lists;
// remove_window comes last because the steps before it still use `w`.
void send_nc_destroy(HWND h) {
    Window* w = find_window(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) send_nc_destroy(c);
    if (!(w = find_window(h))) return;
    SendMessage(h, WM_NCDESTROY, 0, 0);
    if (!(w = find_window(h))) return;
    close_all_dcs(*w);
    forget_paint(*w);
    kill_window_timers(h);
    forget_window(h);
    unlink(*w);
    if (w->cls) --w->cls->windows;
    remove_window(h);
}

void default_placement(DWORD style, int16_t& x, int16_t& y, int16_t& cx, int16_t& cy) {
    bool overlapped = !(style & (WS_POPUP | WS_CHILD));
    // The marker in x sets y as well, and the one in cx sets cy, whatever those held.
    if (x == CW_USEDEFAULT) {
        x = 0;
        y = 0;
    }
    if (cx == CW_USEDEFAULT) {
        // Three quarters of the screen: 640 x 480 gives 480 x 360. Popups and children get 0 x 0.
        cx = overlapped ? int16_t(GetSystemMetrics(SM_CXSCREEN) * 3 / 4) : 0;
        cy = overlapped ? int16_t(GetSystemMetrics(SM_CYSCREEN) * 3 / 4) : 0;
    }
    cx = std::max<int16_t>(cx, 0);
    cy = std::max<int16_t>(cy, 0);
}

void send_min_max(Window& w) {
    int16_t sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    MINMAXINFO info{{sw, sh}, {sw, sh}, {0, 0},
                    {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}, {sw, sh}};
    SendMessage(w.handle, WM_GETMINMAXINFO, 0, pointer_lparam(&info));
}

}  // namespace
}  // namespace user

using user::Window;

// Any message sent here may destroy the window. Only the handle is kept across a send, and `w` is
// looked up again before it is used; 0 is returned if the window has gone.
HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* title, DWORD style,
                    int16_t x, int16_t y, int16_t width, int16_t height, HWND parent, HMENU menu,
                    HINSTANCE instance, void* param) {
    user::WindowClass* cls = user::find_class(instance, class_name);
    if (!cls) return 0;
    Window* parent_window = user::find_window(parent);
    bool child = style & WS_CHILD;
    if (child && !parent_window) return 0;
    // With neither WS_POPUP nor WS_CHILD the window is an overlapped one, which always has a
    // caption and clips its siblings.
    if (!(style & (WS_POPUP | WS_CHILD))) style |= WS_CLIPSIBLINGS | WS_CAPTION;
    user::default_placement(style, x, y, width, height);
    Window* w = user::add_window();
    if (!w) return 0;
    HWND h = w->handle;
    w->cls = cls;
    // From here on UnregisterClass refuses the class; each way of removing the window has to lower
    // the count again.
    ++cls->windows;
    w->proc = cls->proc;
    // WS_VISIBLE is held back until the ShowWindow at the end, so the creation messages reach a
    // window that is still hidden.
    w->style = style & ~WS_VISIBLE;
    w->ex_style = ex_style;
    w->instance = instance;
    w->words.assign(size_t(cls->window_extra), 0);
    if (child) {
        w->parent = parent;
        // For a child the menu argument carries its control id.
        w->id = menu;
        parent_window->children.push_back(h);
    } else {
        // An owner is a top-level window: if a child is passed as parent, the top-level window
        // around it is taken.
        Window* top = user::top_level_of(parent_window);
        w->owner = top ? top->handle : 0;
        // Entered at the front first; place_in_z_order then settles its place, topmost or not.
        user::top_levels().insert(user::top_levels().begin(), h);
        user::place_in_z_order(*w, (ex_style & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_TOP);
    }
    w->rect = user::make_rect(x, y, int32_t(x) + width, int32_t(y) + height);

    // Holds the style as requested, WS_VISIBLE included, unlike w->style. Height comes before
    // width and y before x.
    CREATESTRUCT cs{param, instance, menu, parent, height, width, y, x, LONG(style), title, class_name, ex_style};
    if (!child && (style & (WS_THICKFRAME | WS_CAPTION))) user::send_min_max(*w);
    if (!user::find_window(h) || !SendMessage(h, WM_NCCREATE, 0, pointer_lparam(&cs))) {
        // Refused at WM_NCCREATE, the window goes without WM_DESTROY; refused at WM_CREATE, it
        // goes through the full DestroyWindow.
        user::fail_creation(user::find_window(h));
        return 0;
    }
    if (!user::find_window(h) || SendMessage(h, WM_CREATE, 0, pointer_lparam(&cs)) == -1) {
        if (user::find_window(h)) DestroyWindow(h);
        return 0;
    }
    if (!(w = user::find_window(h))) return 0;
    RECT c = user::client_in_window(*w);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, MAKELONG(WORD(c.right - c.left), WORD(c.bottom - c.top)));
    if (!(w = user::find_window(h))) return 0;
    // The position sent is that of the client area's corner, not the window's: a window at 100
    // with a client offset of 4 reports 104.
    SendMessage(h, WM_MOVE, 0, MAKELONG(WORD(w->rect.left + c.left), WORD(w->rect.top + c.top)));
    if (child && !(ex_style & WS_EX_NOPARENTNOTIFY) && user::find_window(h))
        SendMessage(parent, WM_PARENTNOTIFY, WM_CREATE, MAKELONG(h, menu));
    if ((style & WS_VISIBLE) && user::find_window(h)) ShowWindow(h, SW_SHOW);
    return user::find_window(h) ? h : 0;
}

HWND CreateWindow(const char* class_name, const char* title, DWORD style, int16_t x, int16_t y,
                  int16_t width, int16_t height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param) {
    return CreateWindowEx(0, class_name, title, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND window) {
    Window* w = user::find_window(window);
    if (!w || user::is_desktop(*w)) return FALSE;
    // A handler that destroys its window again during teardown ends up here.
    if (w->destroying) return TRUE;
    w->destroying = true;
    if (!w->parent) {
        // Collected first, because each DestroyWindow below changes the top-level list.
        std::vector<HWND> owned;
        for (HWND t : user::top_levels()) {
            const Window* o = user::find_window(t);
            if (o && o->owner == window) owned.push_back(t);
        }
        for (HWND o : owned) DestroyWindow(o);
    }
    if (!(w = user::find_window(window))) return TRUE;
    // Hidden while it is still in the tree, so the windows beneath can be exposed in the ordinary
    // way.
    if (w->style & WS_VISIBLE)
        SetWindowPos(window, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(w = user::find_window(window))) return TRUE;
    if (!w->parent && user::active_window() == window) user::activate_other_than(window);
    HWND focus = user::focus_window();
    if (focus == window || user::is_descendant(window, focus)) {
        Window* p = user::find_window(w->parent);
        // Focus goes to the parent unless the parent is itself being destroyed, in which case no
        // window gets it.
        SetFocus(p && !p->destroying ? p->handle : 0);
    }
    HWND capture = user::capture_window();
    if (capture == window || user::is_descendant(window, capture)) ReleaseCapture();
    if (!(w = user::find_window(window))) return TRUE;
    if (w->parent && !(w->ex_style & WS_EX_NOPARENTNOTIFY))
        SendMessage(w->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELONG(window, w->id));
    // Two passes: WM_DESTROY goes through the tree before the second pass starts removing windows,
    // so a parent handling it can still reach its children.
    user::send_destroy(window);
    user::send_nc_destroy(window);
    return TRUE;
}
