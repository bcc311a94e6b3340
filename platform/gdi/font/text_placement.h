// Where a line of text lies on the device: its cell box turned by the font's escapement
// about the reference point, which the DC's text alignment puts on the box's left, right or
// centre and on its top, bottom or baseline.
//
// Text space has u along the baseline and v down the cell, from the box's top-left corner;
// a point (u, v) of it lies at origin + u * along + v * down on the device.
#pragma once

#include <cstdint>

#include "platform/gdi/font/realized_font.h"

namespace gdi::font {

struct TextPlacement {
    double origin_x, origin_y;
    double along_x, along_y;
    double down_x, down_y;
    bool upright;  // escapement 0: every point is a whole pixel

    // The device pixel of a text-space point.
    void at(int32_t u, int32_t v, int32_t& x, int32_t& y) const;
};

// The placement of text extent pixels wide at the reference point (x, y).
TextPlacement place_text(const RealizedFont& font, int32_t x, int32_t y, UINT align, int32_t extent);

}  // namespace gdi::font
