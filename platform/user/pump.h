// The pump: what the message and clock calls do for the layer besides their own work.
// It polls the backend for input at most every couple of milliseconds, presents the screen
// at most about 60 times a second (and always before the program blocks), fires timers,
// drives the headless run's snapshots and end, and, when the program only polls the queue
// and the clock with nothing drawn in between, waits in the backend until the clock's next
// tick or input, so that a waiting program does not spin a core.
#pragma once

#include <cstdint>
#include <ctime>

namespace user::pump {

namespace detail {
extern int64_t next_poll_ns;
extern bool empty_peek;
void poll();
inline int64_t coarse_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
}  // namespace detail

// Polls the backend when the last poll is a couple of milliseconds old.
inline void poll_if_due() {
    if (detail::coarse_ns() >= detail::next_poll_ns) detail::poll();
}

// PeekMessage found nothing.
inline void note_empty_peek() { detail::empty_peek = true; }
inline void on_empty_peek() {
    detail::empty_peek = true;
    poll_if_due();
}

// Every read of a clock.
void on_clock_read();

// GetMessage and WaitMessage with nothing to retrieve: presents, then blocks in the
// backend until input comes or a timer or the headless run wants the clock.
void wait_for_input();

// Shows the screen now when it changed since it was last shown.
void present_if_changed();

// Forgets the pacing state (tests).
void reset();

}  // namespace user::pump
