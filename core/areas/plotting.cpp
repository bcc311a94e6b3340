/*
 * Turns world points into pixels or shapes. A palette index is looked up and tested against the
 * saver's window, then handed on as a colour; the run's speed decides between a direct SetPixel,
 * which needs saver.dc to be set, and a walk over the layout's panes.
 */
#include "core/areas/plotting.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/shapes/pane_shape.h"
#include "core/spread/pane_walk.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

// The screen pixel of a world coordinate over a screen side: trunc((v + 1) * (side / 2))
// kept to 0 .. side - 1.
int16_t screen_pixel(float v, int16_t side) {
    // On a side of 1080, v = 0 gives 540 and v = 1 gives 1080, which the clamp brings back to
    // 1079.
    const int16_t p = ftoi16((v + 1) * (side / 2));
    return std::clamp(p, int16_t(0), int16_t(side - 1));
}

void plot_on_screen(Saver& saver, float x, float y, const Colour& colour) {
    const int16_t px = screen_pixel(x, display.width);
    const int16_t py = screen_pixel(y, display.height);
    SetPixel(saver.dc->hdc, px, py, colour.value);
    // The column test comes first, so the clock is not asked for pixels further along the row.
    if (px != 0 || !time_up(saver)) return;
    saver.cur_x = 1.0f;
    saver.cur_y = 1.0f;
}

}  // namespace

void plot(Saver& saver, float x, float y, Colour colour) {
    if (swin->speed == 1) {
        plot_on_screen(saver, x, y, colour);
        return;
    }
    const LayoutPoint l = layout_point(saver, x, y);
    for_layout_panes_stopping_after(saver, [&](Pane& pane) { draw_shape_in(saver, &pane, l.x, l.y, &colour, 1); });
}

void plot_index(Saver& saver, float x, float y, int16_t c) {
    const Colour colour(display.palette->colour(c));
    if (saver.index_window || (saver.index_lo <= c && c <= saver.index_hi)) {
        plot(saver, x, y, colour);
        saver.index_state[0] = 1;
    } else if (saver.index_state[0] == 0) {
        // Setting index_window sends later calls through the first branch, so this one runs once
        // until the state is reset.
        ++saver.index_state[1];
        saver.index_window = 1;
        plot(saver, x, y, colour);
    }
}
