// The main-window class and the message loop: closing, command 256, the icon, the idle
// phase that ends for good once the hook answers 0, and the exit code from WM_QUIT.
#include <gtest/gtest.h>

#include <functional>

#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "winlayer/app.h"
#include "winlayer/create_params.h"
#include "winlayer/frame_window.h"

namespace {

// Drives a main window whose answers to closing, idle and timer calls each test can set, and
// checks what the window and the application loop do with them. Constructing a TestFrame fills the
// shared create_params, make() then overrides style and rectangle there and creates the window.
// Tests either send messages straight to it or hand it to app.main_window and call app.run(),
// which returns once the loop has its quit message.
class TestFrame : public FrameWindow {
public:
    TestFrame() : FrameWindow("TestFrame") {}

    int16_t can_close() override { return closable; }
    int16_t idle() override { return on_idle ? on_idle() : 0; }
    int16_t on_timer(WPARAM id) override { return on_tick ? on_tick(id) : 0; }

    bool make() {
        create_params.style = WS_POPUP;
        create_params.rect = Rect(0, 0, 31, 23);
        return create(nullptr);
    }

    int16_t closable = 1;
    std::function<int16_t()> on_idle;
    std::function<int16_t(WPARAM)> on_tick;
};

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(128, 96);
        kernel::clear_resources();
        // The tests share one class name, so a class still registered from an earlier test would
        // stand in for the one this test sets up.
        UnregisterClass("TestFrame", app.instance);
    }
    void TearDown() override {
        // The frame is a local of the test body and is already gone here, so the pointer must not
        // outlive it.
        app.main_window = nullptr;
        kernel::clear_resources();
    }
};

TEST_F(Frame, ConfiguresAnOverlappedWindowWithTheApplicationsIcon) {
    TestFrame frame;
    EXPECT_EQ(create_params.style, WS_OVERLAPPEDWINDOW);
    EXPECT_STREQ(create_params.window_class.lpszMenuName, "APP_MENU");
    EXPECT_STREQ(create_params.window_class.lpszClassName, "TestFrame");
    // No "APP_ICON" among the resources: the system's application icon.
    EXPECT_NE(create_params.window_class.hIcon, 0);
    EXPECT_EQ(create_params.window_class.hIcon, LoadIcon(0, IDI_APPLICATION));

    kernel::IconImage icon;
    icon.name = "APP_ICON";
    icon.and_mask.assign(32 * 32, 0);
    icon.colours.assign(32 * 32, 0x00FF0000);
    kernel::register_icon(icon);
    // The icon is looked up while the frame is constructed, so a second frame is needed after the
    // registration.
    TestFrame with_icon;
    EXPECT_NE(create_params.window_class.hIcon, LoadIcon(0, IDI_APPLICATION));
    EXPECT_EQ(create_params.window_class.hIcon, LoadIcon(app.instance, "APP_ICON"));
}

TEST_F(Frame, InstanceIconsByNumberAreTheSystems) {
    App& a = app;
    Instance& base = a;
    // The qualified call reaches the Instance version even where App overrides it.
    EXPECT_EQ(base.Instance::load_icon(IDI_APPLICATION), LoadIcon(0, IDI_APPLICATION));
    EXPECT_EQ(base.load_icon_id(77), 0);  // the instance has no icon 77
}

TEST_F(Frame, CloseDestroysTheWindowOnlyWhenItMayClose) {
    TestFrame frame;
    ASSERT_TRUE(frame.make());
    frame.closable = 0;
    SendMessage(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame.hwnd));  // handled: the class procedure never saw it
    frame.closable = 1;
    SendMessage(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame.hwnd));
}

TEST_F(Frame, CommandTwoFiftySixClosesTheWindow) {
    TestFrame frame;
    ASSERT_TRUE(frame.make());
    SendMessage(frame.hwnd, WM_COMMAND, 257, 0);
    EXPECT_TRUE(IsWindow(frame.hwnd));
    SendMessage(frame.hwnd, WM_COMMAND, 256, 0);
    EXPECT_FALSE(IsWindow(frame.hwnd));
    MSG m;
    // Closing the window this way also posts WM_QUIT, which would end a running loop.
    ASSERT_TRUE(PeekMessage(&m, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(Frame, IdleRunsWhileWantedThenTheLoopOnlyWaits) {
    TestFrame frame;
    ASSERT_TRUE(frame.make());
    app.main_window = &frame;
    int idles = 0, ticks = 0;
    frame.on_idle = [&] {
        ++idles;
        // The fourth idle call answers 0, so the loop waits from here on; without this timer
        // nothing would wake it.
        if (idles == 4) SetTimer(frame.hwnd, 1, 20, nullptr);
        return int16_t(idles < 4);
    };
    // Each tick comes after the queue ran empty: idle is not called again.
    frame.on_tick = [&](WPARAM) {
        if (++ticks == 3) {
            KillTimer(frame.hwnd, 1);
            // Posted rather than sent, so the tick returns before its window is destroyed.
            PostMessage(frame.hwnd, WM_CLOSE, 0, 0);
        }
        return int16_t(1);
    };
    app.run();
    EXPECT_EQ(idles, 4);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(app.exit_code, 0);
    EXPECT_FALSE(IsWindow(frame.hwnd));
}

TEST_F(Frame, RunShowsTheWindowAndKeepsTheQuitCode) {
    TestFrame frame;
    ASSERT_TRUE(frame.make());
    app.main_window = &frame;
    frame.on_idle = [&] {
        EXPECT_TRUE(IsWindowVisible(frame.hwnd));
        // Idle still answers 1 here, so it is the quit message that ends the loop.
        app.quit(5);
        return int16_t(1);
    };
    app.run();
    EXPECT_EQ(app.exit_code, 5);
    // app outlives this test, so the code goes back to 0 for the tests that follow.
    app.exit_code = 0;
}

}  // namespace
