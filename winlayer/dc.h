// A device context and the drawing operations that everything draws through. W and H
// below are the screen's width and height (display).
#pragma once

#include "platform/win16.h"
#include "utility/point.h"
#include "winlayer/rect.h"

class Brush;
class Colour;
class Palette;
class Region;

class Dc {
public:
    Dc() = default;
    // Holds a device context of its own, deleted with the object.
    explicit Dc(HDC own) : hdc(own) {}
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;
    // DeleteDC of a held device context.
    virtual ~Dc();

    // Floods the area of the colour under the point (palette-relative unless true colour)
    // with the selected brush.
    void flood_fill(int16_t x, int16_t y);
    // Floods with the selected brush up to the border colour.
    void flood_fill_to(int16_t x, int16_t y, const Colour& border);
    // The rectangle's outline with the selected pen: the start corner is kept to W - 1,
    // H - 1, the others to W, H (so a side beyond the screen lies one pixel outside it).
    void frame_rect(int16_t left, int16_t top, int16_t right, int16_t bottom);
    void pat_blt(int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop);
    // Nothing unless both sides (right - left + 1, bottom - top + 1) exceed 2.
    void ellipse(const Rect& r);
    void rectangle(const Rect& r);
    // Nothing unless both corner sizes are positive and smaller than both sides.
    void round_rect(const Rect& r, int16_t corner_width, int16_t corner_height);
    void fill_rect(const Rect& r, const Brush& brush);
    // Corners of a quarter of each side; nothing unless both sides exceed 2.
    void fill_round_rect(const Rect& r, const Brush& brush);
    // Nothing unless both sides exceed 2.
    void fill_ellipse(const Rect& r, const Brush& brush);
    // A winding polygon region of the points, filled.
    void fill_polygon(const Point* points, int16_t count, const Brush& brush);
    // (0, 0, W, H), each at least 1.
    void fill_screen(const Brush& brush);
    // Moves the area's pixels by dx, dy within the screen; nothing unless both dx and dy
    // are non-zero.
    void scroll(const Rect& area, int16_t dx, int16_t dy);
    // In palette mode: the palette reset, selected in the foreground and realised.
    void realize(const Palette& palette);
    // StretchBlt within this device context, refused (nothing drawn) when a destination
    // size is 0 or less, a source size is 0, a source size divided by the destination size
    // is 60 or more, a destination size divided by the source size is 32 or more (integer
    // divisions), or in safe mode.
    void stretch(int16_t dx, int16_t dy, int16_t dw, int16_t dh, int16_t sx, int16_t sy, int16_t sw,
                 int16_t sh, DWORD rop);
    void set_bk_colour(const Colour& colour);
    void text_out(int16_t x, int16_t y, const char* text);
    void set_rop2(int16_t mode);
    void polygon(const Point* points, int16_t count);
    void invert_rect(const Rect& r);
    void invert_region(const Region& region);

    HDC hdc = 0;
};
