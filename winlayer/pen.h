// The holder of one GDI pen: a colour, a width that may be drawn at random and a style.
// The pen is deleted when the holder goes.
#pragma once

#include <cstdint>

#include "platform/win16/gdi.h"
#include "winlayer/colour.h"

class Pen {
public:
    // Width -1 draws 1..30 from the run's generator (strongly towards 1); any other width
    // of 0 or less is 1.
    Pen(const Colour& colour, int16_t width, int16_t style);
    // A white pen of that width (the same rule) and a random style, about 0.81 solid.
    explicit Pen(int16_t width);
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen();

    HPEN handle = 0;
    int16_t width = 1;
    int16_t style = PS_SOLID;
};
