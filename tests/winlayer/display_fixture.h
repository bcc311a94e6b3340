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
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/palette_run_state.h"

namespace test {

// The palette's draws come in this order from a fresh run generator: at depth 8 one draw
// decides palette mode; at depth 24 one draw decides the size. The fill follows.
class DisplayScope {
public:
    DisplayScope(int16_t depth, int32_t seed, RunStateStandIn state = {}, int16_t width = 32, int16_t height = 24)
        : run(seed) {
        if (!block_list) owned_blocks.reset(block_list = new BlockList);
        user_testing::reset(width, height, depth);
        run_state_stand_in = state;
        build_display();
        display.make_palette();
    }
    ~DisplayScope() {
        destroy_display();
        run_state_stand_in = RunStateStandIn{};
        true_colour = 0;
    }
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

    Palette& palette() const { return *display.palette; }

    RunRand run;

private:
    std::unique_ptr<BlockList> owned_blocks;
};

// A run state in which a fill may choose stripes and long ramps.
inline RunStateStandIn later_run(int16_t speed = 2) {
    RunStateStandIn s;
    s.speed = speed;
    s.duration_total = 30;
    return s;
}

}  // namespace test
