// The screen relief: each pixel of a copy of the screen stands as a line as high as it is
// bright, seen in perspective; pixels of the background colour stand for nothing, the
// brightness range starts empty and only widens downwards, the scan resumes where a
// message stopped it, and the relief comes at most once every 15 minutes unless F3 asked.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/screen_relief/relief_last_run.h"
#include "designs/screen_relief/screen_relief_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"

namespace {

using design_test::DesignTest;

constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255), grey = RGB(100, 100, 100);
constexpr double pi = 3.14159265358979323846;

// Answers "a message waits" from the given poll on.
int32_t polls = 0;
// A negative value means no message waits: counted_poll then answers false without counting. With
// 3000, polls 1 to 3000 find nothing and poll 3001 finds a message, as does every later one until
// polls is reset.
int32_t waits_from = -1;
bool counted_poll() { return waits_from >= 0 && ++polls > waits_from; }

class ScreenReliefTest : public DesignTest {
protected:
    // The hook, last_run and background are globals that outlive a test, so each test starts from
    // known values. Day 0 in last_run puts the previous relief far in the past, so the
    // fifteen-minute rest does not decline the first draw.
    void SetUp() override {
        DesignTest::SetUp();
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = counted_poll;
        waits_from = -1;
        polls = 0;
        ScreenReliefSaver::last_run = kz_Date(0.0);
        saved_background = background;
        background = Colour(RGB(0, 0, 0));
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        background = saved_background;
        DesignTest::TearDown();
    }

    // Seen from straight ahead: a point (x, y, z) lands at (x, y) F / (D - z), centred.
    static void straight_view(ScreenReliefSaver& s) {
        // These values replace the viewer the constructor drew at random, so two savers set up
        // here see the same picture. A sine of -1 with a cosine of 0 is a tilt of -pi/2, the
        // middle of the range the constructor draws from; the turn is 0.
        s.distance = 1000;
        s.focal = 600;
        s.sin_tilt = -1;
        s.cos_tilt = 0;
        s.sin_turn = 0;
        s.cos_turn = 1;
        s.use_gamma = 0;
        s.clear_first = 0;
        s.channel_mask = 7;
    }
    void draw(ScreenReliefSaver& s) {
        quiet(s);
        // The pen colour is one that no test paints or counts, so a stroke left in it would not
        // pass for a white or grey line.
        in_paint(s, RGB(1, 2, 3), nullptr, [&] { s.draw(); });
    }
    int count(COLORREF c) const {
        int n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) == c;
        return n;
    }
    void set_pixel(int16_t x, int16_t y, COLORREF c) { paint_rect(x, y, int16_t(x + 1), int16_t(y + 1), c); }

    bool (*saved_hook)() = nullptr;
    Colour saved_background;
};

TEST_F(ScreenReliefTest, TheConstructionDrawsTheViewerAfterTheBaseAndItsPrograms) {
    for (int32_t seed : {3, 17, 99, 1234}) {
        // r has to stand where the saver's own draws begin. Each expectation below that calls
        // r.uniform() uses up one draw, so their order is part of the test: swapping two of them
        // shifts the values compared.
        Random r = design_test::base_generator(seed);
        ScreenReliefSaver s;
        double d = 0, f = 0;
        // Rejected pairs use up draws too, so the loop has to repeat the retries exactly. A
        // distance of 900 with a focal length of 600 is accepted, since 450 < 600 < 900; 900 with
        // 400 is drawn again.
        for (int tries = 0; tries < 1000; ++tries) {
            d = std::floor(2000 * r.uniform()) + 100;
            f = std::floor(2000 * r.uniform()) + 100;
            if (d / 2 < f && f < d) break;
        }
        EXPECT_EQ(s.distance, float(d)) << seed;
        EXPECT_EQ(s.focal, float(f)) << seed;
        EXPECT_LT(s.distance / 2, s.focal);
        EXPECT_LT(s.focal, s.distance);
        // A draw of 0 gives -pi/4, 0.5 gives -pi/2, and values near 1 approach -3 pi/4.
        EXPECT_EQ(s.tilt, float((2 * r.uniform() + 1) * (-pi / 4))) << seed;
        EXPECT_EQ(s.turn, float(r.uniform() * (-pi / 2))) << seed;
        EXPECT_EQ(s.sin_tilt, float(std::sin(s.tilt)));
        EXPECT_EQ(s.cos_turn, float(std::cos(s.turn)));
        EXPECT_EQ(s.use_gamma, int16_t(std::floor(2 * r.uniform())));
        EXPECT_EQ(s.gamma, float(0.5 * r.uniform() + 0.5));
        EXPECT_EQ(s.clear_first, std::floor(2 * r.uniform()) != 0 ? 1 : 0);
        EXPECT_EQ(s.rand.next(), r.next()) << "no further draws";
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        EXPECT_EQ(s.rotation_mode, 0);
        // Both ends at 255 make the brightness range empty until a darker pixel lowers the low
        // end.
        EXPECT_EQ(s.low, 255.0f);
        EXPECT_EQ(s.high, 255.0f);
        EXPECT_EQ(s.copy_dc, 0);
    }
}

