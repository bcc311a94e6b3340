// Design 15: fills the drawing area with a colour gradient between two colours, row by row
// from the top (one colour per row), or radially, the colour growing with the distance from
// the design's focus point. Without palette mode the gradient is laid down as overlapping
// 8-pixel blocks in every pane of the layout; in palette mode as one stroke per row in the
// design's line type. One picture is one pass from top to bottom, carried on across the
// ticks that messages interrupt.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class GradientSaver : public Saver {
public:
    GradientSaver();

    int16_t number() const override;
    void draw() override;
    // The cost of a step for the shape kind when radial, else for the line type.
    void spread_changed() override;
    int16_t duration() const override;

    Colour from;  // at the top row, or at the focus
    Colour to;    // where the gradient runs to
    int16_t radial = 0;
    float step_x = 0;  // world units between blocks along a row, and between rows
    float step_y = 0;

private:
    void choose_radial_steps();
    void choose_row_steps();
    // The steps at least twice a stroke's size of w x h pixels.
    void widen_steps(float w, float h);
    void choose_colours();
    // One row at cur_y: its blocks in every pane, or its stroke.
    void draw_blocks(const int16_t slopes[3], const Colour& row);
    void draw_stroke_row(const Colour& row);
};
