// Placing and showing windows: SetWindowPos (with HWND_TOPMOST/HWND_NOTOPMOST),
// ShowWindow, MoveWindow, BringWindowToTop. The messages come in Windows' order:
// WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, the activation's, WM_NCPAINT and WM_ERASEBKGND for
// what was uncovered, WM_WINDOWPOSCHANGED (whose default sends WM_MOVE and WM_SIZE).
#include <algorithm>

#include "platform/user/activation.h"
#include "platform/user/visibility.h"
#include "platform/user/z_order.h"

namespace user {

// The window leaves its list first, so every index below refers to the other siblings alone. Any
// handle that is neither a special value nor a sibling puts the window at the top of its band. For
// a child the band is the whole list, and HWND_TOPMOST or HWND_NOTOPMOST act like HWND_TOP without
// touching the style.
void place_in_z_order(Window& w, HWND after) {
    std::vector<HWND>& list = siblings_of(w);
    std::erase(list, w.handle);
    size_t band_start = 0, band_end = list.size();
    if (!w.parent) {
        if (after == HWND_TOPMOST) w.ex_style |= WS_EX_TOPMOST;
        if (after == HWND_NOTOPMOST) w.ex_style &= ~WS_EX_TOPMOST;
        // Counts the topmost windows at the head of the list. This relies on them being contiguous
        // there, which the band limits preserve at each insertion.
        size_t first_plain = 0;
        while (first_plain < list.size()) {
            const Window* s = find_window(list[first_plain]);
            if (!s || !(s->ex_style & WS_EX_TOPMOST)) break;
            ++first_plain;
        }
        if (w.ex_style & WS_EX_TOPMOST) band_end = first_plain;
        else band_start = first_plain;
    }
    size_t at = band_start;
    if (after == HWND_BOTTOM) {
        at = band_end;
    } else if (after != HWND_TOP && after != HWND_TOPMOST && after != HWND_NOTOPMOST) {
        auto it = std::find(list.begin(), list.end(), after);
        // The slot just after the sibling, pulled back into the window's own band. With two
        // topmost windows followed by two plain ones, a plain window asked to go after the first
        // topmost one gets 0 + 1 = 1, clamped to 2, the first plain position.
        if (it != list.end()) at = std::clamp(size_t(it - list.begin()) + 1, band_start, band_end);
    }
    list.insert(list.begin() + long(at), w.handle);
}

// Carries out the placement for real, compares, then puts back the list and the extended style,
// the two things place_in_z_order alters. Anything more that function comes to change must be
// restored here too.
bool z_order_unchanged(Window& w, HWND after) {
    std::vector<HWND>& list = siblings_of(w);
    std::vector<HWND> before = list;
    DWORD ex_style = w.ex_style;
    place_in_z_order(w, after);
    bool same = list == before && ex_style == w.ex_style;
    list = before;
    w.ex_style = ex_style;
    return same;
}

}  // namespace user

using user::Window;

