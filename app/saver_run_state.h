// The saver window's answers to what the window layer reads of the run
// (winlayer/run_state.h): its speed, first-run and safe-mode flags, and duration_total.
#pragma once

class RunState;

// Reads swin: the saver window installs it when it is built and takes it back when it is
// destroyed.
extern const RunState& saver_run_state;
