// Keyboard and mouse input: virtual keys and lParam fields, translation into characters,
// key states, the ten mouse messages, capture, the cursor.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

// A 64x48 screen with one visible 32x32 window, w_, at its top left, so screen and client
// coordinates are the same for it. "Log" windows take plain clicks; "Dbl" has CS_DBLCLKS and can
// get double clicks.
class Input : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(64, 48);
        user_testing::register_logged_class("Log");
        user_testing::register_logged_class("Dbl", CS_DBLCLKS);
        w_ = CreateWindow("Log", "", WS_POPUP | WS_VISIBLE, 0, 0, 32, 32, 0, 0, 1, nullptr);
    }
    // Reads and translates the key messages waiting; the characters they give are left in
    // the queue, in order.
    std::vector<MSG> typed() {
        std::vector<MSG> keys, chars;
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_SYSKEYDOWN ||
                m.message == WM_SYSKEYUP) {
                keys.push_back(m);
                // The character message this makes goes into the same queue, so a later round of
                // the loop reads it into chars.
                TranslateMessage(&m);
            } else if (m.message != WM_PAINT) {
                chars.push_back(m);
            } else {
                // PeekMessage does not take WM_PAINT out of the queue; without validating the
                // window the loop would get the same paint for ever.
                ValidateRect(m.hwnd, nullptr);
            }
        }
        // Posted back only once the queue is empty. Inside the loop each character would be read
        // again at once and the loop would not end.
        for (const MSG& c : chars) PostMessage(c.hwnd, c.message, c.wParam, c.lParam);
        return keys;
    }
    HWND w_ = 0;
};

TEST_F(Input, KeyMessagesCarryWindowsLParamFields) {
    user_testing::key('A', true);
    user_testing::key('A', true);  // auto-repeat
    user_testing::key('A', false);
    user_testing::key(VK_LEFT, true);
    std::vector<MSG> got = user_testing::drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].hwnd, w_);
    EXPECT_EQ(got[0].wParam, 'A');
    // The low word is the repeat count, 1, and bits 16 to 23 hold the scan code, 0x1E for A.
    EXPECT_EQ(got[0].lParam, 0x001E0001);
    EXPECT_EQ(got[1].lParam, 0x401E0001);               // previous state: down
    // Bit 31 marks the release and bit 30 that the key was down before, which gives 0xC0 on top.
    // The cast keeps the comparison unsigned, as bit 31 is also the sign.
    EXPECT_EQ(DWORD(got[2].lParam), 0xC01E0001u);       // released
    EXPECT_EQ(got[2].message, WM_KEYUP);
    // Scan code 0x4B, with bit 24 set because the arrow keys are extended keys.
    EXPECT_EQ(got[3].lParam, 0x014B0001);               // extended key
}

TEST_F(Input, TranslationFollowsTheKeyStates) {
    struct Case {
        // Virtual key and whether it goes down, in the order of the presses. The character is
        // expected from the last one.
        std::vector<std::pair<uint8_t, bool>> keys;
        UINT message;
        WPARAM ch;
    };
    // Caps Lock needs a press and a release to count as toggled but not held. With Shift held as
    // well the two cancel and Q gives 'q' again. Control with a letter gives its place in the
    // alphabet, so C is 3.
    const Case cases[] = {
        {{{'Q', true}}, WM_CHAR, 'q'},
        {{{VK_SHIFT, true}, {'Q', true}}, WM_CHAR, 'Q'},
        {{{VK_CAPITAL, true}, {VK_CAPITAL, false}, {'Q', true}}, WM_CHAR, 'Q'},
        {{{VK_CAPITAL, true}, {VK_CAPITAL, false}, {VK_SHIFT, true}, {'Q', true}}, WM_CHAR, 'q'},
        {{{VK_SHIFT, true}, {'1', true}}, WM_CHAR, '!'},
        {{{VK_CONTROL, true}, {'C', true}}, WM_CHAR, 3},
        {{{VK_RETURN, true}}, WM_CHAR, '\r'},
        {{{VK_ESCAPE, true}}, WM_CHAR, 27},
        {{{VK_MENU, true}, {'X', true}}, WM_SYSCHAR, 'x'},
        {{{VK_OEM_2, true}}, WM_CHAR, '/'},
    };
    for (const Case& c : cases) {
        // Called again by hand because a case leaves keys held and Caps Lock on, which would
        // change the characters of the next one.
        SetUp();
        for (auto [vk, down] : c.keys) user_testing::key(vk, down);
        // The key messages returned here are not needed; the call is made for the characters it
        // leaves for drain to collect.
        typed();
        std::vector<MSG> chars = user_testing::drain();
        ASSERT_EQ(chars.size(), 1u) << int(c.keys.back().first);
        EXPECT_EQ(chars[0].message, c.message) << int(c.keys.back().first);
        EXPECT_EQ(chars[0].wParam, c.ch) << int(c.keys.back().first);
    }
}

