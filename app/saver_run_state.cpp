/*
 * Answers the window layer from the live saver window and the global counter, read afresh at each
 * call; swin must not be null then.
 */
#include "app/saver_run_state.h"

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "winlayer/run_state.h"

namespace {

class SaverRunState final : public RunState {
public:
    int16_t speed() const override { return swin->speed; }
    int16_t first_run() const override { return swin->first_run; }
    int16_t safe_mode() const override { return swin->safe_mode; }
    // Without the :: the name would mean this method.
    uint32_t duration_total() const override { return ::duration_total; }
};

const SaverRunState window_state;

}  // namespace

const RunState& saver_run_state = window_state;
