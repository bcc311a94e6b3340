// DCs on windows: GetDC, GetWindowDC, ReleaseDC, and the DCs of BeginPaint. Each draws
// straight onto the screen, clipped to its window's visible region (and BeginPaint's to
// the update region); the layer moves them on whenever the window tree changes.
#include <algorithm>

#include "platform/gdi/window_dc.h"
#include "platform/user/paint_state.h"
#include "platform/user/visibility.h"

namespace user {
namespace {

std::vector<HDC> screen_dcs;  // GetDC(0): the whole screen, over every window

}  // namespace

HDC open_dc(Window& w, bool whole_window, HRGN paint_clip_screen) {
    RECT wr = window_rect_screen(w);
    POINT origin = client_origin(w);
    HDC dc = whole_window ? gdi::create_screen_dc(wr.left, wr.top)
                          : gdi::create_screen_dc(origin.x, origin.y);
    if (!dc) {
        if (paint_clip_screen) DeleteObject(paint_clip_screen);
        return 0;
    }
    Region vis = visible_region(w, whole_window);
    if (paint_clip_screen) vis.intersect(paint_clip_screen);
    gdi::set_visible_region(dc, vis.handle());
    w.dcs.push_back(OpenDc{dc, whole_window, paint_clip_screen});
    return dc;
}

bool close_dc(Window& w, HDC dc) {
    auto it = std::find_if(w.dcs.begin(), w.dcs.end(), [dc](const OpenDc& d) { return d.dc == dc; });
    if (it == w.dcs.end()) return false;
    if (it->paint_clip) DeleteObject(it->paint_clip);
    gdi::destroy_screen_dc(dc);
    w.dcs.erase(it);
    return true;
}

void close_all_dcs(Window& w) {
    while (!w.dcs.empty()) close_dc(w, w.dcs.back().dc);
}

}  // namespace user

HDC GetDC(HWND window) {
    if (!window) {
        HDC dc = gdi::create_screen_dc(0, 0);
        if (dc) user::screen_dcs.push_back(dc);
        return dc;
    }
    user::Window* w = user::find_window(window);
    return w ? user::open_dc(*w, false, 0) : 0;
}

HDC GetWindowDC(HWND window) {
    if (!window) return GetDC(0);
    user::Window* w = user::find_window(window);
    return w ? user::open_dc(*w, true, 0) : 0;
}

int16_t ReleaseDC(HWND window, HDC dc) {
    if (!window) {
        auto it = std::find(user::screen_dcs.begin(), user::screen_dcs.end(), dc);
        if (it == user::screen_dcs.end()) return 0;
        user::screen_dcs.erase(it);
        gdi::destroy_screen_dc(dc);
        return 1;
    }
    user::Window* w = user::find_window(window);
    return (w && user::close_dc(*w, dc)) ? 1 : 0;
}
