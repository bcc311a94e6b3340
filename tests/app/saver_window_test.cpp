// The saver window's own answers: the message test of the drawing loops removes nothing,
// the window goes on top of others and back, and activation hides or shows a hidden cursor.
#include <gtest/gtest.h>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "saver_run_fixture.h"
#include "winlayer/cursor.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;

class SaverWindow : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        settings(known_version);
    }
};

TEST_F(SaverWindow, TheMessageTestRemovesNothing) {
    SaverWin& w = start();
    show();
    ValidateRect(w.hwnd, nullptr);
    EXPECT_EQ(w.no_msg(), 1);
    PostMessage(w.hwnd, WM_USER, 0, 0);
    EXPECT_EQ(w.no_msg(), 0);
    EXPECT_EQ(w.no_msg(), 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, w.hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER);
    EXPECT_EQ(w.no_msg(), 1);
}

TEST_F(SaverWindow, OnTopAndBack) {
    SaverWin& w = start();
    w.set_on_top(1);
    EXPECT_TRUE(GetWindowLong(w.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    w.set_on_top(0);
    EXPECT_FALSE(GetWindowLong(w.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(SaverWindow, ActivationHidesAHiddenCursorAgain) {
    SaverWin& w = start();
    for (int16_t hidden : {0, 1}) {
        cursor_hidden = hidden;
        show_cursor(1);
        EXPECT_EQ(w.on_activate(WA_ACTIVE, 0), 0);
        EXPECT_EQ(user_testing::cursor_visible(), !hidden);
        EXPECT_EQ(w.on_activate(WA_INACTIVE, 0), 0);
        EXPECT_TRUE(user_testing::cursor_visible());
    }
    cursor_hidden = 0;
}

}  // namespace