TEST_F(ScreenReliefTest, ABrightPixelAfterADarkerOneStandsFullHigh) {
    paint_rect(0, 0, width, height, black);
    set_pixel(20, 20, grey);    // scanned first: it opens the range and stands 0 high
    set_pixel(100, 80, white);  // 255 high: from (92, 72) to (112, 88), the end left out
    ScreenReliefSaver s;
    straight_view(s);
    draw(s);
    EXPECT_EQ(s.low, 100.0f);
    EXPECT_EQ(pixel(92, 72), white);
    EXPECT_EQ(pixel(102, 80), white);
    EXPECT_EQ(pixel(111, 87), white);
    EXPECT_EQ(pixel(112, 88), black);
    // The painted pixel itself stays on the screen and lies off the line, hence the 1. The line
    // runs 20 columns across and 16 rows down, so it inks one pixel per column.
    EXPECT_EQ(count(white), 1 + 20);
    // The single grey pixel is the painted one; standing 0 high, it adds no line.
    EXPECT_EQ(count(grey), 1);
    EXPECT_EQ(s.ic, 0);
}

TEST_F(ScreenReliefTest, TheFirstBrightPixelAloneAndTheBackgroundDrawNothing) {
    struct Case {
        const char* what;
        bool with_white;
    };
    // White is 255 bright, the same as the starting low end, so on its own it leaves the range
    // empty and gets no height.
    for (const Case c : {Case{"only the background", false}, Case{"one white pixel", true}}) {
        paint_rect(0, 0, width, height, black);
        if (c.with_white) set_pixel(100, 80, white);
        ScreenReliefSaver s;
        straight_view(s);
        draw(s);
        EXPECT_EQ(count(black), width * height - (c.with_white ? 1 : 0)) << c.what;
        EXPECT_EQ(s.ic, 0) << c.what;
        // A scan that drew nothing still counts as a run and starts the rest period.
        EXPECT_GT(ScreenReliefSaver::last_run.days, 0.0) << c.what;
        // Without this the second case would be declined by the rest, and would pass without
        // scanning anything.
        ScreenReliefSaver::last_run = kz_Date(0.0);
    }
}

TEST_F(ScreenReliefTest, GammaKeepsBrightPixelsBelowTheFullHeight) {
    paint_rect(0, 0, width, height, black);
    set_pixel(20, 20, RGB(1, 1, 1));
    set_pixel(100, 80, white);
    ScreenReliefSaver s;
    straight_view(s);
    s.use_gamma = 1;
    s.gamma = 0.5f;
    draw(s);
    EXPECT_EQ(s.low, 1.0f);
    EXPECT_LT(count(white), 1 + 5);
    // This point is halfway along the line the same white pixel gets at full height, so black here
    // shows that gamma shortened it.
    EXPECT_EQ(pixel(102, 80), black);
}

