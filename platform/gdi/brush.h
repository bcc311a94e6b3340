// The brush object: solid, hollow, hatched or an 8 x 8 pattern copied from a bitmap.
#pragma once

#include <cstdint>

#include "platform/gdi/handle_table.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Brush : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Brush;
    Brush() : GdiObject(kKind) {}
    int16_t describe(int16_t size, void* out) const override;

    UINT style = BS_SOLID;  // BS_SOLID, BS_NULL, BS_HATCHED or BS_PATTERN
    COLORREF colour = 0;    // solid and hatch colour
    int16_t hatch = 0;
    // BS_PATTERN: the format of the bitmap the pattern came from and its 8 x 8 pixel values
    // (0/1 for a monochrome pattern, system indices or 0x00RRGGBB words otherwise).
    Format pattern_format = Format::Mono;
    uint32_t pattern[8][8] = {};
    HBITMAP pattern_bitmap = 0;  // the handle it was made from, for GetObject
};

// Bit x (0 = left) of row y of a hatch's 8 x 8 cell: 1 where the hatch colour goes.
bool hatch_bit(int16_t hatch, int x, int y);

}  // namespace gdi
