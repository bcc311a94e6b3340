// The erasing design: it clears only once 150 units have passed since the last clear, then
// fades the palette (when it can be animated) and fills the screen with one colour, and
// starts the run afresh; desktop mode is left at the first clear and kept once the screen
// is black; the restart's temporary design clears without a fade.
#include <gtest/gtest.h>

#include "core/fills/backdrop.h"
#include "designs/design_fixture.h"
#include "designs/erase/erase_saver.h"
#include "platform/win16/clock.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::DesignTest;

// The three channels differ, so this colour can be taken for none of black, white or grey.
constexpr COLORREF ground = RGB(0x20, 0x40, 0x80);

// Counts the tests of the queue the design makes (each entry of a fade makes one).
int32_t polls = 0;
// Stands in for the message_waits hook: it counts the call, then answers from the window's own
// queue, so a posted message still ends a fade. Without a window it answers false.
bool counting_poll() {
    ++polls;
    return swin && !swin->no_msg();
}

class EraseSaverTest : public DesignTest {
protected:
    // The hook goes in after the base has started the saver and comes out before the base tears it
    // down, so neither of those runs through the counter.
    void SetUp() override {
        DesignTest::SetUp();
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = counting_poll;
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        DesignTest::TearDown();
    }
    // The yellow box on the ground makes the screen two-coloured, so uniform_screen() gives -1
    // unless the design fills it. quiet() sets spread_life and the colour countdown to 1000000000,
    // so a zero found afterwards is the design's doing.
    void draw(EraseSaver& s) {
        paint_rect(0, 0, width, height, ground);
        paint_rect(10, 10, 40, 30, RGB(255, 255, 0));
        quiet(s);
        polls = 0;
        in_paint(s, RGB(1, 2, 3), nullptr, [&] { s.draw(); });
    }
    // The stored value all screen pixels share, or -1.
    int64_t uniform_screen() const {
        // The result is 64 bits wide so that -1 cannot be mistaken for a stored value: 0xFFFFFFFF
        // comes back as 4294967295.
        const uint32_t first = gdi_testing::raw_pixel(0, 0);
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x)
                if (gdi_testing::raw_pixel(x, y) != first) return -1;
        return first;
    }

    bool (*saved_hook)() = nullptr;
};

class EraseSaverOnPalette : public EraseSaverTest {
protected:
    // Runs after the base constructor has chosen 24 and before SetUp starts the saver, so the
    // saver starts on the 8-bit screen.
    EraseSaverOnPalette() { depth = 8; }
};

TEST_F(EraseSaverTest, ItClearsOnlyAfter150Units) {
    // One unit short of the limit: the picture still ends (ic is 0), but the screen and the count
    // stay as they were.
    units_since_clear = 149;
    {
        EraseSaver s;
        draw(s);
        EXPECT_EQ(uniform_screen(), -1);
        EXPECT_EQ(units_since_clear, 149u);
        EXPECT_EQ(s.ic, 0);
    }
    units_since_clear = 150;
    // Gives the history an entry for the clear to drop: afterwards it holds the single value 3,
    // not 4 and 3.
    swin->note_design(4);
    backdrop_armed = 1;
    EraseSaver s;
    s.colour_countdown = 5;
    draw(s);
    EXPECT_GE(uniform_screen(), 0);
    const Rgb b = background.rgb();
    EXPECT_EQ(pixel(0, 0), RGB(b.r, b.g, b.b));
    EXPECT_EQ(units_since_clear, 0u);
    EXPECT_EQ(swin->design_history.count, 1);
    EXPECT_EQ(swin->design_history.last->value, 3);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.colour_countdown, 0);
    EXPECT_EQ(spread_life, 0);
    EXPECT_EQ(backdrop_armed, 0);
}

TEST_F(EraseSaverTest, ARestartPassesEveryThreshold) {
    // As an unsigned count this is 4294967285, far above 150; read as signed it would be below
    // every threshold.
    units_since_clear = uint32_t(-11);
    EraseSaver s;
    draw(s);
    EXPECT_GE(uniform_screen(), 0);
}

TEST_F(EraseSaverTest, DesktopModeIsLeftAtTheFirstClearAndKeptOnABlackScreen) {
    units_since_clear = 500;
    swin->desktop_mode = 1;
    // With erase_first set, desktop mode blocks the clear even at 500 units, yet the picture and
    // the spread still end.
    swin->erase_first = 1;
    {
        EraseSaver s;
        draw(s);
        EXPECT_EQ(uniform_screen(), -1);
        EXPECT_EQ(units_since_clear, 500u);
        EXPECT_EQ(swin->desktop_mode, 1);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(spread_life, 0);
        EXPECT_EQ(backdrop_armed, 0);
    }
    // The same count of 500 now clears, which leaves desktop mode and sets erase_first again.
    swin->erase_first = 0;
    EraseSaver s;
    draw(s);
    EXPECT_GE(uniform_screen(), 0);
    EXPECT_EQ(swin->desktop_mode, 0);
    EXPECT_EQ(swin->erase_first, 1);
}