TEST_F(Input, SystemKeysDeadKeysAndKeysWithoutCharacters) {
    user_testing::key(VK_F10, true);
    user_testing::key(VK_MENU, true);
    user_testing::key('X', true);
    user_testing::key('X', false);
    user_testing::key(VK_MENU, false);
    std::vector<MSG> keys = typed();
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].message, WM_SYSKEYDOWN);  // F10
    // F10 is a system key even without Alt, so the message is WM_SYSKEYDOWN while the Alt bit
    // stays clear.
    EXPECT_EQ(keys[0].lParam & KF_ALTDOWN_BIT, 0);
    EXPECT_EQ(keys[2].message, WM_SYSKEYDOWN);  // Alt+X
    EXPECT_NE(keys[2].lParam & KF_ALTDOWN_BIT, 0);
    EXPECT_EQ(keys[3].message, WM_SYSKEYUP);
    EXPECT_EQ(keys[4].message, WM_SYSKEYUP);  // Alt itself
    // Throws away the character Alt+X left in the queue, so that the count below covers just the
    // next three keys.
    user_testing::drain();
    user_testing::key(VK_F5, true);
    user_testing::key(VK_SHIFT, true);
    user_testing::key(VK_OEM_7, true, '\'', true);  // a dead acute on an international layout
    typed();
    std::vector<MSG> chars = user_testing::drain();
    // F5 and Shift give no character, so the dead key's message is the only one.
    ASSERT_EQ(chars.size(), 1u);
    EXPECT_EQ(chars[0].message, WM_DEADCHAR);
    EXPECT_EQ(chars[0].wParam, '\'');
}

TEST_F(Input, GetKeyStateFollowsTheMessagesReadAndAsyncTheKeyboard) {
    user_testing::key(VK_SHIFT, true);
    // The top bit of the 16-bit result means down, so a held key reads as negative.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);  // not read yet
    MSG m;
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, 1);  // toggled by the press
    user_testing::key(VK_SHIFT, false);
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    // After the release the top bit is clear but the toggle bit from the press stays, hence
    // exactly 1.
    EXPECT_EQ(GetKeyState(VK_SHIFT), 1);
}

TEST_F(Input, KeysGoToTheFocusOrAsSystemKeysToTheActiveWindow) {
    HWND child = CreateWindow("Log", "", WS_CHILD | WS_VISIBLE, 0, 0, 4, 4, w_, 1, 1, nullptr);
    SetFocus(child);
    user_testing::key('K', true);
    // Nothing has been read since the first press, so the target is settled at reading time: even
    // the K pressed while the child had the focus goes to the active window.
    SetFocus(0);
    user_testing::key('K', true);
    std::vector<MSG> got = user_testing::drain();
    ASSERT_EQ(got.size(), 2u);
    for (const MSG& m : got) {  // both were read after the focus went
        EXPECT_EQ(m.hwnd, w_);
        EXPECT_EQ(m.message, WM_SYSKEYDOWN);
    }
}

TEST_F(Input, TheTenMouseMessagesWithKeyFlagsAndDoubleClicks) {
    // Covers x 40 to 59, clear of w_, so a click at x 5 lands in w_ and one at x 45 here.
    HWND dbl = CreateWindow("Dbl", "", WS_POPUP | WS_VISIBLE, 40, 0, 20, 20, 0, 0, 1, nullptr);
    user_testing::key(VK_SHIFT, true);
    // Removes Shift's own key message; Shift stays held for the mouse flags.
    user_testing::drain();
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 are left, right and middle. Each gives eight messages: the second
        // click at x 45 needs no move, and its press comes as a double click.
        user_testing::click(b, 5, 6);
        user_testing::click(b, 45, 6);
        user_testing::click(b, 45, 6);
    }
    std::vector<MSG> got = user_testing::drain();
    std::vector<UINT> messages;
    for (const MSG& m : got) messages.push_back(m.message);
    EXPECT_EQ(messages, (std::vector<UINT>{
                            WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_LBUTTONDOWN,
                            WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                            WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEMOVE, WM_RBUTTONDOWN,
                            WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP,
                            WM_MOUSEMOVE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MOUSEMOVE, WM_MBUTTONDOWN,
                            WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP}));
    EXPECT_EQ(got[1].hwnd, w_);
    EXPECT_EQ(got[1].wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(got[4].hwnd, dbl);
    // Client coordinates: 45 - 40 = 5 across.
    EXPECT_EQ(got[4].lParam, MAKELONG(5, 6));
    // On the release the button's own flag is already gone and Shift's remains.
    EXPECT_EQ(got[2].wParam, MK_SHIFT);
}

