// The layer's control of the clocks: virtual or real, stepping, and reads that advance
// nothing (the pump and the headless presenter measure clock time without moving it).
#pragma once

#include <cstdint>

namespace clock_control {

// Virtual clocks start at 0 ticks and at a fixed calendar time; each read adds step_ms.
void set_virtual(bool on, uint32_t step_ms);
bool is_virtual();
// Virtual clocks: moves the time on by ms milliseconds (no effect on real clocks).
void advance(uint32_t ms);
// The millisecond clock now, without advancing a virtual clock.
int32_t peek_ms();
// Real clock: microseconds until the run-time clock next ticks; virtual clock: 0.
uint32_t us_to_next_tick();
// The calendar time at virtual time 0 (seconds since 1970).
void set_virtual_calendar(int32_t seconds);

}  // namespace clock_control
