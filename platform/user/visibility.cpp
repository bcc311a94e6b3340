// Visible regions of windows, and the exposures that changes of the window tree produce.
#include "platform/user/visibility.h"

#include <algorithm>
#include <map>

#include "platform/gdi/window_dc.h"
#include "platform/user/paint_state.h"

namespace user {
namespace {

// Takes away the visible windows that come before `stop` in a z-ordered list.
void subtract_above(const std::vector<HWND>& list, HWND stop, Region& r) {
    // The list runs from the top down. A stop of 0 matches no entry, so the whole list is taken
    // away.
    for (HWND h : list) {
        if (h == stop) break;
        const Window* s = find_window(h);
        if (s && (s->style & WS_VISIBLE)) r.subtract(window_rect_screen(*s));
    }
}

void visit_all(const std::function<void(Window&)>& fn) {
    fn(desktop());
    for_each_window(fn);
}

// Climbs the parents, so a listed window covers its descendants too.
bool in_redraw(const Window& w, const std::vector<HWND>& redraw) {
    for (const Window* p = &w; p; p = find_window(p->parent))
        if (std::find(redraw.begin(), redraw.end(), p->handle) != redraw.end()) return true;
    return false;
}

}  // namespace

Region visible_region(const Window& w, bool whole_window) {
    // The desktop shows only where no visible top-level window lies, whatever its styles are.
    if (is_desktop(w)) {
        Region r(window_rect_screen(w));
        subtract_above(top_levels(), 0, r);
        return r;
    }
    if (!visible_chain(w)) return Region();
    Region r(whole_window ? window_rect_screen(w) : client_rect_screen(w));
    const Window* a = &w;
    while (const Window* p = find_window(a->parent)) {
        r.intersect(client_rect_screen(*p));
        // At each level it is the style of the window on the path, not of its siblings, that
        // decides whether siblings are cut out.
        if (a->style & WS_CLIPSIBLINGS) subtract_above(p->children, a->handle, r);
        a = p;
    }
    // The climb has left `a` at the top-level window, and the ones above it are cut out regardless
    // of WS_CLIPSIBLINGS.
    subtract_above(top_levels(), a->handle, r);
    if (w.style & WS_CLIPCHILDREN) {
        for (HWND c : w.children) {
            const Window* child = find_window(c);
            if (child && (child->style & WS_VISIBLE)) r.subtract(window_rect_screen(*child));
        }
    }
    return r;
}

std::vector<HWND> change_layout(const std::function<void()>& change, const std::vector<HWND>& redraw) {
    // Keyed by handle and holding regions of their own, since the change may destroy windows.
    std::map<HWND, Region> before;
    visit_all([&](Window& w) { before.emplace(w.handle, visible_region(w, true)); });
    change();
    std::vector<HWND> exposed;
    visit_all([&](Window& w) {
        Region now = visible_region(w, true);
        // Hidden or fully covered windows have nothing to paint.
        if (now.is_empty()) return;
        auto it = before.find(w.handle);
        // New windows and those that showed nothing before are painted whole. For the others only
        // the gain counts: if columns 0 to 60 showed before and 0 to 100 show now, 60 to 100 are
        // invalidated.
        bool whole = in_redraw(w, redraw) || it == before.end() || it->second.is_empty();
        if (!whole) {
            now.subtract(it->second.handle());
            if (now.is_empty()) return;
        }
        invalidate_screen(w, now.handle());
        if (whole) invalidate_frame(w);
        exposed.push_back(w.handle);
    });
    // Open DCs must have the new origins and regions before the caller erases or paints through
    // them.
    refresh_dcs();
    return exposed;
}

// Looks each handle up afresh, because erasing sends messages whose handlers may destroy windows
// further on in the list.
void erase_exposed(const std::vector<HWND>& exposed) {
    for (HWND h : exposed)
        if (Window* w = find_window(h)) erase_now(*w);
}

void refresh_dcs() {
    visit_all([](Window& w) {
        if (w.dcs.empty()) return;
        RECT wr = window_rect_screen(w);
        POINT origin = client_origin(w);
        for (OpenDc& d : w.dcs) {
            Region vis = visible_region(w, d.whole_window);
            // A DC with a paint clip stays limited to it even when more of the window becomes
            // visible.
            if (d.paint_clip) vis.intersect(d.paint_clip);
            if (d.whole_window) gdi::move_screen_dc(d.dc, wr.left, wr.top);
            else gdi::move_screen_dc(d.dc, origin.x, origin.y);
            gdi::set_visible_region(d.dc, vis.handle());
        }
    });
}

}  // namespace user
