#include "winlayer/run_state.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "winlayer/app.h"
#include "winlayer/statics.h"

RunStateStandIn run_state_stand_in;

const char* run_cmd_line() { return module_statics_built() && app.cmd_line ? app.cmd_line : ""; }

int16_t run_speed() { return swin ? swin->speed : run_state_stand_in.speed; }

int16_t run_first_run() { return swin ? swin->first_run : run_state_stand_in.first_run; }

int16_t run_safe_mode() { return swin ? swin->safe_mode : run_state_stand_in.safe_mode; }

uint32_t run_duration_total() { return duration_total; }
