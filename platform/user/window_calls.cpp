// The window queries and simple settings: relations, text, window words, enabling,
// rectangles and coordinates.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/user/activation.h"
#include "platform/user/window_table.h"

using user::Window;

namespace {

// A handle of 0 stands for the desktop, so the rectangle and coordinate calls accept it; an
// unknown handle gives null.
Window* checked(HWND h) {
    if (!h) return &user::desktop();
    return user::find_window(h);
}

// `words` has one entry for each extra byte asked for by the class, and a value sits in the entry
// of its first byte, so it is read back at the index it was written to. With 8 extra bytes a long
// at 4 fits (4 + 4 <= 8), and one at 6 is refused (10 > 8).
bool word_slot_ok(const Window& w, int16_t index, int16_t size) {
    return index >= 0 && index + size <= int16_t(w.words.size());
}

// A null name is a wildcard; otherwise case is ignored.
bool name_matches(const char* wanted, const std::string& have) {
    return !wanted || strcasecmp(wanted, have.c_str()) == 0;
}

}  // namespace

BOOL IsWindow(HWND window) { return user::find_window(window) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND window) {
    Window* w = user::find_window(window);
    return (w && user::visible_chain(*w)) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    Window* w = user::find_window(window);
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

// The answer is the earlier state, TRUE if the window was disabled, and not a sign of success; an
// unknown handle also gives FALSE.
BOOL EnableWindow(HWND window, BOOL enable) {
    Window* w = user::find_window(window);
    if (!w) return FALSE;
    BOOL was_disabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Both sides mean "enabled", so nothing is sent when the state stays the same.
    if (bool(enable) == !was_disabled) return was_disabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        HWND focus = user::focus_window();
        // Focus is taken away even from a descendant of the disabled window, while capture is
        // released only if the window itself holds it.
        if (focus == window || user::is_descendant(window, focus)) SetFocus(0);
        if (user::capture_window() == window) ReleaseCapture();
    }
    // Sent after the style has changed, so the handler sees the new state. The handler may destroy
    // the window, so `w` must not be used afterwards.
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

BOOL IsChild(HWND parent, HWND window) { return user::is_descendant(parent, window) ? TRUE : FALSE; }

BOOL IsIconic(HWND window) {
    Window* w = user::find_window(window);
    return (w && (w->style & WS_MINIMIZE)) ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    // A child has a parent, a top-level window at most an owner.
    return w->parent ? w->parent : w->owner;
}

// The sibling lists run from the top of the z-order down, so GW_HWNDNEXT is the window just below
// and GW_CHILD the topmost child. Past either end the answer is 0.
HWND GetWindow(HWND window, UINT relation) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    // The desktop has no siblings to search.
    if (user::is_desktop(*w)) return 0;
    const std::vector<HWND>& list = user::siblings_of(*w);
    auto it = std::find(list.begin(), list.end(), window);
    if (it == list.end()) return 0;
    switch (relation) {
        case GW_HWNDFIRST: return list.front();
        case GW_HWNDLAST: return list.back();
        case GW_HWNDNEXT: return (it + 1 == list.end()) ? 0 : *(it + 1);
        case GW_HWNDPREV: return (it == list.begin()) ? 0 : *(it - 1);
        default: return 0;
    }
}

HWND GetTopWindow(HWND window) {
    Window* w = user::find_window(window);
    // Top-level windows are kept in a list of their own and not among the desktop's children.
    if (!window || (w && user::is_desktop(*w)))
        return user::top_levels().empty() ? 0 : user::top_levels().front();
    return GetWindow(window, GW_CHILD);
}

HWND GetDesktopWindow() { return user::desktop().handle; }

// Searches top-level windows only, topmost first, so of several matches the highest one is
// returned. The stored title is compared, without sending WM_GETTEXT.
HWND FindWindow(const char* class_name, const char* title) {
    for (HWND h : user::top_levels()) {
        const Window* w = user::find_window(h);
        if (w && w->cls && name_matches(class_name, w->cls->name) && name_matches(title, w->title)) return h;
    }
    return 0;
}

