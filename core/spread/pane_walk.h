// The walks over the panes, in list order, named by what a waiting message does to them.
// The layout walks call draw(pane) only for the panes of the design's layout; the
// resumable walk visits every pane and leaves the layout to its caller.
#pragma once

#include "core/saver/saver.h"
#include "core/spread/pane.h"
#include "core/spread/panes.h"
#include "utility/app_hooks.h"

// Tests for a waiting message before every pane, of the layout or not, and ends there when
// one waits.
template <class Draw>
void for_layout_panes_stopping_before(const Saver& saver, Draw draw) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        if (message_waits()) return;
        Pane& pane = *it.cur->value;
        if (pane.layout == saver.layout) draw(pane);
    }
}

// Tests for a waiting message after each pane of the layout, and ends there when one waits.
template <class Draw>
void for_layout_panes_stopping_after(const Saver& saver, Draw draw) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& pane = *it.cur->value;
        if (pane.layout != saver.layout) continue;
        draw(pane);
        if (message_waits()) return;
    }
}

// Tests for no message: every pane of the layout is drawn.
template <class Draw>
void for_layout_panes_ignoring_messages(const Saver& saver, Draw draw) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& pane = *it.cur->value;
        if (pane.layout == saver.layout) draw(pane);
    }
}

// The end test of a resumable walk that only a message or the last pane ends.
struct RunToLastPane {
    bool operator()() const { return false; }
};

// The resumable walk, for the designs that work on the screen pane by pane over several
// ticks. After each pane, visited or passed over, a waiting message ends the walk and
// records that pane in Saver::pane; the next walk passes over the panes before it and
// visits that pane as it was left. Every other pane is begun by start(pane) and then
// visited. visit(pane) answers whether the walk goes on: false leaves it at once, with no
// message test. After the message test, until() may end the walk. Answers false when a
// message or a visit ended it.
template <class Start, class Visit, class Until = RunToLastPane>
bool resumable_pane_walk(Saver& saver, Start start, Visit visit, Until until = {}) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane* p = it.cur->value;
        if (!saver.pane || saver.pane == p) {
            if (saver.pane == p)
                saver.pane = nullptr;
            else
                start(*p);
            if (!visit(*p)) return false;
        }
        if (message_waits()) {
            saver.pane = p;
            return false;
        }
        if (until()) return true;
    }
    return true;
}

// The resumable walk whose fresh panes begin at the drawing area's first row (y = -1, x at
// the area's left edge in the pane) and whose visits always go on.
template <class Visit>
void resumable_pane_walk(Saver& saver, Visit visit) {
    resumable_pane_walk(
        saver,
        [&](const Pane& p) {
            saver.cur_y = -1;
            saver.cur_x = saver.area_min_x(-1, &p);
        },
        [&](Pane& p) {
            visit(p);
            return true;
        });
}
