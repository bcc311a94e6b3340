// Window classes and windows: registration, creation and destruction in Windows' order,
// window words and subclassing, relations, frames and client areas.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"

using user_testing::logged_messages;
using Msgs = std::vector<UINT>;

namespace {

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(64, 48);
        user_testing::register_logged_class("Log");
    }
};

// For class records filled in by hand, where nothing has to be logged.
LRESULT plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

TEST_F(Windows, RegisterClassRefusesDuplicatesAndBadRecords) {
    // Four extra bytes for each window, instance 1. The test reads the 4 back through
    // GetClassInfo.
    WNDCLASS wc{CS_HREDRAW, plain_proc, 0, 4, 1, 0, 0, 0, nullptr, "Once"};
    EXPECT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    // A class is known by name and instance together, so the same name is free in instance 2.
    WNDCLASS other_instance = wc;
    other_instance.hInstance = 2;
    EXPECT_NE(RegisterClass(&other_instance), 0);
    WNDCLASS bad = wc;
    // A new name, so the refusal comes from the bad field and not from a duplicate.
    bad.lpszClassName = "Bad";
    bad.cbWndExtra = -1;
    EXPECT_EQ(RegisterClass(&bad), 0);
    // Made good again, so that the null procedure is the one thing wrong in the next try.
    bad.cbWndExtra = 0;
    bad.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClass(&bad), 0);

    WNDCLASS got{};
    EXPECT_TRUE(GetClassInfo(1, "ONCE", &got));  // names ignore case
    EXPECT_EQ(got.cbWndExtra, 4);
    EXPECT_EQ(got.lpfnWndProc, plain_proc);
    EXPECT_FALSE(GetClassInfo(0, "Once", &got));  // not a system class
    EXPECT_FALSE(GetClassInfo(1, "Missing", &got));
    EXPECT_EQ(CreateWindow("Missing", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 1, nullptr), 0);
    HWND w = CreateWindow("Once", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 1, nullptr);
    EXPECT_FALSE(UnregisterClass("Once", 1));  // a window still uses it
    // Has to come before the second UnregisterClass, which succeeds only with the last window
    // gone.
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("Once", 1));
}

TEST_F(Windows, CreationAndShowingSendWindowsMessagesInOrder) {
    HWND w = CreateWindow("Log", "Title", WS_POPUP | WS_VISIBLE, 0, 0, 20, 10, 0, 0, 1, nullptr);
    ASSERT_NE(w, 0);
    // Creation ends with WM_MOVE and showing begins with WM_SHOWWINDOW. The activation runs inside
    // the showing, between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. WM_PAINT is absent
    // because it is read from the queue, and nothing reads the queue here.
    EXPECT_EQ(logged_messages(w),
              (Msgs{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                    WM_WINDOWPOSCHANGING /* the activation's move to the top */, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_NCPAINT, WM_ERASEBKGND,
                    WM_WINDOWPOSCHANGED}));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    char title[8];
    GetWindowText(w, title, sizeof title);
    EXPECT_STREQ(title, "Title");
    // The class name is matched without regard to case. A null class or title matches any.
    EXPECT_EQ(FindWindow("LOG", nullptr), w);
    EXPECT_EQ(FindWindow(nullptr, "Title"), w);
    EXPECT_EQ(FindWindow("Log", "Other"), 0);
}

