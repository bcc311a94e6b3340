// A rendered glyph: its pixels as horizontal runs, relative to the glyph's origin on the
// baseline, y growing downwards, as TextOut paints them.
#pragma once

#include <cstdint>
#include <vector>

namespace gdi::font {

struct GlyphRun {
    int16_t y, x0, x1;  // pixels [x0, x1) of row y
};

struct Glyph {
    std::vector<GlyphRun> runs;
    // Bounds of the runs: [left, right) x [top, bottom); empty for a blank glyph.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace gdi::font
