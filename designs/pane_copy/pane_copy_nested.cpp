// Pane copy variants 0 and 8: the grabbed pane shrunk back onto the screen with StretchBlt.
// Variant 0 shrinks it into one random box (clipped to the drawing area's outline) and
// re-grabs after every copy, so that each copy holds the ones before it; variant 8 shrinks
// every tile of the pane into itself with random margins.
#include <algorithm>

#include "designs/pane_copy/pane_copy_frame.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/region.h"

// The box is chosen once and shared by all copies, so each round shrinks the previous result into
// the same place.
void PaneCopySaver::draw_nested(const PaneFrame& f) {
    const int16_t y_cur = f.y_cur(*this);
    const int16_t x = int16_t(f.x0 + 2 + rand.range(uint16_t(f.w - 2), 3));
    const int16_t y = int16_t(y_cur + 2 + rand.range(uint16_t(f.h - 2), 3));
    const int16_t cw = int16_t(rand.range(uint16_t(f.w - (x - f.x0)), -3) - 2);
    const int16_t ch = int16_t(rand.range(uint16_t(f.h - (y - y_cur)), -3) - 2);
    // A box of 2 pixels or less, or one reaching the display's edge, draws nothing, yet the rounds
    // still take their steps.
    const bool fits = cw > 2 && ch > 2 && x + cw < display.width && y + ch < display.height;
    for (int16_t k = 0; k < copies && !message_waits(); ++k) {
        if (fits) {
            if (clear_first) fill_pane_rect(f.x0, y_cur, f.w, f.h);
            Region clip;
            if (outline_points) {
                int16_t i = 0;
                ListIter<FloatPoint> it(outline);
                for (it.to_first(); it.cur; it++, ++i) {
                    const FloatPoint& p = it.cur->value;
                    // Maps -1..1 onto the box's pixels: with cw = 101, -1 falls on x, 0 on x + 50
                    // and 1 on x + 100.
                    outline_points[i].x = ftoi16(x + (double(p.x) + 1) * (cw - 1) / 2);
                    outline_points[i].y = ftoi16(y + (double(p.y) + 1) * (ch - 1) / 2);
                }
                clip.set_polygon(outline_points, i, WINDING);
                // Windows keeps its own copy of the region, so clip may go out of scope at the end
                // of the round.
                SelectClipRgn(dc->hdc, clip.handle);
            }
            StretchBlt(dc->hdc, x, y, cw, ch, mem_dc, 0, 0, f.w, f.h, SRCCOPY);
            // Lifted at once, or the next round's fill would be confined to the box.
            if (outline_points) SelectClipRgn(dc->hdc, 0);
            // The last copy has no successor to read it, so its grab is left out.
            if (k < copies - 1) BitBlt(mem_dc, 0, 0, f.w, f.h, dc->hdc, f.x0, y_cur, SRCCOPY);
        }
        after_step();
    }
}

void PaneCopySaver::draw_tiles(const PaneFrame& f) {
    for (int16_t row = f.y_cur(*this); row < f.y_end && !message_waits(); row = int16_t(row + tile_h)) {
        const float y = f.y_of(row);
        // Marks the row for resumption: a message inside it leaves cur_y here, and the next tick
        // starts the row again from its first tile, still reading from the kept grab.
        cur_y = y;
        const int16_t col_end = ftoi16(f.x0 + (double(area_max_x(y, &f.pane)) + 1) * f.hw);
        // The bottom row is cut to the pane: at offset 90 in a pane 100 high, a tile of 30 gets
        // 10.
        const int16_t th = std::min<int16_t>(int16_t(f.h - (row - f.y_top)), tile_h);
        for (int16_t col = ftoi16(f.x0 + (double(area_min_x(y, &f.pane)) + 1) * f.hw);
             col < col_end && th > 0 && !message_waits(); col = int16_t(col + tile_w)) {
            const int16_t tw = std::min<int16_t>(int16_t(f.w - (col - f.x0)), tile_w);
            if (tw <= 0) continue;
            // A tile 40 wide gets a left margin of 1 to 10 pixels and keeps 20 to 38 for the copy.
            // Below 4 pixels the quarter is 0, so a tile of 3 keeps 1 and is not drawn.
            const int16_t mx = int16_t(ftoi16(rand.uniform() * (tw / 4)) + 1);
            const int16_t my = int16_t(ftoi16(rand.uniform() * (th / 4)) + 1);
            const int16_t dw = int16_t(tw - mx - 1 - ftoi16(rand.uniform() * (tw / 4)));
            const int16_t dh = int16_t(th - my - 1 - ftoi16(rand.uniform() * (th / 4)));
            if (dw > 1 && dh > 1)
                StretchBlt(dc->hdc, int16_t(col + mx), int16_t(row + my), dw, dh, mem_dc, int16_t(col - f.x0),
                           int16_t(row - f.y_top), tw, th, SRCCOPY);
        }
    }
}
