// The command characters of the running saver, each on a table of what it changes: the
// speed and its setting, the other settings, pause, trace, desktop mode, the picture and
// the invalidation; none of them wakes the saver. "s" opens OPTIONS over the stopped saver
// and puts the saver back afterwards, with the settings re-read.
#include <functional>
#include <string>

#include "app/commands.h"
#include "core/spread/spread.h"
#include "tests/app/keys_fixture.h"
#include "utility/report.h"

namespace {

using test::KeysTest;

// The effects compared after every command, expected or not. A case with {} therefore demands that
// the picture goes on, the spread stays, nothing is invalidated and no beep sounds.
struct Outcome {
    bool ended = false;        // the picture was ended
    bool new_spread = false;   // spread_life 0
    bool invalidated = false;
    int beeps = 0;
};

// In each case, before prepares the running saver, check holds what is particular to the
// character, and outcome the shared effects. The pause cases show that "p" sets 1 only from 0,
// while both 1 and 2 go back to 0.
TEST_F(KeysTest, EachCommandCharacterDoesItsOwnThing) {
    const struct {
        const char* typed;
        std::function<void(SaverWin&)> before;
        std::function<void(KeysTest&, SaverWin&)> check;
        Outcome outcome;
    } cases[] = {
        {"1", nullptr,
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.speed, 1);
             EXPECT_EQ(w.speed_setting, 1);
             EXPECT_EQ(t.setting("speed"), "1");
         },
         {true, true, false, 0}},
        {"3", nullptr,
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.speed, 3);
             EXPECT_EQ(w.speed_setting, 3);
             EXPECT_EQ(t.setting("speed"), "3");
         },
         {true, true, false, 0}},
        {"c", nullptr,
         [](KeysTest&, SaverWin& w) {
             EXPECT_EQ(w.pending_design, 3);
             // It was 40 before the key, so 0 shows a reset by the command. Unlike "1", "3" and
             // "f", "c" ends the picture but keeps the spread.
             EXPECT_EQ(duration_total, 0u);
         },
         {true, false, false, 0}},
        {"f", nullptr, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pending_design, 0); }, {true, true, false, 0}},
        {"D", nullptr, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.keep_trace, 1); }, {false, false, false, 1}},
        {"I", nullptr,
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.invert_region, 0);
             // Inverting is on when there is no key, so turning it off stores "no" and turning it
             // on removes the key. The tessivox setting is the reverse: off without a key, stored
             // as "yes".
             EXPECT_EQ(t.setting("invert region"), "no");
         },
         {false, false, false, 1}},
        {"i", [](SaverWin& w) { w.invert_region = 0; },
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.invert_region, 1);
             EXPECT_EQ(t.setting("invert region"), "<missing>");
         },
         {}},
        {"U", nullptr,
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.tessivox, 1);
             EXPECT_EQ(t.setting("tessivox"), "yes");
         },
         {}},
        {"u", [](SaverWin& w) { w.tessivox = 1; },
         [](KeysTest& t, SaverWin& w) {
             EXPECT_EQ(w.tessivox, 0);
             EXPECT_EQ(t.setting("tessivox"), "<missing>");
         },
         {}},
        {"p", nullptr, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pause, 1); }, {false, false, true, 0}},
        {"p", [](SaverWin& w) { w.pause = 1; }, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pause, 0); },
         {false, false, true, 0}},
        {"p", [](SaverWin& w) { w.pause = 2; }, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pause, 0); },
         {false, false, true, 0}},
        {"P", [](SaverWin& w) { w.pause = 2; }, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pause, 0); },
         {false, false, true, 0}},
        {"P", nullptr, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.pause, 0); }, {false, false, true, 0}},
        {"k", nullptr, [](KeysTest&, SaverWin& w) { EXPECT_EQ(w.desktop_mode, 1); }, {}},
        {"o", nullptr, [](KeysTest&, SaverWin&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.before ? " (prepared)" : ""));
        SaverWin& w = run_saver();
        if (c.before) c.before(w);
        // Set after the start and the preparation, so that nothing they leave here passes for the
        // command's work. Nonzero values make a reset visible: spread_life drops from 500 to 0
        // when a new spread is asked for.
        duration_total = 40;
        spread_life = 500;
        beeps = 0;
        type(c.typed);
        // Fatal, since the checks below read a saver that must still be running.
        ASSERT_FALSE(woke());
        c.check(*this, w);
        EXPECT_EQ(picture_ended(), c.outcome.ended);
        EXPECT_EQ(spread_life == 0, c.outcome.new_spread);
        EXPECT_EQ(invalidated(), c.outcome.invalidated);
        EXPECT_EQ(beeps, c.outcome.beeps);
    }
}

