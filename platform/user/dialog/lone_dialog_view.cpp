/*
 * Walks the top-level windows to choose what the presenter shows: one part for each visible
 * dialog, or the whole screen once a visible window of another class turns up.
 */
#include "platform/user/dialog/lone_dialog_view.h"

#include <vector>

#include "platform/backend/presenter.h"
#include "platform/user/dialog/dialog_classes.h"
#include "platform/user/window_table.h"

namespace user::dialog {

bool no_visible_windows() {
    for (HWND h : top_levels()) {
        const Window* w = find_window(h);
        if (w && (w->style & WS_VISIBLE)) return false;
    }
    return true;
}

void update_lone_dialog_view() {
    std::vector<backend::ViewPart> parts;
    for (HWND h : top_levels()) {
        const Window* w = find_window(h);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        if (!is_class(h, dialog_class)) {
            backend::presenter().set_view({});
            return;
        }
        RECT r = window_rect_screen(*w);
        parts.push_back(backend::ViewPart{h, r.left, r.top, int16_t(r.right - r.left), int16_t(r.bottom - r.top)});
    }
    // With no visible window the list is empty and is not passed on, since an empty view means the
    // whole screen.
    if (!parts.empty()) backend::presenter().set_view(parts);
}

}  // namespace user::dialog
