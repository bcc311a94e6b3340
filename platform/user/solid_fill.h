// Plain fills and outlines in one colour, with which the frames, captions and controls of
// windows are drawn.
#pragma once

#include "platform/win16.h"

namespace user {

// The rectangle [left, right) x [top, bottom) in the colour; nothing when it is empty.
void fill(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom, COLORREF colour);
void fill(HDC dc, const RECT& r, COLORREF colour);
// An outline one pixel wide just inside the rectangle.
void outline(HDC dc, const RECT& r, COLORREF colour);

}  // namespace user
