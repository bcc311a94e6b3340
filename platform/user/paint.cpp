// Update regions, WM_PAINT's source, and the painting calls: InvalidateRect, ValidateRect,
// GetUpdateRect, BeginPaint, EndPaint, UpdateWindow.
#include <cstring>

#include "platform/user/paint_state.h"
#include "platform/user/region.h"
#include "platform/user/visibility.h"

namespace user {
namespace detail {
// The functions here that change a window's update region or frame flag compare needs_paint()
// before and after, and add the difference. A change that skipped this would make next_to_paint()
// miss windows or search in vain.
int paint_count = 0;
}

namespace {

RECT client_box(const Window& w) {
    RECT c = client_in_window(w);
    return make_rect(0, 0, int32_t(c.right) - c.left, int32_t(c.bottom) - c.top);
}

// Marking the frame of a window that already has an update region leaves the count alone, since
// that window was counted before.
void set_frame(Window& w, bool on) {
    bool before = needs_paint(w);
    w.frame = on;
    detail::paint_count += int(needs_paint(w)) - int(before);
}

// Puts a (client coordinates) region into the update region, clipped to the client area.
void add_update(Window& w, HRGN region, bool erase) {
    bool before = needs_paint(w);
    // A region of 0 leaves the whole client box. An empty result returns before anything changes,
    // the erase flag included.
    Region add(client_box(w));
    if (region) add.intersect(region);
    if (add.is_empty()) return;
    if (!w.update) {
        // The window now owns this handle, and clear_update() deletes it.
        w.update = add.release();
    } else {
        CombineRgn(w.update, w.update, add.handle(), RGN_OR);
    }
    // The flag is only ever raised here, so a later call without erase does not cancel an earlier
    // request.
    if (erase) w.erase = true;
    detail::paint_count += int(needs_paint(w)) - int(before);
}

void clear_update(Window& w) {
    bool before = needs_paint(w);
    if (w.update) DeleteObject(w.update);
    w.update = 0;
    w.erase = false;
    detail::paint_count += int(needs_paint(w)) - int(before);
}

bool accepted(const Window& w, HWND filter) {
    return !filter || w.handle == filter || is_descendant(filter, w.handle);
}

}  // namespace

void invalidate_client(Window& w, HRGN client_region, bool erase) {
    // A window that is hidden, or has a hidden ancestor, collects no update region; the desktop is
    // exempt from the test.
    if (!visible_chain(w) && !is_desktop(w)) return;
    add_update(w, client_region, erase);
    if (w.style & WS_CLIPCHILDREN) return;
    POINT origin = client_origin(w);
    for (HWND c : w.children) {
        Window* child = find_window(c);
        if (!child || !(child->style & WS_VISIBLE)) continue;
        // The region goes from the parent's client coordinates to the screen and then to the
        // child's. With the parent's origin at (100, 50) and the child's at (105, 55), point (10,
        // 10) becomes (110, 60) and then (5, 5).
        Region part(client_rect_screen(w));
        if (client_region) {
            part.copy_from(client_region);
            part.offset(origin.x, origin.y);
        }
        part.intersect(window_rect_screen(*child));
        if (part.is_empty()) continue;
        POINT co = client_origin(*child);
        Region in_child(client_rect_screen(*child));
        in_child.intersect(part.handle());
        in_child.offset(int16_t(-co.x), int16_t(-co.y));
        invalidate_client(*child, in_child.handle(), erase);
        // What still lies in the child's window but outside its client area touches its frame,
        // which WM_NCPAINT must redraw.
        part.subtract(client_rect_screen(*child));
        if (!part.is_empty()) set_frame(*child, true);
    }
}

void invalidate_screen(Window& w, HRGN screen_region) {
    POINT origin = client_origin(w);
    Region client(client_rect_screen(w));
    client.intersect(screen_region);
    client.offset(int16_t(-origin.x), int16_t(-origin.y));
    add_update(w, client.handle(), true);
    Region frame;
    frame.copy_from(screen_region);
    frame.subtract(client_rect_screen(w));
    if (!frame.is_empty()) set_frame(w, true);
}

void invalidate_frame(Window& w) { set_frame(w, true); }

void validate_client(Window& w, HRGN client_region) {
    if (!w.update) return;
    if (!client_region) {
        clear_update(w);
        return;
    }
    CombineRgn(w.update, w.update, client_region, RGN_DIFF);
    RECT box;
    // An emptied region still has a handle, and needs_paint() tests only the handle. Without this
    // the window would ask for painting for ever.
    if (GetRgnBox(w.update, &box) == NULLREGION) clear_update(w);
}

bool needs_paint(const Window& w) { return w.update != 0 || w.frame; }

Window* next_to_paint(HWND filter) {
    if (detail::paint_count == 0) return nullptr;
    Window* found = nullptr;
    if (needs_paint(desktop()) && accepted(desktop(), filter)) return &desktop();
    for_each_window([&](Window& w) {
        // The walk goes on after a match, so the test of found keeps the first window rather than
        // the last.
        if (!found && needs_paint(w) && accepted(w, filter)) found = &w;
    });
    return found;
}

void erase_now(Window& w) {
    if (w.frame) {
        // Cleared before the message is sent, so that a handler which marks the frame again is not
        // overruled afterwards.
        set_frame(w, false);
        SendMessage(w.handle, WM_NCPAINT, 1, 0);
    }
    if (!w.update || !w.erase || !find_window(w.handle)) return;
    Region clip;
    // Works on a copy, because erasing does not validate: the update region stays for WM_PAINT.
    clip.copy_from(w.update);
    POINT origin = client_origin(w);
    clip.offset(origin.x, origin.y);
    HDC dc = open_dc(w, false, clip.release());
    if (SendMessage(w.handle, WM_ERASEBKGND, dc, 0)) w.erase = false;
    if (Window* still = find_window(w.handle)) close_dc(*still, dc);
}

void forget_paint(Window& w) {
    clear_update(w);
    set_frame(w, false);
}

}  // namespace user

