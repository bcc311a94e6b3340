// The window framework: the 32 messages reach their handlers with their Win16 arguments,
// what no handler takes reaches the class procedure that subclassing replaced, and a
// deleted object is never called again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "winlayer/app.h"
#include "winlayer/create_params.h"
#include "winlayer/window.h"

namespace {

// A framework window that writes down every handler call with its arguments.
class Recorder : public Window {
public:
    explicit Recorder(const char* class_name) : Window(class_name) {}

    int16_t on_activate(WPARAM state, WORD minimised) override { return note("activate", state, minimised); }
    int16_t on_close() override { return note("close"); }
    int16_t on_enable(WPARAM enabled) override { return note("enable", enabled); }
    int16_t on_set_focus(Window* losing) override { return note("set_focus " + who(losing)); }
    int16_t on_key(MessageRecord& m) override { return note("key", m.message, m.wparam, m.lparam); }
    int16_t on_kill_focus(Window* gaining) override { return note("kill_focus " + who(gaining)); }
    int16_t on_init_menu(MenuRecord& menu) override { return note("init_menu", menu.menu); }
    int16_t on_menu_select(WPARAM item, WORD flags) override { return note("menu_select", item, flags); }
    int16_t on_mouse(UINT message, Point at, WPARAM keys) override {
        return note("mouse", message, at.x, at.y, keys);
    }
    int16_t on_move(int16_t x, int16_t y) override { return note("move", x, y); }
    // The BeginPaint and EndPaint pair validates the update region; without it Windows would keep
    // generating WM_PAINT for this window.
    int16_t on_paint() override {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return note("paint");
    }
    int16_t on_size(Rect& area, WPARAM type) override {
        return note("size", area.left, area.top, area.right, area.bottom, type);
    }
    int16_t on_timer(WPARAM id) override { return note("timer", id); }
    // Fills in the record's result before returning, whatever answer says, so a test can tell
    // whether the framework used that result or dropped it.
    int16_t on_other(MessageRecord& m) override {
        m.result = result;
        return note("other", m.message, m.wparam, m.lparam);
    }
    int16_t on_command(WPARAM id, WORD code) override { return note("command", id, code); }

    // Reduces a pointer to a word that can be compared as text; null also stands for a window that
    // has no framework object.
    std::string who(const Window* w) const { return w == this ? "self" : w ? "other" : "null"; }

    // Appends each argument as a signed 64-bit decimal, so ("move", -3, 7) is stored as "move -3
    // 7". Every handler returns through here, which lets the one field answer decide for all of
    // them whether a message counts as handled.
    template <class... Args>
    int16_t note(std::string call, Args... args) {
        ((call += " " + std::to_string(int64_t(args))), ...);
        calls.push_back(call);
        return answer;
    }

    std::vector<std::string> calls;
    // Nonzero tells the framework that the message was handled; 0 sends it on to the previous
    // procedure.
    int16_t answer = 1;
    LRESULT result = 0;
};

class Framework : public ::testing::Test {
protected:
    // The Recorder is built before create_params is filled, because constructing a Window resets
    // that record. The log is cleared last of the creation steps, so that tests see only the
    // messages they send themselves.
    void SetUp() override {
        user_testing::reset(128, 96);
        user_testing::register_logged_class("Logged");
        window = std::make_unique<Recorder>("Logged");
        create_params.style = WS_POPUP;
        // The right and bottom edges are inclusive, so this window is 49 - 10 + 1 = 40 wide and 20
        // high.
        create_params.rect = Rect(10, 20, 49, 39);
        ASSERT_TRUE(window->create("framework"));
        plain = CreateWindow("Logged", "plain", WS_POPUP, 0, 0, 8, 8, 0, 0, app.instance, nullptr);
        user_testing::message_log().clear();
        user_testing::drain();
    }
    // The messages that reached the class procedure.
    std::vector<UINT> passed_on() { return logged_messages(window->hwnd); }
    static std::vector<UINT> logged_messages(HWND w) { return user_testing::logged_messages(w); }

