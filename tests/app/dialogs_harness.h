// The saver's dialogs run as the platform's dialog tests run them (a driver window plays
// the test's steps from inside the modal loop), with a scratch Windows directory for the
// settings, the message boxes captured instead of shown, and the application tests'
// small screen put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/testing.h"
#include "tests/platform/dialog_harness.h"

namespace test {

using dialog_harness::click_item;
using dialog_harness::Step;

class DialogsTest : public dialog_harness::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        user::set_message_box_hook([this](const user::MessageBoxCall& call) {
            boxes.push_back(call);
            if (on_box) on_box(call);
            return int16_t(IDOK);
        });
    }
    void TearDown() override {
        user::set_message_box_hook({});
        DialogTest::TearDown();
        user_testing::reset(128, 96);
    }

    // Runs a dialog of the program with its own procedure over a stand-in saver window.
    int16_t open(const char* name, DLGPROC proc, std::vector<Step> steps) {
        owner_ = owner_ ? owner_ : make_owner();
        return run(name, owner_, proc, std::move(steps));
    }

    std::string ini() const { return windows.read("control.ini"); }
    static std::string setting(const char* key) { return read_setting(key, "<missing>").c_str(); }

    kernel::ScratchWindowsDir windows;
    std::vector<user::MessageBoxCall> boxes;
    std::function<void(const user::MessageBoxCall&)> on_box;

private:
    HWND owner_ = 0;
};

inline bool checked(HWND d, int16_t id) { return IsDlgButtonChecked(d, id) != 0; }
inline bool enabled(HWND d, int16_t id) { return IsWindowEnabled(GetDlgItem(d, id)) != 0; }
inline bool visible(HWND d, int16_t id) { return IsWindowVisible(GetDlgItem(d, id)) != 0; }
inline std::string item_text(HWND d, int16_t id) {
    char buf[4096];
    GetDlgItemText(d, id, buf, sizeof buf);
    return buf;
}
inline std::string caption(HWND d) {
    char buf[512];
    GetWindowText(d, buf, sizeof buf);
    return buf;
}
// Plays steps inside the modal loops of dialogs that the code under test opens itself (the
// timer of a hidden window runs them whenever the loop has nothing else to do); once the
// steps are over, the dialog then active ends with -99.
class DialogDriver {
public:
    DialogDriver() {
        WNDCLASS wc{0, dialog_harness::driver_proc, 0, 0, 1, 0, 0, 0, nullptr, "DialogTestDriver"};
        RegisterClass(&wc);
        window_ = CreateWindow("DialogTestDriver", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 1, nullptr);
        SetTimer(window_, 1, 1, nullptr);
    }
    ~DialogDriver() {
        KillTimer(window_, 1);
        DestroyWindow(window_);
        dialog_harness::script() = dialog_harness::Script{};
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    void play(std::vector<Step> steps) { dialog_harness::script() = dialog_harness::Script{std::move(steps), 0, {}}; }
    // How many steps have run.
    size_t played() const { return dialog_harness::script().next; }

private:
    HWND window_ = 0;
};

// Puts the focus on a field and types into it as the keyboard would.
inline void type_into(HWND d, int16_t id, const char* text) {
    SetFocus(GetDlgItem(d, id));
    dialog_harness::type(text);
}
// Under MIROVANT_DIALOG_SNAPSHOTS (a folder), the screen as a PNG named after the dialog.
inline void snapshot(const char* name) {
    if (const char* dir = std::getenv("MIROVANT_DIALOG_SNAPSHOTS"))
        gdi_testing::save_screen_png((std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace test
