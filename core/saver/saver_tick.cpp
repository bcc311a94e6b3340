// One painting tick of a design and the step its drawing loops take before every unit.
//
// paint refuses a design the start mode or the speed excludes, prepares the device context
// (palette, the tick's pen and random brush, text and background colours) and calls the
// draw operation of the spread type; afterwards the pen and brush are deleted and the
// device context is left as it was found. step spends the budget, rebuilds the spread when
// its life runs out, changes the colour and the pen width on their periods and paces the
// picture through after_step (palette rotation, per-step delays).
#include <algorithm>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "app/switches.h"
#include "core/spread/layout.h"
#include "core/saver/pacing.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

namespace {

// Budget arithmetic wraps as the 32-bit fields do.
int32_t minus(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }

bool long_design_held_back(const Saver& s) {
    const int16_t speed = swin->speed;
    if (speed != 2 && speed != 3) return false;
    if (s.duration() < 4) return false;
    if (units_since_clear > 30 && duration_total > 30) return false;
    if (has_switch("-t") || has_switch("-v")) return false;
    return swin->pending_design >= 0;
}

bool refused(const Saver& s) {
    const int16_t mode = swin->start_mode;
    if (mode == 1 && !s.works_on_erased()) return true;
    if ((mode == 2 || mode == 3) && !s.works_on_cleared()) return true;
    if (swin->speed == 3 && s.duration() > 4) return true;
    return long_design_held_back(s);
}

// The tick's brush: the null brush for a hollow design, else a random brush of a random
// colour of the spread type's family.
Brush* tick_brush(const Saver& s) {
    if (s.hollow) return new Brush(int16_t(1));
    return new Brush(RandomBrush{spread_type});
}

// A new pen of the colour with the width and style of the pen it replaces.
void remake_pen(Saver& s, int16_t width) {
    const int16_t style = s.pen ? s.pen->style : s.pen_style;
    s.dc->restore_pen();
    delete s.pen;
    s.pen = new Pen(s.colour, width, style);
    s.dc->select_pen(*s.pen);
}

// At a colour change: a pen of the new colour (width and style kept) and a new brush.
void remake_pen_and_brush(Saver& s) {
    const int16_t width = s.pen ? s.pen->width : s.mlw;
    const int16_t style = s.pen ? s.pen->style : s.pen_style;
    s.dc->restore_pen();
    s.dc->restore_brush();
    delete s.brush;
    delete s.pen;
    s.pen = new Pen(s.colour, width, style);
    s.brush = tick_brush(s);
    s.dc->select_pen(*s.pen);
    s.dc->select_brush(*s.brush);
    s.dc->set_rop2(R2_COPYPEN);
}

// A view of its own for the new spread: always in spread family 2, else mostly, and
// whenever the layout is less than 8 pixels across in either axis.
bool new_view_wanted(Saver& s) {
    if (spread_mode == 2) return true;
    const double u = s.rand.uniform();
    if (u < 0.8) return true;
    if (std::max<int16_t>(1, ftoi16(2 / double(s.y_unit))) < 8) return true;
    return std::max<int16_t>(1, ftoi16(2 / double(s.x_unit))) < 8;
}

void renew_spread(Saver& s) {
    spread_seed = run_rand().next();
    make_spread();
    s.set_pane_scales();
    choose_layout(s);
    s.spread_changed();
    s.colour_countdown = -1;
    if (new_view_wanted(s)) s.choose_view();
}

void change_colour(Saver& s) {
    s.colour_countdown = s.colour_period;
    if (s.cr[0] < 0.05)
        s.colour.random(spread_type);
    else
        s.colour.next(spread_type);
    s.colour_index = display.palette->index_of(s.colour.value);
    // Outside a tick there is no device context to select into: no GDI object is made.
    if (s.dc) remake_pen_and_brush(s);
    if (s.rand.uniform() < 0.1) s.focus_x = float(2 * s.rand.uniform() - 1);
    if (s.rand.uniform() < 0.1) s.focus_y = float(2 * s.rand.uniform() - 1);
}

// One step of the pen width within min_width .. 30, keeping decr proportional to the
// width's square.
void change_width(Saver& s) {
    if (s.mlw != 0) s.decr = s.decr / (int32_t(s.mlw) * s.mlw);
    s.decr = std::max<int32_t>(1, s.decr);
    s.mlw = int16_t(s.mlw + s.width_step);
    if (s.mlw < s.min_width) {
        s.width_step = 1;
        s.mlw = s.min_width;
    } else if (s.mlw > 30) {
        s.mlw = 29;
        s.width_step = -1;
    }
    s.decr = sat32(int64_t(s.decr) * s.mlw * s.mlw);
    if (s.dc) remake_pen(s, s.mlw);
}

// The two turns are tested one after the other: a value that reaches the maximum at 1
// turns down and, still at 1, straight back up.
void bounce_size(Saver& s) {
    s.bounce_value = int16_t(s.bounce_value + s.bounce_step);
    if (s.bounce_step == 1 && s.bounce_value >= s.bounce_max) s.bounce_step = -1;
    if (s.bounce_step == -1 && s.bounce_value <= 1) s.bounce_step = 1;
}

}  // namespace

