// The wake-up test of a mouse move: more than 19 pixels on either axis.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "winlayer/cursor.h"

namespace {

TEST(MouseMoved, MoreThanNineteenPixelsOnEitherAxis) {
    struct Case {
        int16_t dx, dy, moved;
    };
    const Case cases[] = {
        {0, 0, 0},   {19, 19, 0}, {-19, -19, 0}, {20, 0, 1},
        {0, 20, 1},  {-20, 0, 1}, {0, -20, 1},   {19, -20, 1},
    };
    // The screen holds every position tried: x runs from 40 to 80 and y from 30 to 70.
    user_testing::reset(128, 96);
    const Point from{60, 50};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        user_testing::mouse_move(int16_t(from.x + c.dx), int16_t(from.y + c.dy));
        // Each distance is measured from the same starting point, not from the previous case's
        // position.
        EXPECT_EQ(mouse_moved(from), c.moved);
    }
    // The cursor is still where the last case, 19 and -20, put it: 60 + 19 and 50 - 20.
    Point now;
    get_cursor_pos(now);
    EXPECT_EQ(now.x, 79);
    EXPECT_EQ(now.y, 30);
}

TEST(ShowCursor, TheArrowOrNothing) {
    user_testing::reset(128, 96);
    show_cursor(0);
    EXPECT_EQ(GetCursor(), 0);
    show_cursor(1);
    EXPECT_EQ(GetCursor(), LoadCursor(0, IDC_ARROW));
}

}  // namespace