TEST_F(ScreenReliefTest, AMessageStopsTheScanAndTheNextTickGoesOnFromThere) {
    auto picture = [&] {
        paint_rect(0, 0, width, height, RGB(0, 0, 40));
        paint_rect(30, 20, 90, 70, RGB(200, 120, 40));
        paint_rect(70, 50, 140, 110, RGB(40, 220, 160));
    };
    auto screen = [&] {
        std::string s;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) s += std::to_string(pixel(x, y)) + ",";
        return s;
    };
    picture();
    ScreenReliefSaver whole;
    straight_view(whole);
    whole.distance = 700;
    draw(whole);
    const std::string expected = screen();

    // The whole picture has just set the clock, which would make the second saver rest instead of
    // draw.
    ScreenReliefSaver::last_run = kz_Date(0.0);
    picture();
    ScreenReliefSaver parts;
    straight_view(parts);
    parts.distance = 700;
    int ticks = 0;
    // The limit of 100 ends the test if a stopped scan never advances.
    for (; parts.ic > 0 && ticks < 100; ++ticks) {
        // The count has to restart for each tick. Left at 3001, the first poll would already
        // report a message and the scan would stand still.
        polls = 0;
        waits_from = 3000;
        draw(parts);
        if (parts.ic > 0) {
            EXPECT_GT(int32_t(parts.scan_y) * width + parts.scan_x, 0);
            // The scan stops at the first poll that finds a message and does not poll again in
            // that tick.
            EXPECT_EQ(polls, 3001);
        }
    }
    waits_from = -1;
    EXPECT_GT(ticks, 3);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both full lists of pixels.
    // Equality also requires the later ticks to ignore lines already drawn on the screen.
    EXPECT_TRUE(screen() == expected);
}

TEST_F(ScreenReliefTest, ACompleteScanWithAMessageWaitingEndsAtTheNextTickWithoutDrawing) {
    paint_rect(0, 0, width, height, black);
    ScreenReliefSaver s;
    straight_view(s);
    s.scan_y = height;  // the scan is complete
    // With 0 the very first poll finds a message, so even a finished scan may not end the picture
    // or set the clock in this tick.
    waits_from = 0;
    draw(s);
    EXPECT_GT(s.ic, 0);
    EXPECT_EQ(ScreenReliefSaver::last_run.days, 0.0);
    waits_from = -1;
    draw(s);
    EXPECT_EQ(s.ic, 0);
    EXPECT_GT(ScreenReliefSaver::last_run.days, 0.0);
}

TEST_F(ScreenReliefTest, TheReliefRestsFifteenMinutesUnlessF3SetItsClockBack) {
    // Both names must refer to one object, since setting relief_last_run below has to reach the
    // saver.
    EXPECT_EQ(&ScreenReliefSaver::last_run, &relief_last_run);
    for (const double minutes : {10.0, 14.9, 15.1}) {
        paint_rect(0, 0, width, height, black);
        // The darker pixel comes first in the scan and opens the range; without it the white one
        // would draw nothing even when the relief is due.
        set_pixel(10, 10, grey);
        set_pixel(100, 80, white);
        // Dates count in days, so minutes are divided by 1440. The values 14.9 and 15.1 leave six
        // seconds on either side of the limit for the test's own running time.
        ScreenReliefSaver::last_run = kz_Date(kz_Date::now().days - minutes / (24 * 60));
        duration_total = 100;
        ScreenReliefSaver s;
        straight_view(s);
        draw(s);
        const bool drawn = minutes > 15;
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(count(white) > 1, drawn) << minutes;
        // A declined relief takes 7 off the total, from 100 to 93, while one that is drawn leaves
        // it alone.
        EXPECT_EQ(duration_total, drawn ? 100u : 100u - 7u) << minutes;
    }
    // F3's day 0: the relief comes at once.
    relief_last_run = kz_Date(0.0);
    paint_rect(0, 0, width, height, black);
    set_pixel(10, 10, grey);
    set_pixel(100, 80, white);
    ScreenReliefSaver s;
    straight_view(s);
    draw(s);
    EXPECT_GT(count(white), 1);
}

