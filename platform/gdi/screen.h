// The screen surface that window DCs draw on and the presenters show.
// W x H pixels at depth 8 (a palette device: pixels are system palette indices) or 24
// (true colour, kept as 32-bit 0x00RRGGBB). Made on first use from the layer's settings
// (640 x 480 at depth 8 when none are given); init_screen makes it anew.
#pragma once

#include <cstdint>

namespace gdi {

// (Re)creates the screen, black, with the system palette back at its start: presenters
// call it once with the display's size; tests call it for a fresh screen. Depth 24 (or 32)
// gives true colour, anything else depth 8; sizes below 1 are taken as 1.
void init_screen(int16_t width, int16_t height, int16_t depth);
int16_t screen_width();
int16_t screen_height();
int16_t screen_depth();

// Bumped whenever a pixel of the screen or an entry of the system palette may have changed:
// a presenter converts and shows the screen only when it differs from the one last shown.
uint32_t screen_generation();

// The screen as 0x00RRGGBB words, row after row, pitch bytes apart in dst.
void screen_to_xrgb(uint32_t* dst, int32_t pitch);
// Puts an image of the screen's size (0x00RRGGBB words, pitch bytes apart) on the screen,
// each pixel the nearest of the 20 static colours at depth 8: the desktop the program
// starts over, which keeps its colours whatever palette is realised later.
void load_screen_xrgb(const uint32_t* src, int32_t pitch);

}  // namespace gdi
