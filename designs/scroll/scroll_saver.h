// Design 16: slides the picture already on the screen. The part of the screen under the
// view window is scrolled a number of times in small equal moves, one move per step, so
// that the picture moves by up to half a screen in the direction of the design's random
// offsets; each step's delay paces the slide. One picture is one slide, drawn in one tick.
#pragma once

#include <cstdint>

#include "core/saver/many_panes_declined.h"

class ScrollSaver : public ManyPanesDeclined {
public:
    // The base parameters; no shadow copies; 0 to 9 ms a step.
    ScrollSaver();

    void draw() override;
    int16_t works_on_erased() const override;
    int16_t number() const override;
    int16_t duration() const override;
};
