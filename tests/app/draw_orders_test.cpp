// The order of the random draws of the choice interface and of a rebuild of the eligible
// designs, which replays depend on: each is worked by a small model written from the steps
// of the choice interface, the run modes and the eligible scan, drawing from generators of
// the same seeds, and the saver's results and the generators' states must match it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_state.h"
#include "app/saver_win.h"
#include "app_support.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "saver_run_fixture.h"
#include "winlayer/display.h"

namespace {

int16_t trunc16(double v) { return int16_t(std::trunc(v)); }

// The ordering that both vote-weighted choices build: each appended value is followed by
// the draw of its weight, a share of what is still unassigned; the last position carries
// the weight up to exactly 1, and one draw of the run's generator picks.
struct ModelOrdering {
    std::vector<int16_t> values;
    std::vector<float> cumulative;
    float rest = 1.0f;

    void append(int16_t v, Random& local) {
        const float x = float(local.uniform() * rest);
        cumulative.push_back((cumulative.empty() ? 0.0f : cumulative.back()) + x);
        rest -= x;
        values.push_back(v);
    }
    bool holds(int16_t v) const { return std::find(values.begin(), values.end(), v) != values.end(); }
    int16_t pick(Random& run) {
        cumulative.back() = 1.0f;
        const float v = float(run.uniform());
        for (size_t i = 0; i < values.size(); ++i)
            if (cumulative[i] > v) return values[i];
        return 0;
    }
};

int16_t model_choice(int16_t count, int32_t offset, int32_t run_seed, Random& run) {
    Random local(offset + run_seed);
    ModelOrdering order;
    for (int16_t i = 0; i < count; ++i) {
        int16_t j;
        do j = trunc16(local.uniform() * count);
        while (order.holds(j));
        order.append(j, local);
    }
    return order.pick(run);
}

// p holds distinct probabilities, so that their descending order is plain.
int16_t model_pick(const std::vector<float>& p, int32_t offset, int32_t run_seed, Random& run) {
    std::vector<int16_t> rank(p.size());
    for (size_t i = 0; i < p.size(); ++i) rank[i] = int16_t(i);
    std::sort(rank.begin(), rank.end(), [&](int16_t a, int16_t b) { return p[size_t(a)] > p[size_t(b)]; });
    Random local(offset + run_seed);
    ModelOrdering order;
    for (size_t i = 0; i < p.size(); ++i) {
        const float v = float(local.uniform());
        int16_t taken = 0;
        float sum = 0;
        for (const int16_t r : rank) {
            sum += p[size_t(r)];
            if (v < sum && !order.holds(r)) {
                taken = r;
                break;
            }
        }
        order.append(taken, local);
    }
    return order.pick(run);
}

class ChoiceDraws : public ::testing::Test {
protected:
    ChoiceDraws() { s.reset_votes(); }
    kernel::ScratchWindowsDir windows;
    test::RunSetup run{"", 4242};
    SaverState s;
};

TEST_F(ChoiceDraws, WeightedChoiceOrdersWithTheLocalGeneratorAndPicksWithTheRuns) {
    const struct {
        int16_t count;
        int32_t offset, run_seed;
    } cases[] = {{6, 1010, 77}, {38, 0, 3}, {13, 9, 20000}, {2, 3010, 1}};
    for (const auto& c : cases) {
        s.run_seed = c.run_seed;
        Random model_run(app.rand);
        for (int call = 0; call < 40; ++call)
            ASSERT_EQ(s.weighted_choice(c.count, c.offset), model_choice(c.count, c.offset, c.run_seed, model_run))
                << "count " << c.count << " call " << call;
        EXPECT_EQ(app.rand.next(), model_run.next());
    }
}

TEST_F(ChoiceDraws, WeightedPickWalksTheRankingForEachPosition) {
    const std::vector<std::vector<float>> tables = {
        {0.1f, 0.4f, 0.05f, 0.3f, 0.15f},
        {0.02f, 0.01f, 0.5f, 0.07f, 0.2f, 0.04f, 0.16f},
    };
    for (const auto& p : tables) {
        Array<float> probs(uint16_t(p.size()));
        for (size_t i = 0; i < p.size(); ++i) probs[int32_t(i)] = p[i];
        for (const int32_t run_seed : {0, 5, 31000}) {
            s.run_seed = run_seed;
            Random model_run(app.rand);
            for (int call = 0; call < 40; ++call)
                ASSERT_EQ(s.weighted_pick(probs, 1006), model_pick(p, 1006, run_seed, model_run))
                    << p.size() << " entries, run seed " << run_seed << " call " << call;
            EXPECT_EQ(app.rand.next(), model_run.next());
        }
    }
}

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

class RebuildDraws : public saver_test::SaverRun {};

TEST_F(RebuildDraws, RunModesThenTheTargetThenTheScan) {
    settings(std::string(saver_test::known_version) + "speed=2\r\n");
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
