// The desktop as it looks when the program starts: the X11 root window's pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace backend {

// The root window's pixels in the rectangle, 0x00RRGGBB row after row; empty when no X11
// display can be read (no libX11, no X server, another pixel format, or a read error).
std::vector<uint32_t> grab_desktop(int32_t x, int32_t y, int32_t width, int32_t height);

// A screen-sized image of the desktop colour.
std::vector<uint32_t> desktop_colour_image(int32_t width, int32_t height);

}  // namespace backend
