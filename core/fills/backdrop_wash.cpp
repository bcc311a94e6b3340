// The line wash of the backdrop: one horizontal line per pixel row of the view, from one
// end colour at the top to about the other at the bottom, each row repeated with jittered
// ends in neighbouring palette colours.
#include "app/saver_win.h"
#include "core/fills/backdrop_parts.h"
#include "core/strokes/pane_lines.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"

namespace backdrop {

namespace {

struct WorldLine {
    float x0;
    float y0;
    float x1;
    float y1;
};

// A repeat's line with jittered ends, and its colour moved one palette step down, none
// or one up.
WorldLine jitter_repeat(Saver& s, Colour& colour) {
    WorldLine line;
    line.x0 = jittered(s, -1, 8, s.x_unit);
    line.y0 = jittered(s, s.cur_y, 8, s.y_unit);
    line.x1 = jittered(s, 1, 8, s.x_unit);
    line.y1 = jittered(s, s.cur_y, 8, s.y_unit);
    colour = neighbour_colour(s, colour);
    return line;
}

// The line in every pane of the layout of at least an eighth of the screen each way, one
// pane's x unit longer at its right end.
void draw_in_panes(Saver& s, const WorldLine& line, Colour& colour) {
    const LayoutPoint a = layout_point(s, line.x0, line.y0), b = layout_point(s, line.x1, line.y1);
    for_layout_panes_stopping_after(s, [&](const Pane& p) {
        if (p.width() < display.width / 8 || p.height() < display.height / 8) return;
        pane_line_in(s, p, 0, a.x, a.y, b.x + p.x_unit, b.y, 1, colour, 1, 0);
    });
}

// The rows run cur_y down the view in steps of the design's y unit.
void wash_rows(Saver& s, const Rgb& first, const Rgb& half_change) {
    s.cur_y = -1.0f;
    do {
        const double f = s.cur_y + 1.0;
        Colour row = made_colour(ftoi32(first.r + f * half_change.r), ftoi32(first.g + f * half_change.g),
                                 ftoi32(first.b + f * half_change.b));
        for (int16_t k = 0; k < s.passes; ++k) {
            const WorldLine line = k == 0 ? WorldLine{-1, s.cur_y, 1, s.cur_y} : jitter_repeat(s, row);
            draw_in_panes(s, line, row);
        }
        s.cur_y += s.y_unit;
    } while (!message_waits() && s.cur_y <= 1);
}

}  // namespace

void draw_wash(Saver& s, const Colour& c) {
    const Rgb k = c.rgb();
    const Rgb black{0, 0, 0};
    const double u = s.rand.uniform();
    const bool from_black = u < swin->run_rands[65];
    const Rgb first = from_black ? black : k, second = from_black ? k : black;
    const Rgb half_change{(second.r - first.r) / 2, (second.g - first.g) / 2, (second.b - first.b) / 2};
    const float cur_y = s.cur_y;
    const int16_t shadow = s.shadow;
    s.shadow = 0;
    wash_rows(s, first, half_change);
    s.shadow = shadow;
    s.cur_y = cur_y;
}

}  // namespace backdrop