using user::Window;

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    // A window of 0 means the desktop here and in the three calls below.
    Window* w = window ? user::find_window(window) : &user::desktop();
    if (!w) return;
    if (!rect) {
        user::invalidate_client(*w, 0, erase);
        return;
    }
    user::Region r(*rect);
    user::invalidate_client(*w, r.handle(), erase);
}

void InvalidateRgn(HWND window, HRGN region, BOOL erase) {
    Window* w = window ? user::find_window(window) : &user::desktop();
    if (w) user::invalidate_client(*w, region, erase);
}

void ValidateRect(HWND window, const RECT* rect) {
    Window* w = window ? user::find_window(window) : &user::desktop();
    if (!w) return;
    if (!rect) {
        user::validate_client(*w, 0);
        return;
    }
    user::Region r(*rect);
    user::validate_client(*w, r.handle());
}

void ValidateRgn(HWND window, HRGN region) {
    Window* w = window ? user::find_window(window) : &user::desktop();
    if (w) user::validate_client(*w, region);
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase) {
    Window* w = user::find_window(window);
    RECT box{0, 0, 0, 0};
    // The box is read before erase_now() runs the program's handlers, so the result describes the
    // region as it was on entry.
    if (w && w->update) GetRgnBox(w->update, &box);
    if (rect) *rect = box;
    if (w && w->update && erase) user::erase_now(*w);
    return !user::empty(box);
}

int16_t GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
    Window* w = user::find_window(window);
    if (!w) return ERROR;
    if (!w->update) {
        SetRectRgn(region, 0, 0, 0, 0);
        return NULLREGION;
    }
    int16_t kind = CombineRgn(region, w->update, 0, RGN_COPY);
    if (erase) user::erase_now(*w);
    return kind;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
    Window* w = user::find_window(window);
    if (!w || !ps) return 0;
    std::memset(ps, 0, sizeof *ps);
    if (w->frame) user::erase_now(*w);  // the frame first, as Windows paints it
    // The WM_NCPAINT handler may have destroyed the window.
    if (!(w = user::find_window(window))) return 0;
    user::Region clip;
    // Saved now because validate_client() below clears the flag along with the region.
    bool erase = w->erase;
    if (w->update) {
        clip.copy_from(w->update);
        ps->rcPaint = clip.box();
    }
    POINT origin = user::client_origin(*w);
    // The clip is moved to screen coordinates for open_dc(), while rcPaint stays in client
    // coordinates. With no update region both are empty.
    clip.offset(origin.x, origin.y);
    // Validated before any drawing, so whatever the program invalidates while painting counts as
    // new and brings another WM_PAINT.
    user::validate_client(*w, 0);
    HDC dc = user::open_dc(*w, false, clip.release());
    ps->hdc = dc;
    // fErase is TRUE when the handler returned 0, which tells the program to erase the background
    // itself.
    if (erase) ps->fErase = SendMessage(window, WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
    return dc;
}

void EndPaint(HWND window, const PAINTSTRUCT* ps) {
    Window* w = user::find_window(window);
    if (w && ps) user::close_dc(*w, ps->hdc);
}

void UpdateWindow(HWND window) {
    Window* w = user::find_window(window);
    if (!w) return;
    if (user::needs_paint(*w)) {
        // WM_PAINT is sent directly, without passing through the queue. With no update region only
        // the frame is due, and erase_now() sends WM_NCPAINT for it.
        if (w->update) SendMessage(window, WM_PAINT, 0, 0);
        else user::erase_now(*w);
    }
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) UpdateWindow(c);
}
