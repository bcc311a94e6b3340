// The running saver's mouse: a move of more than 19 pixels in x or in y from the recorded
// point wakes it, smaller moves become the new point, a click wakes it; "ignore mouse"
// blocks moves and clicks alike, and keys still wake it; while a dialog is up the mouse is
// only recorded.
#include "tests/app/keys_fixture.h"
#include "winlayer/statics.h"

namespace {

using test::KeysTest;

class MouseTest : public KeysTest {
protected:
    // The saver with the cursor at (100, 100) recorded.
    SaverWin& run_at_rest(const char* extra_settings = "") {
        settings(std::string(saver_test::known_version) + extra_settings);
        user_testing::mouse_move(100, 100);
        pump();
        SaverWin& w = run_saver();
        start_point = Point{100, 100};
        return w;
    }
    void move(int16_t x, int16_t y) {
        user_testing::mouse_move(x, y);
        pump();
    }
};

TEST_F(MouseTest, AMoveOfTwentyPixelsInEitherAxisWakesNineteenDoesNot) {
    const struct {
        int16_t x, y;
        bool wakes;
    } cases[] = {{119, 119, false}, {81, 81, false}, {120, 100, true}, {100, 80, true}, {80, 119, true}, {119, 81, false}};
    for (const auto& c : cases) {
        run_at_rest();
        move(c.x, c.y);
        EXPECT_EQ(woke(), c.wakes) << c.x << "," << c.y;
    }
}

TEST_F(MouseTest, ACreepingMouseNeverWakesTheSaverAJumpDoes) {
    run_at_rest();
    for (int16_t x = 119; x <= 300; x += 19) {
        move(x, 100);
        ASSERT_FALSE(woke()) << x;
        EXPECT_EQ(start_point.x, x);
    }
    move(int16_t(start_point.x + 20), 100);
    EXPECT_TRUE(woke());
}

TEST_F(MouseTest, EveryButtonWakesTheSaver) {
    for (int button : {0, 1, 2}) {
        run_at_rest();
        user_testing::mouse_button(button, true);
        pump();
        EXPECT_TRUE(woke()) << button;
    }
}

TEST_F(MouseTest, IgnoreMouseBlocksMovesAndClicksButNotKeys) {
    SaverWin& w = run_at_rest("ignore mouse=yes\r\n");
    ASSERT_EQ(w.ignore_mouse, 1);
    move(200, 200);
    user_testing::click(0, 200, 200);
    pump();
    EXPECT_FALSE(woke());
    type("x");
    EXPECT_TRUE(woke());
}

TEST_F(MouseTest, WhileADialogIsUpTheMouseIsOnlyRecorded) {
    run_at_rest();
    dialog_open = 1;
    move(300, 300);
    user_testing::mouse_button(0, true);
    pump();
    EXPECT_FALSE(woke());
    EXPECT_EQ(start_point.x, 300);
    dialog_open = 0;
}

}  // namespace
