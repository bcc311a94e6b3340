// SaverState::choose_modes: the random modes of the run, drawn again whenever the eligible
// designs are rebuilt and whenever the erasing design runs. A new run seed changes every
// run-fixed order of the choice interface.
#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "app/switches.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"

namespace {

int16_t draw_spread_mode() {
    if (has_switch("-o")) return int16_t(switch_number("-o"));
    if (duration_total <= 1) return 0;
    const float u = float(run_uniform());
    return u < 0.005 ? 2 : u < 0.015 ? 1 : 0;
}

}  // namespace

void SaverState::choose_modes() {
    make_spots();
    run_seed = ftoi32(32767 * run_uniform());
    for (int16_t i = 0; i < run_rands.count; ++i) run_rands.data[i] = float(run_uniform());
    spread_mode = draw_spread_mode();
    shadows = run_uniform() < shadow_chance ? 1 : 0;
    if (spread_mode != 0 || first_run || speed == 1) {
        blob_shape = 0;
    } else {
        const float u = float(run_uniform());
        blob_shape = u < 0.02 ? 3 : u < 0.05 ? 1 : u < 0.4 ? 2 : 0;
    }
    if (has_switch("-e"))
        start_mode = 1;
    else if (speed == 3 || speed == 1 || duration_total <= 1 || bitmaps_often)
        start_mode = 0;
    else
        start_mode = pick_by_weight(bv_probs);
    run_fraction = float(0.1 + 0.8 * run_uniform());
}
