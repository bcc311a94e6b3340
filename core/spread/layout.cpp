#include "core/spread/layout.h"

#include "core/spread/pane_walk.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "core/strokes/strokes.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"

namespace {

// A spread whose panes are all outside every layout would make the draws go on for ever:
// they are bounded, and the layout is then 0 as when a message waits.
constexpr int32_t max_draws = 1000;

Pane* pane_at(int32_t k) {
    ListIter<Pane*> it(panes);
    it.to_first();
    for (int32_t i = 0; i < k && it.cur; ++i) it++;
    return it.cur ? it.cur->value : nullptr;
}

int16_t draw_layout(Saver& saver) {
    for (int32_t draws = 1;; ++draws) {
        const double u = saver.rand.uniform();
        const Pane* p = pane_at(ftoi32(u * double(panes.count)));
        const int16_t id = p ? p->layout : int16_t(-1);
        if (id != -1) return id;
        if (message_waits() || draws >= max_draws) return 0;
    }
}

void measure(const Saver& saver) {
    layout_width = 0;
    layout_height = 0;
    for_layout_panes_stopping_before(saver, [](const Pane& p) {
        if (p.width() > layout_width) layout_width = p.width();
        if (p.height() > layout_height) layout_height = p.height();
    });
}

}  // namespace

void choose_layout(Saver& saver) {
    if (panes.count == 0) {
        saver.layout = 0;
        layout_width = display.width;
        layout_height = display.height;
        return;
    }
    for (int32_t draws = 1;; ++draws) {
        saver.layout = draw_layout(saver);
        measure(saver);
        if ((layout_width > 0 && layout_height > 0) || message_waits() || draws >= max_draws) break;
    }
    if (layout_width == 0) {
        const Pane& first = *pane_at(0);
        layout_width = first.width();
        layout_height = first.height();
    }
}

void set_pane_rows(Saver& saver, float y) {
    // The same mapping as the painters', so the scanned row is the row they draw on.
    const float ly = layout_point(saver, 0.0f, y).y;
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& p = *it.cur->value;
        p.row = pane_pixel(p, 0.0f, ly, 1).y;
    }
}