int16_t GetWindowText(HWND window, char* buf, int16_t size) {
    if (!buf || size <= 0) return 0;
    // Terminated before the window is looked up, so the caller has an empty string even when the
    // handle is unknown or the window procedure writes nothing.
    buf[0] = 0;
    if (!user::find_window(window)) return 0;
    return int16_t(SendMessage(window, WM_GETTEXT, WPARAM(size), pointer_lparam(buf)));
}

int16_t GetWindowTextLength(HWND window) {
    return user::find_window(window) ? int16_t(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

void SetWindowText(HWND window, const char* text) {
    if (user::find_window(window)) SendMessage(window, WM_SETTEXT, 0, pointer_lparam(text ? text : ""));
}

LONG_PTR GetWindowLong(HWND window, int16_t index) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    switch (index) {
        case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWL_STYLE: return LONG_PTR(LONG(w->style));
        case GWL_EXSTYLE: return LONG_PTR(LONG(w->ex_style));
        default: return word_slot_ok(*w, index, 4) ? w->words[size_t(index)] : 0;
    }
}

// The old value is fetched before anything changes. An answer of 0 can mean a refusal or an old
// value of 0.
LONG_PTR SetWindowLong(HWND window, int16_t index, LONG_PTR value) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    LONG_PTR old = GetWindowLong(window, index);
    switch (index) {
        case GWL_WNDPROC:
            // A null procedure is refused and the current one stays, because messages must have
            // somewhere to go.
            if (!value) return 0;
            w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        // Only the bits are stored: no region is recalculated and no message is sent.
        case GWL_STYLE: w->style = DWORD(value); break;
        case GWL_EXSTYLE: w->ex_style = DWORD(value); break;
        default:
            if (!word_slot_ok(*w, index, 4)) return 0;
            w->words[size_t(index)] = value;
    }
    return old;
}

WORD GetWindowWord(HWND window, int16_t index) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    switch (index) {
        case GWW_HINSTANCE: return w->instance;
        case GWW_HWNDPARENT: return w->parent ? w->parent : w->owner;
        case GWW_ID: return w->id;
        default: return word_slot_ok(*w, index, 2) ? WORD(w->words[size_t(index)]) : 0;
    }
}

WORD SetWindowWord(HWND window, int16_t index, WORD value) {
    Window* w = user::find_window(window);
    if (!w) return 0;
    WORD old = GetWindowWord(window, index);
    switch (index) {
        case GWW_HINSTANCE: w->instance = value; break;
        case GWW_ID: w->id = value; break;
        case GWW_HWNDPARENT:
            // Only an owner can be replaced this way; a child keeps its parent, and the call still
            // returns that parent.
            if (!w->parent) w->owner = value;
            break;
        default:
            if (!word_slot_ok(*w, index, 2)) return 0;
            w->words[size_t(index)] = value;
    }
    return old;
}

int16_t GetDlgCtrlID(HWND window) {
    Window* w = user::find_window(window);
    // CreateWindowEx stores an id only for children, so a top-level window answers 0.
    return (w && w->parent) ? int16_t(w->id) : 0;
}

void GetWindowRect(HWND window, RECT* rect) {
    Window* w = checked(window);
    if (w && rect) *rect = user::window_rect_screen(*w);
}

void GetClientRect(HWND window, RECT* rect) {
    Window* w = checked(window);
    if (!w || !rect) return;
    // The client area is given relative to the window and is moved to (0, 0) here: left 4, top 24,
    // right 204, bottom 124 becomes 0, 0, 200, 100.
    RECT c = user::client_in_window(*w);
    *rect = RECT{0, 0, int16_t(c.right - c.left), int16_t(c.bottom - c.top)};
}

// Adds the client origin: with the origin at (50, 70), the point (10, 5) becomes (60, 75).
// ScreenToClient subtracts the same origin and so undoes it.
void ClientToScreen(HWND window, POINT* point) {
    Window* w = checked(window);
    if (!w || !point) return;
    POINT o = user::client_origin(*w);
    point->x = int16_t(point->x + o.x);
    point->y = int16_t(point->y + o.y);
}

void ScreenToClient(HWND window, POINT* point) {
    Window* w = checked(window);
    if (!w || !point) return;
    POINT o = user::client_origin(*w);
    point->x = int16_t(point->x - o.x);
    point->y = int16_t(point->y - o.y);
}
