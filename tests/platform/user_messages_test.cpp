// The message queue: retrieval order, filters, WM_QUIT, WM_PAINT, SendMessage, timers.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"

using user_testing::logged_messages;

namespace {

// Two hidden top-level windows, and a child at (2, 2) in main_. The child has WS_VISIBLE but
// cannot be seen until main_ is shown.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset();
        user_testing::register_logged_class("Log");
        main_ = CreateWindow("Log", "main", WS_POPUP, 0, 0, 32, 24, 0, 0, 1, nullptr);
        child_ = CreateWindow("Log", "child", WS_CHILD | WS_VISIBLE, 2, 2, 8, 8, main_, 7, 1, nullptr);
        other_ = CreateWindow("Log", "other", WS_POPUP, 40, 0, 8, 8, 0, 0, 1, nullptr);
    }
    HWND main_ = 0, child_ = 0, other_ = 0;
};

TEST_F(Messages, PostedFirstThenInputThenQuitThenPaint) {
    ShowWindow(main_, SW_SHOWNORMAL);  // leaves main needing a paint
    // Everything is queued in the reverse of the expected order, so the result must come from the
    // kinds of message and not from the time of arrival.
    PostQuitMessage(3);
    user_testing::key(VK_F4, true);
    PostMessage(main_, WM_USER + 1, 0, 0);
    PostMessage(main_, WM_USER + 2, 0, 0);
    MSG m;
    std::vector<UINT> order;
    // GetMessage returns false for WM_QUIT, so the loop ends without adding it to the order, and m
    // is left holding it with the exit code in wParam.
    while (GetMessage(&m, 0, 0, 0)) {
        order.push_back(m.message);
        if (m.message == WM_PAINT) ValidateRect(m.hwnd, nullptr);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_KEYDOWN}));
    EXPECT_EQ(m.wParam, 3);
    // The quit came before the paint that still waits.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_PAINT);
    EXPECT_EQ(m.hwnd, main_);
}

// At namespace scope, so the hook's lambda needs no capture.
int checks = 0;

TEST_F(Messages, EveryMessageCheckCallsTheHookOnce) {
    checks = 0;
    user_testing::set_message_check_hook([] { ++checks; });
    MSG m;
    PeekMessage(&m, 0, 0, 0, PM_NOREMOVE);  // nothing waits
    PostMessage(main_, WM_USER, 0, 0);
    PeekMessage(&m, main_, 0, 0, PM_NOREMOVE);
    GetMessage(&m, 0, 0, 0);
    PostMessage(main_, WM_USER, 0, 0);
    // The message posted just before lets this return at once instead of waiting.
    WaitMessage();
    // Two peeks, one GetMessage and one WaitMessage; posting does not count.
    EXPECT_EQ(checks, 4);
    user_testing::set_message_check_hook(nullptr);
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    EXPECT_EQ(checks, 4);
}

