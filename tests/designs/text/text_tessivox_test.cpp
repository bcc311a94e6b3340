// The Tessivox letter effect on short texts whose draws are chosen by picking the seed:
// drops, swaps and their draw order, the message kept when a pass leaves nothing, the
// characters that take no draw, and the length bound when characters double.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designs/text/text_tessivox.h"
#include "utility/random.h"

namespace {

struct Draw {
    double lo, hi;  // the draw lies in [lo, hi)
};

// The first seed whose draws fall in the ranges, one after the other.
int32_t seed_for(const std::vector<Draw>& draws) {
    for (int32_t seed = 1; seed < 5000000; ++seed) {
        Random r(seed);
        bool meets = true;
        for (const Draw& d : draws) {
            const double u = r.uniform();
            if (u < d.lo || u >= d.hi) {
                meets = false;
                break;
            }
        }
        if (meets) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

constexpr Draw one_pass{0, 1.0 / 3}, any{0, 1}, kept{0.005, 1}, once{0.005, 1};

TEST(TessivoxTest, ScriptedPasses) {
    const struct {
        const char* name;
        std::string message;
        std::vector<Draw> draws;
        std::string expected;
    } cases[] = {
        // '1': not dropped, digit before a digit swaps, not doubled; then the moved '1'.
        {"digits swap", "12", {one_pass, kept, {0, 0.05}, once, kept, once}, "21"},
        // 'b': kept, not replaced, not upper-cased, the first swap draw fails and the
        // second, taken because a vowel follows, swaps; then the moved 'b' at the end.
        {"consonant before a vowel", "ba",
         {one_pass, kept, {0.025, 1}, {0.001, 1}, {0.025, 1}, {0, 0.075}, once, kept, {0.025, 1}, {0.001, 1}, once},
         "ab"},
        // A repeated character: the first 'o' dropped by its repeat, the second kept.
        {"repeat dropped", "oo", {one_pass, {0, 0.1}, any, once, kept, {0.05, 1}, once}, "o"},
        // A vowel replaced by a vowel of the second draw (0.9 picks 'u').
        {"vowel replaced", "a", {one_pass, kept, {0, 0.05}, {0.8, 1}, once}, "u"},
        // Punctuation replaced: the second draw picks the first of the 32 ('!').
        {"punctuation replaced", "?", {one_pass, kept, {0, 0.1}, {0, 1.0 / 32}, once}, "!"},
        // A doubled character.
        {"doubled", "x", {one_pass, kept, {0.025, 1}, {0.001, 1}, {0, 0.005}}, "xx"},
        // The only character dropped: the empty result does not replace the message.
        {"dropped alone", "x", {one_pass, {0, 0.005}, any}, "x"},
        // A space dropped in the middle.
        {"space dropped", "a b",
         {one_pass, kept, {0.05, 1}, once, kept, {0, 0.025}, once, kept, {0.025, 1}, {0.001, 1}, once}, "ab"},
    };
    for (const auto& c : cases) {
        Random r(seed_for(c.draws));
        std::string message = c.message;
        tessivox(r, message);
        EXPECT_EQ(message, c.expected) << c.name;
    }
}

TEST(TessivoxTest, CharactersOutsideThePrintableRangeTakeNoDraw) {
    const std::string message = "\x01\x1f\x7f\xa9\xfe";
    for (int32_t seed = 1; seed < 50; ++seed) {
        Random r(seed), replay(seed);
        std::string m = message;
        tessivox(r, m);
        EXPECT_EQ(m, message);
        replay.next();  // the count of passes only
        EXPECT_EQ(r.next(), replay.next()) << seed;
    }
}

TEST(TessivoxTest, DoublingNeverGrowsAMessagePastItsBound) {
    const std::string full(text_message_limit, 'b');
    for (int32_t seed = 1; seed < 200; ++seed) {
        Random r(seed);
        std::string m = full;
        tessivox(r, m);
        EXPECT_LE(m.size(), text_message_limit) << seed;
        EXPECT_FALSE(m.empty());
    }
}

}  // namespace
