// The block zoom on a screen whose every pixel tells where it is (red = x, green = y): a
// block grabbed at a random place of each pane, painted back magnified by the nearest
// pixel, through linear or spline curves of each channel (one column and one row beyond
// the samples at the far edges), or as a plane seen in perspective; the fill under it,
// the walk that resumes where a message stopped it, and nothing before 15 units since the
// last clear.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include "core/fills/backdrop.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/block_zoom/block_zoom_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"

namespace {

using design_test::DesignTest;

constexpr double pi = 3.14159265358979323846;
constexpr COLORREF fill_colour = RGB(0x33, 0x99, 0xFF);

int32_t polls = 0;
int32_t waits_from = -1;  // a message waits from this poll on; -1 never
bool counted_poll() { return waits_from >= 0 && ++polls > waits_from; }

// Where the design's next two draws put the block's corner in a pane.
struct Corner {
    int32_t x, y;
};
Corner corner_of(int32_t seed, const Pane& p, int32_t bw, int32_t bh) {
    Random r(seed);
    const int32_t x = p.left + ftoi32(r.uniform() * (p.width() - bw));
    const int32_t y = p.top + ftoi32(r.uniform() * (p.height() - bh));
    return Corner{x, y};
}

class BlockZoomTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = counted_poll;
        waits_from = -1;
        units_since_clear = 100;
        Saver first;  // the first paint realises the display's palette
        in_paint(first, RGB(1, 2, 3), nullptr, [] {});
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        DesignTest::TearDown();
    }

    // The screen of positions, and one pane of the layout 0 (the panes the saver built go).
    Pane& one_pane(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t flip_x = 0) {
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) SetPixel(screen_dc(), x, y, RGB(x, y, 0));
        clear_panes();
        append_pane(new_pane(left, top, right, bottom, flip_x, 0, 0));
        release_screen();
        return *panes.at(0)[0];
    }
    HDC screen_dc() {
        if (!held_dc) held_dc = GetDC(swin->hwnd);
        return held_dc;
    }
    void release_screen() {
        if (held_dc) ReleaseDC(swin->hwnd, held_dc);
        held_dc = 0;
    }
    // A design of the variant drawing single pixels on every grid point of the square.
    void pixel_design(BlockZoomSaver& s, int16_t variant, float fraction) {
        s.variant = variant;
        s.channel_curves.fill(variant);
        s.block_fraction = fraction;
        s.dt = 0;
        s.pw = s.ph = 1;
        s.at = 0;
        s.fill_first = 0;
        s.layout = 0;
        s.pane = nullptr;
        s.set_pane_scales();  // the pane units of the whole square, whatever view the base drew
        quiet(s);
    }
    // Ticks until the picture ends (at most 1000).
    int ticks(BlockZoomSaver& s, int32_t seed) {
        release_screen();
        s.rand = Random(seed);
        int n = 0;
        const COLORREF brush = fill_colour;
        while (s.ic > 0 && n < 1000) {
            in_paint(s, RGB(1, 2, 3), &brush, [&] { s.draw(); });
            ++n;
        }
        return n;
    }

    bool (*saved_hook)() = nullptr;
    HDC held_dc = 0;  // the window DC screen_dc hands out until release_screen
};

TEST_F(BlockZoomTest, TheConstructionDrawsAfterTheBaseAndItsPrograms) {
    for (int32_t seed : {3, 17, 99, 1234, 4321}) {
        Random r = design_test::base_generator(seed);
        BlockZoomSaver s;
        EXPECT_EQ(s.fill_first, r.uniform() < swin->run_rands[63] ? 1 : 0) << seed;
        EXPECT_EQ(s.block_fraction, float(1 - r.uniform())) << seed;
        EXPECT_EQ(s.zoom, float(std::pow(2, ftoi16(8 * r.uniform())))) << seed;
        EXPECT_EQ(s.turn_x, float((2 * r.uniform() - 1) * pi)) << seed;
        EXPECT_EQ(s.turn_y, float((2 * r.uniform() - 1) * pi)) << seed;
        EXPECT_EQ(s.turn_z, float((2 * r.uniform() - 1) * pi)) << seed;
        const bool keep = r.uniform() < 0.75;
        for (int16_t c = 0; c < 3; ++c) {
            int16_t kind = s.variant;
            if ((s.variant == 1 || s.variant == 2) && !keep) kind = ftoi16(2 * r.uniform()) == 1 ? 1 : 2;
            EXPECT_EQ(s.channel_curves[c], kind) << seed << " channel " << c;
        }
        EXPECT_GE(s.variant, 0);
        EXPECT_LE(s.variant, 3);
        EXPECT_EQ(s.view.half_w, 1.0f);
        EXPECT_EQ(s.view.mid_x, 0.0f);
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        EXPECT_EQ(s.mem_dc, 0);
        EXPECT_EQ(s.next_col, 0);
    }
}

