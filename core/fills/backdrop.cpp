#include "core/fills/backdrop.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/fills/backdrop_parts.h"
#include "platform/win16/convert.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

int16_t backdrop_armed = 0;

namespace backdrop {

// The view box of each large enough pane filled in an eighth of the colour: as an ellipse
// over the circle area, else as a rectangle, reaching the screen's right or bottom edge
// when it comes within 8 pixels of it.
void fill_dark_panes(Saver& s, const Colour& c) {
    const Rgb ch = c.rgb();
    const Brush brush(made_colour(ch.r / 8, ch.g / 8, ch.b / 8));
    const ViewBox box(s);
    const int16_t w = display.width, h = display.height;
    for_layout_panes_stopping_after(s, [&](const Pane& p) {
        const Point low = pane_pixel(p, box.low.x, box.low.y, 1), high = pane_pixel(p, box.high.x, box.high.y, 1);
        const int16_t x0 = low.x, y0 = low.y;
        int16_t x1 = high.x, y1 = high.y;
        if (x1 >= w - 8) x1 = w;
        if (y1 >= h - 8) y1 = h;
        const Rect r(std::min(x0, x1), std::min(y0, y1), std::max(int16_t(x0 + 1), x1), std::max(int16_t(y0 + 1), y1));
        if (r.right - r.left + 1 < w / 8 || r.bottom - r.top + 1 < h / 8) return;
        if (s.at == 1) s.dc->fill_ellipse(r, brush);
        else s.dc->fill_rect(r, brush);
    });
}

}  // namespace backdrop

void draw_backdrop(Saver& saver) {
    if (backdrop_armed == 0) {
        backdrop_armed = 1;
        saver.backdrop_done = 1;
        saver.backdrop_on = 0;
    }
    if (saver.backdrop_done) return;
    saver.backdrop_done = 1;
    if (saver.backdrop_on == 0) return;
    const double chance = saver.rand.uniform();
    if (!(chance < swin->backdrop_chance)) return;
    if (swin->desktop_mode) return;
    const Palette& palette = *display.palette;
    const double u = saver.rand.uniform();
    const Colour c(palette.colour(ftoi16(u * palette.size)));
    switch (saver.backdrop_kind) {
    case 0: backdrop::fill_dark_panes(saver, c); break;
    case 1: backdrop::draw_wash(saver, c); break;
    case 2: backdrop::draw_mosaic(saver, c); break;
    default: break;
    }
}
