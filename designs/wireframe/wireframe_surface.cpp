// The surface figure of design 26: the height field z = f(x, y) of a random formula over
// the square, squeezed by 1 / sqrt 2 in x and y and scaled so that |z| <= 1 / sqrt 2 at
// the sample points, tilted by the figure's fixed angles and drawn as the outlines of its
// cells, row by row from the bottom. One scan of the whole grid first finds the largest
// height (it starts again at the next tick when a message cuts it short); the cells then
// go on from where a message stopped them. The budget grows with every cell, so the
// picture ends only after its last row.
#include <algorithm>
#include <cmath>

#include "core/saver/pacing.h"
#include "core/saver/scan_budget.h"
#include "core/strokes/stroke_painter.h"
#include "designs/wireframe/wireframe_saver.h"
#include "utility/app_hooks.h"

namespace {

constexpr double squeeze = 0.70710678;

// The formula's value: the top of its stack, 0 when the program left nothing there.
float top_value(Stack<float>& stack) { return stack.depth() > 0 ? stack.top_item() : 0.0f; }

}  // namespace

void WireframeSaver::surface_scan() {
    extend_budget(*this);
    Stack<float> stack(22);
    if (!surface_scanned) scan_maximum(stack);
    if (surface_max != 0 && surface_scanned) {
        while (cur_y <= 1) {
            extend_budget(*this);
            draw_cell(stack);
            cur_x += x_adj;
            if (cur_x > 1) {
                cur_x = -1;
                cur_y += y_adj;
            }
            if (cur_y > 1 || !step()) break;
        }
    }
    if (step()) hold_picture(*this);
}

void WireframeSaver::scan_maximum(Stack<float>& stack) {
    surface_max = 0;
    float x = -1, y = -1;
    while (y <= 1 && !message_waits()) {
        surface->eval(stack, 0, x, y, rand);
        surface_max = std::max(surface_max, std::fabs(top_value(stack)));
        x += x_adj;
        if (x > 1) {
            x = -1;
            y += y_adj;
        }
    }
    surface_max = float(surface_max / squeeze);
    if (!message_waits() && y > 1) surface_scanned = 1;
}

float WireframeSaver::height_at(Stack<float>& stack, float x, float y) {
    surface->eval(stack, 0, x, y, rand);
    return top_value(stack) / surface_max;
}

// The cell at the scan position: its four corners in order round it, each turned by the
// tilt, and its four edges.
void WireframeSaver::draw_cell(Stack<float>& stack) {
    const float x0 = cur_x, y0 = cur_y;
    const float x1 = x0 + x_adj, y1 = y0 + y_adj;
    const float z0 = height_at(stack, x0, y0);
    const float z1 = height_at(stack, x1, y0);
    const float z2 = height_at(stack, x1, y1);
    const float z3 = height_at(stack, x0, y1);
    FloatVector q[4] = {
        FloatVector(float(squeeze * x0), float(squeeze * y0), z0),
        FloatVector(float(squeeze * x1), float(squeeze * y0), z1),
        FloatVector(float(squeeze * x1), float(squeeze * y1), z2),
        FloatVector(float(squeeze * x0), float(squeeze * y1), z3),
    };
    for (FloatVector& corner : q) corner.rotate(tilt_x, tilt_y, tilt_z);
    for (int16_t i = 0; i < 4; ++i) draw_edge3d(*this, Segment(q[i], q[(i + 1) % 4]), colour);
}