TEST_F(Windows, ActivationPassesWithMessagesToBothWindows) {
    HWND a = CreateWindow("Log", "a", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 0, 1, nullptr);
    // Leaves in the log just what the arrival of b causes.
    user_testing::message_log().clear();
    HWND b = CreateWindow("Log", "b", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 0, 1, nullptr);
    EXPECT_EQ(logged_messages(a), (Msgs{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
    const auto& log = user_testing::message_log();
    // The log mixes the messages of both windows, so the entry is found by window and message
    // together.
    auto activate = std::find_if(log.begin(), log.end(), [&](auto& l) { return l.hwnd == b && l.message == WM_ACTIVATE; });
    ASSERT_NE(activate, log.end());
    EXPECT_EQ(activate->wparam, WA_ACTIVE);
    EXPECT_EQ(LOWORD(DWORD(activate->lparam)), a);  // the window that lost activation
    user_testing::message_log().clear();
    DestroyWindow(b);
    // Destroying the active window hands activation and focus back to the remaining one.
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    DestroyWindow(a);
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(logged_messages(a).back(), WM_NCDESTROY);
}

TEST_F(Windows, DestroySendsDestroyParentFirstAndNcDestroyChildFirst) {
    HWND p = CreateWindow("Log", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 1, nullptr);
    HWND c = CreateWindow("Log", "", WS_CHILD, 0, 0, 5, 5, p, 3, 1, nullptr);
    // Creating a child tells its parent, so this is the last message p has received.
    EXPECT_EQ(logged_messages(p).back(), WM_PARENTNOTIFY);
    user_testing::message_log().clear();
    EXPECT_TRUE(DestroyWindow(p));
    std::vector<std::pair<HWND, UINT>> got;
    // Other messages come in between; keeping the window with each of these two shows the order
    // across parent and child.
    for (auto& l : user_testing::message_log())
        if (l.message == WM_DESTROY || l.message == WM_NCDESTROY) got.emplace_back(l.hwnd, l.message);
    EXPECT_EQ(got, (std::vector<std::pair<HWND, UINT>>{{p, WM_DESTROY}, {c, WM_DESTROY}, {c, WM_NCDESTROY}, {p, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(p));
    EXPECT_FALSE(IsWindow(c));
    EXPECT_FALSE(DestroyWindow(p));
    EXPECT_EQ(SendMessage(c, WM_USER, 0, 0), 0);  // a deleted handle fails quietly
}

// Returning true means that *r is the answer to the message; false leaves it to the usual
// handling. Only WM_CREATE is answered here, with -1.
bool refuse_create(HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
    if (m != WM_CREATE) return false;
    *r = -1;
    return true;
}

TEST_F(Windows, CreateAnsweringMinusOneFailsTheCreation) {
    user_testing::register_logged_class("Refuse", 0, 0, refuse_create);
    EXPECT_EQ(CreateWindow("Refuse", "", WS_POPUP, 0, 0, 4, 4, 0, 0, 1, nullptr), 0);
    // The half-made window is taken down again, so it receives its last message although the
    // caller never gets a handle.
    EXPECT_EQ(logged_messages().back(), WM_NCDESTROY);
    EXPECT_EQ(FindWindow("Refuse", nullptr), 0);
}

// The procedure that subclass_proc passes messages on to. It has to be set before subclass_proc is
// installed, since from then on any message to the window goes through it.
WNDPROC previous = nullptr;
int subclass_calls = 0;
LRESULT subclass_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    // Counts just the message the test sends, so others cannot disturb the number.
    if (m == WM_USER) ++subclass_calls;
    return CallWindowProc(previous, h, m, w, l);
}

TEST_F(Windows, WindowWordsHoldPointersAndSubclassingChainsProcedures) {
    HWND w = CreateWindow("Log", "", WS_POPUP, 0, 0, 4, 4, 0, 0, 1, nullptr);
    int object = 0;
    // SetWindowLong returns the value it replaces, and the extra bytes start as zero. The slot at
    // 0 holds a whole pointer.
    EXPECT_EQ(SetWindowLong(w, 0, reinterpret_cast<LONG_PTR>(&object)), 0);
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLong(w, 0)), &object);
    EXPECT_EQ(SetWindowLong(w, 6, 1), 0);  // past the 8 extra bytes
    // Reading 0 shows that the refused write of 1 left nothing behind.
    EXPECT_EQ(GetWindowLong(w, 6), 0);
    SetWindowWord(w, 4, 0xBEEF);
    EXPECT_EQ(GetWindowWord(w, 4), 0xBEEF);

    previous = reinterpret_cast<WNDPROC>(GetWindowLong(w, GWL_WNDPROC));
    SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc));
    user_testing::message_log().clear();
    SendMessage(w, WM_USER, 0, 0);
    EXPECT_EQ(subclass_calls, 1);
    // The logging procedure still saw the message once, so the chain passed it on.
    EXPECT_EQ(logged_messages(w), (Msgs{WM_USER}));
    // WS_POPUP is the top bit of 32. Going through LONG makes it negative first, so that it widens
    // to LONG_PTR with the sign, as the returned value does.
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE), LONG_PTR(LONG(WS_POPUP)));
}