TEST_F(BlockZoomTest, TheDurationFallsWithTheShapeBox) {
    const struct {
        int16_t pw, ph, duration;
    } cases[] = {{1, 1, 15}, {4, 1, 3}, {2, 5, 3}, {7, 7, 2}, {8, 3, 1}, {30, 40, 1}};
    BlockZoomSaver s;
    for (const auto& c : cases) {
        s.pw = c.pw;
        s.ph = c.ph;
        EXPECT_EQ(s.duration(), c.duration) << c.pw << "x" << c.ph;
    }
    EXPECT_EQ(s.number(), 27);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.variant_count(), 4);
}

TEST_F(BlockZoomTest, TheNearestPixelMagnifiesTheBlockWithoutTheMirror) {
    for (int16_t flip : {0, 1}) {
        const Pane& p = one_pane(0, 0, int16_t(width - 1), int16_t(height - 1), flip);
        BlockZoomSaver s;
        pixel_design(s, 0, 0.5f);
        const int32_t seed = 21;
        EXPECT_EQ(ticks(s, seed), 1);
        const int32_t bw = width / 2, bh = height * bw / width;
        EXPECT_EQ(s.block_w, bw);
        EXPECT_EQ(s.block_h, bh);
        const Corner c = corner_of(seed, p, bw, bh);
        for (int y : {0, 1, 37, height - 1})
            for (int x : {0, 1, 80, width - 1})
                EXPECT_EQ(pixel(int16_t(x), int16_t(y)), RGB(c.x + x * bw / width, c.y + y * bh / height, 0)) << x << "," << y << " flip " << flip;
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(s.block_held, 0);
    }
}

TEST_F(BlockZoomTest, CurvesResampleTheChannelsAndReachOneStepBeyondTheSamples) {
    // A pane of 80 x 60 at (10, 10); the block is 40 x 30, so a grid point (col, row) reads
    // the curves at (col / 2, row / 2). On the screen of positions both curve kinds give
    // the block's own gradient; at col = 80 and row = 60, beyond the last samples, the
    // linear curve holds its end value and the spline goes on with its last cubic.
    for (int16_t variant : {1, 2}) {
        const Pane& p = one_pane(10, 10, 89, 69);
        BlockZoomSaver s;
        pixel_design(s, variant, 0.5f);
        const int32_t seed = 8;
        ticks(s, seed);
        ASSERT_EQ(s.block_w, 40);
        ASSERT_EQ(s.block_h, 30);
        const Corner c = corner_of(seed, p, 40, 30);
        for (int32_t col : {0, 1, 2, 33, 79})
            for (int32_t row : {0, 3, 59})
                EXPECT_EQ(pixel(int16_t(10 + col), int16_t(10 + row)), RGB(c.x + col / 2, c.y + row / 2, 0))
                    << variant << ": " << col << "," << row;
        const int32_t beyond = variant == 1 ? 39 : 40;
        EXPECT_EQ(pixel(90, 20), RGB(c.x + beyond, c.y + 5, 0)) << variant;
        EXPECT_EQ(pixel(20, 70), RGB(c.x + 5, c.y + (variant == 1 ? 29 : 30), 0)) << variant;
        EXPECT_EQ(pixel(91, 20), RGB(91, 20, 0)) << "outside the grid";
    }
}

// A screen far higher than wide.
class BlockZoomTall : public BlockZoomTest {
protected:
    BlockZoomTall() {
        width = 40;
        height = 300;
    }
};

TEST_F(BlockZoomTall, InCurveVariantsTheBlockIsTwoTo128PixelsASide) {
    const struct Case {
        float fraction;
        int32_t w, h;
    } cases[] = {{1.0f, 20, 128}, {0.5f, 10, 128}, {0.0001f, 2, 30}};
    for (const Case& c : cases) {
        one_pane(0, 0, 19, int16_t(height - 1));
        BlockZoomSaver s;
        pixel_design(s, 1, c.fraction);
        ticks(s, 4);
        EXPECT_EQ(s.block_w, c.w) << c.fraction;
        EXPECT_EQ(s.block_h, c.h) << c.fraction;
    }
    // The nearest pixel keeps the pane's shape whatever its height.
    one_pane(0, 0, 19, int16_t(height - 1));
    BlockZoomSaver s;
    pixel_design(s, 0, 0.5f);
    ticks(s, 4);
    EXPECT_EQ(s.block_w, 10);
    EXPECT_EQ(s.block_h, 150);
}

