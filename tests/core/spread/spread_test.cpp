// New spreads on every screen: the pane lists of each spread family and type, their
// lifetime, the full-screen switch, unknown families and interrupted builds.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/spread/spread_plan.h"
#include "core/support.h"
#include "winlayer/app.h"
#include "winlayer/display.h"

namespace core_test {
namespace {

// Builds spreads with make_spread and checks the pane list and the globals it leaves, such as
// spread_type, spread_life and long_spreads. A test picks the screen and family first and seeds
// the generator before the build, since the draws decide the result. Some tests check general
// bounds over many seeds; others copy app.rand after seeding and repeat the draws in the same
// order, or recompute pane edges from the run's values in swin. The last test places panes by hand
// and calls shrink_in_perspective directly.
class SpreadTest : public CoreTest {};

// A list holding only panes marked -1 would leave choose_layout nothing to pick, so one labelled
// pane is enough here.
bool has_layout(const std::vector<PaneRect>& v) {
    for (const PaneRect& p : v)
        if (p.layout != -1) return true;
    return false;
}

// What every spread guarantees, whatever its type and scheme.
void expect_sound_spread(const Screen& s, int16_t mode) {
    const std::vector<PaneRect> v = pane_rects();
    ASSERT_FALSE(v.empty());
    EXPECT_TRUE(has_layout(v));
    // A mode outside 0..2 passes all three type checks, so a caller using one has to compare the
    // type itself.
    if (mode == 0) {
        EXPECT_EQ(spread_type, 1);
    }
    if (mode == 1) {
        EXPECT_TRUE(spread_type == 4 || spread_type == 5) << spread_type;
    }
    if (mode == 2) {
        EXPECT_TRUE(spread_type >= 8 && spread_type <= 12) << spread_type;
    }
    EXPECT_GE(swin->layout_count, 1);
    EXPECT_TRUE(long_spreads >= 0 && long_spreads <= 2);
    // Holds for spreads built without -f, as that switch leaves long_spreads at its earlier value.
    if (v.size() == 1) {
        EXPECT_EQ(long_spreads, 0);
    }
    EXPECT_GE(spread_life, 1);
    // Family 0 multiplies the life by 256, but a saturated life is exempt: INT32_MAX % 256 is 255.
    if (mode == 0 && spread_life != INT32_MAX) {
        EXPECT_EQ(spread_life % 256, 0);
    }
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        const Pane& p = *it.cur->value;
        const PaneRect r{p.left, p.top, p.right, p.bottom, p.flip_x, p.flip_y, p.layout};
        SCOPED_TRACE(testing::Message() << s.name << " mode " << mode << " type " << spread_type << " pane " << r);
        EXPECT_GE(p.left, 0);
        EXPECT_GE(p.top, 0);
        EXPECT_GE(p.right, p.left + 1);
        EXPECT_GE(p.bottom, p.top + 1);
        EXPECT_TRUE(p.flip_x == 0 || p.flip_x == 1);
        EXPECT_TRUE(p.flip_y == 0 || p.flip_y == 1);
        EXPECT_GE(p.layout, -1);
        // Label 1 is accepted even when layout_count is 1, because a single pane covering the
        // screen can carry it.
        EXPECT_LT(p.layout, std::max<int16_t>(swin->layout_count, 2));
        EXPECT_EQ(p.row, -1);
        // Half the pixel count, with inclusive bounds: columns 0..159 give 80. The centre below
        // follows from it, so rows 0..99 give 0 + 50 + 0.5 = 50.5.
        EXPECT_EQ(p.sx, (p.right - p.left + 1) / 2.0f);
        EXPECT_EQ(p.oy, float(p.top + p.sy + 0.5));
        EXPECT_EQ(p.x_unit, 1.0f);
    }
}

TEST_F(SpreadTest, EveryFamilyOnEveryScreen) {
    for (const Screen& s : screens) {
        use_screen(s);
        for (int16_t mode = 0; mode <= 2; ++mode) {
            spread_mode = mode;
            std::set<int16_t> types;
            for (int32_t k = 1; k <= 40; ++k) {
                seed(k);
                make_spread();
                expect_sound_spread(s, mode);
                types.insert(spread_type);
                // A failed ASSERT returns only from the helper, so the loops have to be left here.
                if (HasFatalFailure()) return;
            }
            // On 48 x 32 the panes of some wide types always come out below 8 pixels.
            if (mode == 1) {
                EXPECT_EQ(types.size(), 2u) << s.name;
            }
            if (mode == 2 && s.height > 32) {
                EXPECT_EQ(types.size(), 5u) << s.name;
            }
        }
    }
}

TEST_F(SpreadTest, LongSpreadsAndLaterPicturesStaySound) {
    duration_total = 500;  // every scheme may come
    for (const Screen& s : screens) {
        use_screen(s);
        for (int32_t k = 100; k < 400; ++k) {
            seed(k);
            make_spread();
            expect_sound_spread(s, 0);
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(SpreadTest, FullScreenSwitchMakesOnePaneWithFourDraws) {
    app.cmd_line = "/s -f";
    for (const Screen& s : screens) {
        use_screen(s);
        seed(99);
        // Copied after seeding, so it yields the same numbers as make_spread will draw; the draws
        // below must keep that function's order.
        Random expected = app.rand;
        // The -f switch does not reset this, and a nonzero value left by an earlier spread could
        // lengthen the life.
        long_spreads = 0;
        make_spread();
        EXPECT_EQ(pane_rects(), (std::vector<PaneRect>{{0, 0, int16_t(s.width - 1), int16_t(s.height - 1), 0, 0, 1}}));
        expected.next();  // the type
        const int32_t v = int32_t(std::trunc(expected.next() * 1e-9 * 1e9));
        // The initialisers run left to right, so the shrink draw comes before the backdrop draw.
        const double shrink = expected.uniform(), chance = expected.uniform();
        // The order of the floating-point steps is kept so that rounding agrees. On 640 x 480 a v
        // of 500000000 gives 320 * 480 + 1 = 153601, times 256 = 39321856.
        EXPECT_EQ(spread_life, int32_t(std::trunc(double(v) * s.width / 1e9 * s.height + 1)) * 256) << s.name;
        EXPECT_EQ(swin->shrink_panes, int16_t(shrink < swin->run_rands[64]));
        EXPECT_EQ(swin->backdrop_chance, float(chance));
        EXPECT_EQ(app.rand.next(), expected.next());  // nothing else was drawn
    }
}

TEST_F(SpreadTest, LifeOfLongSpreadsOnLargeScreensSaturates) {
    app.cmd_line = "-f";  // keeps long_spreads as it was
    use_screen(screens[1]);
    bool saturated = false, exact = false;
    for (int32_t k = 1; k <= 30; ++k) {
        seed(k);
        Random expected = app.rand;
        long_spreads = 1;
        make_spread();
        expected.next();
        const double v = std::trunc(expected.next() * 1e-9 * 1e9);
        const int64_t base = int64_t(std::trunc(v * 1920 / 1e9 * 1080 + 1));
        // Computed in 64 bits because the factor 2048 can pass the 32-bit range: a base of 1048575
        // still fits, 1048576 gives 2^31 and must saturate.
        const int64_t life = base * 256 * 8;
        if (life > INT32_MAX) {
            EXPECT_EQ(spread_life, INT32_MAX);
            saturated = true;
        } else {
            EXPECT_EQ(spread_life, life);
            exact = true;
        }
    }
    // Both outcomes have to occur, or one branch above would have gone untested.
    EXPECT_TRUE(saturated && exact);
}

// A family outside 0..2 leaves the type as it is, draws none for it and does not
// lengthen the life as family 0 does; a kept type without a size rule (2, 3, 6, 7) could
// never give panes, and such a spread is built as family 0 (type 1, its draw, 256 times
// the life).
TEST_F(SpreadTest, AnUnknownFamilyKeepsTheType) {
    const struct {
        int16_t kept, built;
        int32_t factor;
    } cases[] = {{9, 9, 1}, {5, 5, 1}, {12, 12, 1}, {1, 1, 1}, {3, 1, 256}, {7, 1, 256}};
    spread_mode = 7;
    for (const auto& c : cases) {
        app.cmd_line = "/s -f";
        use_screen(screens[0]);
        seed(31);
        Random expected = app.rand;
        // Set before the build because the unknown family takes over whatever type is there.
        spread_type = c.kept;
        make_spread();
        EXPECT_EQ(spread_type, c.built) << c.kept;
        if (c.factor != 1) expected.next();  // family 0's type
        const double v = std::trunc(expected.next() * 1e-9 * 1e9);
        EXPECT_EQ(spread_life, int32_t(std::trunc(v * screens[0].width / 1e9 * screens[0].height + 1)) * c.factor)
            << c.kept;
        expected.next();  // the shrink flag
        expected.next();  // the backdrop chance
        // Agreement here shows that exactly the draws replayed above were made, three for a kept
        // type and four for a rebuilt one.
        EXPECT_EQ(app.rand.next(), expected.next()) << c.kept;

        app.cmd_line = "/s";
        for (int32_t k = 1; k <= 20; ++k) {
            seed(k);
            // Set again each round, since a build that falls back to family 0 has overwritten it
            // with 1.
            spread_type = c.kept;
            make_spread();
            EXPECT_EQ(spread_type, c.built) << c.kept;
            // A fallback spread is held to family 0's rules, type 1 and a life divisible by 256; a
            // kept type is held only to the general ones.
            expect_sound_spread(screens[0], c.factor == 1 ? spread_mode : 0);
        }
    }
}

TEST_F(SpreadTest, AnInterruptedBuildKeepsADrawableList) {
    for (const Screen& s : screens) {
        use_screen(s);
        // Each round lets the message turn up one poll later, so the build is cut short at
        // different stages.
        for (int32_t polls = 0; polls < 6; ++polls) {
            seed(polls + 1);
            message_after(polls);
            make_spread();
            const std::vector<PaneRect> v = pane_rects();
            ASSERT_FALSE(v.empty()) << s.name;
            EXPECT_GE(spread_life, 1);
        }
    }
}

// Spreads of the family 2 whose panes come from the run's values alone.
class WideSpreadTest : public SpreadTest {
protected:
    // The next spread of the type, without perspective.
    void spread_of_type(int16_t type) {
        spread_mode = 2;
        for (int32_t k = 1; k < 2000; ++k) {
            seed(k);
            make_spread();
            // The matching spread stays in the globals, so the caller has to read its panes before
            // building another. Long spreads are passed over because perspective would move the
            // edges away from the formulas.
            if (spread_type == type && long_spreads == 0) return;
        }
        FAIL() << "no spread of type " << type;
    }
    float rr(int i) const { return swin->run_rands[i]; }
    int16_t W() const { return display.width; }
    int16_t H() const { return display.height; }
};

TEST_F(WideSpreadTest, TypeEightHasTwoColumns) {
    for (const Screen& s : {screens[0], screens[1], screens[2]}) {  // too low on 48 x 32
        use_screen(s);
        spread_of_type(8);
        // The sizes are rounded down once all four are computed.
        const float raw_mx = float(std::pow(rr(10), 4) * W() / 2);
        const float pw = std::floor(float((1 - std::pow(rr(11), 4)) * (W() / 2 - raw_mx)));
        const float raw_my = float(H() * run_fraction * 0.33);
        // With run_fraction 0.5 on a height of 480, raw_my is 79.2 and ph is floor(160.8 / 2) =
        // 80, so the rows are 79..158.
        const float ph = std::floor(float((H() * run_fraction - raw_my) / 2));
        const float mx = std::floor(raw_mx), my = std::floor(raw_my);
        std::vector<PaneRect> v = pane_rects();
        std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.left < b.left; });
        ASSERT_EQ(v.size(), 2u) << s.name;
        const int16_t top = int16_t(my), bottom = int16_t(my + ph - 1);
        // The expected label is copied from the pane itself, so only the edges and flips are
        // compared.
        EXPECT_EQ(v[0], (PaneRect{int16_t(mx), top, int16_t(mx + pw - 1), bottom, 0, 0, v[0].layout})) << s.name;
        const int16_t second = int16_t(W() / 2 + mx);
        EXPECT_EQ(v[1], (PaneRect{second, top, int16_t(second + pw - 1), bottom, 0, 0, v[1].layout}));
        EXPECT_EQ(swin->layout_count, 1);
    }
}

TEST_F(WideSpreadTest, TypesNineAndElevenHaveOnePane) {
    use_screen(screens[0]);
    spread_of_type(11);
    ASSERT_EQ(pane_rects().size(), 1u);
    PaneRect whole = pane_rects()[0];
    EXPECT_TRUE(whole.layout == 0 || whole.layout == 1);  // 1 on a checkerboard
    whole.layout = 0;
    EXPECT_EQ(whole, (PaneRect{0, 0, 639, 479, 0, 0, 0}));
    spread_of_type(9);
    // With run_fraction and the three values at 0.5, the margins are 80 and 360, the width 480 and
    // the height floor(112.5) = 112: the pane is 80, 360, 559, 471.
    const float raw_mx = float(std::pow(rr(12), 2) * 640 / 2);
    const float raw_my = float((run_fraction + rr(13) * (1 - run_fraction)) * 480);
    const float pw = std::floor(640 - 2 * raw_mx);
    const float ph = std::floor(float((1 - std::pow(rr(14), 4)) * (480 - raw_my)));
    const float mx = std::floor(raw_mx), my = std::floor(raw_my);
    ASSERT_EQ(pane_rects().size(), 1u);
    PaneRect one = pane_rects()[0];
    one.layout = 0;
    EXPECT_EQ(one, (PaneRect{int16_t(mx), int16_t(my), int16_t(mx + pw - 1), int16_t(my + ph - 1), 0, 0, 0}));
}

TEST_F(WideSpreadTest, TypeTenStandsInTheMiddle) {
    use_screen(screens[0]);
    for (int32_t round = 0; round < 2; ++round) {
        spread_of_type(10);
        const double q = std::pow(rr(10), 4) * 640 / 2;
        // With rr(10) at 0.5, q is 20 and mx is 40 + 10 + 160 = 210, so the columns are 210..289
        // and 290..369.
        const float mx = std::floor(float(640 / 16 + q / 2 + 640 / 4));
        const std::vector<PaneRect> v = pane_rects();
        ASSERT_TRUE(v.size() == 1 || v.size() == 2);
        for (const PaneRect& p : v) {
            // The column is told from the left edge, so the order of the list does not matter.
            const int16_t i = int16_t(p.left == int16_t(mx) ? 0 : 1);
            EXPECT_EQ(p.left, int16_t(i * 80 + mx));
            EXPECT_EQ(p.right, int16_t((i + 1) * 80 + mx - 1));
            EXPECT_EQ(p.flip_x, int16_t(i == 1));  // two columns mirror each other
        }
        seed(5000);  // the next search starts elsewhere
    }
}

TEST_F(WideSpreadTest, TypeTwelveIsALowStrip) {
    use_screen(screens[0]);
    spread_of_type(12);
    const float raw_mx = float(std::pow(rr(10), 6) * 640 / 2);
    const float pw = std::floor(float((1 - std::pow(rr(11), 6)) * (320 - raw_mx)));
    const float mx = std::floor(raw_mx);
    // With rr(12) and run_fraction at 0.5 this is floor(59.77) = 59, so the strip covers rows
    // 0..58 at the top of the screen.
    const float ph = std::floor(float((1 - std::pow(rr(12), 8)) * 480 * run_fraction * 0.25));
    std::vector<PaneRect> v = pane_rects();
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.left < b.left; });
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (PaneRect{int16_t(mx), 0, int16_t(mx + pw - 1), int16_t(ph - 1), 0, 0, v[0].layout}));
    EXPECT_EQ(v[1].left, int16_t(320 + mx));
}

