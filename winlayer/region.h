// The holder of one GDI region, a polygon or an ellipse, replaceable in place; the region
// held is deleted when it is replaced and when the holder goes.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"
#include "utility/point.h"

class Region {
public:
    Region() = default;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    ~Region();

    // The polygon of count points filled by the mode (ALTERNATE or WINDING).
    void set_polygon(const Point* points, int16_t count, int16_t fill_mode);
    void set_ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom);

    // 0 while it holds none (also when the last creation failed).
    HRGN handle = 0;

private:
    void release();
};
