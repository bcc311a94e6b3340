// DrawFocusRect: a dotted outline inverted onto the DC, every other pixel, so that drawing
// it again takes it away.
#include "platform/win16.h"
#include "platform/win16/dialog.h"

namespace {

HBRUSH dotted_brush() {
    static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}

}  // namespace

void DrawFocusRect(HDC dc, const RECT* rect) {
    if (!rect || IsRectEmpty(rect)) return;
    int16_t w = int16_t(rect->right - rect->left), h = int16_t(rect->bottom - rect->top);
    int16_t saved = SaveDC(dc);
    HBRUSH brush = dotted_brush();
    SelectObject(dc, brush);
    // The pattern's 1-bits take the background colour: white inverts, black keeps.
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    PatBlt(dc, rect->left, rect->top, w, 1, PATINVERT);
    if (h > 1) PatBlt(dc, rect->left, int16_t(rect->bottom - 1), w, 1, PATINVERT);
    if (h > 2) {
        PatBlt(dc, rect->left, int16_t(rect->top + 1), 1, int16_t(h - 2), PATINVERT);
        if (w > 1) PatBlt(dc, int16_t(rect->right - 1), int16_t(rect->top + 1), 1, int16_t(h - 2), PATINVERT);
    }
    RestoreDC(dc, saved);
    DeleteObject(brush);
}
