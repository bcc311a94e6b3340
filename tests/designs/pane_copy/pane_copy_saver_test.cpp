// The pane copy design: what its constructor draws for each variant and speed, its slots,
// the gate before 30 units, the pass over the panes at both depths with no GDI object left
// behind, and the pass stopped by a waiting message and resumed on the next tick with the
// same grab.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <sstream>
#include <vector>

#include "app/saver_globals.h"
#include "core/fills/backdrop.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/design_catalogue.h"
#include "pane_copy_fixture.h"
#include "winlayer/app.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::PaneCopyTest;

bool long_variant(int16_t v) { return v == 1 || v == 5 || v == 9 || v == 10 || v == 11; }
bool reworks_erased(int16_t v) { return v == 1 || v == 2 || v == 3 || v == 4 || v == 6 || v == 7; }

// A design from the run seed and the seed of the run's choice orders.
std::unique_ptr<PaneCopySaver> built(int32_t seed) {
    app.rand.set_seed(seed);
    swin->run_seed = seed;
    return std::unique_ptr<PaneCopySaver>(new PaneCopySaver);
}

// Starts at 0, rises, ends at 1, with at least one value between.
void expect_breakpoints(List<float>& breaks) {
    ASSERT_GE(breaks.count, 3);
    EXPECT_EQ(*breaks.at(0), 0.0f);
    EXPECT_EQ(*breaks.at(int16_t(breaks.count - 1)), 1.0f);
    for (int16_t i = 1; i < breaks.count; ++i) EXPECT_GE(*breaks.at(i), *breaks.at(int16_t(i - 1)));
}

TEST_F(PaneCopyTest, WhatTheConstructorDrawsForEachVariant) {
    std::set<int16_t> seen;
    for (int32_t seed = 1; seed <= 300; ++seed) {
        auto s = built(seed);
        const int16_t v = s->variant;
        SCOPED_TRACE(testing::Message() << "seed " << seed << " variant " << v);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 12);
        seen.insert(v);
        EXPECT_EQ(s->number(), 9);
        EXPECT_EQ(s->variant_count(), 13);
        EXPECT_EQ(s->works_on_erased(), reworks_erased(v) ? 1 : 0);
        EXPECT_EQ(s->works_on_cleared(), s->works_on_erased());
        const int16_t side = std::max(s->pw, s->ph);
        const int16_t duration = v == 0 ? 1 : long_variant(v) ? 15 : v == 8 ? (s->clear_first ? 3 : 4) : std::max(1, 15 / side);
        EXPECT_EQ(s->duration(), duration);
        EXPECT_EQ(s->step_delay, 0);
        EXPECT_EQ(s->shadow, 0);
        EXPECT_EQ(s->view.x_lo, -1.0f);
        EXPECT_EQ(s->view.y_hi, 1.0f);
        if (s->clear_first) {
            EXPECT_FALSE(v == 1 || v == 5 || v == 9 || v == 10);
            EXPECT_EQ(s->copies, 1);
        } else {
            EXPECT_GE(s->copies, 1);
            EXPECT_LE(s->copies, 32);
        }
        EXPECT_TRUE(s->shear_x || s->shear_y);
        EXPECT_LE(double(s->shade_centre) + s->shade_radius, 0.999 + 1e-6);
        EXPECT_GE(double(s->shade_centre) - s->shade_radius, -0.999 - 1e-6);
        EXPECT_GE(s->shade_levels, 2.0f);
        EXPECT_LE(s->shade_levels, 65.0f);
        for (int16_t t : {s->tile_w, s->tile_h}) {
            EXPECT_GE(t, 8);
            EXPECT_LE(t, 263);
        }
        for (float a : {s->shift_x, s->shift_y}) {
            EXPECT_GE(a, 1.0f);
            EXPECT_LE(a, 64.0f);
        }
        const double f = v == 5 ? std::numbers::pi : 1.0;
        for (float a : {s->freq_a, s->freq_b}) {
            EXPECT_GE(a, float(f));
            EXPECT_LE(a, float(64 * f));
        }
        EXPECT_GE(s->jitter, 1.0f);
        EXPECT_LE(s->jitter, 16.0f);
        for (int16_t k = 0; k < 3; ++k) {
            EXPECT_GE(s->quantum[k], 1);
            EXPECT_LE(s->quantum[k], 128);
        }
        if (display.palette->palette_mode) {
            EXPECT_EQ(s->snap_to_palette, 0);
        }
        if (v == 2 || v == 6) {
            for (int16_t k = 0; k < 3; ++k) {
                expect_breakpoints(s->x_breaks[k]);
                expect_breakpoints(s->y_breaks[k]);
                if (s->same_channels) {
                    EXPECT_EQ(s->channel_curve[k], v);
                    EXPECT_TRUE(s->x_breaks[k] == s->x_breaks[0]);
                    EXPECT_TRUE(s->y_breaks[k] == s->y_breaks[0]);
                } else {
                    EXPECT_TRUE(s->channel_curve[k] == 2 || s->channel_curve[k] == 6);
                }
            }
        } else {
            EXPECT_EQ(s->rotation_mode, 0);
            EXPECT_EQ(s->x_breaks[0].count, 0);
            for (int16_t k = 0; k < 3; ++k) EXPECT_EQ(s->channel_curve[k], v);
        }
        if (v == 10) {
            EXPECT_EQ(s->dt, 11);
            EXPECT_EQ(s->repeats, 1);
            EXPECT_EQ(s->pw * 10 + s->ph, 33);
            EXPECT_EQ(s->daw * 10 + s->dah, 33);
        }
        EXPECT_EQ(s->outline_points != nullptr, v == 0 && s->outline.count > 0);
        EXPECT_EQ(s->mem_dc, 0);
        EXPECT_EQ(s->grabbed, 0);
        EXPECT_EQ(s->next_column, 0);
    }
    EXPECT_EQ(seen.size(), 13u);
}

