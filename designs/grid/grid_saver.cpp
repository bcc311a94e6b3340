/*
 * Covers the drawing area with evenly spaced strokes and sometimes a lattice of shapes. The
 * constructor picks directions and spacing, then widens the spacing to suit the line type; draw
 * runs the passes in the order rows, columns, lattice. Rows go on from the stored cur_y, while
 * columns and lattice start at -1 on each call.
 */
#include "designs/grid/grid_saver.h"

#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/saver/pacing.h"
#include "core/saver/scan_budget.h"
#include "core/shapes/shape_painter.h"
#include "core/strokes/stroke_painter.h"
#include "utility/app_hooks.h"
#include "winlayer/pen.h"

namespace {

// Draws of the two direction flags while both come out 0.
constexpr int32_t max_direction_draws = 10000;

float at_least(float v, double low) { return v > low ? v : float(low); }

}  // namespace

GridSaver::GridSaver() {
    choose_directions();
    x_adj = at_least(float(rand.uniform()), 2.0 * x_unit);
    y_adj = at_least(float(rand.uniform()), 2.0 * y_unit);
    lattice = 0;
    // The random number is drawn only when both directions are on; a single direction never gets a
    // lattice.
    if (columns && rows) lattice = int16_t(rand.uniform() < swin->run_rands[54]);
    // Done before the widening, so the first row's offset is the step as first drawn, not the
    // widened one.
    cur_x += x_adj;
    cur_y += y_adj;
    lt = choose_line_type();
    widen_for_line_type();
    set_decr_lines(lt);
}

int16_t GridSaver::number() const { return 6; }
int16_t GridSaver::duration() const { return 2; }
void GridSaver::draw_spread5() { decline(); }
void GridSaver::spread_changed() { set_decr_lines(lt); }

// A waiting message leaves both 0: the grid then draws nothing.
void GridSaver::choose_directions() {
    // The cap ends the loop when both chances are so small that neither flag comes up.
    for (int32_t draws = 0; draws < max_direction_draws; ++draws) {
        columns = int16_t(rand.uniform() < swin->run_rands[0]);
        rows = int16_t(rand.uniform() < swin->run_rands[1]);
        if (columns || rows || message_waits()) return;
    }
}

void GridSaver::widen_for_line_type() {
    float w = 0, h = 0;
    switch (lt) {
    case 3:
        w = curve_w;
        h = curve_h;
        break;
    case 4:
        w = spray_w;
        h = spray_h;
        break;
    case 8: {
        const BrushTip* t = brush_tip();
        w = tip_width(t);
        h = tip_height(t);
        break;
    }
    default: return;
    }
    // A tip 10 pixels wide needs at least 20 pixels between columns; a larger random step stays.
    x_adj = at_least(x_adj, 2.0 * w * x_unit);
    y_adj = at_least(y_adj, 2.0 * h * y_unit);
}

int16_t GridSaver::grid_step() {
    extend_budget(*this);
    return step();
}

void GridSaver::draw() {
    // Repeated on each call against the pen's present width; the steps can only grow.
    x_adj = at_least(x_adj, 2.0 * pen->width * x_unit);
    y_adj = at_least(y_adj, 2.0 * pen->width * y_unit);
    if (rows) draw_rows();
    if (columns) draw_columns();
    if (lattice) draw_lattice();
    if (grid_step()) hold_picture(*this);
}

// From where the rows stand: on the first tick one step above the bottom edge.
void GridSaver::draw_rows() {
    while (cur_y <= 1) {
        // A zero ends only this pass: draw still enters the ones after it, and each tests again
        // before its first stroke or shape.
        if (!grid_step()) return;
        float x0 = area_min_x(cur_y), y0 = cur_y;
        float x1 = area_max_x(cur_y), y1 = cur_y;
        warp(x0, y0);
        warp(x1, y1);
        draw_stroke(*this, x0, y0, x1, y1, colour);
        cur_y += y_adj;
    }
}

// Columns whose area bounds are reversed or meet get no stroke.
void GridSaver::draw_columns() {
    cur_x = -1;
    while (cur_x <= 1) {
        if (!grid_step()) return;
        float y0 = area_min_y(cur_x), y1 = area_max_y(cur_x);
        if (y0 < y1) {
            float x0 = cur_x, x1 = cur_x;
            warp(x0, y0);
            warp(x1, y1);
            draw_stroke(*this, x0, y0, x1, y1, colour);
        }
        cur_x += x_adj;
    }
}

// Every row gets its first shape at its left bound.
void GridSaver::draw_lattice() {
    cur_y = -1;
    float x = area_min_x(cur_y), xe = area_max_x(cur_y);
    while (cur_y <= 1) {
        if (!grid_step()) return;
        float wx = x, wy = cur_y;
        warp(wx, wy);
        draw_shape_shaded(*this, wx, wy, -1);
        x += x_adj;
        // With bounds of -1 and 1 and a step of 0.8 the shapes stand at -1, -0.2 and 0.6; 1.4 is
        // past the bound and starts the next row.
        if (x > xe) {
            cur_y += y_adj;
            x = area_min_x(cur_y);
            xe = area_max_x(cur_y);
        }
    }
}
