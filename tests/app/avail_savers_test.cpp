// The eligible designs: built from the votes and the settings, after the run modes, with
// the draws of both in the order of their steps; never holding a design this build lacks,
// never endless and never empty when nothing can join; refreshed one entry at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "designs/design_catalogue.h"
#include "saver_run_fixture.h"
#include "winlayer/display.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;
using saver_test::trace_lines;

std::vector<int16_t> entries(List<int16_t>& list) {
    std::vector<int16_t> v;
    ListIter<int16_t> it(list);
    for (it.to_first(); it.cur; it++) v.push_back(it.cur->value);
    return v;
}

bool holds(List<int16_t>& list, int16_t d) { return list.index_of(d) >= 0; }

class AvailSavers : public SaverRun {};

TEST_F(AvailSavers, OnlyBuiltDesignsJoinAndTheTraceSaysWhichAreLeftOut) {
    leave_out_design(11);
    leave_out_design(26);
    settings(known_version);
    for (int32_t seed = 1; seed <= 30; ++seed) {
        start("/s", seed);
        ASSERT_GT(swin->avail_savers.count, 0);
        for (int16_t d : entries(swin->avail_savers)) EXPECT_TRUE(design_built(d)) << d;
        for (int16_t d = 0; d < 28; ++d)
            if (!design_built(d)) {
                EXPECT_TRUE(holds(swin->excluded, d)) << d;
            }
        delete swin;
    }
    start("/s -l -d");
    std::string not_built = "savewin2 line 333 : designs not built = ( ";
    for (int16_t d = 1; d < 28; ++d)
        if (!design_built(d)) not_built += std::to_string(d) + ",";
    not_built.back() = ' ';
    not_built += ")";
    const std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    const auto at = std::find(lines.begin(), lines.end(), not_built);
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(at[1].rfind("savewin2 line 333 : avail_savers = ( ", 0), 0u) << at[1];
}

TEST_F(AvailSavers, SettingsAndSpeedExclude) {
    settings(std::string(known_version) + "speed=3\r\nfonts=no\r\nexclude=4;9x;70000\r\n");
    start();
    for (int16_t d : {0, 4, 5, 9, 17, 18, 19, 24, 25, 70000 - 65536}) EXPECT_TRUE(holds(swin->excluded, d)) << d;
    EXPECT_FALSE(holds(swin->avail_savers, 4));
}

TEST_F(AvailSavers, TheAddedSwitchAndTheSlowSpeed) {
    settings(known_version);
    start("/s -y 4");
    EXPECT_EQ(entries(swin->avail_savers).back(), 4);  // the scan puts its designs at the front
    delete swin;
    settings(std::string(known_version) + "speed=1\r\n");
    for (int32_t seed = 1; seed <= 10; ++seed) {
        start("/s", seed);
        EXPECT_EQ(entries(swin->avail_savers).back(), 3) << seed;
        delete swin;
    }
}

TEST_F(AvailSavers, NothingCanJoinSoTheDefaultDesignStandsIn) {
    const struct {
        const char* settings;
        const char* votes;
    } cases[] = {
        {"exclude=1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27\r\n", ""},
        // A hand-edited votes file gives a count only to number 0, which is no design.
        {"", "[votes]\r\nsv=9;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0\r\n"},
    };
    for (const auto& c : cases) {
        settings(std::string(known_version) + c.settings);
        windows.write("mirovant.ini", c.votes);
        start();
        EXPECT_EQ(entries(swin->avail_savers), std::vector<int16_t>{default_design});
        delete swin;
    }
}

TEST_F(AvailSavers, AnErasedScreenWhoseOnlyDrawingDesignIsExcludedEndsTheRebuild) {
    // Designs 3 and 4 only rework or clear the screen; every other design is excluded.
    std::string exclude = "exclude=";
    for (int16_t d = 1; d <= 27; ++d)
        if (d != 3 && d != 4) exclude += std::to_string(d) + ";";
    settings(std::string(known_version) + exclude + "\r\n");
    // Not a first run, which would put the drawing default design in front; most runs
    // erase the screen.
    int32_t seed = 1;
    for (; seed < 100; ++seed) {
        start("/s", seed);
        if (swin->erase_first) break;
        delete swin;
    }
    ASSERT_TRUE(swin && swin->erase_first);
    for (int16_t d : entries(swin->avail_savers)) EXPECT_TRUE(d == 3 || d == 4) << d;
    delete swin;
    start("/s -1", seed);
    ASSERT_EQ(swin->erase_first, 1);
    EXPECT_EQ(entries(swin->avail_savers).front(), default_design);
}

TEST_F(AvailSavers, ARefreshAddsOrDropsOneEntry) {
    settings(known_version);
    start();
    SaverWin& w = *swin;
    int added = 0, dropped = 0;
    for (int i = 0; i < 200; ++i) {
        const int32_t before = w.avail_savers.count;
        w.refresh_avail();
        const int32_t change = w.avail_savers.count - before;
        EXPECT_TRUE(change >= -1 && change <= 1) << change;
        added += change > 0;
        dropped += change < 0;
        ASSERT_GE(w.avail_savers.count, 1);
    }
    EXPECT_GT(added, 0);
    EXPECT_GT(dropped, 0);
    const std::vector<int16_t> kept = entries(w.avail_savers);
    w.forced_design = 4;
    w.refresh_avail();
    EXPECT_EQ(entries(w.avail_savers), kept);
    w.forced_design = -1;
    w.speed = 1;
    w.refresh_avail();
    EXPECT_EQ(entries(w.avail_savers), kept);
}

int16_t trunc16(double v) { return int16_t(std::trunc(v)); }

// The run modes and the eligible designs of one rebuild, from the run's generator.
struct ModelRebuild {
    int16_t spot_kind = 0;
    std::vector<POINT> spots;
    int32_t run_seed = 0;
    std::vector<float> rands;
    int16_t spread_mode = 0, shadows = 0, blob_shape = 0, start_mode = 0;
    float run_fraction = 0;
    std::vector<int16_t> avail;
};

// The spots of kinds 0, 3 and 4; false for the kinds this model leaves to other tests.
bool model_spots(Random& r, ModelRebuild& m) {
    const int16_t kind = m.spot_kind = r.range(5, 5);
    const int16_t W = display.width, H = display.height, sx = int16_t(W / 64), sy = int16_t(H / 64);
    if (kind == 1 || kind == 2) return false;
    if (kind == 3)
        for (int16_t x = 0; x < W; x = int16_t(x + sx)) {
            const int16_t top = trunc16(r.uniform() * H);
            for (int16_t y = 0; y <= top; y = int16_t(y + sy)) m.spots.push_back(POINT{x, y});
        }
    if (kind == 4) {
        const int16_t n = int16_t(trunc16(16 * r.uniform()) + 1);
        for (int16_t i = 0; i < n; ++i) {
            const int16_t x = trunc16(r.uniform() * W);
            const int16_t y = trunc16(r.uniform() * H);
            m.spots.push_back(POINT{x, y});
        }
    }
    return true;
}

