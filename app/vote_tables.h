// The vote tables of the saver's state that follow a choice history, by key: what the
// votes and the votes file walk over, in the order they are voted on and written.
#pragma once

#include "app/saver_state.h"

// Calls visit(key, counts, probs, history) for "sv", "dv", "dpv" and "lv" in this order.
template <class Visit>
void for_each_history_table(SaverState& s, Visit visit) {
    visit("sv", s.sv_counts, s.sv_probs, s.design_history);
    visit("dv", s.dv_counts, s.dv_probs, s.dv_history);
    visit("dpv", s.dpv_counts, s.dpv_probs, s.dpv_history);
    visit("lv", s.lv_counts, s.lv_probs, s.lv_history);
}
