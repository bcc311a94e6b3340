// The modes of the command line: the preview ends at once, "/a" opens the password set-up,
// any line without a run switch the settings, and a run switch runs the saver until the
// message loop ends; a second instance or a saver window already up end the program at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_main.h"
#include "app/saver_win.h"
#include "platform/backend/presenter.h"
#include "platform/layer_settings.h"
#include "saver_run_fixture.h"
#include "winlayer/font_lists.h"

namespace {

using saver_test::SaverRun;

// The dialogs seen, by a control only each has: OPTIONS its first speed button,
// SETUP_PASSWORD its check box.
std::vector<std::string> dialogs_seen;

// A hidden window whose timer notes the active dialog and cancels it.
LRESULT driver_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m != WM_TIMER) return DefWindowProc(h, m, w, l);
    HWND dialog = GetActiveWindow();
    if (!dialog || dialog == h) return 0;
    dialogs_seen.push_back(GetDlgItem(dialog, 203) ? "OPTIONS" : GetDlgItem(dialog, 128) ? "SETUP_PASSWORD" : "?");
    EndDialog(dialog, IDCANCEL);
    return 0;
}

class SaverMain : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        dialogs_seen.clear();
        WNDCLASS wc{0, driver_proc, 0, 0, 1, 0, 0, 0, nullptr, "ModeTestDriver"};
        RegisterClass(&wc);
        driver = CreateWindow("ModeTestDriver", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 1, nullptr);
        SetTimer(driver, 1, 1, nullptr);
    }
    void TearDown() override {
        KillTimer(driver, 1);
        DestroyWindow(driver);
        SaverRun::TearDown();
    }
    void run(const char* cmd_line) {
        app.cmd_line = cmd_line;
        saver_main(app);
    }

    HWND driver = 0;
};

TEST_F(SaverMain, EachModeOfTheCommandLine) {
    const struct {
        const char* cmd_line;
        const char* dialog;  // null: none
    } cases[] = {
        {"/p", nullptr},         {"/p /s", nullptr},   {"/a", "SETUP_PASSWORD"}, {"/a /s", "SETUP_PASSWORD"},
        {"/s /a", "SETUP_PASSWORD"}, {"/P", "OPTIONS"}, {"", "OPTIONS"},          {"/c:1234", "OPTIONS"},
        {"-x", "OPTIONS"},
    };
    for (const auto& c : cases) {
        dialogs_seen.clear();
        run(c.cmd_line);
        EXPECT_EQ(swin, nullptr) << c.cmd_line;
        const std::vector<std::string> expected = c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{};
        EXPECT_EQ(dialogs_seen, expected) << c.cmd_line;
    }
}

TEST_F(SaverMain, EverySpellingOfTheRunSwitchRunsTheSaver) {
    // Each run lasts a second of the virtual clock: the headless run then posts the quit
    // message, as a wake-up's closed window does.
    ::setenv("MIROVANT_RUN_FOR", "1", 1);
    platform::reload_layer_settings();
    for (const char* cmd_line : {"/s", "-s", "/S", "-S", "x/sy"}) {
        settings(saver_test::known_version);
        backend::begin_program_run();
        run(cmd_line);
        backend::end_program_run();
        EXPECT_TRUE(dialogs_seen.empty()) << cmd_line;
        EXPECT_EQ(swin, nullptr);
        EXPECT_EQ(app.main_window, nullptr);
        EXPECT_EQ(app.exit_code, 0);
        EXPECT_EQ(font_faces.count + font_metrics.count, 0);
        EXPECT_GT(duration_total, 1u) << cmd_line;  // designs came and went
    }
    ::unsetenv("MIROVANT_RUN_FOR");
    platform::reload_layer_settings();
}

TEST_F(SaverMain, ASecondInstanceOrAnOpenSaverWindowEndsAtOnce) {
    app.prev_instance = 1;
    run("/a");
    app.prev_instance = 0;
    EXPECT_TRUE(dialogs_seen.empty());

    user_testing::register_logged_class("WindowsScreenSaverClass");
    HWND other = CreateWindow("WindowsScreenSaverClass", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 1, nullptr);
    ASSERT_TRUE(other);
    run("/s");
    EXPECT_TRUE(dialogs_seen.empty());
    EXPECT_EQ(swin, nullptr);
    EXPECT_EQ(FindWindow("WindowsScreenSaverClass", nullptr), other);
    DestroyWindow(other);
}

}  // namespace
