// A device context with tab stops for tabbed text; this system leaves them unset.
#pragma once

#include "winlayer/dc.h"

class TabbedDc : public Dc {
public:
    TabbedDc() = default;
    explicit TabbedDc(HDC own) : Dc(own) {}

    int16_t tab_count = 0;
    const int16_t* tab_positions = nullptr;
    int16_t tab_origin = 0;
};
