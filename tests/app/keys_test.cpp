// The running saver's keys without a character: Ctrl, system keys and dead keys wake it;
// F3 asks for the relief design, F4 and F5 vote, Shift+F5 forgets the votes; every other
// such key and every release is ignored.
#include <string>

#include "designs/screen_relief/relief_last_run.h"
#include "tests/app/keys_fixture.h"

namespace {

using test::KeysTest;

// One saver serves the whole table, so the keys that must be ignored come first and Ctrl, which
// destroys the window, comes last.
TEST_F(KeysTest, KeysWithoutACharacterAndReleasesAreIgnoredButCtrlWakes) {
    run_saver();
    const uint8_t ignored[] = {VK_SHIFT, VK_F1, VK_F2, VK_F6, VK_F7,     VK_F8,    VK_F9,  VK_F11,
                               VK_F12,   VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_INSERT, VK_DELETE, VK_HOME};
    for (uint8_t vk : ignored) {
        press(vk);
        EXPECT_FALSE(woke()) << int(vk);
    }
    user_testing::key('X', false);  // a release alone
    pump();
    EXPECT_FALSE(woke());
    // run_saver validated the window after showing it, so an update region found here can only
    // come from the input since then. The check must precede Ctrl, as there is no window left to
    // ask afterwards.
    EXPECT_FALSE(invalidated());
    press(VK_CONTROL);
    EXPECT_TRUE(woke());
}

TEST_F(KeysTest, SystemKeysDeadKeysAndOtherCharactersWake) {
    // The inputs are plain function pointers, so their lambdas cannot capture the fixture; it is
    // passed in, and run_saver gives each case a new window because the previous one woke.
    struct Case {
        const char* name;
        void (*input)(KeysTest&);
    } cases[] = {
        {"Alt+X", [](KeysTest& t) { t.with(VK_MENU, 'X'); }},
        {"F10", [](KeysTest& t) { t.press(VK_F10); }},
        {"dead key", [](KeysTest& t) {
             user_testing::key(0xDE, true, '^', true);
             t.pump();
         }},
        {"x", [](KeysTest& t) { t.type("x"); }},
        {"4", [](KeysTest& t) { t.type("4"); }},
        {"space", [](KeysTest& t) { t.type(" "); }},
        {"S", [](KeysTest& t) { t.type("S"); }},
    };
    for (const auto& c : cases) {
        run_saver();
        c.input(*this);
        EXPECT_TRUE(woke()) << c.name;
    }
}

TEST_F(KeysTest, F3EndsThePictureAndAsksForTheReliefDrawnAtOnce) {
    SaverWin& w = run_saver();
    // The date is set to a non-zero value first, so the 0.0 at the end proves that F3 reset it.
    relief_last_run = kz_Date(45000.5);
    press(VK_F3);
    EXPECT_FALSE(woke());
    EXPECT_TRUE(picture_ended());
    // The request is still positive: the key has only recorded it, and no design change has taken
    // it yet.
    EXPECT_EQ(w.pending_design, 25);
    EXPECT_EQ(relief_last_run.days, 0.0);
}

TEST_F(KeysTest, F4VotesForThePictureAndTheVoteIsSaved) {
    SaverWin& w = run_saver();
    // Votes are counted per start mode, so the count has to be read before the key and compared at
    // the same index.
    const int32_t before = w.bv_counts[w.start_mode];
    press(VK_F4);
    EXPECT_FALSE(woke());
    EXPECT_FALSE(picture_ended());
    EXPECT_EQ(w.bv_counts[w.start_mode], before + 1);  // read back by the rebuild of the list
    EXPECT_NE(windows.read("mirovant.ini").find("sv="), std::string::npos);
    EXPECT_EQ(w.design_history.count, 0);  // the histories start again
}

TEST_F(KeysTest, F5VotesAgainstAndRestarts) {
    SaverWin& w = run_saver();
    press(VK_F5);
    EXPECT_FALSE(woke());
    EXPECT_TRUE(picture_ended());
    EXPECT_EQ(w.pending_design, 3);
    EXPECT_NE(windows.read("mirovant.ini").find("sv="), std::string::npos);
}

TEST_F(KeysTest, ShiftF5ForgetsEveryVoteAndRestarts) {
    SaverWin& w = run_saver();
    press(VK_F4);
    // The vote must be in the file first, or the missing section below would prove nothing.
    ASSERT_NE(windows.read("mirovant.ini").find("sv="), std::string::npos);
    with(VK_SHIFT, VK_F5);
    EXPECT_FALSE(woke());
    EXPECT_TRUE(picture_ended());
    EXPECT_EQ(w.pending_design, 3);
    EXPECT_EQ(windows.read("mirovant.ini").find("[votes]"), std::string::npos);
    EXPECT_EQ(w.votes_found, 0);
}

TEST_F(KeysTest, CommandsAreSwallowedWhileAPasswordIsSet) {
    SaverWin& w = run_saver();
    // The same command returns 0 without a password and 1 with one, so the password alone makes
    // the difference.
    EXPECT_EQ(w.on_command(SC_TASKLIST, 0), 0);
    w.password = String("$argon2id$stand-in");
    EXPECT_EQ(w.on_command(SC_TASKLIST, 0), 1);
    EXPECT_EQ(w.on_command(256, 0), 1);  // not even the frame's close command
    w.password = String();
}

}  // namespace
