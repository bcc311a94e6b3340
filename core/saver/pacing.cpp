/*
 * Ends and holds pictures by the millisecond clock. Clearing the budget ic is what ends a picture,
 * since the design's step loop stops on it; the waits poll for messages as they run.
 */
#include "core/saver/pacing.h"

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/clock.h"
#include "utility/app_hooks.h"

namespace {

// Unsigned subtraction gives the right span even when the clock wraps between the two readings.
int32_t since(int32_t t0) { return int32_t(uint32_t(crt::clock_ms()) - uint32_t(t0)); }

}  // namespace

void hold_wait(int32_t ms) {
    const int32_t t0 = crt::clock_ms();
    while (!message_waits())
        if (since(t0) > ms) return;
}

void step_wait(int32_t ms) {
    const int32_t t0 = crt::clock_ms();
    while (since(t0) < ms && !message_waits()) {
    }
}

void hold_picture(Saver& saver) {
    // Runs before ic is cleared, because step refuses once the budget is gone.
    saver.step();
    saver.ic = 0;
    spread_life /= 2;
    const int32_t hold = swin->speed == 1 ? 15000 : 5000;
    if (saver.duration() <= 4) return;
    hold_wait(hold);
}

int16_t time_up(Saver& saver) {
    const float minutes = float(float(since(saver.start_ms)) / 60000.0);
    bool over;
    switch (swin->speed) {
    case 1: over = minutes > 30.0; break;
    // The division is real: a duration of 5 allows 2.5 minutes.
    case 2: over = minutes > float(saver.duration()) / 2.0; break;
    case 3: over = minutes > 2.0; break;
    default: over = false; break;
    }
    if (!over) return 0;
    saver.ic = 0;
    return 1;
}
