// Design 6: rules the drawing area with evenly spaced strokes from one edge of the area to
// the other, rows, columns or both, warped by the design's warp and drawn in its line type;
// with both it may then set the design's shape on a lattice of the same spacing. The grid
// is normally drawn in one tick; the budget grows while it is drawn, so that only a waiting
// message cuts it short, and the picture ends with hold_picture. The spacing lives in the
// base's x_adj (the column step) and y_adj (the row step).
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class GridSaver : public Saver {
public:
    // The base parameters, then the directions, the spacing, the lattice and the line type.
    GridSaver();

    int16_t number() const override;
    void draw() override;
    void draw_spread5() override;
    void spread_changed() override;
    int16_t duration() const override;

    int16_t columns = 0;  // draw vertical strokes, one per column x
    int16_t rows = 0;     // draw horizontal strokes, one per row y
    int16_t lattice = 0;  // after the strokes, the design's shape at lattice points

private:
    void choose_directions();
    // The steps at least as wide as the strokes of the line type.
    void widen_for_line_type();
    // A step of the grid: the budget and the spread's life grow first, so that only a
    // waiting message ends the grid.
    int16_t grid_step();
    void draw_rows();
    void draw_columns();
    void draw_lattice();
};
