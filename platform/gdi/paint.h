// A Paint: a pen or brush resolved for one DC and one call, as a pixel value or an 8 x 8
// tile of them aligned to the brush origin.
#pragma once

#include <cstdint>

namespace gdi {

struct Paint {
    bool none = false;   // draws nothing (null brush)
    bool tiled = false;  // tile[][] instead of solid
    bool all_drawn = true;
    uint32_t solid = 0;
    uint32_t tile[8][8];  // read only when tiled
    uint8_t drawn[8] = {};  // tiled and !all_drawn: bit x of row y set where the tile draws
    int32_t org_x = 0, org_y = 0;  // surface position of tile (0, 0), taken modulo 8

    static Paint colour(uint32_t value) {
        Paint p;
        p.solid = value;
        return p;
    }
    static Paint nothing() {
        Paint p;
        p.none = true;
        return p;
    }
};

}  // namespace gdi