TEST_F(PaneCopyTest, TheSameSeedsBuildTheSameDesign) {
    for (int32_t seed : {7, 77, 777}) {
        auto a = built(seed);
        std::ostringstream pa;
        a->print(pa);
        const int32_t next_a = a->rand.next(), run_a = app.rand.next();
        auto b = built(seed);
        std::ostringstream pb;
        b->print(pb);
        EXPECT_EQ(pa.str(), pb.str());
        EXPECT_EQ(next_a, b->rand.next());
        EXPECT_EQ(run_a, app.rand.next());
        // The variant and same_channels open the print, before the base's " s 9".
        const std::string head = std::to_string(a->variant) + " " + std::to_string(a->same_channels) + " s 9 ";
        EXPECT_EQ(pa.str().rfind(head, 0), 0u) << pa.str();
    }
}

TEST_F(PaneCopyTest, SpeedOneGivesOnlyTheRampsWithoutClearing) {
    swin->speed = 1;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        auto s = built(seed);
        EXPECT_TRUE(s->variant == 2 || s->variant == 6) << seed;
        EXPECT_EQ(s->clear_first, 0) << seed;
    }
}

TEST_F(PaneCopyTest, SpeedThreeDrawsAgainWhileThePictureWouldBeLong) {
    int32_t long_at_two = 0, long_at_three = 0, long_when_stopped = 0;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        swin->speed = 2;
        long_at_two += built(seed)->duration() >= 4;
        swin->speed = 3;
        long_at_three += built(seed)->duration() >= 4;
        // A waiting message stops the redraws at the first choice.
        message_after(0);
        long_when_stopped += built(seed)->duration() >= 4;
        message_after(-1);
    }
    EXPECT_GT(long_at_two, 20);
    EXPECT_LT(long_at_three * 2, long_at_two);
    EXPECT_GT(long_when_stopped, 20);
}

TEST_F(PaneCopyTest, SafeModeMakesNoOutlineForTheNestedCopies) {
    swin->safe_mode = 1;
    auto s = make(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->outline_points, nullptr);
    EXPECT_EQ(s->outline.count, 0);
    swin->safe_mode = 0;
}

TEST_F(PaneCopyTest, TheCatalogueBuildsItAsDesignNine) {
    std::unique_ptr<Saver> s(make_design(9));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number(), 9);
    EXPECT_NE(dynamic_cast<PaneCopySaver*>(s.get()), nullptr);
}

TEST_F(PaneCopyTest, BeforeThirtyUnitsThePictureEndsUndrawn) {
    duration_total = 29;
    paint_picture();
    const auto before = screen_copy();
    auto s = make(11);
    ASSERT_TRUE(s);
    tick(*s);
    EXPECT_EQ(changed_since(before), 0);
    EXPECT_LE(s->ic, 0);
    EXPECT_EQ(s->mem_dc, 0);
}

TEST_F(PaneCopyTest, TheSpreadTypeElevenIsDeclined) {
    paint_picture();
    const auto before = screen_copy();
    auto s = make(12);
    ASSERT_TRUE(s);
    const COLORREF brush = RGB(9, 9, 9);
    in_paint(*s, RGB(1, 2, 3), &brush, [&] { s->draw_spread11(); });
    EXPECT_EQ(changed_since(before), 0);
    EXPECT_LE(s->ic, 0);
    EXPECT_EQ(spread_life, 0);
}

