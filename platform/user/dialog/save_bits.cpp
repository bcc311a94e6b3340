/*
 * Copies the screen under a window before it shows and, on hiding, puts that copy back instead of
 * making the windows beneath repaint. save() also records where the other windows stand, and
 * hide_restoring() uses the copy only while that record still matches. Hiding can change the
 * update regions of the windows beneath, so their state is taken before and merged back by
 * put_back() afterwards.
 */
#include "platform/user/dialog/save_bits.h"

#include "platform/gdi/window_dc.h"
#include "platform/user/paint_state.h"
#include "platform/user/visibility.h"

namespace user::dialog {
namespace {

bool is_part_of(HWND window, const Window& w) { return w.handle == window || is_descendant(window, w.handle); }

void visit_others(HWND window, const std::function<void(Window&)>& fn) {
    fn(desktop());
    for_each_window([&](Window& w) {
        if (!is_part_of(window, w)) fn(w);
    });
}

// A window's update state, to be put back where the hidden window's pixels return.
struct PaintSnapshot {
    HWND handle;
    Region update;
    bool had_update;
    bool erase;
    bool frame;
};

std::vector<PaintSnapshot> take_paint_snapshots(HWND window) {
    std::vector<PaintSnapshot> out;
    visit_others(window, [&](Window& w) {
        PaintSnapshot s{w.handle, Region(), w.update != 0, w.erase, w.frame};
        if (w.update) s.update.copy_from(w.update);
        out.push_back(std::move(s));
    });
    return out;
}

void set_paint_state(Window& w, Region& update, bool erase, bool frame) {
    bool before = needs_paint(w);
    if (w.update) DeleteObject(w.update);
    // The window takes over the region's handle from release(); its old region was deleted above.
    w.update = update.is_empty() ? 0 : update.release();
    w.erase = w.update && erase;
    w.frame = frame;
    // paint_count changes by the difference: a window that needed painting and no longer does
    // gives 0 - 1 = -1. That is why the old state is read before the fields change.
    detail::paint_count += int(needs_paint(w)) - int(before);
}

// Inside the restored area the window keeps the update region it had before; outside it
// keeps what it got since (a handler's own invalidation).
void put_back(PaintSnapshot& s, HRGN restored_screen) {
    Window* w = find_window(s.handle);
    if (!w) return;
    POINT origin = client_origin(*w);
    Region area;
    area.copy_from(restored_screen);
    // The restored area comes in screen coordinates, while update regions are in the window's
    // client coordinates.
    area.offset(int16_t(-origin.x), int16_t(-origin.y));
    Region result;
    if (w->update) {
        result.copy_from(w->update);
        result.subtract(area.handle());
    }
    Region gained;
    gained.copy_from(result.handle());
    if (s.had_update) {
        // Needs the whole old update region, so it comes before the intersect below cuts that
        // down. What is left in gained is new and outside the restored area; only then does the
        // window's present erase flag count.
        gained.subtract(s.update.handle());
        s.update.intersect(area.handle());
        result.unite(s.update.handle());
    }
    bool erase = s.erase || (w->erase && !gained.is_empty());
    set_paint_state(*w, result, erase, s.frame);
}

}  // namespace

SavedBits::~SavedBits() {
    if (bitmap_) DeleteObject(bitmap_);
}

std::vector<SavedBits::Placement> SavedBits::others(HWND window) {
    std::vector<Placement> out;
    visit_others(window, [&](Window& w) {
        out.push_back(Placement{w.handle, window_rect_screen(w), visible_chain(w)});
    });
    return out;
}

void SavedBits::save(HWND window) {
    const Window* w = find_window(window);
    if (!w) return;
    rect_ = window_rect_screen(*w);
    int16_t width = int16_t(rect_.right - rect_.left), height = int16_t(rect_.bottom - rect_.top);
    HDC screen = gdi::create_screen_dc(0, 0);
    gdi::set_visible_region(screen, 0);
    HDC memory = CreateCompatibleDC(screen);
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap_);
    BitBlt(memory, 0, 0, width, height, screen, rect_.left, rect_.top, SRCCOPY);
    // A bitmap can be selected into only one DC at a time, and hide_restoring selects this one
    // again.
    SelectObject(memory, old);
    DeleteDC(memory);
    gdi::destroy_screen_dc(screen);
    placements_ = others(window);
}

void SavedBits::hide_restoring(HWND window) {
    constexpr UINT hide = SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    const Window* w = find_window(window);
    if (!w) return;
    RECT now = window_rect_screen(*w);
    if (!bitmap_ || others(window) != placements_ || !EqualRect(&rect_, &now)) {
        SetWindowPos(window, 0, 0, 0, 0, 0, hide);
        return;
    }
    // Taken while the window still shows; once hidden it has no visible part to restore.
    Region seen = visible_region(*w, true);
    std::vector<PaintSnapshot> snapshots = take_paint_snapshots(window);
    SetWindowPos(window, 0, 0, 0, 0, 0, hide | SWP_NOREDRAW);
    HDC screen = gdi::create_screen_dc(0, 0);
    // Clipped to what was seen of the window, so that windows lying over it keep their pixels.
    gdi::set_visible_region(screen, seen.handle());
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap_);
    BitBlt(screen, rect_.left, rect_.top, int16_t(rect_.right - rect_.left), int16_t(rect_.bottom - rect_.top),
           memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    gdi::destroy_screen_dc(screen);
    for (PaintSnapshot& s : snapshots) put_back(s, seen.handle());
}

}  // namespace user::dialog
