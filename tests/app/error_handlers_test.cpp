// The run's error handlers: a floating-point error or a fault signal gives the cursor back,
// beeps, leaves its record in the kept trace and ends the message loop; a fault signal
// then ends the process with exit code 0.
#include <gtest/gtest.h>

#include <csignal>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "platform/win16/crt.h"
#include "saver_run_fixture.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;
using saver_test::trace_lines;

class ErrorHandlers : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        settings(std::string(known_version) + "hide mouse=yes\r\n");
    }
    static bool quit_posted() {
        MSG m;
        return PeekMessage(&m, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
    }
};

TEST_F(ErrorHandlers, AMathsErrorEndsTheRunQuietlyWithItsRecord) {
    start("/s -l -d");
    ASSERT_FALSE(user_testing::cursor_visible());
    const double r = crt::sqrt(-4);
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(user_testing::cursor_visible());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(quit_posted());
    EXPECT_EQ(swin->keep_trace, 1);
    const std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Error caught by matherr", "savewin line 1244 : e->type = 1",
                                              "savewin line 1245 : e->name = sqrt", "savewin line 1246 : e->arg1 = -4",
                                              "savewin line 1247 : e->arg2 = 0"}));
    delete swin;
    EXPECT_TRUE(temp_exists("trace.txt"));  // kept
}

TEST_F(ErrorHandlers, WithoutTracingNothingIsWrittenAndLogOfZeroGivesZero) {
    start("/s");
    EXPECT_EQ(crt::log(0), 0);
    EXPECT_TRUE(quit_posted());
    EXPECT_EQ(swin->keep_trace, 0);
    EXPECT_FALSE(temp_exists("trace.txt"));
}

TEST_F(ErrorHandlers, TheSignalHandlerKeepsTheTraceAndQuits) {
    start("/s -l");
    on_signal(SIGFPE);
    EXPECT_TRUE(user_testing::cursor_visible());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(quit_posted());
    EXPECT_EQ(swin->keep_trace, 1);
    const std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    EXPECT_EQ(lines.back(), "Error caught by signal");
}

TEST_F(ErrorHandlers, AFaultEndsTheProcessWithExitCodeZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            start("/s -l");
            std::raise(SIGSEGV);
        },
        ::testing::ExitedWithCode(0), "");
    // Once the window is gone the default handlers are back.
    start("/s");
    delete swin;
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace
