/*
 * Wraps GDI drawing calls on one device context, adding size checks, screen limits and palette
 * handling where a plain call would not do. Shapes use whatever pen, brush and drawing mode are
 * selected in hdc, so callers select those first. Refused operations return silently, with nothing
 * drawn.
 */
#include "winlayer/dc.h"

#include <algorithm>
#include <cstring>

#include "winlayer/colour.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/run_state.h"

Dc::~Dc() {
    if (hdc) DeleteDC(hdc);
}

namespace {

// A side of a rectangle as the drawing counts it, in 16-bit arithmetic.
int16_t side(int16_t lo, int16_t hi) { return int16_t(hi - lo + 1); }

// Edges 10 and 12 count as a side of 3 and pass; 10 and 11 count as 2 and do not.
bool larger_than_two(const Rect& r) { return side(r.left, r.right) > 2 && side(r.top, r.bottom) > 2; }

}  // namespace

void Dc::flood_fill(int16_t x, int16_t y) {
    COLORREF c = GetPixel(hdc, x, y);
    // GetPixel returns a plain RGB; the high byte 2 makes it palette-relative, so that the fill
    // matches it through the palette.
    if (!true_colour) c |= 0x02000000u;
    ExtFloodFill(hdc, x, y, c, FLOODFILLSURFACE);
}

void Dc::flood_fill_to(int16_t x, int16_t y, const Colour& border) {
    ExtFloodFill(hdc, x, y, border.value, FLOODFILLBORDER);
}

void Dc::frame_rect(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const int16_t w = display.width, h = display.height;
    MoveTo(hdc, std::min(left, int16_t(w - 1)), std::min(top, int16_t(h - 1)));
    // LineTo leaves out its end pixel but moves the position there, so the next side draws that
    // corner and the fourth line closes the outline.
    LineTo(hdc, std::min(right, w), std::min(top, h));
    LineTo(hdc, std::min(right, w), std::min(bottom, h));
    LineTo(hdc, std::min(left, w), std::min(bottom, h));
    LineTo(hdc, std::min(left, w), std::min(top, h));
}

void Dc::pat_blt(int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop) {
    PatBlt(hdc, x, y, width, height, rop);
}

void Dc::ellipse(const Rect& r) {
    if (larger_than_two(r)) Ellipse(hdc, r.left, r.top, r.right, r.bottom);
}

void Dc::rectangle(const Rect& r) { Rectangle(hdc, r.left, r.top, r.right, r.bottom); }

void Dc::round_rect(const Rect& r, int16_t corner_width, int16_t corner_height) {
    const int16_t w = side(r.left, r.right), h = side(r.top, r.bottom);
    if (corner_width <= 0 || corner_height <= 0) return;
    // A 20 by 10 rectangle accepts a corner size of 9 but not 10.
    if (corner_width >= w || corner_width >= h || corner_height >= w || corner_height >= h) return;
    RoundRect(hdc, r.left, r.top, r.right, r.bottom, corner_width, corner_height);
}

void Dc::scroll(const Rect& area, int16_t dx, int16_t dy) {
    if (dx == 0 || dy == 0) return;
    const Rect clip(0, 0, int16_t(display.width - 1), int16_t(display.height - 1));
    // Receives the area the scroll uncovered; it is dropped, so repainting is left to the caller.
    RECT unused;
    ScrollDC(hdc, dx, dy, &area, &clip, 0, &unused);
}

void Dc::realize(const Palette& palette) {
    if (!display.palette || !display.palette->palette_mode) return;
    // The reset makes RealizePalette map the whole palette afresh. Selection has to come before
    // realising, which acts on the palette selected in hdc.
    UnrealizeObject(palette.handle);
    SelectPalette(hdc, palette.handle, FALSE);
    RealizePalette(hdc);
}

void Dc::stretch(int16_t dx, int16_t dy, int16_t dw, int16_t dh, int16_t sx, int16_t sy, int16_t sw,
                 int16_t sh, DWORD rop) {
    // The zero tests must come before the divisions below.
    if (dw <= 0 || dh <= 0 || sw == 0 || sh == 0) return;
    // A shrink by 60 or more, or an enlargement by 32 or more, is refused; a negative
    // source size (a mirrored copy) gives a negative quotient, which passes.
    if (sw / dw >= 60 || sh / dh >= 60) return;
    // From a source width of 10, a destination of 319 passes (31) and 320 is refused (32).
    if (dw / sw >= 32 || dh / sh >= 32) return;
    if (run_safe_mode()) return;
    StretchBlt(hdc, dx, dy, dw, dh, hdc, sx, sy, sw, sh, rop);
}

void Dc::set_bk_colour(const Colour& colour) {
    if (hdc) SetBkColor(hdc, colour.value);
}

void Dc::text_out(int16_t x, int16_t y, const char* text) {
    // The text must be zero-terminated, and its length has to fit in 16 bits.
    TextOut(hdc, x, y, text, int16_t(std::strlen(text)));
}

void Dc::set_rop2(int16_t mode) { SetROP2(hdc, mode); }

void Dc::polygon(const Point* points, int16_t count) { Polygon(hdc, points, count); }

void Dc::invert_rect(const Rect& r) { InvertRect(hdc, &r); }