TEST_F(KeysTest, TracingIsSwitchedOnWithTheRunningDesignAndOffWithTheFileDeleted) {
    run_saver();
    type("T");
    EXPECT_EQ(trace_on, 1);
    EXPECT_EQ(setting("trace"), "yes");
    EXPECT_EQ(beeps, 1);
    const std::string trace = read_temp("trace.txt");
    // rfind from position 0 matches only at the very start, so this is a prefix test; the value
    // after the equals sign is left open.
    EXPECT_EQ(trace.rfind("savewin line 911 : *current_saver = ", 0), 0u) << trace;
    // "t" deletes the file even when "D" asked to keep it.
    type("D");
    type("t");
    EXPECT_EQ(trace_on, 0);
    EXPECT_EQ(setting("trace"), "<missing>");
    EXPECT_FALSE(temp_exists("trace.txt"));
    EXPECT_FALSE(woke());
}

TEST_F(KeysTest, SettingsDialogStopsTheSaverAndRereadsTheSettingsWhateverItAnswers) {
    settings(std::string(saver_test::known_version) + "hide mouse=yes\r\n");
    SaverWin& w = run_saver();
    // Unless the cursor starts hidden, the later checks that the dialog shows it and that closing
    // hides it again would prove little.
    ASSERT_EQ(cursor_hidden, 1);
    spread_life = 500;
    bool seen = false;
    // The steps are queued before "s" is typed, because the dialog's modal loop runs inside that
    // call. The flag seen catches a dialog that never opened, whose checks would otherwise be
    // skipped silently.
    driver->play({[&](HWND d) {
                      seen = true;
                      char name[64];
                      GetWindowText(d, name, sizeof name);
                      EXPECT_EQ(std::string(name), "Mirovant ScreenSaver Version 4.0.3.7");
                      EXPECT_EQ(GetParent(d), w.hwnd);
                      EXPECT_EQ(w.stepping, 0);
                      EXPECT_EQ(w.dialog_up, 1);
                      EXPECT_EQ(dialog_open, 1);
                      EXPECT_TRUE(user_testing::cursor_visible());
                      // What a sub-dialog saves takes effect although OPTIONS is cancelled.
                      write_setting("ignore mouse", "yes");
                      user_testing::mouse_move(300, 300);  // only recorded while the dialog is up
                  },
                  [](HWND d) { test::click_item(d, IDCANCEL); }});
    type("s");
    EXPECT_TRUE(seen);
    EXPECT_FALSE(woke());
    // The setting was written while the dialog was up, so 1 here comes from reading the settings
    // again after the cancel.
    EXPECT_EQ(w.ignore_mouse, 1);
    EXPECT_TRUE(picture_ended());
    EXPECT_EQ(spread_life, 0);
    EXPECT_EQ(w.stepping, 1);
    EXPECT_EQ(w.dialog_up, 0);
    EXPECT_EQ(dialog_open, 0);
    EXPECT_FALSE(user_testing::cursor_visible());
    EXPECT_TRUE(invalidated());
    // A modal dialog disables its owner, so the saver's window has to be enabled again once it
    // closes.
    EXPECT_TRUE(IsWindowEnabled(w.hwnd));
}

TEST_F(KeysTest, SettingsDialogOkPutsTheNewSpeedInForce) {
    SaverWin& w = run_saver();
    // Item 203 selects speed 1, which OK saves; the running saver then takes it into both of its
    // speed fields.
    driver->play({[](HWND d) { test::click_item(d, 203); }, [](HWND d) { test::click_item(d, IDOK); }});
    type("s");
    EXPECT_EQ(setting("speed"), "1");
    EXPECT_EQ(w.speed, 1);
    EXPECT_EQ(w.speed_setting, 1);
}

}  // namespace
