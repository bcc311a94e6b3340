// COLORREF resolution: from the program's colours to the pixel values of a surface, and back.
//
// On an 8-bit surface a PALETTEINDEX(i) takes entry i of the DC's palette (out of range:
// entry 0), a PALETTERGB the nearest entry of that palette, a plain RGB the nearest static
// colour; each entry then shows as its system index. On a true-colour surface the colour is
// the RGB (a PALETTEINDEX the RGB of its entry). On a monochrome surface colours of at least
// half intensity are white (1), darker ones black (0).
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Palette;

uint32_t resolve_colour(Format format, Palette& palette, COLORREF colour);
// The RGB a colour stands for through a palette, as 0x00RRGGBB.
uint32_t colour_xrgb(Palette& palette, COLORREF colour);
// The plain RGB a pixel value shows.
COLORREF pixel_colorref(Format format, uint32_t value);
uint32_t pixel_xrgb(Format format, uint32_t value);
// A colour (0x00RRGGBB) as the pixel value of a format without a palette (8-bit: the nearest
// system colour), for converting between formats.
uint32_t xrgb_to_pixel(Format format, uint32_t xrgb);

}  // namespace gdi
