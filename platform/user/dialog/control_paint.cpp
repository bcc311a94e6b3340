/*
 * Draws edges and sets up a control's painting. ControlPaint ties the helpers together: its
 * constructor opens the paint, selects the font and fills the background, and its destructor
 * undoes this in reverse.
 */
#include "platform/user/dialog/control_paint.h"

namespace user::dialog {

void raised_edge(HDC dc, const RECT& r, int16_t light, int16_t dark) {
    COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), lo = GetSysColor(COLOR_BTNSHADOW);
    // Each pass draws one ring further in. In a 10 by 10 rectangle the first highlight row covers
    // x 0 to 8 and the first shadow row x 1 to 9, so the top right and bottom left corner pixels
    // stay as they were.
    for (int16_t i = 0; i < light; ++i) {
        fill(dc, int16_t(r.left + i), int16_t(r.top + i), int16_t(r.right - i - 1), int16_t(r.top + i + 1), hi);
        fill(dc, int16_t(r.left + i), int16_t(r.top + i), int16_t(r.left + i + 1), int16_t(r.bottom - i - 1), hi);
    }
    for (int16_t i = 0; i < dark; ++i) {
        fill(dc, int16_t(r.left + i + 1), int16_t(r.bottom - i - 1), int16_t(r.right - i), int16_t(r.bottom - i),
             lo);
        fill(dc, int16_t(r.right - i - 1), int16_t(r.top + i + 1), int16_t(r.right - i), int16_t(r.bottom - i),
             lo);
    }
}

HBRUSH control_colours(HWND control, HDC dc, WORD kind) {
    LPARAM lparam = MAKELONG(control, kind);
    HWND parent = GetParent(control);
    auto brush = HBRUSH(parent ? SendMessage(parent, WM_CTLCOLOR, dc, lparam) : 0);
    if (!brush) brush = HBRUSH(DefWindowProc(control, WM_CTLCOLOR, dc, lparam));
    return brush;
}

HGDIOBJ select_dialog_font(HDC dc) { return SelectObject(dc, GetStockObject(SYSTEM_FONT)); }

RECT client_rect(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return r;
}

ControlPaint::ControlPaint(HWND control, WORD kind) : control_(control) {
    dc = BeginPaint(control, &ps_);
    old_font_ = select_dialog_font(dc);
    all = client_rect(control);
    // The parent sets its colours in this same DC, so text drawn later through dc uses them.
    FillRect(dc, &all, control_colours(control, dc, kind));
}

ControlPaint::~ControlPaint() {
    SelectObject(dc, old_font_);
    EndPaint(control_, &ps_);
}

}  // namespace user::dialog