// Every variant on a real spread over a one-pixel checker of black and white, both exact on
// either screen: the remaps read the grab through its scale (W/2 - 1) / (W/2), which on
// this ground lands some pixels on the other colour; the ramps interpolate values no
// checker holds; the tiles and the nested copies shrink it. So every variant must change
// pixels, the picture ends by itself, and the design leaves no GDI object behind.
// What the Parts let draw nothing is pinned: the cells of the shape variants are pixels
// (a random shape kind may be too small for its panes), the scatter works on the whole
// area in pixels (so it clears its panes with the brush first), and the shading lightens
// every pixel alike by a centre of 0.9 without radius, which turns black into grey 206.
class PaneCopySweep : public PaneCopyTest {
protected:
    PaneCopySweep() {
        width = 320;
        height = 240;
    }
    static void pin(PaneCopySaver& s) {
        const int16_t v = s.variant;
        if (v == 2 || v == 3 || v == 4 || v == 6 || v == 7 || v == 12) {
            s.dt = 0;
            s.pw = s.ph = 1;
        }
        if (v == 7) s.at = 0;
        if (v == 11) {
            s.shade_both = 1;
            s.shade_steps = 0;
            s.shade_centre = 0.9f;
            s.shade_radius = 0;
        }
    }
    void sweep(const std::string& depth_name) {
        for (int16_t v = 0; v <= 12; ++v) {
            SCOPED_TRACE(testing::Message() << "variant " << v);
            paint_checker();
            const auto before = screen_copy();
            const int32_t live = gdi_testing::live_objects();
            auto s = make(v);
            ASSERT_TRUE(s);
            pin(*s);
            backdrop_armed = 1;
            EXPECT_LT(run(*s), 20);
            EXPECT_LE(s->ic, 0);
            EXPECT_EQ(s->grabbed, 0);
            EXPECT_EQ(s->pane, nullptr);
            EXPECT_NE(s->mem_dc, 0);
            EXPECT_GT(changed_since(before), 0);
            if (v == 2 || v == 6) {
                EXPECT_EQ(backdrop_armed, 0);
            }
            snapshot("pane_copy_" + depth_name + "_v" + std::to_string(v));
            s.reset();
            EXPECT_EQ(gdi_testing::live_objects(), live);
        }
    }
};

class PaneCopySweepOnPalette : public PaneCopySweep {
protected:
    PaneCopySweepOnPalette() { depth = 8; }
};

TEST_F(PaneCopySweep, EveryVariantReworksThePictureInTrueColour) { sweep("24"); }
TEST_F(PaneCopySweepOnPalette, EveryVariantReworksThePictureOnAPalette) { sweep("8"); }

}  // namespace

namespace {

// The spread replaced by three panes side by side, all of the design's layout.
void three_panes(const PaneCopySaver& s) {
    clear_panes();
    for (int16_t i = 0; i < 3; ++i) append_pane(new_pane(int16_t(i * 50), 10, int16_t(i * 50 + 45), 100, i == 1, 0, s.layout));
    const_cast<PaneCopySaver&>(s).set_pane_scales();
}

// Pixel by pixel, so that a redone row or column draws nothing at random.
void by_pixels(PaneCopySaver& s) {
    s.dt = 0;
    s.pw = s.ph = 1;
    s.rotation_mode = 0;
}

TEST_F(PaneCopyTest, AMessageStopsThePassAndTheNextTicksGoOnWithTheSameGrab) {
    for (int16_t v : {2, 6, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "variant " << v);
        paint_picture();
        auto whole = make(v);
        ASSERT_TRUE(whole);
        three_panes(*whole);
        by_pixels(*whole);
        swin->speed = 1;  // no time limit within the test's clock reads
        run(*whole);
        const auto expected = screen_copy();
        whole.reset();

        paint_picture();
        swin->speed = 2;
        auto s = make(v);
        three_panes(*s);
        by_pixels(*s);
        swin->speed = 1;
        int interrupted = 0, ticks = 0;
        for (; ticks < 5000 && s->ic > 0; ++ticks) {
            message_after(60 + ticks % 7 * 45);
            tick(*s);
            interrupted += s->ic > 0;
        }
        message_after(-1);
        EXPECT_LE(s->ic, 0);
        EXPECT_GT(interrupted, 3);
        EXPECT_EQ(s->grabbed, 0);
        EXPECT_EQ(changed_since(expected), 0);
        swin->speed = 2;
    }
}

TEST_F(PaneCopyTest, AMessageWhilePassingOverThePanesKeepsTheMark) {
    paint_picture();
    const auto before = screen_copy();
    auto s = make(11);
    three_panes(*s);
    Pane* third = panes.last->value;
    s->pane = third;
    const int32_t ic = s->ic;
    message_after(1);  // the first pane passes, a message waits at the second
    tick(*s);
    EXPECT_EQ(s->pane, third);
    EXPECT_EQ(s->ic, ic + s->decr + 1);
    EXPECT_EQ(changed_since(before), 0);
    message_after(-1);
    tick(*s);
    EXPECT_EQ(s->pane, nullptr);
    EXPECT_LE(s->ic, 0);
    // Only the third pane was reworked.
    for (int16_t x : {int16_t(20), int16_t(70)}) EXPECT_EQ(pixel(x, 50), before[size_t(50) * width + x]) << x;
    EXPECT_GT(changed_since(before), 0);
}

TEST_F(PaneCopyTest, APictureStoppedInsideAPaneLeavesNoGdiObjectWhenDeleted) {
    paint_picture();
    const int32_t live = gdi_testing::live_objects();
    auto s = make(12);
    three_panes(*s);
    by_pixels(*s);
    message_after(200);
    tick(*s);
    ASSERT_EQ(s->grabbed, 1);
    EXPECT_NE(s->pane, nullptr);
    EXPECT_GT(s->ic, 0);
    EXPECT_EQ(gdi_testing::live_objects(), live + 2);  // the memory DC and the grab
    message_after(-1);
    s.reset();
    EXPECT_EQ(gdi_testing::live_objects(), live);
}

}  // namespace
