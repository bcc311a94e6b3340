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
#include "platform/gdi/system_palette.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Palette;

uint32_t resolve_colour(Format format, Palette& palette, COLORREF colour);
// The RGB a colour stands for through a palette, as 0x00RRGGBB.
uint32_t colour_xrgb(Palette& palette, COLORREF colour);
// The plain RGB a pixel value shows.
inline uint32_t pixel_xrgb(Format format, uint32_t value) {
    switch (format) {
        case Format::Index8: return system_xrgb()[value & 0xFF];
        case Format::Xrgb32: return value & 0xFFFFFF;
        case Format::Mono: return value & 1 ? 0xFFFFFFu : 0u;
    }
    return 0;
}
inline COLORREF pixel_colorref(Format format, uint32_t value) { return xrgb_to_colorref(pixel_xrgb(format, value)); }
// A colour (0x00RRGGBB) as the pixel value of a format without a palette (8-bit: the nearest
// system colour), for converting between formats.
uint32_t xrgb_to_pixel(Format format, uint32_t xrgb);

}  // namespace gdi
