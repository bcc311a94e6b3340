// The vote-weighted choice interface: run-fixed orders that only the final draw of
// App::rand varies, redrawn with the run modes, their draws in the order of their steps;
// variants, cycle mode and the histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/saver_state.h"
#include "app_support.h"
#include "platform/kernel/scratch_windows_dir.h"

namespace {

// How often each result comes up in n calls.
template <class Choose>
std::map<int16_t, int> tally(int n, Choose choose) {
    std::map<int16_t, int> t;
    for (int i = 0; i < n; ++i) ++t[choose()];
    return t;
}

// The order of the draws, which replays depend on, against a small model worked from the
// steps of the two choices, drawing from generators of the same seeds.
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

class Choice : public ::testing::Test {
protected:
    Choice() { s.reset_votes(); }
    kernel::ScratchWindowsDir windows;
    test::RunSetup run{"", 12345};
    SaverState s;
};

TEST_F(Choice, WeightedChoiceTakesOneDrawOfTheRunGeneratorPerCall) {
    s.run_seed = 77;
    for (int16_t count : {1, 2, 6, 38}) {
        Random before(app.rand);
        const int16_t v = s.weighted_choice(count, 1010);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, count);
        before.next();
        EXPECT_EQ(before.next(), Random(app.rand).next()) << count;
    }
    EXPECT_EQ(s.weighted_choice(1, 5), 0);
    EXPECT_EQ(s.weighted_choice(0, 5), 0);
}

TEST_F(Choice, TheOrderIsFixedForARunSeedAndKey) {
    // The same final draw gives the same value for the same run seed and key.
    s.run_seed = 100;
    std::vector<int16_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(s.weighted_choice(6, 1010));
    app.rand.set_seed(12345);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(s.weighted_choice(6, 1010), first[size_t(i)]);
    // A run-fixed order favours its early entries: the counts are far from uniform, and
    // another seed of the run or another key orders the values differently.
    const auto a = tally(3000, [&] { return s.weighted_choice(6, 1010); });
    s.run_seed = 101;
    const auto b = tally(3000, [&] { return s.weighted_choice(6, 1010); });
    s.run_seed = 100;
    const auto c = tally(3000, [&] { return s.weighted_choice(6, 1011); });
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    // offset + run seed is the seed: key 1011 with seed 100 is key 1010 with seed 101.
    app.rand.set_seed(9);
    const int16_t k1011 = s.weighted_choice(6, 1011);
    app.rand.set_seed(9);
    s.run_seed = 101;
    EXPECT_EQ(s.weighted_choice(6, 1010), k1011);
}

TEST_F(Choice, ChooseModesRedrawsTheOrders) {
    s.run_seed = 0;
    const int32_t seed_before = s.run_seed;
    s.choose_modes();
    EXPECT_NE(s.run_seed, seed_before);
    EXPECT_GE(s.run_seed, 0);
    EXPECT_LT(s.run_seed, 32767);
    std::vector<float> rands(s.run_rands.data, s.run_rands.data + 75);
    s.choose_modes();
    EXPECT_NE(std::vector<float>(s.run_rands.data, s.run_rands.data + 75), rands);
}

TEST_F(Choice, WeightedPickFollowsTheVotesButReachesEveryEntry) {
    Array<float> one(1);
    one[0] = 1;
    EXPECT_EQ(s.weighted_pick(one, 3), 0);
    EXPECT_EQ(s.weighted_pick(Array<float>(uint16_t(0)), 3), 0);

    // Entries of probability 0 still get places in the ordering once the likelier ones are
    // taken, so they can be chosen.
    Array<float> p(3);
    p[0] = 1;
    std::map<int16_t, int> zero_votes;
    for (int32_t seed = 0; seed < 400; ++seed) {
        s.run_seed = seed;
        ++zero_votes[s.weighted_pick(p, 0)];
    }
    EXPECT_EQ(zero_votes.size(), 3u);
    EXPECT_GT(zero_votes[0], zero_votes[1] + zero_votes[2]);

    // Over many run seeds the likeliest shape kind of the chooser (kind 0) comes up most.
    std::map<int16_t, int> t;
    for (int32_t seed = 0; seed < 4000; ++seed) {
        s.run_seed = seed;
        ++t[s.weighted_pick(s.dpv_probs, 1006)];
    }
    for (const auto& [kind, n] : t) EXPECT_LE(n, t[0]) << kind;

    // One draw of App::rand per call.
    Random before(app.rand);
    s.weighted_pick(s.dv_probs, 1003);
    before.next();
    EXPECT_EQ(before.next(), Random(app.rand).next());
}

