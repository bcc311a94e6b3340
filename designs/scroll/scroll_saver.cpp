/*
 * Slides the picture by repeating one pane scroll a random number of times, then holds the result.
 */
#include "designs/scroll/scroll_saver.h"

#include "core/saver/pacing.h"
#include "platform/win16/convert.h"

ScrollSaver::ScrollSaver() {
    shadow = 0;
    const double u = rand.uniform();
    step_delay = ftoi16(10 * u);
}

int16_t ScrollSaver::number() const { return 16; }
int16_t ScrollSaver::works_on_erased() const { return 0; }
int16_t ScrollSaver::duration() const { return 4; }

void ScrollSaver::draw() {
    const double u = rand.uniform();
    const int16_t moves = ftoi16(32 * u);
    for (int16_t i = 0; i < moves; ++i) {
        if (!step()) break;
        // Each call gets the total number of moves, not the index, so all steps ask for the same
        // move.
        scroll_pane(moves);
    }
    hold_picture(*this);
}