TEST_F(EraseSaverTest, FillColoursComeInTheirShares) {
    units_since_clear = 1000;
    int black = 0, white = 0, grey = 0, own = 0;
    for (int32_t seed = 1; seed <= 400; ++seed) {
        EraseSaver s;
        // Replaces the generator after construction, so the fill colour depends on the seed alone
        // and the counts repeat from run to run.
        s.rand = Random(seed);
        s.colour = Colour(RGB(10, 200, 30));
        draw(s);
        const Rgb c = background.rgb();
        // Black and white must be tested before grey, since their channels are equal too.
        if (c.r == 0 && c.g == 0 && c.b == 0) ++black;
        else if (c.r == 255 && c.g == 255 && c.b == 255) ++white;
        else if (c.r == c.g && c.g == c.b) ++grey;
        else if (background.value == s.colour.value) ++own;
        else ADD_FAILURE() << std::hex << background.value;
        // The clear has set the count to 0; without this the next draw would not clear, and the
        // old background would be counted again.
        units_since_clear = 1000;
    }
    EXPECT_NEAR(black, 100, 30);  // 1/4
    EXPECT_NEAR(white, 150, 35);  // 3/8
    EXPECT_NEAR(grey, 112, 30);   // 9/32
    EXPECT_NEAR(own, 37, 20);     // 3/32
}

TEST_F(EraseSaverTest, NoFadeWithoutAnAnimatedPalette) {
    units_since_clear = 1000;
    ASSERT_EQ(display.palette->animated, 0);
    EraseSaver s;
    // A zero delay suppresses the fade by itself, so the test proves something about the palette
    // only with a positive one.
    ASSERT_GT(s.step_delay, 0);
    draw(s);
    EXPECT_LT(polls, display.palette->size);  // a fade tests the queue at every entry
}

TEST_F(EraseSaverOnPalette, TheClearFadesTheAnimatedPaletteUnlessItIsARestart) {
    ASSERT_EQ(display.palette->animated, 1);
    // The delay of 0 plays the restart: the screen is still filled, but with fewer polls than the
    // palette has entries.
    for (int16_t delay : {5, 0}) {
        units_since_clear = 1000;
        EraseSaver s;
        s.step_delay = delay;
        draw(s);
        EXPECT_GE(uniform_screen(), 0);
        if (delay) {
            EXPECT_GT(polls, display.palette->size);
        } else {
            EXPECT_LT(polls, display.palette->size);
        }
    }
}

TEST_F(EraseSaverOnPalette, BothFadesReachTheCurrentColour) {
    Palette& p = *display.palette;
    const Rgb target{200, 30, 90};
    ValidateRect(swin->hwnd, nullptr);  // as inside a tick: no paint waits
    for (int form = 0; form < 2; ++form) {
        // Puts the palette's own colours back; otherwise the second form would start with every
        // entry already at the target and pass without fading.
        p.fill();
        EraseSaver s;
        s.colour.set_rgb(target);
        s.step_delay = 7;
        const int32_t t0 = crt::clock_ms();
        if (form == 0) s.fade_by_entries();
        else s.fade_by_steps();
        for (int16_t i = 0; i < p.size; ++i) {
            const PALETTEENTRY& e = p.entry(uint16_t(i));
            ASSERT_EQ(e.peRed, target.r) << form << " " << i;
            ASSERT_EQ(e.peGreen, target.g);
            ASSERT_EQ(e.peBlue, target.b);
        }
        // Entry by entry takes the delay per entry; the steps take no time of their own.
        if (form == 0) {
            EXPECT_GE(crt::clock_ms() - t0, int32_t(p.size) * 7);
        }
    }
}

TEST_F(EraseSaverOnPalette, AWaitingMessageEndsAFadeEarly) {
    Palette& p = *display.palette;
    ValidateRect(swin->hwnd, nullptr);
    for (int form = 0; form < 2; ++form) {
        p.fill();
        EraseSaver s;
        s.colour.set_rgb(Rgb{200, 30, 90});
        // Posted before the fade starts, so its first test of the queue already finds it.
        PostMessage(swin->hwnd, WM_USER, 0, 0);
        if (form == 0) s.fade_by_entries();
        else s.fade_by_steps();
        int16_t reached = 0;
        for (int16_t i = 0; i < p.size; ++i) {
            const PALETTEENTRY& e = p.entry(uint16_t(i));
            reached += e.peRed == 200 && e.peGreen == 30 && e.peBlue == 90;
        }
        // Half the palette leaves room for entries changed before the message is noticed, while a
        // completed fade would reach all of them.
        EXPECT_LT(reached, p.size / 2) << form;
        // Removes the message, so the second form meets only the one it posts itself.
        user_testing::drain();
    }
}

}  // namespace
