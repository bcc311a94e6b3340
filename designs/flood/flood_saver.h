// Design 4: works on the picture on the screen. It samples the colour of one random pixel,
// frames the whole screen in that colour and flood-fills from another random point: the
// area of the seed's colour with the current brush or with black, or everything out to
// the sampled colour with the current brush. One fill per picture.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class FloodSaver : public Saver {
public:
    // The base parameters; no shadow copies.
    FloodSaver();

    void draw() override;
    void draw_spread4() override;
    void draw_spread5() override;
    int16_t works_on_erased() const override;
    int16_t number() const override;

private:
    // The fill from the seed, once the frame of the border colour is drawn.
    void fill_from(int16_t x, int16_t y, const Colour& border);
};
