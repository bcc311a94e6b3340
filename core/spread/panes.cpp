/*
 * Keeps the one pane list that spread builders fill, painters walk and clear_panes frees. The
 * world units per pixel are stored in each pane, so set_pane_scales has to follow both the
 * building of panes and a change of the view's bounds.
 */
#include "core/spread/panes.h"

#include <new>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"

List<Pane*> panes;

void clear_panes() {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) delete it.cur->value;
    panes.clear();
    if (swin && swin->current_saver) swin->current_saver->pane = nullptr;
}

Pane* new_pane(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t flip_x, int16_t flip_y, int16_t layout) {
    return new (std::nothrow) Pane(x0, y0, x1, y1, flip_x, flip_y, layout);
}

void insert_pane(Pane* p) {
    if (!p) return;
    const double u = run_rand().uniform();
    // With 3 panes held, u 0.5 gives index 2.
    panes.insert(ftoi16(u * double(panes.count + 1)), p);
}

void append_pane(Pane* p) {
    if (p) panes.append(p);
}

void Saver::set_pane_scales() {
    pane_span_x = float(4.0 / (view.x_hi - view.x_lo));
    pane_span_y = float(4.0 / (view.y_hi - view.y_lo));
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& p = *it.cur->value;
        // A view span of 2 makes pane_span_x 2, so a pane 100 pixels wide gets 0.02.
        p.x_unit = pane_span_x / float(p.width());
        p.y_unit = pane_span_y / float(p.height());
    }
}
