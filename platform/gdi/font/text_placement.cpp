/*
 * Works out where a line of text falls on the device and maps points of its cell box there.
 * place_text turns angle and alignment into an origin and two direction vectors, which at then
 * applies to each point.
 */
#include "platform/gdi/font/text_placement.h"

#include <cmath>

#include "platform/win16/convert.h"

namespace gdi::font {

void TextPlacement::at(int32_t u, int32_t v, int32_t& x, int32_t& y) const {
    if (upright) {
        x = ftoi32(origin_x) + u;
        y = ftoi32(origin_y) + v;
        return;
    }
    // Adding 0.5 before floor rounds to the nearest pixel, also for negative coordinates.
    x = ftoi32(std::floor(origin_x + u * along_x + v * down_x + 0.5));
    y = ftoi32(std::floor(origin_y + u * along_y + v * down_y + 0.5));
}

TextPlacement place_text(const RealizedFont& font, int32_t x, int32_t y, UINT align, int32_t extent) {
    TextPlacement p{};
    switch (font.angle) {
        // Angles are in tenths of a degree. Quarter turns get exact vectors, since cos and sin
        // would leave tiny remainders instead of 0.
        case 0: p.along_x = 1, p.along_y = 0; break;
        case 900: p.along_x = 0, p.along_y = -1; break;
        case 1800: p.along_x = -1, p.along_y = 0; break;
        case 2700: p.along_x = 0, p.along_y = 1; break;
        default: {
            const double a = font.angle * (3.14159265358979323846 / 1800.0);
            p.along_x = std::cos(a);
            p.along_y = -std::sin(a);
        }
    }
    // Down the cell is along the baseline turned a quarter clockwise on the screen.
    p.down_x = -p.along_y;
    p.down_y = p.along_x;
    p.upright = font.angle == 0;

    const int32_t u = (align & TA_CENTER) == TA_CENTER ? -(extent / 2) : (align & TA_RIGHT) ? -extent : 0;
    // TA_BASELINE includes the TA_BOTTOM bit, so it is tested first. An ascent of 13 gives v =
    // -13, which puts the baseline on the reference point.
    const int32_t v = (align & TA_BASELINE) == TA_BASELINE ? -font.metrics.tmAscent
                      : (align & TA_BOTTOM)                ? -font.metrics.tmHeight
                                                           : 0;
    p.origin_x = x + u * p.along_x + v * p.down_x;
    p.origin_y = y + u * p.along_y + v * p.down_y;
    return p;
}

}  // namespace gdi::font
