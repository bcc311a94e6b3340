/*
 * Draws and hit-tests a vertical scroll bar that stands just right of a window's client area.
 * parts_of works out the arrows and the thumb from the position and range for both, so a click
 * meets what was drawn when both get the same values. Painting shifts those client coordinates to
 * the window DC's origin, while hit-testing takes its point in client coordinates.
 */
#include "platform/user/dialog/scroll_bar.h"

#include "platform/user/dialog/control_paint.h"

namespace user::dialog {
namespace {

struct Parts {
    RECT bar, up, down, thumb;
    bool has_thumb;
};

// The parts in client coordinates.
Parts parts_of(HWND window, int16_t pos, int16_t range) {
    RECT c = client_rect(window);
    int16_t w = GetSystemMetrics(SM_CXVSCROLL), arrow = GetSystemMetrics(SM_CYVSCROLL);
    int16_t thumb = GetSystemMetrics(SM_CYVTHUMB);
    Parts p{};
    p.bar = RECT{c.right, 0, int16_t(c.right + w), c.bottom};
    p.up = RECT{c.right, 0, int16_t(c.right + w), arrow};
    p.down = RECT{c.right, int16_t(c.bottom - arrow), int16_t(c.right + w), c.bottom};
    int16_t track = int16_t(p.down.top - p.up.bottom);
    // A range of 0 gives no thumb, which also keeps it out of the division below.
    p.has_thumb = range > 0 && track >= thumb;
    if (p.has_thumb) {
        // With arrows and thumb of 16 and a client height of 100 the track is 68; pos 5 of 10
        // gives 16 + 52 * 5 / 10 = 42. A pos from 0 to range keeps the thumb between the arrows.
        int16_t top = int16_t(p.up.bottom + int32_t(track - thumb) * pos / range);
        p.thumb = RECT{c.right, top, int16_t(c.right + w), int16_t(top + thumb)};
    }
    return p;
}

// A box of the bar: black lines at its top and bottom, the raised face between.
void paint_box(HDC dc, const RECT& r) {
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    fill(dc, r.left, r.top, r.right, int16_t(r.top + 1), frame);
    fill(dc, r.left, int16_t(r.bottom - 1), r.right, r.bottom, frame);
    // Starts one pixel in, leaving the bar's left line standing.
    RECT face{int16_t(r.left + 1), int16_t(r.top + 1), r.right, int16_t(r.bottom - 1)};
    fill(dc, face, GetSysColor(COLOR_BTNFACE));
    raised_edge(dc, face, 1, 1);
}

void paint_arrow(HDC dc, const RECT& r, bool up) {
    paint_box(dc, r);
    int16_t cx = int16_t((r.left + 1 + r.right) / 2), cy = int16_t((r.top + r.bottom) / 2);
    COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    // Rows of 1, 3, 5 and 7 pixels from the tip to the base; either arrow fills the rows cy - 2 to
    // cy + 1.
    for (int16_t i = 0; i < 4; ++i) {
        int16_t y = int16_t(up ? cy - 2 + i : cy + 1 - i);
        fill(dc, int16_t(cx - i), y, int16_t(cx + i + 1), int16_t(y + 1), colour);
    }
}

}  // namespace

void paint_scroll_bar(HWND window, int16_t pos, int16_t range) {
    if (!IsWindowVisible(window)) return;
    Parts p = parts_of(window, pos, range);
    // The window DC's origin is the window's corner: move the parts there from the client's.
    RECT wr;
    GetWindowRect(window, &wr);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    int16_t dx = int16_t(origin.x - wr.left), dy = int16_t(origin.y - wr.top);
    for (RECT* r : {&p.bar, &p.up, &p.down, &p.thumb}) OffsetRect(r, dx, dy);
    HDC dc = GetWindowDC(window);
    fill(dc, p.bar, GetSysColor(COLOR_SCROLLBAR));
    fill(dc, p.bar.left, p.bar.top, int16_t(p.bar.left + 1), p.bar.bottom, GetSysColor(COLOR_WINDOWFRAME));
    paint_arrow(dc, p.up, true);
    paint_arrow(dc, p.down, false);
    if (p.has_thumb) paint_box(dc, p.thumb);
    ReleaseDC(window, dc);
}

ScrollHit scroll_bar_hit(HWND window, POINT point, int16_t pos, int16_t range) {
    Parts p = parts_of(window, pos, range);
    if (!PtInRect(&p.bar, point)) return ScrollHit::None;
    if (PtInRect(&p.up, point)) return ScrollHit::LineUp;
    if (PtInRect(&p.down, point)) return ScrollHit::LineDown;
    // Without a thumb the track between the arrows answers nothing.
    if (!p.has_thumb) return ScrollHit::None;
    if (point.y < p.thumb.top) return ScrollHit::PageUp;
    if (point.y >= p.thumb.bottom) return ScrollHit::PageDown;
    return ScrollHit::Thumb;
}

}  // namespace user::dialog
