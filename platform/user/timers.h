// Timers: SetTimer's WM_TIMER, the lowest-priority message of the queue.
#pragma once

#include "platform/win16.h"

namespace user {

// Marks the queue when a timer is due at the clock time now_ms.
void check_timers(int32_t now_ms);
// Milliseconds from now_ms to the next timer, or -1 without timers.
int32_t ms_to_next_timer(int32_t now_ms);
// The due timer the filter takes, as WM_TIMER; removing it starts its next period.
bool take_timer(MSG* msg, HWND filter, bool remove);
void kill_window_timers(HWND window);
void reset_timers();

}  // namespace user
