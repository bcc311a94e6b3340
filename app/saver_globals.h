// The globals of the running saver: the one saver window, the cursor and dialog flags, the
// picture counters the designs test, and the run modes that the spread chooser reads.
// (trace_on lives with the trace lines in utility/trace.h.)
#pragma once

#include <cstdint>

class SaverWin;

// The saver window; null before it is built and after it is destroyed.
extern SaverWin* swin;
// The mouse cursor is hidden (setting "hide mouse").
extern int16_t cursor_hidden;
// 1 while a dialog of the running saver is up: mouse messages then only re-read start_point.
extern int16_t dialog_open;

// Sum of the durations of the pictures shown.
extern uint32_t duration_total;
// Duration units of the designs created since the screen was last cleared. A restart sets
// it to -11 (as unsigned, above every threshold), so it is held and compared unsigned.
extern uint32_t units_since_clear;
// The draw of App::rand taken before each new design (traced to replay a run).
extern int32_t prior_rand;

// The run's spread family 0, 1 or 2 and the run fraction 0.1 .. 0.9, drawn with the run modes.
extern int16_t spread_mode;
extern float run_fraction;
