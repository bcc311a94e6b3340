// The pane walk of the designs that work on the screen pane by pane over several ticks. A
// waiting message stops the walk and leaves in Saver::pane the pane it stopped at, with the
// design's current point where it was; the next tick passes over the panes before it and
// goes on from that point. Every other pane is started afresh at the first row of the
// drawing area (y = -1, x at the area's left edge in the pane).
#pragma once

#include "core/spread/pane.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "utility/app_hooks.h"

// Calls visit(pane) for each pane from the first (or from the resume pane), layouts
// unfiltered, and after each pane, visited or passed over, stops when a message waits,
// making that pane the resume pane. Answers whether the walk reached the end.
template <class Visit>
bool resumable_pane_walk(Saver& saver, Visit visit) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane* p = it.cur->value;
        if (!saver.pane || saver.pane == p) {
            if (saver.pane == p) {
                saver.pane = nullptr;
            } else {
                saver.cur_y = -1;
                saver.cur_x = saver.area_min_x(-1, p);
            }
            visit(*p);
        }
        if (message_waits()) {
            saver.pane = p;
            return false;
        }
    }
    return true;
}