    std::unique_ptr<Recorder> window;
    // A window of the same class made directly with CreateWindow, so no framework object belongs
    // to it.
    HWND plain = 0;
};

// One message to send and the text that note() must produce for it. The parameters are chosen to
// expose wrong unpacking: a low word of WORD(-3) must come back as -3, and in WM_COMMAND the 9 in
// the low word must be ignored while the 2 in the high word arrives as the code.
struct Case {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    const char* call;  // the handler call written down; "" for none
};

// Every message of the table with the arguments its handler receives (the handler takes
// each, so nothing goes on to the class procedure).
const Case table[] = {
    {WM_MOVE, 0, MAKELONG(WORD(-3), 7), "move -3 7"},
    {WM_SIZE, SIZE_MAXIMIZED, MAKELONG(30, 12), "size 0 0 30 12 2"},
    {WM_ACTIVATE, WA_CLICKACTIVE, MAKELONG(5, 1), "activate 2 1"},
    {WM_SETFOCUS, 0, 0, "set_focus null"},
    {WM_KILLFOCUS, 0, 0, "kill_focus null"},
    {WM_ENABLE, 1, 0, "enable 1"},
    {WM_PAINT, 0, 0, "paint"},
    {WM_CLOSE, 0, 0, "close"},
    {WM_ACTIVATEAPP, 0, MAKELONG(3, 4), "activate 0 4"},
    {WM_KEYDOWN, 'A', 0x001E0001, "key 256 65 1966081"},
    {WM_KEYUP, 'A', int32_t(0xC01E0001u), "key 257 65 -1071775743"},
    {WM_CHAR, 'a', 1, "key 258 97 1"},
    {WM_DEADCHAR, '^', 1, "key 259 94 1"},
    {WM_SYSKEYDOWN, VK_F10, 0x20000001, "key 260 121 536870913"},
    {WM_COMMAND, 300, MAKELONG(9, 2), "command 300 2"},
    {WM_SYSCOMMAND, SC_TASKLIST, 0, "command 61744 0"},
    {WM_SYSCOMMAND, SC_MINIMIZE, MAKELONG(1, 1), "command 61472 0"},
    {WM_TIMER, 5, 0, "timer 5"},
    {WM_INITMENU, 12, 0, "init_menu 12"},
    {WM_MENUSELECT, 40, MAKELONG(0x80, 3), "menu_select 40 128"},
    {WM_MOUSEMOVE, MK_SHIFT, MAKELONG(WORD(-2), 5), "mouse 512 -2 5 4"},
    {WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(1, WORD(-1)), "mouse 513 1 -1 1"},
    {WM_LBUTTONUP, 0, MAKELONG(2, 3), "mouse 514 2 3 0"},
    {WM_LBUTTONDBLCLK, 1, MAKELONG(2, 3), "mouse 515 2 3 1"},
    {WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(0x7FFF, 0x8000), "mouse 516 32767 -32768 2"},
    {WM_RBUTTONUP, 0, 0, "mouse 517 0 0 0"},
    {WM_RBUTTONDBLCLK, 0, 0, "mouse 518 0 0 0"},
    {WM_MBUTTONDOWN, MK_MBUTTON, 0, "mouse 519 0 0 16"},
    {WM_MBUTTONUP, 0, 0, "mouse 520 0 0 0"},
    {WM_MBUTTONDBLCLK, 0, 0, "mouse 521 0 0 0"},
    {WM_USER + 3, 4, 5, "other 1027 4 5"},
    {WM_NCHITTEST, 0, 0, "other 132 0 0"},
};

TEST_F(Framework, EveryMessageReachesItsHandlerWithItsArguments) {
    for (const Case& c : table) {
        SCOPED_TRACE(c.call);
        window->calls.clear();
        user_testing::message_log().clear();
        SendMessage(window->hwnd, c.message, c.wparam, c.lparam);
        // Comparing the whole list also catches a handler that is called twice or a second handler
        // called for the same message.
        EXPECT_EQ(window->calls, std::vector<std::string>{c.call});
        EXPECT_TRUE(passed_on().empty());
    }
}

TEST_F(Framework, FocusHandlersGetTheOtherWindowsObject) {
    SendMessage(window->hwnd, WM_SETFOCUS, window->hwnd, 0);
    SendMessage(window->hwnd, WM_KILLFOCUS, plain, 0);
    // The second entry is null although plain is a live window, since a handler receives an object
    // and plain has none.
    EXPECT_EQ(window->calls, (std::vector<std::string>{"set_focus self", "kill_focus null"}));
}

TEST_F(Framework, UnhandledMessagesReachThePreviousProcedure) {
    window->answer = 0;
    for (const Case& c : table) {
        // These three are left out, so this test says nothing about what follows when their
        // handlers decline.
        if (c.message == WM_PAINT || c.message == WM_CLOSE || c.message == WM_SYSCOMMAND) continue;
        SCOPED_TRACE(c.call);
        user_testing::message_log().clear();
        SendMessage(window->hwnd, c.message, c.wparam, c.lparam);
        std::vector<UINT> seen = passed_on();
        ASSERT_FALSE(seen.empty());
        // Only the first entry is compared, which leaves room for further messages sent while the
        // previous procedure deals with this one.
        EXPECT_EQ(seen.front(), c.message);
    }
}

TEST_F(Framework, TheResultIsTheRecordsWhenHandledAndThePreviousProceduresWhenNot) {
    window->result = 77;
    EXPECT_EQ(SendMessage(window->hwnd, WM_USER, 0, 0), 77);
    // The class procedure answers WM_USER with 5, a value distinct from the 77 in the record, so
    // the returned number shows whose result was used.
    user_testing::register_logged_class("Answering", 0, 0, [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
        *r = 5;
        return m == WM_USER;
    });
    Recorder declining("Answering");
    // Declining makes the framework discard the 77 that on_other still writes and return the 5 of
    // the class procedure.
    declining.answer = 0;
    declining.result = 77;
    create_params.style = WS_POPUP;
    ASSERT_TRUE(declining.create(nullptr));
    EXPECT_EQ(SendMessage(declining.hwnd, WM_USER, 0, 0), 5);
}

// Neither on_command nor the class procedure sees these two, unlike the other WM_SYSCOMMAND values
// in the table, which arrive at on_command. The window must also survive SC_CLOSE.
TEST_F(Framework, ScreenSaveAndCloseCommandsAreSwallowed) {
    for (WPARAM command : {SC_SCREENSAVE, SC_CLOSE}) SendMessage(window->hwnd, WM_SYSCOMMAND, command, 0);
    EXPECT_TRUE(window->calls.empty());
    EXPECT_TRUE(passed_on().empty());
    EXPECT_TRUE(IsWindow(window->hwnd));
}

// The handlers would answer 1 here, so an empty call list shows that these messages bypass them
// rather than being declined.
TEST_F(Framework, ColourChangeAndFrameActivationGoStraightOn) {
    for (UINT m : {WM_SYSCOLORCHANGE, WM_NCACTIVATE}) SendMessage(window->hwnd, m, 1, 0);
    EXPECT_TRUE(window->calls.empty());
    EXPECT_EQ(passed_on(), (std::vector<UINT>{WM_SYSCOLORCHANGE, WM_NCACTIVATE}));
}

TEST_F(Framework, DestroyPostsTheQuitAndStillReachesThePreviousProcedure) {
    DestroyWindow(window->hwnd);
    // The object must still hold its handle after the window is gone, because passed_on() looks
    // the log up by window->hwnd.
    std::vector<UINT> seen = passed_on();
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_DESTROY), seen.end());
    MSG m;
    // Removing the message also keeps the WM_QUIT from staying behind in the queue.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 0);
}

