#include "platform/user/dialog/lone_dialog_view.h"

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
    RECT dialogs{0, 0, 0, 0};
    bool any = false;
    for (HWND h : top_levels()) {
        const Window* w = find_window(h);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        if (!is_class(h, dialog_class)) {
            backend::presenter().set_view(0, 0, 0, 0);
            return;
        }
        RECT r = window_rect_screen(*w);
        if (any)
            UnionRect(&dialogs, &dialogs, &r);
        else
            dialogs = r;
        any = true;
    }
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (any && IntersectRect(&dialogs, &dialogs, &screen))
        backend::presenter().set_view(dialogs.left, dialogs.top, int16_t(dialogs.right - dialogs.left),
                                      int16_t(dialogs.bottom - dialogs.top));
}

}  // namespace user::dialog
