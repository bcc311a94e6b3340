// The votes: recency weights, the floor of 1, the start counts, and the votes file read
// back as written, with broken or missing keys leaving the rest alone.
#include <gtest/gtest.h>

#include <string>

#include "app/saver_state.h"
#include "app_support.h"
#include "platform/kernel/scratch_windows_dir.h"
#include "platform/win16/kernel.h"

namespace {

// These tests drive SaverState's vote tables through a full cycle: the note_ methods collect what
// was shown, vote_for or vote_against turns the collected histories into count changes, and the
// counts go to the [votes] section of mirovant.ini and come back through load_votes. Counts are
// checked in memory, in the file through this helper, and in places as the probabilities derived
// from them. A vote uses up the histories, so each new vote needs its notes first. The helper
// returns "(none)" for a key that is absent, which tells a deleted key from an empty one.
std::string stored(const char* key) {
    char buffer[1024];
    GetPrivateProfileString("votes", key, "(none)", buffer, sizeof buffer, "mirovant.ini");
    return buffer;
}

class Votes : public ::testing::Test {
protected:
    // The members are built before this body runs, and windows before s, so the scratch directory
    // is in place for the whole life of the state.
    Votes() { s.reset_votes(); }
    kernel::ScratchWindowsDir windows;
    SaverState s;
};

TEST_F(Votes, StartCounts) {
    s.save_votes();
    EXPECT_EQ(stored("sv"), "0;5;7;9;1;6;5;7;8;7;7;5;1;5;7;7;5;3;4;3;8;5;10;1;5;2;8;7");
    EXPECT_EQ(stored("lv"), "144;9;18;9;9;4;4;4;9");
    EXPECT_EQ(stored("bv"), "100;5;1;1");
    // In the keys checked here, a design with n variants starts each of them at n: eleven times 11
    // for design 1, twice 2 for design 20.
    EXPECT_EQ(stored("s1"), "11;11;11;11;11;11;11;11;11;11;11");
    EXPECT_EQ(stored("s20"), "2;2");
    EXPECT_EQ(stored("s3"), "(none)");  // one variant: no key
    EXPECT_EQ(s.dpv_counts[0], 400);
    EXPECT_EQ(s.dv_counts[37], 304);
    // A probability is a count over the sum of its table: 100 + 5 + 1 + 1 = 107.
    EXPECT_FLOAT_EQ(s.bv_probs[0], 100.0f / 107);
    EXPECT_FLOAT_EQ(s.variant_probs[9][12], 1.0f / 13);
    EXPECT_EQ(s.variant_counts[5].count, 1);
    EXPECT_EQ(s.shadow_chance, 0.1);
}

TEST_F(Votes, RecencyWeightsAndTheFloorOf1) {
    // Newest first: weights 16, 9, 4, 1 for four entries; a repeated value collects both.
    const struct {
        // Held newest first, the reverse of the order in which the designs have to be noted.
        int16_t history[5];
        int16_t n;
        int16_t sign;
        int32_t d2, d4, d9;  // resulting "sv" counts of designs 2, 4 and 9 (start 7, 1, 7)
    } cases[] = {
        {{2, 4, 9, 2}, 4, 1, 7 + 16 + 1, 1 + 9, 7 + 4},
        {{2, 4, 9, 2}, 4, -1, 1, 1, 3},
        {{9, 99, -1}, 3, 1, 7, 1, 7 + 9},  // values outside the table change nothing
        {{}, 0, 1, 7, 1, 7},
    };
    for (const auto& c : cases) {
        s.reset_votes();
        // The start mode picks the "bv" entry that is voted on along with the histories, here
        // entry 2 with a start count of 1.
        s.start_mode = 2;
        // Runs backwards so that history[0] is noted last and gets the largest weight. Values
        // outside the table still take up a place: in {9, 99, -1} design 9 is the newest of three
        // and gains 9, not 1.
        for (int16_t i = c.n - 1; i >= 0; --i) s.note_design(c.history[i]);
        c.sign > 0 ? s.vote_for() : s.vote_against();
        EXPECT_EQ(s.sv_counts[2], c.d2);
        EXPECT_EQ(s.sv_counts[4], c.d4);
        EXPECT_EQ(s.sv_counts[9], c.d9);
        // The start mode is voted on even when the history is empty; a vote against it is held at
        // 1.
        EXPECT_EQ(s.bv_counts[2], c.sign > 0 ? 2 : 1);
        EXPECT_EQ(s.design_history.count, 0);
    }
}

TEST_F(Votes, EveryHistoryVotesOnItsTable) {
    s.note_dv(3);
    s.note_dpv(2);
    // The same value twice collects both weights, 4 + 1, on a start count of 0.
    s.note_dpv(2);
    s.note_lv(8);
    s.note_variant(9, 12);
    // Variant 0 is the newer of the two and gains 4, variant 12 gains 1. The new sum is 13 * 13 +
    // 5 = 174, which is the divisor of the probability checked below.
    s.note_variant(9, 0);
    s.start_mode = 0;
    s.vote_for();
    EXPECT_EQ(s.dv_counts[3], 38 + 1);
    EXPECT_EQ(s.dpv_counts[2], 0 + 4 + 1);
    EXPECT_EQ(s.lv_counts[8], 9 + 1);
    EXPECT_EQ(s.variant_counts[9][0], 13 + 4);
    EXPECT_EQ(s.variant_counts[9][12], 13 + 1);
    EXPECT_EQ(s.bv_counts[0], 101);
    EXPECT_FLOAT_EQ(s.variant_probs[9][0], 17.0f / (13 * 13 + 5));
    // No save_votes call comes before this: the vote itself writes the file.
    EXPECT_EQ(stored("s9"), "17;13;13;13;13;13;13;13;13;13;13;13;14");
    EXPECT_EQ(s.variant_histories[9].count + s.dpv_history.count, 0);
}

TEST_F(Votes, ClearingGoesBackToTheStartCounts) {
    s.note_design(22);
    s.vote_for();
    EXPECT_EQ(s.sv_counts[22], 11);
    // This note is still pending when the votes are cleared and must be forgotten with them;
    // otherwise the vote further down would raise design 22 again, along with design 5.
    s.note_design(22);
    s.clear_votes();
    EXPECT_EQ(stored("sv"), "(none)");
    EXPECT_EQ(s.design_history.count, 0);
    s.note_design(5);
    s.vote_for();
    EXPECT_EQ(stored("sv"), "0;5;7;9;1;7;5;7;8;7;7;5;1;5;7;7;5;3;4;3;8;5;10;1;5;2;8;7");
}

TEST_F(Votes, TheFileReadsBackAsWritten) {
    for (int16_t i = 0; i < 5; ++i) s.note_design(int16_t(3 + i));
    s.note_variant(27, 3);
    s.vote_for();
    // Set after the vote, so these values reach the file only through the save_votes call below.
    s.sv_counts[1] = 70000;  // above 16 bits: written and read whole
    s.variant_counts[27][0] = 40000;
    // The floor of 1 belongs to voting; saving and loading keep a negative count as it is.
    s.bv_counts[3] = -5;
    s.save_votes();

    SaverState t;
    t.load_votes();
    EXPECT_EQ(t.votes_found, 1);
    EXPECT_EQ(t.sv_counts == s.sv_counts, 1);
    EXPECT_EQ(t.dv_counts == s.dv_counts, 1);
    EXPECT_EQ(t.dpv_counts == s.dpv_counts, 1);
    EXPECT_EQ(t.lv_counts == s.lv_counts, 1);
    EXPECT_EQ(t.bv_counts == s.bv_counts, 1);
    EXPECT_EQ(t.variant_counts == s.variant_counts, 1);
    EXPECT_EQ(t.variant_counts[27][0], 40000);
    // The start counts sum to 148. Entry 1 goes from 5 to 70000, and the five notes add 25 + 16 +
    // 9 + 4 + 1 = 55, so the divisor is 70198. Loading therefore has to recompute the
    // probabilities as well.
    EXPECT_FLOAT_EQ(t.sv_probs[1], float(70000.0 / (148 - 5 + 70000 + 25 + 16 + 9 + 4 + 1)));
}

// Parts are matched by position, so a short list replaces just the first counts. The line without
// an equals sign must not stop "s9" after it from being read, and an empty "bv=" counts as
// missing.
TEST_F(Votes, MissingPartsKeepTheStartCountsAndSurplusPartsAreIgnored) {
    windows.write("mirovant.ini",
                  "[votes]\r\nsv=1;2;3\r\ndv=1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;"
                  "28;29;30;31;32;33;34;35;36;37;38;39;40\r\n"
                  "this line is broken\r\ns9=7;8\r\nbv=\r\n");
    s.load_votes();
    EXPECT_EQ(s.votes_found, 1);
    EXPECT_EQ(s.sv_counts[0], 1);
    EXPECT_EQ(s.sv_counts[2], 3);
    EXPECT_EQ(s.sv_counts[3], 9);  // start count
    EXPECT_EQ(s.dv_counts[37], 38);  // surplus parts ignored
    EXPECT_EQ(s.variant_counts[9][1], 8);
    EXPECT_EQ(s.variant_counts[9][2], 13);
    EXPECT_EQ(s.bv_counts[0], 100);
}

TEST_F(Votes, EachPartReadsItsLeadingDecimalNumber) {
    // One part per "lv" entry: sign allowed, truncated towards 0, held to 32 bits, and 0
    // where no number leads.
    windows.write("mirovant.ini",
                  "[votes]\r\nsv=1\r\nlv=+6;7x;x;  -3 ;1.9;-1.9;2147483648;-99999999999;--5\r\n"
                  "dpv=x;30\r\n");
    s.load_votes();
    const int32_t lv[] = {6, 7, 0, -3, 1, -1, INT32_MAX, INT32_MIN, 0};
    for (uint16_t i = 0; i < 9; ++i) EXPECT_EQ(s.lv_counts[i], lv[i]) << "part " << i;
    // A part that is present but has no number gives 0; only an absent part keeps its start count.
    EXPECT_EQ(s.dpv_counts[0], 0);  // start counts 400 and 200
    EXPECT_EQ(s.dpv_counts[1], 30);
    EXPECT_EQ(s.dpv_counts[9], 25);  // start count
}

// "sv" decides whether the file counts as votes at all: without it the valid "dv" and "bv" lines
// are left unread too.
TEST_F(Votes, WithoutSvTheFileIsIgnored) {
    windows.write("mirovant.ini", "[votes]\r\ndv=1;1\r\nbv=1;1;1;1\r\n");
    s.load_votes();
    EXPECT_EQ(s.votes_found, 0);
    EXPECT_EQ(s.dv_counts[0], 304);
    EXPECT_EQ(s.bv_counts[0], 100);
}

TEST_F(Votes, IgnoreVotesNeitherReadsNorWrites) {
    windows.write("mirovant.ini", "[votes]\r\nsv=1;1\r\n");
    s.ignore_votes = 1;
    s.load_votes();
    EXPECT_EQ(s.sv_counts[0], 0);
    s.note_design(1);
    s.vote_for();
    // The vote still works in memory, from the start count 5 and not from the file's 1.
    EXPECT_EQ(s.sv_counts[1], 6);
    EXPECT_EQ(stored("sv"), "1;1");
    // Erasing is not held back by ignore_votes: the key goes although votes are neither read nor
    // written.
    s.erase_votes();
    EXPECT_EQ(stored("sv"), "(none)");
}

}  // namespace