TEST_F(Framework, MessagesDuringCreationReachTheClassProcedureOnly) {
    Recorder second("Logged");
    // Set after the Recorder is constructed, as construction would wipe it. WS_VISIBLE makes
    // CreateWindow show the window too, so the messages of showing are covered along with
    // WM_CREATE.
    create_params.style = WS_POPUP | WS_VISIBLE;
    create_params.rect = Rect(0, 0, 9, 9);
    ASSERT_TRUE(second.create(nullptr));
    std::vector<UINT> seen = logged_messages(second.hwnd);
    EXPECT_NE(std::find(seen.begin(), seen.end(), WM_CREATE), seen.end());
    // Empty although answer is 1: the object takes over the window procedure only once the window
    // exists.
    EXPECT_TRUE(second.calls.empty());
    RECT r;
    GetWindowRect(second.hwnd, &r);
    EXPECT_EQ(r.right - r.left, 10);  // right - left + 1
    EXPECT_EQ(r.bottom - r.top, 10);
}

TEST_F(Framework, FromHandleFindsOnlyFrameworkObjects) {
    EXPECT_EQ(Window::from_handle(window->hwnd), window.get());
    EXPECT_EQ(Window::from_handle(0), nullptr);
    EXPECT_EQ(Window::from_handle(plain), nullptr);
}

