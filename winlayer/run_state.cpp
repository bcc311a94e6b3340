#include "winlayer/run_state.h"

#include "winlayer/app.h"
#include "winlayer/statics.h"

RunStateStandIn run_state_stand_in;

namespace {

const RunState* installed = nullptr;

}  // namespace

void install_run_state(const RunState* state) { installed = state; }

// app refers to raw storage until the statics are built, so that test comes first.
const char* run_cmd_line() { return module_statics_built() && app.cmd_line ? app.cmd_line : ""; }

int16_t run_speed() { return installed ? installed->speed() : run_state_stand_in.speed; }

int16_t run_first_run() { return installed ? installed->first_run() : run_state_stand_in.first_run; }

int16_t run_safe_mode() { return installed ? installed->safe_mode() : run_state_stand_in.safe_mode; }

uint32_t run_duration_total() { return installed ? installed->duration_total() : run_state_stand_in.duration_total; }
