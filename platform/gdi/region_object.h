// The region object behind an HRGN.
#pragma once

#include "platform/gdi/handle_table.h"
#include "platform/gdi/region.h"

namespace gdi {

class RegionObject : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Region;
    explicit RegionObject(Region r) : GdiObject(kKind), region(std::move(r)) {}
    Region region;
};

// A new HRGN holding the region; 0 when the table is full.
HRGN make_region(Region r);

// The regions of the shapes inscribed in a box.
Region ellipse_region(const Box& box);
Region round_rect_region(const Box& box, int32_t corner_width, int32_t corner_height);

}  // namespace gdi
