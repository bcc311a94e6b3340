// The design base class: its virtual operations, destruction and refusal.
//
// Flow of a picture: SaverWin::paint calls Saver::paint once per WM_PAINT; paint refuses
// a design the mode excludes (skip) or prepares the device context and calls the draw
// operation of the spread type. The design's drawing loop calls Saver::step before every
// unit it draws: step yields to waiting messages, spends the budget ic, rebuilds the
// spread when its life runs out, and changes the colour and pen width on their periods.
// The picture ends with hold_picture or time_up; the scheduler then deletes the design,
// whose destructor may leave the panes a little smaller for the next one.
#include "core/saver/saver.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_walk.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "winlayer/palette.h"

Colour background(true_colour ? RGB(0, 0, 0) : PALETTERGB(0, 0, 0));

namespace {

// A picture that ends over (nearly) the whole square leaves the panes of its layout
// shrunk about their centres by one fraction f in 0 .. 0.25 on both axes; panes that
// would come to 8 pixels or less stay.
void shrink_layout_panes(Saver& s) {
    const float f = float(0.25 * (1 - s.rand.uniform()));
    for_layout_panes_ignoring_messages(s, [&](Pane& p) {
        const int16_t w = p.width(), h = p.height();
        if (!(w * (1 - f) > 8 && h * (1 - f) > 8)) return;
        p.set(ftoi16(p.left + w * f / 2), ftoi16(p.top + h * f / 2), ftoi16(p.right - w * f / 2),
              ftoi16(p.bottom - h * f / 2));
    });
}

void drop_newest(List<int16_t>& history) {
    if (history.count > 0) history.pop_front();
}

}  // namespace

Saver::~Saver() {
    delete_brush_tip(tip);
    tip = nullptr;
    const float area = (view.x_hi - view.x_lo) * (view.y_hi - view.y_lo);
    if (swin && swin->shrink_panes && drawing && area > 3.9) shrink_layout_panes(*this);
}

int16_t Saver::number() const { return 0; }

void Saver::decline() {
    hold_picture(*this);
    colour_countdown = 0;
    spread_life = 0;
}

void Saver::draw() { decline(); }
void Saver::draw_spread4() { draw(); }
void Saver::draw_spread5() { draw(); }
void Saver::draw_spread8() { draw(); }
void Saver::draw_spread10() { draw(); }
void Saver::draw_spread9() { draw(); }
void Saver::draw_spread12() { draw(); }
void Saver::draw_spread11() { decline(); }
int16_t Saver::works_on_erased() const { return 1; }
int16_t Saver::works_on_cleared() const { return works_on_erased(); }
int16_t Saver::variant_count() const { return 0; }
void Saver::spread_changed() { set_decr(dt); }
int16_t Saver::duration() const { return 1; }

void Saver::skip() {
    ic = 0;
    drawing = 0;
    duration_total = duration_total - uint32_t(int32_t(duration())) + 1;
    drop_newest(swin->design_history);
    drop_newest(swin->dv_history);
    drop_newest(swin->dpv_history);
    drop_newest(swin->lv_history);
}
