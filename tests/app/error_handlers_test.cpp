// The run's fault handler: a fault signal gives the cursor back, beeps, leaves its record in
// the kept trace and ends the message loop, and then the process with exit code 0.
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