TEST_F(SpreadTest, FamilyOneKeepsTypeFourUnmirroredInY) {
    spread_mode = 1;
    int fours = 0;
    for (int32_t k = 1; k <= 200; ++k) {
        seed(k);
        make_spread();
        if (spread_type != 4) continue;
        ++fours;
        for (const PaneRect& p : pane_rects()) EXPECT_EQ(p.flip_y, 0);
    }
    // Without a spread of type 4 among the seeds, the flip check would pass without testing
    // anything.
    EXPECT_GT(fours, 0);
}

TEST_F(SpreadTest, PerspectiveLeansPanesTowardTheMiddle) {
    add_pane(100, 240, 199, 339, 3);  // left of the middle
    add_pane(300, 0, 309, 9, 3);      // near the top: too small, outside every layout
    add_pane(300, 100, 339, 139, 3);  // across the middle
    shrink_in_perspective(640, 480);
    const std::vector<PaneRect> v = pane_rects();
    // Here f = 1 - 339 / 480, about 0.294, and the top and bottom move in by 50 f, about 14.7: 240
    // becomes 254 and 339 becomes 324. The sides move in less, by 8 and 7.
    EXPECT_EQ(v[0], (PaneRect{108, 254, 192, 324, 0, 0, 3}));
    // The pane stays in the list and loses only its layout, so the panes after it keep their
    // positions.
    EXPECT_EQ(v[1], (PaneRect{299, 0, 311, 8, 0, 0, -1}));
    // f = 1 - 139 / 480: both sides move in by 20 f, the top and bottom likewise.
    EXPECT_EQ(v[2], (PaneRect{314, 114, 324, 124, 0, 0, 3}));
}

}  // namespace
}  // namespace core_test
