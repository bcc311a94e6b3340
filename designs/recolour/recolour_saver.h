// Design 18: draws nothing new. It walks the drawing area of every pane of the layout pixel
// by pixel, reads each pixel from the screen, passes its colour through one of 14 colour
// transforms and writes the result back in place; an optional mask leaves a regular
// pattern of pixels untouched. One walk is one picture, spread over as many ticks as it
// takes: a waiting message stops it, and the next tick goes on from the pane and row where
// it stopped.
#pragma once

#include <cstdint>
#include <ostream>

#include "core/saver/saver.h"
#include "utility/matrix.h"

class RecolourSaver : public Saver {
public:
    // The transform (only 0, or 5 with a colour variation, without palette mode), the mask
    // and the transform's own parameters.
    RecolourSaver();

    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread5() override;
    int16_t works_on_erased() const override;
    int16_t variant_count() const override;
    int16_t duration() const override;

    // The colour transforms, 0..13.
    enum Transform : int16_t {
        channel_shift,
        grey_of_channels,
        darken,
        lighten,
        index_emboss,
        base_effect,
        brightness_to_index,
        patch_modulation,
        floor_to_multiples,
        index_map_lookup,
        channel_curves,
        index_emboss_unmirrored,
        quantise,
        tint,
    };

    int16_t transform = 0;
    Matrix<int16_t> mask;  // (column, row): 0 leaves the pixel
    int16_t mask_w = 1;    // 1..8 each
    int16_t mask_h = 1;
    int16_t no_mask = 0;
    int16_t mask_col = 0;  // the mask cell of the current pixel
    int16_t mask_row = 0;
    int16_t jitter = 0;       // channel shift: jitter amount 0..64
    int16_t index_shift = 0;  // index embosses: added palette index
    int16_t dx = 0;           // index embosses: offset of the compared neighbour
    int16_t dy = 0;
    int16_t patch_col = 0;  // patch modulation: the current cell of the patch
    int16_t patch_row = 0;
    int16_t channel_count = 3;  // grey: the channels of channel_mask (3 for none)
    int16_t quantum = 2;        // quantise: step 2..255

private:
    // The transform, redrawn without palette mode until it works there; noted for the votes.
    void choose_transform();
    // The mask's size and cells.
    void make_mask();
    // The neighbour offsets and index shift of the embosses, the floors' steps of at least 1.
    void set_transform_parameters();
    // The rows of one pane's drawing area from cur_y down, while no message waits.
    void walk_pane(const Pane& p, int16_t flips);
    // One row at pixel row y; answers 0 when a message cut it short.
    int16_t walk_row(const Pane& p, int16_t y, int16_t flips);
    // The new colour of the pixel at (x, y), whose colour c was read from the screen
    // (recolour_transforms.cpp).
    Colour recoloured(const Colour& c, int16_t x, int16_t y);
    // The palette colour of the read colour's index plus index_shift minus the index of the
    // neighbour at (x + dx, y + dy), kept to the screen.
    Colour embossed(const Colour& c, int16_t x, int16_t y);
    // The read colour modulated by the patch's current cell; the cell then moves on.
    Colour modulated(const Colour& c);
};
