/*
 * Checks the seeded generator: known sequences, reseeding, the limits of its draws and the skewed
 * range function. Several tests run a twin with the same seed beside the generator under test, and
 * equal next draws then show that both consumed the same number. The number of draws matters as
 * much as the values, since one draw more or less shifts whatever is drawn afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support.h"
#include "utility/random.h"

namespace {

// Takes the generator by reference, so the draws advance the caller's generator and a second call
// continues the sequence.
std::vector<int32_t> draws(Random& r, int n) {
    std::vector<int32_t> v;
    for (int k = 0; k < n; ++k) v.push_back(r.next());
    return v;
}

// The first six draws for seeds across the range, computed once from the seeding and draw
// rules by an independent program.
TEST(Random, GoldenSequences) {
    // Close seeds need not give close sequences, nor distant ones unrelated sequences: seeds 0 and
    // 500000000 share draws 1, 5 and 6, and the other three differ by exactly 500000000. INT32_MIN
    // is included because its negation does not fit in int32_t.
    struct Case {
        int32_t seed;
        std::vector<int32_t> first;
    } cases[] = {
        {0, {533923850, 323008803, 401103978, 459259507, 390269598, 919028079}},
        {1, {298227348, 715119168, 33021107, 874393600, 534194424, 631586247}},
        {42, {634670766, 791644133, 941623396, 894891413, 435112290, 846471135}},
        {161803398, {613610054, 771029073, 127708320, 332307521, 293628346, 774082943}},
        {161803399, {377913552, 163139438, 759625449, 747441614, 437553172, 486641111}},
        {500000000, {533923850, 823008803, 901103978, 959259507, 390269598, 919028079}},
        {INT32_MAX, {833821056, 979709958, 187793441, 488936678, 622590020, 235306775}},
        {INT32_MIN, {598124554, 371820323, 819710570, 904070771, 766514846, 947864943}},
    };
    for (const Case& c : cases) {
        Random r(c.seed);
        EXPECT_EQ(draws(r, 6), c.first) << c.seed;
        EXPECT_EQ(r.seed(), c.seed);
    }
}

TEST(Random, NegatedSeedsGiveTheSameSequence) {
    for (int32_t s : {1, 42, 123456789, 999999999}) {
        Random a(s), b(-s);
        EXPECT_EQ(draws(a, 200), draws(b, 200));
        // The sign is kept in the reported seed although it does not affect the draws.
        EXPECT_EQ(b.seed(), -s);
    }
}

TEST(Random, ReseedingRestartsTheSequenceAndDrawsStayInRange) {
    Random r(7);
    const std::vector<int32_t> first = draws(r, 100);
    // A hundred draws have changed the state by now, so equality below needs a full restart.
    r.set_seed(7);
    EXPECT_EQ(draws(r, 100), first);
    for (int32_t v : draws(r, 100000)) {
        // ASSERT stops at the first bad value instead of printing up to 100000 failures.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 1000000000);
    }
}

TEST(Random, RangeMakesAbsSkewDraws) {
    for (int16_t skew : {-3, -2, -1, 0, 1, 2, 6}) {
        Random r(99), twin(99);
        const int16_t got = r.range(10, skew);
        // The twin discards the draws range should have made, 3 for a skew of -3 and none for 0.
        // The next values agree only if both stand at the same place.
        for (int k = 0; k < (skew < 0 ? -skew : skew); ++k) twin.next();
        EXPECT_EQ(r.next(), twin.next()) << skew;
        EXPECT_GE(got, 0);
        EXPECT_LE(got, 9);
    }
    Random r(5);
    // Without a draw the result is the top of the range, n - 1.
    EXPECT_EQ(r.range(10, 0), 9);
    EXPECT_EQ(r.range(1, 3), 0);
    EXPECT_EQ(r.range(1, -2), 0);
}

TEST(Random, RangeFollowsTheNestedDraws) {
    Random r(2024), twin(2024);
    const int16_t two = r.range(100, 2);
    // Each draw has its own statement, which fixes the order. The first picks c1 from 0 to 99, the
    // second a value from 0 to c1: with u1 = u2 = 0.5, c1 is 50 and the result int(0.5 x 51) = 25.
    const double u1 = twin.uniform();
    const int32_t c1 = int32_t(u1 * 100);
    const double u2 = twin.uniform();
    EXPECT_EQ(two, int32_t(u2 * (c1 + 1)));
    // A negative skew mirrors the result: a draw of 0.25 gives 99 - 25 = 74.
    const int16_t mirrored = r.range(100, -1);
    EXPECT_EQ(mirrored, 99 - int32_t(twin.uniform() * 100));
}

TEST(Random, SkewPilesTowardZero) {
    Random r(31337);
    int zeros = 0, last = 0;
    for (int k = 0; k < 20000; ++k) {
        const int16_t v = r.range(10, 3);
        zeros += v == 0;
        last += v == 9;
    }
    // With nested draws a 9 needs the top value three times, 1 in 1000 or about 20 here, while 0
    // comes up in about half of the rounds. The factor 5 leaves a wide margin.
    EXPECT_GT(zeros, 5 * last);
}

TEST(Random, Print) { EXPECT_EQ(test::text_of(Random(42)), "seed 42"); }

}  // namespace