TEST_F(Windows, RelationsAndChildOrder) {
    HWND p = CreateWindow("Log", "", WS_POPUP, 10, 10, 30, 30, 0, 0, 1, nullptr);
    HWND c1 = CreateWindow("Log", "", WS_CHILD, 0, 0, 5, 5, p, 101, 1, nullptr);
    HWND c2 = CreateWindow("Log", "", WS_CHILD, 5, 0, 5, 5, p, 102, 1, nullptr);
    // Given a child as owner, the popup ends up owned by that child's top-level window, p.
    HWND owned = CreateWindow("Log", "", WS_POPUP, 0, 0, 5, 5, c1, 0, 1, nullptr);
    EXPECT_EQ(GetWindow(p, GW_CHILD), c1);  // the first child made is the top one
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetWindow(c2, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetParent(c2), p);
    EXPECT_EQ(GetParent(owned), p);  // a popup's parent is its owner, a top-level window
    EXPECT_EQ(GetDlgCtrlID(c2), 102);
    EXPECT_TRUE(IsChild(p, c2));
    // Owned is not the same as contained: the popup has p as its parent but is not a child of it.
    EXPECT_FALSE(IsChild(p, owned));
    POINT pt{1, 2};
    ClientToScreen(c2, &pt);
    // 10 for p, 5 for c2 inside it and 1 for the point; down, 10 + 0 + 2 = 12.
    EXPECT_EQ(pt.x, 16);
    EXPECT_EQ(pt.y, 12);
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(owned));  // owned windows go with their owner
}

TEST_F(Windows, FramesAndCaptionsLeaveTheClientArea) {
    struct Case {
        DWORD style;
        DWORD ex_style;
        RECT client;
    };
    // Windows are 40x30. A border takes 1 pixel from each side, leaving 38x28. A caption takes 19
    // more from the height: 28 - 19 = 9. The dialog frame and the thick frame take 4 from each
    // side, leaving 32x22, and 22 - 19 = 3 under a caption. The scroll bar takes 17 from the
    // width: 38 - 17 = 21.
    const Case cases[] = {
        {WS_POPUP, 0, {0, 0, 40, 30}},
        {WS_POPUP | WS_BORDER, 0, {0, 0, 38, 28}},
        {WS_POPUP | WS_CAPTION, 0, {0, 0, 38, 9}},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, {0, 0, 32, 3}},
        {WS_POPUP | WS_THICKFRAME, 0, {0, 0, 32, 22}},
        {WS_CHILD | WS_BORDER | WS_VSCROLL, 0, {0, 0, 21, 28}},
    };
    HWND parent = CreateWindow("Log", "", WS_POPUP, 0, 0, 60, 40, 0, 0, 1, nullptr);
    for (const Case& c : cases) {
        // For the popups the parent argument makes an owner; the child needs a real parent. One
        // window serves both.
        HWND w = CreateWindowEx(c.ex_style, "Log", "", c.style, 0, 0, 40, 30, parent, 0, 1, nullptr);
        RECT r;
        GetClientRect(w, &r);
        EXPECT_TRUE(EqualRect(&r, &c.client)) << std::hex << c.style << ": " << r.right << "x" << r.bottom;
        DestroyWindow(w);
    }
}

TEST_F(Windows, SystemCommandsAndAltF4) {
    HWND w = CreateWindow("Log", "", WS_POPUP | WS_VISIBLE, 0, 0, 4, 4, 0, 0, 1, nullptr);
    SendMessage(w, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    SendMessage(w, WM_SYSCOMMAND, SC_TASKLIST, 0);
    // Neither command may close or destroy the window.
    EXPECT_TRUE(IsWindow(w));
    user_testing::key(VK_MENU, true);
    // Alt is still held, which makes F4 a system key; the window goes only once pump has handled
    // the messages.
    user_testing::key(VK_F4, true);
    user_testing::pump();
    EXPECT_FALSE(IsWindow(w));  // Alt+F4 became SC_CLOSE, then WM_CLOSE
}

}  // namespace