TEST_F(Messages, PeekFiltersByWindowAndItsChildrenAndByRange) {
    // Each message has its own wParam, which tells below which of the three was read.
    PostMessage(other_, WM_USER, 1, 0);
    PostMessage(child_, WM_USER, 2, 0);
    PostMessage(main_, WM_COMMAND, 3, 0);
    MSG m;
    // The oldest message belongs to other_ and is passed over. PM_NOREMOVE leaves the child's
    // message for the last peek of the test.
    ASSERT_TRUE(PeekMessage(&m, main_, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.wParam, 2);  // the child's message is the main window's too
    // Equal bounds let through a single message number, while 0 and 0 mean no limit.
    ASSERT_TRUE(PeekMessage(&m, main_, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(m.wParam, 3);
    ASSERT_TRUE(PeekMessage(&m, other_, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 1);
    EXPECT_FALSE(PeekMessage(&m, other_, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 2);
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
}

TEST_F(Messages, QuitIsReportedWhateverTheFiltersAndEndsGetMessage) {
    PostQuitMessage(0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, other_, WM_USER, WM_USER, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    // The peek left the quit waiting; this call takes it, so the next peek finds nothing.
    EXPECT_FALSE(GetMessage(&m, main_, 0, 0));
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
}

TEST_F(Messages, PaintStaysUntilValidatedAndComesForVisibleWindowsOnly) {
    MSG m;
    InvalidateRect(main_, nullptr, FALSE);  // hidden: nothing to paint
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    ShowWindow(main_, SW_SHOW);
    UpdateWindow(main_);  // painted through DefWindowProc's BeginPaint
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    InvalidateRect(main_, nullptr, FALSE);
    // PM_REMOVE does not remove a paint: the window is still invalid, so the second round gets it
    // again.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PeekMessage(&m, main_, 0, 0, PM_REMOVE));
        EXPECT_EQ(m.message, WM_PAINT);
    }
    // The peek that finds nothing must leave m as it was, because the dispatch below still needs
    // the WM_PAINT in it.
    EXPECT_FALSE(PeekMessage(&m, main_, WM_USER, WM_USER, PM_NOREMOVE));
    DispatchMessage(&m);
    // The parent does not clip its children: the child was invalidated with it.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, child_);
    DispatchMessage(&m);
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
}

TEST_F(Messages, SendCallsAtOnceAndBroadcastReachesTopLevelWindows) {
    // Drops what the creation of the windows logged, so the comparisons can be exact.
    user_testing::message_log().clear();
    SendMessage(child_, WM_USER + 5, 1, 2);
    // No pump is needed: SendMessage runs the window procedure before it returns.
    ASSERT_EQ(logged_messages(), (std::vector<UINT>{WM_USER + 5}));
    user_testing::message_log().clear();
    SendMessage(HWND_BROADCAST, WM_USER + 6, 0, 0);
    EXPECT_EQ(logged_messages(main_), (std::vector<UINT>{WM_USER + 6}));
    EXPECT_EQ(logged_messages(other_), (std::vector<UINT>{WM_USER + 6}));
    EXPECT_TRUE(logged_messages(child_).empty());
    // No window has this handle. Sending answers 0 and posting answers false.
    EXPECT_EQ(SendMessage(0x7FF0, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(0x7FF0, WM_USER, 0, 0));
}

TEST_F(Messages, TimersComeLastOnTheClockAndRepeat) {
    UINT id = SetTimer(main_, 9, 100, nullptr);
    EXPECT_EQ(id, 9);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    // The 100 ms timer is now due, before WM_USER is even posted, yet the posted message is read
    // first.
    user_testing::advance_clock(150);
    PostMessage(main_, WM_USER, 0, 0);
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, WM_USER);
    ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.wParam, 9);
    EXPECT_FALSE(PeekMessage(&m, 0, WM_TIMER, WM_TIMER, PM_REMOVE));  // next period not yet
    ASSERT_TRUE(GetMessage(&m, 0, WM_TIMER, WM_TIMER));              // waits for it
    EXPECT_TRUE(KillTimer(main_, 9));
    // The first call removed the timer, so there is none left to kill.
    EXPECT_FALSE(KillTimer(main_, 9));
}

TEST_F(Messages, PointersTravelAsTokensInLParam) {
    int x = 5;
    LPARAM l = pointer_lparam(&x);
    EXPECT_EQ(lparam_as<int>(l), &x);
    EXPECT_EQ(pointer_lparam(nullptr), 0);
    EXPECT_EQ(lparam_pointer(0), nullptr);
    // Every call takes a new token even for the same address, and 5000 of them are enough to push
    // out the first.
    for (int i = 0; i < 5000; ++i) pointer_lparam(&i);
    EXPECT_EQ(lparam_pointer(l), nullptr);  // long overwritten: stale tokens read as null
    char buf[16];
    EXPECT_EQ(GetWindowText(child_, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "child");
    // The size counts the closing zero, so 3 leaves room for two characters.
    EXPECT_EQ(GetWindowText(child_, buf, 3), 2);
    EXPECT_STREQ(buf, "ch");
}

TEST_F(Messages, MouseMovesCollapseIntoTheLatest) {
    // Makes the child visible too, so that the mouse can hit it.
    ShowWindow(main_, SW_SHOW);
    user_testing::mouse_move(3, 3);
    user_testing::mouse_move(4, 5);
    user_testing::mouse_move(6, 7);
    std::vector<MSG> got = user_testing::drain();
    // None of the three moves was read before the next came, so one message remains, with the last
    // position.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(got[0].hwnd, child_);
    // (6, 7) on the screen less the child's corner (2, 2).
    EXPECT_EQ(got[0].lParam, MAKELONG(4, 5));  // client coordinates of the child at (2, 2)
}

}  // namespace
