/*
 * Works out where a pane and the design's view lie in pixels by sending the view's corners through
 * the layout and then through the pane, and supplies the small colour, wave and step calculations
 * used with them.
 */
#include "designs/pane_copy/pane_copy_frame.h"

#include <algorithm>

#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

PaneFrame::PaneFrame(const Saver& s, Pane& p)
    : pane(p),
      w(int16_t(p.right - p.left + 1)),
      h(int16_t(p.bottom - p.top + 1)),
      hw(w / 2.0f),
      hh(h / 2.0f) {
    const LayoutPoint top_left = layout_point(s, -1, -1);
    const LayoutPoint bottom_right = layout_point(s, 1, 1);
    const Point a = pane_pixel(p, top_left.x, top_left.y, 0);
    x0 = a.x;
    y_top = a.y;
    y_end = pane_pixel(p, bottom_right.x, bottom_right.y, 0).y;
}

int16_t PaneFrame::y_cur(const Saver& s) const {
    return pane_pixel(pane, 0, layout_point(s, 0, s.cur_y).y, 0).y;
}

Colour pixel_colour(HDC dc, int16_t x, int16_t y) {
    const Rgb c = pixel_channels(dc, x, y);
    return made_colour(c.r, c.g, c.b);
}

double triangle_wave(double t) {
    const int32_t n = ftoi32(crt::floor(t));
    // At t = 2.25 n is 2 and f is -0.5, which gives 0.5; at 1.25 n is odd and the result is -0.5.
    const double f = 2 * crt::fabs(t - n) - 1;
    return n % 2 == 0 ? -f : f;
}

namespace {

int16_t cell_step(int16_t side, double a, double b) {
    if (side == 1) return 1;
    // A side of 16 with both parameters at 0.5 gives 16 * 1.0625 = 17. The minimum of 1 keeps
    // loops that add the step moving.
    return std::max<int16_t>(1, ftoi16(side * (0.75 + 1.25 * a * b)));
}

}  // namespace

int16_t cell_step_x(const Saver& s) { return cell_step(s.pw, s.cr[13], s.cr[14]); }
int16_t cell_step_y(const Saver& s) { return cell_step(s.ph, s.cr[15], s.cr[16]); }