TEST_F(Framework, ADeletedObjectIsNeverCalledAgain) {
    // Copied out first, because the object that holds the handle is about to be deleted while its
    // window lives on.
    HWND h = window->hwnd;
    window.reset();
    ASSERT_TRUE(IsWindow(h));
    EXPECT_EQ(Window::from_handle(h), nullptr);
    SendMessage(h, WM_USER, 0, 0);
    // The log is read by the saved handle, since passed_on() would go through the window pointer,
    // which is now null. Exactly one WM_USER shows that the message goes to the class procedure
    // again.
    EXPECT_EQ(logged_messages(h), std::vector<UINT>{WM_USER});
    // With the object gone, the test has to destroy the window itself.
    DestroyWindow(h);
}

TEST_F(Framework, AFailedCreationInstallsNothing) {
    Recorder orphan("NoSuchClassAnywhere");
    // Cleared after construction, which would otherwise set the class record up again. With no
    // procedure and an unknown class name, both registration and window creation fail, and the
    // object must keep its empty handle and null prev_proc.
    create_params.window_class.lpfnWndProc = nullptr;  // the class cannot be registered
    EXPECT_FALSE(orphan.create(nullptr));
    EXPECT_EQ(orphan.hwnd, 0);
    EXPECT_EQ(orphan.prev_proc, nullptr);
}

TEST_F(Framework, ConstructionResetsTheCreationRecord) {
    // Stale values are planted first, so the checks below prove a reset and not just a record that
    // was never touched.
    create_params.title = "old";
    create_params.style = WS_CHILD;
    // A null class name selects the default name checked below.
    Recorder fresh(nullptr);
    const WNDCLASS& wc = create_params.window_class;
    EXPECT_STREQ(wc.lpszClassName, "KWT_MAIN_WIN");
    EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(wc.cbWndExtra, 4);
    EXPECT_EQ(wc.hInstance, app.instance);
    EXPECT_EQ(wc.hbrBackground, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(wc.hCursor, LoadCursor(0, IDC_ARROW));
    EXPECT_EQ(create_params.title, nullptr);
    // Style and size come out as 0, so a caller has to set them between constructing a window and
    // calling create().
    EXPECT_EQ(create_params.style, 0u);
    EXPECT_EQ(create_params.rect.left, CW_USEDEFAULT);
    EXPECT_EQ(create_params.rect.top, CW_USEDEFAULT);
    EXPECT_EQ(create_params.rect.right, 0);
    EXPECT_EQ(create_params.rect.bottom, 0);
}

}  // namespace
