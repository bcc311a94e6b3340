// Pens: the width rule with its random width, the random style, the colour passed through,
// and nothing left behind.
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "platform/win16.h"
#include "winlayer/pen.h"

namespace {

using test::DisplayScope;

// Checks pens by copying the display's generator just before a pen is made, repeating the expected
// draws on the copy and comparing them with the pen's fields and with what GDI reports for its
// handle. Each pen lives for one turn of a loop, so the count of live GDI objects must end where
// it began.
LOGPEN described(HPEN pen) {
    LOGPEN lp{};
    GetObject(pen, sizeof lp, &lp);
    return lp;
}

TEST(Pen, WidthsOfZeroOrLessAreOneAndMinusOneIsDrawn) {
    DisplayScope d(8, 2);
    const int32_t live = gdi_testing::live_objects();
    struct Case {
        // -5 and -32768 show that -1 alone among the negative widths is special.
        int16_t asked, made;
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {7, 7}, {-32768, 1}};
    for (const Case& c : cases) {
        const Random before = d.run.rand;
        const Pen pen(Colour(PALETTEINDEX(3)), c.asked, PS_DOT);
        EXPECT_EQ(pen.width, c.made) << c.asked;
        EXPECT_EQ(pen.style, PS_DOT);
        const LOGPEN lp = described(pen.handle);
        EXPECT_EQ(lp.lopnWidth.x, c.made);
        EXPECT_EQ(lp.lopnStyle, PS_DOT);
        EXPECT_EQ(lp.lopnColor, PALETTEINDEX(3));
        // A width given outright must not advance the generator.
        EXPECT_EQ(test::draws_between(before, d.run.rand), 0);
    }
    int ones = 0;
    for (int k = 0; k < 500; ++k) {
        Random probe = d.run.rand;
        const Pen pen(Colour(RGB(1, 2, 3)), -1, PS_SOLID);
        EXPECT_EQ(pen.width, probe.range(30, 5) + 1);
        ASSERT_GE(pen.width, 1);
        ASSERT_LE(pen.width, 30);
        ones += pen.width == 1;
    }
    EXPECT_GT(ones, 250);  // strongly towards 1
    EXPECT_EQ(gdi_testing::live_objects(), live);
}

TEST(Pen, AWidthPenIsWhiteWithARandomStyleDrawnAfterItsWidth) {
    DisplayScope d(8, 2);
    int solid = 0;
    for (int k = 0; k < 400; ++k) {
        Random probe = d.run.rand;
        // The width is drawn before the style; swapping the two would give both other values.
        const int16_t width = int16_t(probe.range(30, 5) + 1);
        const int16_t style = probe.range(5, 4);
        const Pen pen(int16_t(-1));
        ASSERT_EQ(pen.width, width);
        ASSERT_EQ(pen.style, style);
        EXPECT_EQ(described(pen.handle).lopnColor, RGB(255, 255, 255));
        solid += style == PS_SOLID;
    }
    // 0.81 of 400 is 324, so 280 leaves room for chance.
    EXPECT_GT(solid, 280);  // about 0.81
}

}  // namespace
