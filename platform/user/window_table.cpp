// Window records, handles and geometry.
#include "platform/user/window_table.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/window_dc.h"
#include "platform/win16/convert.h"

namespace user {
namespace {

// Handles are even, from 2 upward, and never reach HWND_NOTOPMOST (0xFFFE).
constexpr size_t max_slots = 0x7FFE;

// Owns the records. Each is allocated separately, so Window pointers stay valid when the vector
// grows.
std::vector<std::unique_ptr<Window>> slots;
// Where the next search starts. It moves round the table, so a freed handle is not reused until
// the search comes back to its slot.
size_t next_slot = 0;
std::vector<HWND> top_list;
// Points into slots, which owns the record; it must be cleared whenever slots is.
Window* desktop_window = nullptr;

// Handle 2 is slot 0 and handle 4 is slot 1. A handle below 2 would wrap to a huge index, so
// find_window rejects those first.
size_t slot_of(HWND h) { return size_t(h / 2) - 1; }
HWND handle_of(size_t slot) { return HWND((slot + 1) * 2); }

// Visits the window before its children, so children that fn adds to it are visited too. fn must
// leave w itself in the table, as its child list is read after the call. Each child is looked up
// again, which skips those removed meanwhile.
void walk(Window& w, const std::function<void(Window&)>& fn) {
    fn(w);
    std::vector<HWND> kids = w.children;  // fn may change the tree
    for (HWND c : kids)
        if (Window* child = find_window(c)) walk(*child, fn);
}

}  // namespace

Window* find_window(HWND handle) {
    if (handle < 2 || (handle & 1)) return nullptr;
    size_t s = slot_of(handle);
    return s < slots.size() ? slots[s].get() : nullptr;
}

// Tries each slot at most once, growing the table as needed. The caller still has to link the
// record into a parent's children or the top-level list.
Window* add_window() {
    for (size_t tries = 0; tries < max_slots; ++tries) {
        size_t s = next_slot;
        next_slot = (next_slot + 1) % max_slots;
        if (s >= slots.size()) slots.resize(s + 1);
        if (!slots[s]) {
            slots[s] = std::make_unique<Window>();
            slots[s]->handle = handle_of(s);
            return slots[s].get();
        }
    }
    return nullptr;
}

// Frees the record alone. Sibling lists, open DCs, the update region and the class's window count
// are the caller's business.
void remove_window(HWND handle) {
    if (find_window(handle)) slots[slot_of(handle)].reset();
}

// Made on first use, taking a slot and a handle but no place in the top-level list.
Window& desktop() {
    if (!desktop_window) {
        desktop_window = add_window();
        desktop_window->style = WS_VISIBLE | WS_CLIPCHILDREN;
        desktop_window->proc = DefWindowProc;
    }
    // Refreshed on every call, so the rectangle follows the current screen metrics.
    desktop_window->rect = make_rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    return *desktop_window;
}

void reset_windows() {
    for (auto& slot : slots) {
        if (!slot) continue;
        // Destroying a record does not release its GDI objects, so DCs, clip regions and update
        // regions go by hand before the slots are cleared.
        for (OpenDc& d : slot->dcs) {
            if (d.paint_clip) DeleteObject(d.paint_clip);
            gdi::destroy_screen_dc(d.dc);
        }
        if (slot->update) DeleteObject(slot->update);
        if (slot->cls) --slot->cls->windows;
    }
    slots.clear();
    top_list.clear();
    next_slot = 0;
    desktop_window = nullptr;
}

bool is_desktop(const Window& w) { return &w == &desktop(); }

std::vector<HWND>& top_levels() { return top_list; }

// Returns the live list, so changes made through it reorder the windows themselves.
std::vector<HWND>& siblings_of(const Window& w) {
    if (Window* p = find_window(w.parent)) return p->children;
    return top_list;
}

void for_each_window(const std::function<void(Window&)>& fn) {
    std::vector<HWND> tops = top_list;
    for (HWND t : tops)
        if (Window* w = find_window(t)) walk(*w, fn);
}

// Saturates instead of wrapping: a right edge of 40000 becomes 32767, not a negative coordinate.
RECT make_rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return RECT{sat16(left), sat16(top), sat16(right), sat16(bottom)};
}

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Right and bottom are exclusive, so rectangles that merely touch have no overlap. Every empty
    // result becomes all zeros.
    if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
    return r;
}

bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

POINT client_origin(const Window& w) {
    RECT wr = window_rect_screen(w);
    RECT c = client_in_window(w);
    return POINT{sat16(int32_t(wr.left) + c.left), sat16(int32_t(wr.top) + c.top)};
}

// Works up the tree by mutual recursion with client_origin, ending at a window without a parent.
// With a parent at (100, 50) whose client starts 4 across and 23 down, a child at (10, 5) lands at
// (114, 78).
RECT window_rect_screen(const Window& w) {
    int32_t dx = 0, dy = 0;
    if (const Window* p = find_window(w.parent)) {
        POINT o = client_origin(*p);
        dx = o.x;
        dy = o.y;
    }
    return make_rect(w.rect.left + dx, w.rect.top + dy, w.rect.right + dx, w.rect.bottom + dy);
}

RECT client_in_window(const Window& w) {
    int32_t width = int32_t(w.rect.right) - w.rect.left;
    int32_t height = int32_t(w.rect.bottom) - w.rect.top;
    int32_t inset_x = 0, inset_y = 0, caption = 0;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so WS_DLGFRAME counts as a dialog frame
    // only when WS_BORDER is absent.
    bool modal_frame = (w.ex_style & WS_EX_DLGMODALFRAME) ||
                       ((w.style & WS_DLGFRAME) && !(w.style & WS_BORDER));
    if (modal_frame) {
        inset_x = GetSystemMetrics(SM_CXDLGFRAME);
        inset_y = GetSystemMetrics(SM_CYDLGFRAME);
    } else if (w.style & WS_THICKFRAME) {
        inset_x = GetSystemMetrics(SM_CXFRAME);
        inset_y = GetSystemMetrics(SM_CYFRAME);
    } else if (w.style & WS_BORDER) {
        inset_x = GetSystemMetrics(SM_CXBORDER);
        inset_y = GetSystemMetrics(SM_CYBORDER);
    }
    // Both bits must be set; a plain non-zero test would give a caption to windows with just a
    // border.
    if ((w.style & WS_CAPTION) == WS_CAPTION)
        caption = GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
    int32_t right = width - inset_x - ((w.style & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    int32_t bottom = height - inset_y - ((w.style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    // A window smaller than its frame gets an empty client area, not an inverted one: width 5 with
    // an inset of 4 gives right = 1, raised to 4.
    RECT r = make_rect(inset_x, inset_y + caption, std::max<int32_t>(right, inset_x),
                       std::max<int32_t>(bottom, inset_y + caption));
    return r;
}

RECT client_rect_screen(const Window& w) {
    RECT wr = window_rect_screen(w);
    RECT c = client_in_window(w);
    return make_rect(int32_t(wr.left) + c.left, int32_t(wr.top) + c.top, int32_t(wr.left) + c.right,
                     int32_t(wr.top) + c.bottom);
}

// Starts with the window itself; one hidden ancestor is enough to fail.
bool visible_chain(const Window& w) {
    for (const Window* p = &w; p; p = find_window(p->parent))
        if (!(p->style & WS_VISIBLE)) return false;
    return true;
}

// A window does not count as its own descendant, since the walk starts at its parent.
bool is_descendant(HWND ancestor, HWND window) {
    const Window* w = find_window(window);
    if (!w) return false;
    for (const Window* p = find_window(w->parent); p; p = find_window(p->parent))
        if (p->handle == ancestor) return true;
    return false;
}

// Gives null for a null argument or when a parent handle on the way up no longer resolves.
Window* top_level_of(Window* w) {
    while (w && w->parent) w = find_window(w->parent);
    return w;
}

}  // namespace user