TEST_F(BlockZoomTest, TheUnturnedPlaneShowsThePaneHalvedInItsMiddle) {
    const Pane& p = one_pane(0, 0, int16_t(width - 1), int16_t(height - 1));
    BlockZoomSaver s;
    pixel_design(s, 3, 0.3f);
    s.zoom = 1;
    s.turn_x = s.turn_y = s.turn_z = 0;
    ticks(s, 2);
    EXPECT_EQ(s.block_w, width);
    EXPECT_EQ(s.block_h, height);
    // The corners at half size: the grid covers the middle half of the pane, each point
    // showing the block at twice its offset from the middle.
    const double ux = 2.0 / (width - 1), uy = 2.0 / (height - 1);
    for (int16_t y : {40, 60, 75})
        for (int16_t x : {50, 80, 110}) {
            const float wx = float(2.0 * x / width - 1), wy = float(2.0 * y / height - 1);
            const int32_t ix = ftoi32((2 * wx + 1) / float(ux)), iy = ftoi32((2 * wy + 1) / float(uy));
            EXPECT_EQ(pixel(x, y), RGB(p.left + ix, p.top + iy, 0)) << x << "," << y;
        }
    EXPECT_EQ(pixel(10, 10), RGB(10, 10, 0)) << "outside the plane";
    EXPECT_EQ(pixel(150, 110), RGB(150, 110, 0)) << "outside the plane";
}

TEST_F(BlockZoomTest, TheFillShowsBetweenTheGridPoints) {
    const struct Case {
        const char* what;
        int16_t variant, fill_first, at;
        bool filled;
    } cases[] = {
        {"nearest, filled", 0, 1, 0, true},
        {"nearest, not asked", 0, 0, 0, false},
        {"nearest, not the square", 0, 1, 2, false},
        {"plane, any area", 3, 1, 2, true},
    };
    for (const Case& c : cases) {
        one_pane(0, 0, int16_t(width - 1), int16_t(height - 1));
        BlockZoomSaver s;
        pixel_design(s, c.variant, 0.5f);
        s.zoom = 1;
        s.turn_x = s.turn_y = s.turn_z = 0;
        s.pw = s.ph = 4;  // grid steps of 3 or 4: gaps between the points
        s.fill_first = c.fill_first;
        s.at = c.at;
        ticks(s, 6);
        int filled = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) filled += pixel(x, y) == fill_colour;
        EXPECT_EQ(filled > 0, c.filled) << c.what;
    }
}

TEST_F(BlockZoomTest, AMessageStopsTheWalkAndTheNextTickGoesOnWhereItStopped) {
    // The curve variants read the 72 x 60 block three times and build their curves afresh
    // in every tick (about 13400 polls) before they reach the columns.
    const struct Case {
        int16_t variant;
        int32_t polls_per_tick;
    } cases[] = {{0, 700}, {1, 16000}, {2, 16000}, {3, 700}};
    for (const Case& c : cases) {
        const int16_t variant = c.variant;
        one_pane(20, 10, 139, 109);
        BlockZoomSaver whole;
        pixel_design(whole, variant, 0.6f);
        whole.zoom = 2;
        whole.turn_x = 0.3f;
        whole.turn_y = whole.turn_z = 0;
        ticks(whole, 5);
        const std::vector<COLORREF> expected = screen();

        one_pane(20, 10, 139, 109);
        BlockZoomSaver parts;
        pixel_design(parts, variant, 0.6f);
        parts.zoom = 2;
        parts.turn_x = 0.3f;
        parts.turn_y = parts.turn_z = 0;
        parts.rand = Random(5);
        release_screen();
        const COLORREF brush = fill_colour;
        const int32_t objects = gdi_testing::live_objects();
        int n = 0;
        for (; parts.ic > 0 && n < 1000; ++n) {
            polls = 0;
            waits_from = c.polls_per_tick;
            in_paint(parts, RGB(1, 2, 3), &brush, [&] { parts.draw(); });
            if (parts.ic > 0) {
                EXPECT_EQ(parts.pane, panes.at(0)[0]) << variant;
                EXPECT_EQ(gdi_testing::live_objects(), objects + 1 + parts.block_held) << "the memory context is kept";
            }
        }
        waits_from = -1;
        EXPECT_GT(n, 2) << variant;
        EXPECT_TRUE(screen() == expected) << variant;
    }
}

