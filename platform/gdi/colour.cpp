/*
 * Turns program colours into surface pixel values, with the colour's high byte choosing between
 * palette index, palette match and plain RGB. Only 8-bit surfaces treat all three apart; the other
 * formats first reduce the colour to RGB through colour_xrgb, where a palette match counts as
 * plain RGB.
 */
#include "platform/gdi/colour.h"

#include "platform/gdi/palette.h"
#include "platform/gdi/system_palette.h"

namespace gdi {

uint32_t colour_xrgb(Palette& palette, COLORREF colour) {
    if ((colour >> 24) == 1) {
        const int32_t i = int32_t(colour & 0xFFFF);
        return palette.entry_xrgb(i < palette.size() ? i : 0);
    }
    return colorref_to_xrgb(colour & 0xFFFFFF);
}

uint32_t resolve_colour(Format format, Palette& palette, COLORREF colour) {
    const uint32_t kind = colour >> 24;
    switch (format) {
        case Format::Index8:
            if (kind == 1) {
                const int32_t i = int32_t(colour & 0xFFFF);
                return palette.system_index(i < palette.size() ? i : 0);
            }
            // Two steps: the closest entry of the DC's palette, then the system index that entry
            // shows as.
            if (kind == 2)
                return palette.system_index(palette.nearest_entry(colorref_to_xrgb(colour & 0xFFFFFF)));
            return nearest_static_index(colorref_to_xrgb(colour & 0xFFFFFF));
        case Format::Xrgb32:
            return colour_xrgb(palette, colour);
        case Format::Mono:
            return xrgb_to_pixel(Format::Mono, colour_xrgb(palette, colour));
    }
    return 0;
}

uint32_t xrgb_to_pixel(Format format, uint32_t xrgb) {
    switch (format) {
        case Format::Index8: return nearest_system_index(xrgb);
        case Format::Xrgb32: return xrgb & 0xFFFFFF;
        case Format::Mono:
            // Channels weigh the same: grey 128 sums to 384 and is white, while pure green sums to
            // 255 and is black.
            return ((xrgb >> 16) & 0xFF) + ((xrgb >> 8) & 0xFF) + (xrgb & 0xFF) >= 384 ? 1u : 0u;
    }
    return 0;
}

}  // namespace gdi