void Saver::paint(PaintDc* dc_) {
    if (refused(*this)) {
        skip();
        return;
    }
    if (!dc_ || dc_->hdc == 0) return;
    dc = dc_;
    dc->realize(*display.palette);
    pen = new Pen(colour, mlw, pen_style);
    brush = tick_brush(*this);
    dc->select_pen(*pen);
    dc->select_brush(*brush);
    SetTextColor(dc->hdc, colour.value);
    dc->set_rop2(R2_COPYPEN);
    Colour back(true_colour ? RGB(0, 0, 0) : PALETTERGB(0, 0, 0));
    back.random(spread_type);
    dc->set_bk_colour(back);
    switch (spread_type) {
    case 4: draw_spread4(); break;
    case 5: draw_spread5(); break;
    case 8: draw_spread8(); break;
    case 9: draw_spread9(); break;
    case 10: draw_spread10(); break;
    case 11: draw_spread11(); break;
    case 12: draw_spread12(); break;
    default: draw(); break;
    }
    dc->restore_pen();
    dc->restore_brush();
    dc->restore_font();
    delete brush;
    delete pen;
    brush = nullptr;
    pen = nullptr;
    // The paint's device context ends with the tick: no pointer to it is kept.
    dc = nullptr;
}

int16_t Saver::step() {
    int16_t more = 0;
    if (!message_waits()) {
        prev_x = cur_x;
        prev_y = cur_y;
        ic = minus(ic, decr);
        more = int16_t(ic > 0);
        if (more) {
            spread_life = minus(spread_life, decr);
            if (spread_life <= 0) renew_spread(*this);
        }
        colour_countdown = minus(colour_countdown, decr);
        if (colour_countdown <= 0) change_colour(*this);
        width_countdown = minus(width_countdown, decr);
        if (width_countdown <= 0) {
            if (swin->speed != 1) change_width(*this);
            width_countdown = width_period;
        }
        if (bounce) bounce_size(*this);
        after_step();
    }
    steps = int32_t(uint32_t(steps) + 1);
    return more;
}

void Saver::after_step() {
    if (rotation_mode != 0) {
        if (rotation_countdown-- == 0) {
            // Once time_up has ended the picture at a reversal, the countdown runs on below
            // zero and the direction stays.
            const bool reversal_due = reversal_countdown == 0;
            reversal_countdown = minus(reversal_countdown, 1);
            if (reversal_due && !time_up(*this)) {
                rotation_mode = rotation_mode == 1 ? 2 : 1;
                reversal_countdown = reversal_period;
            }
            display.palette->rotate(rotation_mode, rotation_range);
            rotation_countdown = rotation_period;
        } else if (swin->speed == 1 && step_delay != 0) {
            step_wait(step_delay);
        }
        return;
    }
    if (step_delay != 0 && !time_up(*this)) step_wait(step_delay);
}
