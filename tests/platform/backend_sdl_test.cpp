// End to end under a real X server (tests/e2e/platform_sdl_input.sh runs it under Xvfb):
// a window in the SDL2 presenter gets xdotool's key presses and mouse moves as the right
// messages. Skipped unless MIROVANT_E2E is set.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend/presenter.h"
#include "platform/testing.h"
#include "platform/win16.h"

namespace {

std::vector<MSG> received;

LRESULT record_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if ((m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST))
        received.push_back(MSG{h, m, w, l, 0, {}});
    return DefWindowProc(h, m, w, l);
}

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// Runs the loop until a message that the test accepts has come, or the X server has had
// time enough (bounded by rounds of the pump's own waits).
template <class Accept>
bool wait_until(Accept accept) {
    for (int round = 0; round < 400; ++round) {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        for (const MSG& r : received)
            if (accept(r)) return true;
        WaitMessage();
    }
    return false;
}

// A message of that kind (and wParam, when given).
bool wait_for(UINT message, int wparam = -1) {
    return wait_until([&](const MSG& r) { return r.message == message && (wparam < 0 || r.wParam == WPARAM(wparam)); });
}

// A mouse move that reached the point (a move may arrive in several steps).
bool wait_for_move(int16_t x, int16_t y) {
    return wait_until([&](const MSG& r) { return r.message == WM_MOUSEMOVE && r.lParam == MAKELONG(x, y); });
}

TEST(SdlInput, XKeysAndMouseBecomeWindowsMessages) {
    if (!std::getenv("MIROVANT_E2E")) GTEST_SKIP() << "runs under Xvfb from tests/e2e";
    backend::shutdown();
    ASSERT_STREQ(backend::presenter().name(), "sdl");
    WNDCLASS wc{CS_DBLCLKS, record_proc, 0, 0, 1, 0, LoadCursor(0, IDC_ARROW), HBRUSH(GetStockObject(WHITE_BRUSH)),
                nullptr, "E2E"};
    RegisterClass(&wc);
    HWND w = CreateWindow("E2E", "", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                          GetSystemMetrics(SM_CYSCREEN), 0, 0, 1, nullptr);
    ASSERT_NE(w, 0);
    UpdateWindow(w);
    MSG m;
    PeekMessage(&m, 0, 0, 0, PM_NOREMOVE);  // presents the white window

    ASSERT_TRUE(run("xdotool search --sync --name '^Mirovant$' windowfocus --sync mousemove --window %1 40 30"));
    ASSERT_TRUE(wait_for_move(40, 30));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 40);
    EXPECT_EQ(p.y, 30);
    ASSERT_TRUE(run("xdotool key a"));
    ASSERT_TRUE(wait_for(WM_CHAR, 'a'));
    ASSERT_TRUE(run("xdotool key shift+F5"));
    ASSERT_TRUE(wait_for(WM_KEYDOWN, VK_F5));
    ASSERT_TRUE(run("xdotool key alt+x"));
    ASSERT_TRUE(wait_for(WM_SYSCHAR, 'x'));
    ASSERT_TRUE(run("xdotool click 1 click 1"));
    ASSERT_TRUE(wait_for(WM_LBUTTONDBLCLK));
    ASSERT_TRUE(run("xdotool mousemove_relative 25 0"));
    ASSERT_TRUE(wait_for_move(65, 30));

    bool saw_shift_f5 = false;
    for (const MSG& r : received) {
        if (r.message == WM_KEYDOWN && r.wParam == VK_F5) saw_shift_f5 = true;
        if (r.message == WM_KEYDOWN && r.wParam == 'A') {
            EXPECT_EQ((r.lParam >> 16) & 0xFF, 0x1E);
        }
    }
    EXPECT_TRUE(saw_shift_f5);
    EXPECT_EQ(received.back().lParam, MAKELONG(65, 30));
    DestroyWindow(w);
    backend::shutdown();
}

}  // namespace
