// Shared set-up of the display, palette, colour, brush and font tests: a headless screen
// of a given size and depth, a seeded run generator, the run state read by the palette,
// the display with its palette, and a block list for the pooled lists and strings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/testing.h"
#include "utility/block_list.h"
#include "utility/run_rand.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/run_state.h"
#include "winlayer/statics.h"

namespace test {

// What the palette reads of the run: the command line, the saver window's flags (there is
// no saver window in these tests) and the picture counter.
struct RunState {
    const char* cmd_line = "";
    int16_t speed = 2;
    int16_t first_run = 0;
    int16_t safe_mode = 0;
    uint32_t duration_total = 0;
};

// The palette's draws come in this order from a fresh run generator: at depth 8 one draw
// decides palette mode; at depth 24 one draw decides the size. The fill follows.
class DisplayScope {
public:
    DisplayScope(int16_t depth, int32_t seed, RunState state = {}, int16_t width = 32, int16_t height = 24)
        : run(seed), had_display(display_built()), saved_cmd_line(module_statics_built() ? app.cmd_line : nullptr) {
        if (had_display) {
            old_width = display.width;
            old_height = display.height;
        }
        if (!block_list) owned_blocks.reset(block_list = new BlockList);
        user_testing::reset(width, height, depth);
        if (module_statics_built()) app.cmd_line = state.cmd_line;
        run_state_stand_in = RunStateStandIn{state.speed, state.first_run, state.safe_mode, state.duration_total};
        build_display();
        display.make_palette();
    }
    ~DisplayScope() {
        destroy_display();
        if (module_statics_built()) app.cmd_line = saved_cmd_line;
        run_state_stand_in = RunStateStandIn{};
        true_colour = 0;
        // A display of the test program's own (without a palette) is put back as it was.
        if (had_display) {
            user_testing::reset(old_width, old_height);
            build_display();
        }
    }
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

    Palette& palette() const { return *display.palette; }

    RunRand run;

private:
    bool had_display;
    const char* saved_cmd_line;
    int16_t old_width = 0;
    int16_t old_height = 0;
    std::unique_ptr<BlockList> owned_blocks;
};

// A run state in which a fill may choose stripes and long ramps.
inline RunState later_run(int16_t speed = 2) {
    RunState s;
    s.speed = speed;
    s.duration_total = 30;
    return s;
}

}  // namespace test
