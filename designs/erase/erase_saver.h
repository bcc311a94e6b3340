// Design 3: clears the screen to one colour after a fade of the palette, then starts the
// run afresh (choice histories, palette, run modes), so that the designs that follow draw
// on a clean screen. It clears only once enough picture units have passed since the last
// clear; the restart key runs one as a temporary design, without the fade.
#pragma once

#include <cstdint>

#include "core/saver/saver.h"

class EraseSaver : public Saver {
public:
    // The base parameters, then the fade's per-entry delay of 1..20 ms.
    EraseSaver();

    void draw() override;
    int16_t number() const override;

    // The two fades of the palette toward the current colour, each ended early by a
    // waiting message: entry by entry, step_delay ms apiece; or every entry one unit
    // nearer per pass, until all are there.
    void fade_by_entries();
    void fade_by_steps();

private:
    // Resets the counter of units since the clear, fades the palette when it can be
    // animated and the delay is set, fills the screen and starts the run afresh.
    void clear_screen();
};

// 1 for x > 0, -1 for x < 0, 0 for 0.
int16_t sign(int32_t x);
