/*
 * Resets the votes, seeds, screen and palette before each test and rebuilds a depth 8 screen after
 * it.
 */
#include "saver_construction_fixture.h"

#include "support/quiet_regex.h"
#include <sstream>

#include "app/saver_win.h"
#include "platform/testing.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {

void DesignTest::SetUp() {
    CoreTest::SetUp();
    swin->reset_votes();
    swin->run_seed = 20240;
    use_depth(8);
}

// The device context is released before use_depth resets the screen it came from.
void DesignTest::TearDown() {
    if (screen.hdc) ReleaseDC(0, screen.hdc);
    screen.hdc = 0;
    swin->current_saver = nullptr;
    CoreTest::TearDown();
    use_depth(8);
}

// Seeding directly before make_palette lets equal seeds repeat a palette.
void DesignTest::use_depth(int16_t depth, int32_t palette_seed) {
    user_testing::reset(640, 480, depth, 1);
    use_screen(screens[0]);
    seed(palette_seed);
    display.make_palette();
}

// For example, " mem 5120 " becomes " mem * ".
std::string DesignTest::print_line(const Saver& s) {
    std::ostringstream out;
    s.print(out);
    return std::regex_replace(out.str(), std::regex(" mem [0-9]+ "), " mem * ");
}

// Fetched on first use; later calls share it until TearDown.
Dc& DesignTest::screen_dc() {
    if (!screen.hdc) screen.hdc = GetDC(0);
    return screen;
}

}  // namespace core_test