TEST_F(Input, SlowOrDistantSecondClicksAreNoDoubleClicks) {
    HWND dbl = CreateWindow("Dbl", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, 0, 0, 1, nullptr);
    user_testing::click(0, 5, 5);
    // The extra 60 ms is more than one 55 ms step, so rounding of the message times cannot bring
    // the two clicks back within the limit.
    user_testing::advance_clock(GetDoubleClickTime() + 60);  // message times step by 55 ms
    user_testing::click(0, 5, 5);
    // Quick enough this time, but 4 pixels to the side.
    user_testing::click(0, 9, 5);
    int downs = 0;
    for (const MSG& m : user_testing::drain(dbl)) downs += m.message == WM_LBUTTONDOWN;
    // A double click would arrive as WM_LBUTTONDBLCLK and lower this count.
    EXPECT_EQ(downs, 3);
}

TEST_F(Input, CaptureTakesTheMouseAndCursorPositionIsClamped) {
    HWND other = CreateWindow("Log", "", WS_POPUP | WS_VISIBLE, 40, 0, 24, 20, 0, 0, 1, nullptr);
    SetCapture(w_);
    user_testing::mouse_move(50, 10);
    std::vector<MSG> got = user_testing::drain();
    ASSERT_EQ(got.size(), 1u);
    // The point lies over the other window, yet the window with the capture gets the move.
    EXPECT_EQ(got[0].hwnd, w_);
    EXPECT_EQ(got[0].lParam, MAKELONG(50, 10));
    ReleaseCapture();
    // Clamped to the 64x48 screen this becomes (63, 0). The other window spans x 40 to 63, so
    // without the capture it gets the message.
    user_testing::mouse_move(1000, -5);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 63);
    EXPECT_EQ(p.y, 0);
    got = user_testing::drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, other);
}

TEST_F(Input, DisabledWindowsGetNoMouseAndClicksActivate) {
    HWND other = CreateWindow("Log", "", WS_POPUP | WS_VISIBLE, 40, 0, 20, 20, 0, 0, 1, nullptr);
    EXPECT_EQ(GetActiveWindow(), other);
    user_testing::click(0, 5, 5);
    user_testing::pump();
    EXPECT_EQ(GetActiveWindow(), w_);
    EnableWindow(other, FALSE);
    user_testing::click(0, 45, 5);
    // The point is inside the disabled window and beyond w_, so the click gives no message and
    // activation stays where it was.
    EXPECT_TRUE(user_testing::drain().empty());
    EXPECT_EQ(GetActiveWindow(), w_);
}

TEST_F(Input, ShowCursorCountsAndSetCursorChoosesTheShape) {
    EXPECT_TRUE(user_testing::cursor_visible());
    // ShowCursor returns the new count, which starts at 0; the cursor shows while it is 0 or more.
    // Two hides therefore need two shows.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(user_testing::cursor_visible());
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_FALSE(user_testing::cursor_visible());
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(user_testing::cursor_visible());
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    EXPECT_NE(arrow, 0);
    // SetCursor returns the cursor it replaces. A cursor of 0 hides the pointer even though the
    // show count is back at 0.
    EXPECT_EQ(SetCursor(0), arrow);
    EXPECT_FALSE(user_testing::cursor_visible());
    EXPECT_EQ(SetCursor(arrow), 0);
    EXPECT_TRUE(user_testing::cursor_visible());
    // The stock cursors belong to instance 0, so the program's own instance does not find them.
    EXPECT_EQ(LoadCursor(1, IDC_ARROW), 0);
    EXPECT_NE(LoadIcon(0, IDI_HAND), 0);
    EXPECT_EQ(LoadIcon(1, "NO_SUCH_ICON"), 0);
}

TEST_F(Input, MouseMovesSetTheClassCursorThroughWmSetCursor) {
    // Starting from no cursor means that the arrow found below must have been set by the move.
    SetCursor(0);
    user_testing::mouse_move(3, 3);
    user_testing::pump();
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));  // the class cursor of "Log"
    // Last but one in the log: one more message follows WM_SETCURSOR.
    EXPECT_EQ(user_testing::message_log().end()[-2].message, WM_SETCURSOR);
}

TEST(SystemMetrics, ScreenSizeAndFixedFigures) {
    user_testing::reset(320, 200);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 200);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
    EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 1);
    // An unknown index answers 0 and is no error; GetSysColor does the same below.
    EXPECT_EQ(GetSystemMetrics(999), 0);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(42), 0u);
}

}  // namespace
