/*
 * Each override declines directly, so a derived draw() isn't reached under these spread types.
 */
#include "core/saver/many_panes_declined.h"

void ManyPanesDeclined::draw_spread8() { decline(); }
void ManyPanesDeclined::draw_spread10() { decline(); }
void ManyPanesDeclined::draw_spread9() { decline(); }
void ManyPanesDeclined::draw_spread12() { decline(); }