TEST_F(BlockZoomTest, APaneResumedAfterItsBlockWentGrabsANewOne) {
    // The message comes after the pane's end released its block, at the test that follows.
    const auto run = [&](BlockZoomSaver& s, int32_t wait_from) {
        one_pane(0, 0, int16_t(width - 1), int16_t(height - 1));
        pixel_design(s, 0, 0.5f);
        s.pw = s.ph = 8;  // a duration of 1: no hold after the picture
        s.cr[13] = s.cr[15] = 0;  // grid steps of 6
        s.rand = Random(7);
        const COLORREF brush = fill_colour;
        polls = 0;
        waits_from = wait_from;
        in_paint(s, RGB(1, 2, 3), &brush, [&] { s.draw(); });
    };
    BlockZoomSaver whole;
    run(whole, INT32_MAX);
    ASSERT_EQ(whole.ic, 0);
    const int32_t at_pane_test = polls - 3;  // then the walk's end and the last step

    BlockZoomSaver s;
    run(s, at_pane_test);
    ASSERT_GT(s.ic, 0);
    EXPECT_EQ(s.pane, panes.at(0)[0]);
    EXPECT_EQ(s.block_held, 0);
    Random expected(7);
    for (int k = 0; k < 4; ++k) expected.uniform();  // two corners
    polls = 0;
    waits_from = -1;
    const COLORREF brush = fill_colour;
    in_paint(s, RGB(1, 2, 3), &brush, [&] { s.draw(); });
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.rand.seed(), expected.seed());
    EXPECT_EQ(s.block_held, 0);
}

TEST_F(BlockZoomTest, PanesOfOtherLayoutsAreLeftAloneAndNothingStaysBehind) {
    one_pane(0, 0, 79, 59);
    append_pane(new_pane(80, 60, 159, 119, 0, 0, 1));
    const int32_t objects = gdi_testing::live_objects();
    {
        BlockZoomSaver s;
        pixel_design(s, 0, 0.5f);
        backdrop_armed = 1;
        ticks(s, 3);
        EXPECT_EQ(backdrop_armed, 0);
        EXPECT_EQ(pixel(100, 100), RGB(100, 100, 0));
    }
    EXPECT_EQ(gdi_testing::live_objects(), objects);
}

TEST_F(BlockZoomTest, BeforeFifteenUnitsSinceTheClearThePictureEndsUndrawn) {
    one_pane(0, 0, int16_t(width - 1), int16_t(height - 1));
    const std::vector<COLORREF> before = screen();
    units_since_clear = 14;
    BlockZoomSaver s;
    pixel_design(s, 0, 0.5f);
    backdrop_armed = 1;
    EXPECT_EQ(ticks(s, 3), 1);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.mem_dc, 0);
    EXPECT_EQ(backdrop_armed, 0);
    EXPECT_TRUE(screen() == before);
}

TEST_F(BlockZoomTest, ThePrintLeadsWithItsOwnValues) {
    BlockZoomSaver s;
    std::ostringstream out;
    s.print(out);
    std::ostringstream own;
    own << s.variant << " " << s.block_fraction << " " << s.turn_x << " " << s.turn_y << " " << s.turn_z << " " << s.zoom << " s 27 ";
    EXPECT_EQ(out.str().rfind(own.str(), 0), 0u) << out.str();
}

// Random designs on both depths, on one pane over a screen of positions (a spread of the
// saver's could hold panes whose blocks magnify to the same pixels): something is drawn and
// nothing is left behind.
class BlockZoomPictures : public BlockZoomTest, public ::testing::WithParamInterface<int16_t> {
protected:
    BlockZoomPictures() { depth = GetParam(); }
};

TEST_P(BlockZoomPictures, EveryVariantDraws) {
    for (int16_t variant = 0; variant < 4; ++variant) {
        one_pane(0, 0, int16_t(width - 1), int16_t(height - 1));
        const std::vector<COLORREF> before = screen();
        const int32_t objects = gdi_testing::live_objects();
        {
            run_rand().set_seed(40 + variant);
            BlockZoomSaver s;
            s.variant = variant;
            s.channel_curves.fill(variant == 3 ? 1 : variant);
            s.zoom = 2;
            quiet(s);
            ticks(s, 9);
            EXPECT_EQ(s.ic, 0);
        }
        EXPECT_FALSE(screen() == before) << variant;
        EXPECT_EQ(gdi_testing::live_objects(), objects) << variant;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, BlockZoomPictures, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