TEST_F(Choice, PickByWeightIsARoulette) {
    Array<float> p(4);
    p[0] = 0;
    p[1] = 0.25f;
    p[2] = 0;
    p[3] = 0.75f;
    const auto t = tally(4000, [&] { return s.pick_by_weight(p); });
    EXPECT_EQ(t.count(0) + t.count(2), 0u);
    EXPECT_NEAR(t.at(1) / 4000.0, 0.25, 0.03);
}

TEST_F(Choice, VariantsUseTheirTableOnlyWhenTheCountMatches) {
    s.run_seed = 5;
    // Design 9 has 13 variants: a count of 2 is a vote-free choice keyed by the design.
    app.rand.set_seed(3);
    const auto by_variant = tally(500, [&] { return s.choose_variant(2, 9); });
    app.rand.set_seed(3);
    const auto by_choice = tally(500, [&] { return s.weighted_choice(2, 9); });
    EXPECT_EQ(by_variant, by_choice);
    app.rand.set_seed(3);
    const auto by_table = tally(500, [&] { return s.choose_variant(13, 9); });
    app.rand.set_seed(3);
    EXPECT_EQ(by_table, tally(500, [&] { return s.weighted_pick(s.variant_probs[9], 9); }));
    EXPECT_EQ(s.choose_variant(1, 4), 0);
    EXPECT_LT(s.choose_variant(3, 99), 3);
}

TEST_F(Choice, CycleModeSharesOneCounterForShapeKinds) {
    s.cycle_mode = 1;
    s.cycle_kind = 36;
    EXPECT_EQ(s.choose_dv(), 36);
    EXPECT_EQ(s.choose_dpv(), 37);
    EXPECT_EQ(s.choose_dv(), 0);
    s.cycle_line = 8;
    EXPECT_EQ(s.choose_lv(), 8);
    EXPECT_EQ(s.choose_lv(), 0);
}

TEST_F(Choice, HistoriesKeepTheNewestFive) {
    for (int16_t v = 1; v <= 7; ++v) {
        s.note_design(v);
        s.note_variant(2, v);
    }
    EXPECT_EQ(s.design_history.count, 5);
    EXPECT_EQ(*s.design_history.at(0), 7);
    EXPECT_EQ(*s.design_history.at(4), 3);
    EXPECT_EQ(s.variant_histories[2] == s.design_history, 1);
    s.note_dv(1);
    s.note_dpv(2);
    s.note_lv(3);
    s.clear_histories();
    EXPECT_EQ(s.design_history.count + s.dv_history.count + s.dpv_history.count + s.lv_history.count +
                  s.variant_histories[2].count,
              0);
}

TEST(NormaliseVotes, SharesAndUniformForAZeroSum) {
    Array<int32_t> counts(4);
    Array<float> probs(4);
    counts[0] = 1;
    counts[1] = 3;
    SaverState::normalise_votes(counts, probs);
    EXPECT_FLOAT_EQ(probs[0], 0.25f);
    EXPECT_FLOAT_EQ(probs[1], 0.75f);
    EXPECT_EQ(probs[2], 0.0f);
    counts.fill(0);
    SaverState::normalise_votes(counts, probs);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(probs[i], 0.25f);
}

TEST_F(Choice, WeightedChoiceOrdersWithTheLocalGeneratorAndPicksWithTheRuns) {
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

TEST_F(Choice, WeightedPickWalksTheRankingForEachPosition) {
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

}  // namespace
