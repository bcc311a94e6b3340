// Waking a saver that has a password: the PASSWORD prompt over the stopped saver; a wrong
// text goes back to the pictures and the next key asks again, the right one closes the
// saver; "s" asks for the password before it opens OPTIONS.
#include <string>

#include "app/password.h"
#include "app/password_prompt.h"
#include "tests/app/keys_fixture.h"

namespace {

using test::KeysTest;

class WakeTest : public KeysTest {
protected:
    SaverWin& run_locked(const char* extra_settings = "") {
        settings(std::string(saver_test::known_version) + extra_settings);
        EXPECT_EQ(store_password("tiger"), 1);
        return run_saver();
    }
    // The steps of one prompt: the text typed, then OK; what the saver shows meanwhile is
    // noted.
    std::vector<test::Step> answer(const char* text) {
        return {[this, text](HWND d) {
                    prompts.push_back(test::caption(d));
                    prompt_state.push_back(swin->stepping == 0 && swin->dialog_up == 1 && dialog_open == 1 &&
                                           GetParent(d) == window && user_testing::cursor_visible());
                    dialog_harness::type(text);
                },
                [](HWND d) { test::click_item(d, IDOK); }};
    }
    std::vector<std::string> prompts;
    std::vector<bool> prompt_state;
};

TEST_F(WakeTest, AWrongPasswordGoesBackToThePicturesTheRightOneCloses) {
    SaverWin& w = run_locked("hide mouse=yes\r\n");
    driver->play(answer("lion"));
    type("x");
    EXPECT_EQ(prompts, std::vector<std::string>{"Mirovant ScreenSaver Version 4.0.3.7"});
    EXPECT_EQ(prompt_state, std::vector<bool>{true});
    EXPECT_FALSE(woke());
    EXPECT_TRUE(invalidated());
    EXPECT_EQ(w.stepping, 1);
    EXPECT_EQ(w.dialog_up, 0);
    EXPECT_EQ(dialog_open, 0);
    EXPECT_FALSE(user_testing::cursor_visible());
    EXPECT_EQ(typed_password[0], 0);  // wiped after the comparison
    // The saver paints on: each tick asks for the next.
    tick();
    EXPECT_TRUE(invalidated());

    // The next wake-up asks again; the mouse this time.
    driver->play(answer("tiger"));
    user_testing::click(0, 10, 10);
    pump();
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_TRUE(woke());
    EXPECT_EQ(typed_password[0], 0);
}

TEST_F(WakeTest, CtrlBringsThePromptCancelAndTheWrongCaseKeepTheSaverRunning) {
    run_locked();
    driver->play({[this](HWND d) {
                      prompts.push_back(test::caption(d));
                      test::click_item(d, IDCANCEL);
                  }});
    press(VK_CONTROL);
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_FALSE(woke());
    driver->play(answer("Tiger"));
    type("x");
    EXPECT_EQ(prompts.size(), 2u);
    EXPECT_FALSE(woke());
}

TEST_F(WakeTest, AStoredValueOfTheOldEncodingUnlocksToo) {
    settings(saver_test::known_version);
    String old("tiger");
    old.encode(password_key());
    write_setting("password", old.c_str());
    run_saver();
    driver->play(answer("tiger"));
    type("x");
    EXPECT_TRUE(woke());
}

TEST_F(WakeTest, SettingsKeyAsksForThePasswordFirst) {
    SaverWin& w = run_locked();
    std::vector<std::string> opened;
    auto note = [&](HWND d) {
        opened.push_back(test::caption(d) + (GetDlgItem(d, 104) ? " PASSWORD" : " OPTIONS"));
    };
    // A wrong password: no OPTIONS, the pictures go on.
    driver->play({note, [](HWND) { dialog_harness::type("lion"); }, [](HWND d) { test::click_item(d, IDOK); }});
    type("s");
    EXPECT_EQ(opened, std::vector<std::string>{"Mirovant ScreenSaver Version 4.0.3.7 PASSWORD"});
    EXPECT_FALSE(woke());
    EXPECT_FALSE(picture_ended());  // OPTIONS never opened
    EXPECT_EQ(w.stepping, 1);
    EXPECT_TRUE(invalidated());

    // The right one opens OPTIONS, and the saver keeps running after it.
    opened.clear();
    driver->play({note, [](HWND) { dialog_harness::type("tiger"); }, [](HWND d) { test::click_item(d, IDOK); }, note,
                  [](HWND d) { test::click_item(d, IDCANCEL); }});
    type("s");
    EXPECT_EQ(opened, (std::vector<std::string>{"Mirovant ScreenSaver Version 4.0.3.7 PASSWORD",
                                                "Mirovant ScreenSaver Version 4.0.3.7 OPTIONS"}));
    EXPECT_FALSE(woke());
    EXPECT_EQ(w.stepping, 1);
}

}  // namespace
