// The walk of the plotter and the backdrop over the panes of the design's layout, which
// yields to a waiting message after each pane it drew in.
#pragma once

#include "core/spread/pane.h"
#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "utility/app_hooks.h"

// Calls paint(pane) for each pane of the design's layout in list order, leaving the walk
// when a message waits after a pane.
template <class Paint>
void for_layout_panes(const Saver& saver, Paint paint) {
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        Pane& pane = *it.cur->value;
        if (pane.layout != saver.layout) continue;
        paint(pane);
        if (message_waits()) return;
    }
}