// Run modes in their order, then the target length, the ranking and the scan, for a run
// past its first picture at speed 2 with nothing excluded by the settings or the desktop.
bool model_rebuild(Random& r, const SaverWin& w, ModelRebuild& m) {
    if (!model_spots(r, m)) return false;
    m.run_seed = trunc16(32767 * r.uniform());
    for (int i = 0; i < 75; ++i) m.rands.push_back(float(r.uniform()));
    const float mode_draw = float(r.uniform());
    m.spread_mode = mode_draw < 0.005f ? 2 : mode_draw < 0.015f ? 1 : 0;
    m.shadows = r.uniform() < w.shadow_chance;
    if (m.spread_mode == 0) {
        const float u = float(r.uniform());
        m.blob_shape = u < 0.02f ? 3 : u < 0.05f ? 1 : u < 0.4f ? 2 : 0;
    }
    const double v = r.uniform();
    float sum = 0;
    for (int16_t i = 0; i < w.bv_probs.count; ++i) {
        sum += w.bv_probs[i];
        if (v < sum) {
            m.start_mode = i;
            break;
        }
    }
    m.run_fraction = float(0.1 + 0.8 * r.uniform());

    int16_t n = int16_t(trunc16(28 * r.uniform()) + 1);
    Array<int16_t> rank(28);
    w.sv_probs.sort_index(rank, 0);
    const std::vector<int16_t> reworking = {3, 4, 5, 7, 9, 12, 14, 15, 16, 17, 18, 19, 23, 24, 25, 27};
    for (;;) {
        while (int16_t(m.avail.size()) < n)
            for (int16_t i = 0; i < 28 && int16_t(m.avail.size()) < n; ++i) {
                const int16_t d = rank[i];
                const double u = r.uniform();
                if (w.sv_probs[d] > u && d != 0 && d != 24) m.avail.insert(m.avail.begin(), d);
            }
        // An erased screen needs a design that draws: one more entry while none does.
        const bool only_reworking = std::all_of(m.avail.begin(), m.avail.end(), [&](int16_t d) {
            return std::find(reworking.begin(), reworking.end(), d) != reworking.end();
        });
        if (!w.erase_first || !only_reworking) return true;
        ++n;
    }
}

TEST_F(AvailSavers, RunModesThenTheTargetThenTheScanDrawInOrder) {
    settings(std::string(known_version) + "speed=2\r\n");
    start("/s");
    swin->speed = 2;
    ASSERT_EQ(swin->speed_setting, 2);
    ASSERT_EQ(swin->first_run, 0);
    ASSERT_EQ(swin->desktop_mode, 0);
    ASSERT_EQ(swin->bitmaps_dir.length(), 0);
    duration_total = 40;  // past the run's start: the spread mode and start mode are drawn
    // The first 20 seeds the model covers, and the first of each rarer kind of spots.
    int rebuilt = 0;
    bool bars = false, points = false;
    for (int32_t seed = 1; seed <= 20000 && (rebuilt < 20 || !bars || !points); ++seed) {
        app.rand.set_seed(seed);
        Random r(app.rand);
        ModelRebuild m;
        if (!model_rebuild(r, *swin, m)) continue;
        if (rebuilt >= 20 && !(m.spot_kind == 3 && !bars) && !(m.spot_kind == 4 && !points)) continue;
        ++rebuilt;
        bars = bars || m.spot_kind == 3;
        points = points || m.spot_kind == 4;
        swin->make_avail_savers();
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::vector<POINT> spots;
        ListIter<Point> it(swin->spots);
        for (it.to_first(); it.cur; it++) spots.push_back(POINT{it.cur->value.x, it.cur->value.y});
        ASSERT_EQ(spots.size(), m.spots.size());
        for (size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(spots[i].x, m.spots[i].x);
            EXPECT_EQ(spots[i].y, m.spots[i].y);
        }
        EXPECT_EQ(swin->run_seed, m.run_seed);
        EXPECT_EQ(std::vector<float>(swin->run_rands.data, swin->run_rands.data + 75), m.rands);
        EXPECT_EQ(spread_mode, m.spread_mode);
        EXPECT_EQ(swin->shadows, m.shadows);
        EXPECT_EQ(swin->blob_shape, m.blob_shape);
        EXPECT_EQ(swin->start_mode, m.start_mode);
        EXPECT_EQ(run_fraction, m.run_fraction);
        std::vector<int16_t> avail;
        ListIter<int16_t> a(swin->avail_savers);
        for (a.to_first(); a.cur; a++) avail.push_back(a.cur->value);
        EXPECT_EQ(avail, m.avail);
        EXPECT_EQ(app.rand.next(), r.next());
    }
    EXPECT_TRUE(bars && points);
}

}  // namespace
