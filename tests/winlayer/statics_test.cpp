// The module statics: what each holds once built, App::rand as the library's generator,
// and their release.
#include <gtest/gtest.h>

#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/statics.h"

namespace {

TEST(ModuleStatics, BuiltInOrderFromTheClockTheCursorAndTheScreen) {
    user_testing::reset(100, 70);
    user_testing::mouse_move(7, 9);
    user_testing::advance_clock(10000);
    destroy_module_statics();
    EXPECT_FALSE(module_statics_built());
    EXPECT_FALSE(display_built());
    EXPECT_EQ(app_hooks.rand, nullptr);

    build_module_statics();
    EXPECT_TRUE(module_statics_built());
    EXPECT_EQ(&run_rand(), &app.rand);
    // Seconds of the calendar: the generator's seed.
    EXPECT_NE(app.rand.seed(), 0);
    // 10 s of the run-time clock in whole ticks (182), as milliseconds.
    EXPECT_GE(start_ms, 9945u);
    EXPECT_LT(start_ms, 10100u);
    EXPECT_EQ(start_point.x, 7);
    EXPECT_EQ(start_point.y, 9);
    ASSERT_TRUE(display_built());
    EXPECT_EQ(display.width, 100);
    EXPECT_EQ(display.height, 70);
    EXPECT_EQ(display.palette, nullptr);
    EXPECT_EQ(create_params.rect.left, 0);
    EXPECT_EQ(create_params.rect.bottom, 0);
    EXPECT_EQ(app.main_window, nullptr);
    EXPECT_EQ(app.cmd_line, nullptr);

    build_module_statics();  // built already: nothing changes
    EXPECT_EQ(start_point.x, 7);

    app.init(kernel::program_instance, 0, "", SW_SHOWNORMAL);
    EXPECT_EQ(app.instance, kernel::program_instance);
    EXPECT_STREQ(app.cmd_line, "");
    EXPECT_EQ(app.show, SW_SHOWNORMAL);
}

}  // namespace
