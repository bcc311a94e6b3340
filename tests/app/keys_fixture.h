// The running saver as the keys, the mouse and the prompts meet it: the saver window built
// and shown on a headless screen (saver_run_fixture.h), real input injected and pumped to
// it, dialogs it opens driven by steps, and what a test asks of it afterwards: whether it
// woke (its window is gone), whether its picture was ended, whether it was invalidated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "core/saver/saver.h"
#include "tests/app/dialogs_harness.h"
#include "tests/app/saver_run_fixture.h"

namespace test {

class KeysTest : public saver_test::SaverRun {
protected:
    void SetUp() override {
        width = 640;  // room for the dialogs
        height = 480;
        SaverRun::SetUp();
        settings(saver_test::known_version);
        driver = std::make_unique<DialogDriver>();
    }
    void TearDown() override {
        driver.reset();
        SaverRun::TearDown();
    }

    // A saver window of its own for each case of a table.
    SaverWin& run_saver(const char* cmd_line = "/s") {
        if (swin) {
            delete swin;
            clear_panes();
        }
        SaverWin& w = start(cmd_line);
        show();
        window = w.hwnd;
        ValidateRect(window, nullptr);
        return w;
    }

public:
    // The input helpers are public so that tables of cases can hold them.
    static void pump() { user_testing::pump(); }
    void press(uint8_t vk) {
        user_testing::key_press(vk);
        pump();
    }
    void with(uint8_t modifier, uint8_t vk) {
        user_testing::key(modifier, true);
        user_testing::key_press(vk);
        user_testing::key(modifier, false);
        pump();
    }
    void type(const char* text) {
        dialog_harness::type(text);
        pump();
    }

    bool woke() const { return !IsWindow(window); }
    bool invalidated() const {
        RECT r;
        return GetUpdateRect(window, &r, FALSE) != 0;
    }
    static bool picture_ended() { return swin->current_saver && swin->current_saver->ic <= 0; }
    static std::string setting(const char* key) { return read_setting(key, "<missing>").c_str(); }

protected:
    std::unique_ptr<DialogDriver> driver;
    HWND window = 0;
};

}  // namespace test