BOOL SetWindowPos(HWND window, HWND insert_after, int16_t x, int16_t y, int16_t cx, int16_t cy,
                  UINT flags) {
    Window* w = user::find_window(window);
    if (!w || user::is_desktop(*w)) return FALSE;
    WINDOWPOS pos{window, insert_after, x, y, int16_t(std::max<int16_t>(cx, 0)),
                  int16_t(std::max<int16_t>(cy, 0)), flags};
    bool visible = w->style & WS_VISIBLE;
    // A move or resize to the present values is turned into its "no" flag, so that it does not
    // count as a change later on.
    if (!(pos.flags & SWP_NOMOVE) && x == w->rect.left && y == w->rect.top) pos.flags |= SWP_NOMOVE;
    if (!(pos.flags & SWP_NOSIZE) && pos.cx == w->rect.right - w->rect.left &&
        pos.cy == w->rect.bottom - w->rect.top)
        pos.flags |= SWP_NOSIZE;
    // Drops the request the window already satisfies. A show or hide flag that remains therefore
    // means a real change of visibility.
    if (visible) pos.flags &= ~SWP_SHOWWINDOW;
    else pos.flags &= ~SWP_HIDEWINDOW;
    // The handler gets a pointer to pos and may rewrite it, so position, size, flags and insertion
    // point are read from pos afterwards, not from the arguments.
    SendMessage(window, WM_WINDOWPOSCHANGING, 0, pointer_lparam(&pos));
    // The handler may have destroyed the window, which would leave the old pointer dangling.
    if (!(w = user::find_window(window))) return FALSE;
    flags = pos.flags;
    // Tested only now because the handler may have chosen another insertion point.
    if (!(flags & SWP_NOZORDER) && user::z_order_unchanged(*w, pos.hwndInsertAfter)) flags |= SWP_NOZORDER;
    constexpr UINT nothing = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    bool changes = (flags & nothing) != nothing || (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW));
    std::vector<HWND> redraw;
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) redraw.push_back(window);
    std::vector<HWND> exposed = user::change_layout(
        [&] {
            // The move comes first and keeps the old size; the resize then works from the new
            // corner. A window at (10, 10) sized 100 x 50, moved to (20, 30) and resized to 200 x
            // 100, goes through (20, 30, 120, 80) to (20, 30, 220, 130).
            if (!(flags & SWP_NOMOVE)) {
                int16_t width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
                w->rect = user::make_rect(pos.x, pos.y, int32_t(pos.x) + width, int32_t(pos.y) + height);
            }
            if (!(flags & SWP_NOSIZE))
                w->rect = user::make_rect(w->rect.left, w->rect.top, int32_t(w->rect.left) + pos.cx,
                                          int32_t(w->rect.top) + pos.cy);
            if (!(flags & SWP_NOZORDER)) user::place_in_z_order(*w, pos.hwndInsertAfter);
            if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
            if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
        },
        redraw);
    bool top_level = !w->parent;
    // Not subject to SWP_NOACTIVATE: a hidden window gives up activation even when the caller
    // asked for none, as ShowWindow does when hiding.
    if ((flags & SWP_HIDEWINDOW) && top_level && user::active_window() == window)
        user::activate_other_than(window);
    if (!(flags & SWP_NOACTIVATE) && top_level && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED))
        user::activate(window, WA_ACTIVE);
    if (!(flags & SWP_NOREDRAW)) user::erase_exposed(exposed);
    // Activation and erasing can run window procedures, so the window is looked up again by handle
    // before the last message.
    if (changes && user::find_window(window)) {
        // Hands the receiver the final flags, including an SWP_NOZORDER added after
        // WM_WINDOWPOSCHANGING.
        pos.flags = flags;
        SendMessage(window, WM_WINDOWPOSCHANGED, 0, pointer_lparam(&pos));
    }
    return TRUE;
}

BOOL ShowWindow(HWND window, int16_t command) {
    Window* w = user::find_window(window);
    if (!w || user::is_desktop(*w)) return FALSE;
    // Taken before anything changes, since the result reports the earlier visibility and not
    // success.
    BOOL was_visible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = true, activate = true;
    switch (command) {
        case SW_HIDE: show = false; break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            // No icons on this desktop: a minimised window is out of sight.
            w->style |= WS_MINIMIZE;
            show = false;
            break;
        case SW_SHOWMAXIMIZED: {
            w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
            RECT c = user::client_in_window(*w);
            int16_t fx = c.left, fy = c.top;
            int16_t width = int16_t(GetSystemMetrics(SM_CXSCREEN) + 2 * fx);
            int16_t height = int16_t(GetSystemMetrics(SM_CYSCREEN) + fy + fx);
            // This call only places the window; showing and activating are left to the
            // SetWindowPos at the end.
            SetWindowPos(window, 0, int16_t(-fx), int16_t(-fx), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA: activate = false; break;
        case SW_SHOWNORMAL:
        case SW_RESTORE: w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE); break;
        // Other commands, SW_SHOW among them, show and activate with the style left alone.
        default: break;
    }
    // The placement above sends messages, so the record is fetched again.
    if (!(w = user::find_window(window))) return was_visible;
    if (!show) {
        if (!was_visible) return FALSE;
        SendMessage(window, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(window, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return was_visible;
    }
    if (!was_visible) SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
    // On a window already visible the show flag is dropped inside SetWindowPos, yet activation
    // still takes place unless SWP_NOACTIVATE is given.
    SetWindowPos(window, 0, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (activate ? 0 : SWP_NOACTIVATE));
    return was_visible;
}

// Leaves z-order and activation alone. Without repaint, SWP_NOREDRAW skips the erasing of what was
// exposed.
void MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint) {
    SetWindowPos(window, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// No SWP_NOACTIVATE here, so a visible, enabled top-level window is activated as well. A plain
// window rises only to just below the topmost ones.
void BringWindowToTop(HWND window) { SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }
