/*
 * Answers the run-state readers straight from one global record, so a changed field shows at the
 * next call; a null command line reads as empty.
 */
#include "winlayer/palette_run_state.h"

RunStateStandIn run_state_stand_in;

const char* run_cmd_line() { return run_state_stand_in.cmd_line ? run_state_stand_in.cmd_line : ""; }

int16_t run_speed() { return run_state_stand_in.speed; }

int16_t run_first_run() { return run_state_stand_in.first_run; }

int16_t run_safe_mode() { return run_state_stand_in.safe_mode; }

uint32_t run_duration_total() { return run_state_stand_in.duration_total; }
