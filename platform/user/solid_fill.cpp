/*
 * Solid rectangles on a device context: each fill makes a brush and deletes it again, and an
 * outline is built from four such fills.
 */
#include "platform/user/solid_fill.h"

namespace user {

void fill(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom, COLORREF colour) {
    if (left >= right || top >= bottom) return;
    RECT r{left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void fill(HDC dc, const RECT& r, COLORREF colour) { fill(dc, r.left, r.top, r.right, r.bottom, colour); }

void outline(HDC dc, const RECT& r, COLORREF colour) {
    // Edges one pixel thick share corners: 10 x 10 gives rows 0 and 9, columns 0 and 9.
    fill(dc, r.left, r.top, r.right, int16_t(r.top + 1), colour);
    fill(dc, r.left, int16_t(r.bottom - 1), r.right, r.bottom, colour);
    fill(dc, r.left, r.top, int16_t(r.left + 1), r.bottom, colour);
    fill(dc, int16_t(r.right - 1), r.top, r.right, r.bottom, colour);
}

}  // namespace user
