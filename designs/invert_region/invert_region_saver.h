// Design 8: reworks the picture on the screen. While region inversion is on (and safe mode
// off), each picture applies one raster operation with the current brush to the drawing
// area of every pane of the layout: PATPAINT most often, then PATINVERT, then DSTINVERT.
// It has no parameters of its own beyond the base's.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class InvertRegionSaver : public Saver {
public:
    void draw() override;
    void draw_spread5() override;
    int16_t works_on_erased() const override;
    int16_t number() const override;
};