TEST_F(ScreenReliefTest, ClearingFirstPaintsTheBackdropAndMakesItTheBackground) {
    // The ground is the background, so only the box stands; every backdrop differs from it.
    const COLORREF ground = RGB(0, 0, 60);
    background = Colour(ground);
    for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
        paint_rect(0, 0, width, height, ground);
        paint_rect(40, 30, 60, 50, RGB(200, 200, 0));
        ScreenReliefSaver s;
        straight_view(s);
        s.rand = Random(seed);
        s.colour = Colour(RGB(10, 20, 30));
        s.clear_first = 1;
        s.connect_restart = 1;
        draw(s);
        // The value moves from 1 to 2 once the clearing has been done.
        EXPECT_EQ(s.clear_first, 2);
        EXPECT_EQ(s.connect_restart, 0);
        const Rgb b = s.backdrop.rgb();
        EXPECT_EQ(background.value, s.backdrop.value) << seed;
        EXPECT_EQ(pixel(0, 0), RGB(b.r, b.g, b.b)) << seed;
        EXPECT_EQ(pixel(int16_t(width - 1), int16_t(height - 1)), RGB(b.r, b.g, b.b)) << seed;
        ScreenReliefSaver::last_run = kz_Date(0.0);
        // The draw made the backdrop the background. Unless it is set back, the ground of the next
        // round would no longer match and would stand up as relief itself.
        background = Colour(ground);
    }
}

// Random viewers on both depths draw a relief and leave no GDI object behind.
class ScreenReliefPictures : public ScreenReliefTest, public ::testing::WithParamInterface<int16_t> {
protected:
    // The constructor runs before SetUp, so the depth is already chosen when the fixture sets
    // itself up.
    ScreenReliefPictures() { depth = GetParam(); }
};

TEST_P(ScreenReliefPictures, RandomViewersDrawAReliefAndReleaseTheCopy) {
    {
        Saver first;  // the first paint realises the display's palette
        in_paint(first, RGB(1, 2, 3), nullptr, [] {});
    }
    for (int32_t seed : {2, 5, 8, 13}) {
        paint_rect(0, 0, width, height, black);
        for (int16_t i = 0; i < 8; ++i)
            paint_rect(int16_t(i * 20), int16_t(i * 12), int16_t(i * 20 + 30), int16_t(i * 12 + 25),
                       RGB(30 * i, 255 - 30 * i, 128));
        const int before = count(black);
        // Counted after the warm-up paint and before the saver exists. The saver's scope closes
        // before the second count, so its destructor has to have released the copy by then.
        const int32_t objects = gdi_testing::live_objects();
        {
            // The seed has to be set before construction, because the constructor draws the
            // viewer.
            run_rand().set_seed(seed);
            ScreenReliefSaver s;
            // Clearing would repaint the black ground, and the drop in black pixels below would no
            // longer show that lines were drawn.
            s.clear_first = 0;
            draw(s);
            EXPECT_EQ(s.ic, 0) << seed;
            EXPECT_EQ(s.copy_made, 1) << seed;
            std::ostringstream printed;
            s.print(printed);
            std::ostringstream own;
            own << s.distance << " " << s.focal << " " << s.tilt << " " << s.turn << " " << s.gamma << " ";
            // rfind with position 0 matches only at the start, so whatever print adds after these
            // five values is left open.
            EXPECT_EQ(printed.str().rfind(own.str(), 0), 0u) << printed.str();
        }
        EXPECT_LT(count(black), before) << seed;
        EXPECT_EQ(gdi_testing::live_objects(), objects) << seed;
        ScreenReliefSaver::last_run = kz_Date(0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenReliefPictures, ::testing::Values(int16_t(8), int16_t(24)));

TEST_F(ScreenReliefTest, ItIsDesignTwentyFiveOfDurationEight) {
    ScreenReliefSaver s;
    EXPECT_EQ(s.number(), 25);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.duration(), 8);
    // This spread type is declined: the life of the spread drops to 0.
    in_paint(s, RGB(1, 2, 3), nullptr, [&] { s.draw_spread11(); });
    EXPECT_EQ(spread_life, 0);
}

}  // namespace
