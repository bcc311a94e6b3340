// Tests' access to the screen surface and GDI: make a screen, read pixels, save PNG, count objects.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/handle_table.h"
#include "platform/win16/gdi.h"

namespace gdi_testing {

// A fresh black screen of the size and depth (8 or 24), the system palette at its start.
void make_screen(int16_t width, int16_t height, int16_t depth);

// A screen pixel as stored (a system palette index at depth 8, 0x00RRGGBB at depth 24) and
// as the plain RGB it shows.
uint32_t raw_pixel(int32_t x, int32_t y);
COLORREF screen_colour(int32_t x, int32_t y);
// A pixel of a bitmap as stored (0/1, an index, or 0x00RRGGBB); 0xFFFFFFFF when out of range.
uint32_t bitmap_pixel(HBITMAP bitmap, int32_t x, int32_t y);
// Stores a value as it is (masked to the format's bits) into a screen or bitmap pixel; nothing
// when out of range.
void set_raw_pixel(int32_t x, int32_t y, uint32_t value);
void set_bitmap_pixel(HBITMAP bitmap, int32_t x, int32_t y, uint32_t value);

// The screen rectangle at (x, y) of w x h as text, one line per row ending in '\n': '.' for
// a pixel whose stored value is background, '#' for any other.
std::string picture(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t background);

bool save_screen_png(const char* path);

// Row loops with 16-byte vectors only (true), or the widest the processor has (false).
void narrow_vectors(bool narrow);

// A fresh screen and a DC over the whole of it, released when the object goes.
class ScreenDc {
public:
    ScreenDc(int16_t width, int16_t height, int16_t depth = 8);
    ~ScreenDc();
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    operator HDC() const { return dc; }
    HDC dc;
};

// Live GDI objects that are not stock objects, all or of one kind.
int32_t live_objects();
int32_t live_objects(gdi::ObjectKind kind);

}  // namespace gdi_testing
