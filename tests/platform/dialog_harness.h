// Running dialogs in tests: a fresh headless screen with the program's resources, and a
// hidden driver window whose timer plays the test's steps one by one whenever the modal
// loop has nothing else to do (the clock is virtual, so the timer is due at every pause).
// When the steps are over the active dialog ends with -99, so a test that forgets to end
// its dialog fails instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/resources.h"

namespace dialog_harness {

using Step = std::function<void(HWND dialog)>;
using Proc = std::function<BOOL(HWND, UINT, WPARAM, LPARAM)>;

struct Script {
    std::vector<Step> steps;
    size_t next = 0;
    Proc proc;
};

inline Script& script() {
    static Script s;
    return s;
}

inline BOOL forwarding_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return script().proc ? script().proc(h, m, w, l) : FALSE;
}

inline LRESULT driver_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m != WM_TIMER) return DefWindowProc(h, m, w, l);
    // Set anew, the driver's timer goes after the other timers that are due (the caret's).
    KillTimer(h, 1);
    SetTimer(h, 1, 1, nullptr);
    HWND dialog = GetActiveWindow();
    Script& s = script();
    if (s.next < s.steps.size()) {
        Step step = s.steps[s.next++];
        step(dialog);
    } else {
        EndDialog(dialog, -99);
    }
    return 0;
}

// The screen centre of a control of the dialog.
inline POINT centre_of(HWND dialog, int16_t id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return POINT{int16_t((r.left + r.right) / 2), int16_t((r.top + r.bottom) / 2)};
}

inline void click_item(HWND dialog, int16_t id) {
    POINT p = centre_of(dialog, id);
    user_testing::click(0, p.x, p.y);
}

// Types text as key presses (letters, digits, space; capitals with Shift).
inline void type(const char* text) {
    for (const char* c = text; *c; ++c) {
        bool upper = *c >= 'A' && *c <= 'Z';
        uint8_t vk = uint8_t(*c >= 'a' && *c <= 'z' ? *c - 32 : *c);
        if (upper) user_testing::key(VK_SHIFT, true);
        user_testing::key_press(vk);
        if (upper) user_testing::key(VK_SHIFT, false);
    }
}

inline void alt_key(uint8_t vk) {
    user_testing::key(VK_MENU, true);
    user_testing::key_press(vk);
    user_testing::key(VK_MENU, false);
}

inline void shift_key(uint8_t vk) {
    user_testing::key(VK_SHIFT, true);
    user_testing::key_press(vk);
    user_testing::key(VK_SHIFT, false);
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        user_testing::reset(640, 480, 8);
        kernel::clear_resources();
        register_resources();
        WNDCLASS wc{0, driver_proc, 0, 0, 1, 0, 0, 0, nullptr, "DialogTestDriver"};
        RegisterClass(&wc);
        driver_ = CreateWindow("DialogTestDriver", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 1, nullptr);
        SetTimer(driver_, 1, 1, nullptr);
    }
    void TearDown() override {
        KillTimer(driver_, 1);
        DestroyWindow(driver_);
        script() = Script{};
    }

    // A visible popup over the whole screen painted white: the saver window's stand-in.
    HWND make_owner() {
        user_testing::register_logged_class("DialogTestOwner", 0, HBRUSH(GetStockObject(WHITE_BRUSH)));
        HWND owner = CreateWindow("DialogTestOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 1, nullptr);
        UpdateWindow(owner);
        return owner;
    }

    int16_t run(const char* name, HWND owner, Proc proc, std::vector<Step> steps) {
        script() = Script{std::move(steps), 0, std::move(proc)};
        return DialogBox(1, name, owner, forwarding_proc);
    }

    HWND driver_ = 0;
};

// A dialog procedure that ends the dialog with the id of any command but the ones it is
// told to let through, and answers TRUE to WM_INITDIALOG.
inline Proc ending_proc() {
    return [](HWND h, UINT m, WPARAM w, LPARAM) -> BOOL {
        if (m == WM_INITDIALOG) return TRUE;
        if (m == WM_COMMAND && (w == IDOK || w == IDCANCEL)) {
            EndDialog(h, int16_t(w));
            return TRUE;
        }
        return FALSE;
    };
}

}  // namespace dialog_harness
