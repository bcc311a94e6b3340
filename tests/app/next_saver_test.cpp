// The scheduler's design change: the durations it adds up, the speed setting after 30
// units and the refresh after 75, the design number by cycle, key, bitmap time, forced
// design or list draw, the "-t" replay, and the trace of a change.
#include <gtest/gtest.h>

#include <algorithm>
#include "support/quiet_regex.h"
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "designs/design_catalogue.h"
#include "utility/kz_date.h"
#include "saver_run_fixture.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;
using saver_test::trace_lines;

// Puts a known version into the settings before each test. Settings must be in place before start
// builds the saver, so tests that need more call settings again first, repeating the version.
class NextSaver : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        settings(known_version);
    }
};

TEST_F(NextSaver, DurationsAddUpAndSwitchSpeedAndRefresh) {
    // Only designs of one unit are eligible.
    std::string exclude = "exclude=";
    // Builds "exclude=1;2;5;6;7;9;" and so on up to 27, which leaves designs 3, 4 and 8.
    for (int16_t d = 1; d <= 27; ++d)
        if (d != 3 && d != 4 && d != 8) exclude += std::to_string(d) + ";";
    settings(std::string(known_version) + exclude + "\r\n");
    SaverWin& w = start();
    ASSERT_NE(w.current_saver, nullptr);
    // The counters start two units short of their limits: two changes of one unit take the total
    // from 28 to 30 and the refresh count from 73 to 75. The current speed differs from the
    // setting so that the switch at 30 shows.
    w.speed = 3;
    w.speed_setting = 2;
    duration_total = 28;
    w.units_since_refresh = 73;
    units_since_clear = 100;
    w.next_saver();  // each eligible design lasts one unit
    EXPECT_EQ(duration_total, 29u);
    EXPECT_EQ(w.units_since_refresh, 74u);
    EXPECT_EQ(units_since_clear, 101u);
    EXPECT_EQ(w.speed, 3);
    w.next_saver();
    EXPECT_EQ(duration_total, 30u);
    EXPECT_EQ(w.speed, 2);
    EXPECT_EQ(w.units_since_refresh, 0u);  // refreshed at 75
    // The count is tested first because an empty history has no last node to follow.
    EXPECT_EQ(w.design_history.count > 0 ? w.design_history.last->next->value : -1, design());
}

TEST_F(NextSaver, ForcedDesignsCyclesAndKeys) {
    start("/s -v 8");
    const std::vector<int16_t> list_before = [] {
        std::vector<int16_t> v;
        for (int16_t i = 0; i < swin->avail_savers.count; ++i) v.push_back(*swin->avail_savers.at(i));
        return v;
    }();
    // One unit short of a refresh, so the changes below pass the limit of 75; with a forced design
    // the list must still come out at its old length.
    swin->units_since_refresh = 74;
    for (int i = 0; i < 20; ++i) {
        swin->next_saver();
        EXPECT_EQ(design(), 8);
    }
    EXPECT_EQ(swin->avail_savers.count, int32_t(list_before.size()));  // refreshes do nothing
    delete swin;

    start("/s -i");
    // The start has already taken the first number, so 28 more changes give 29 values: 1 to 27,
    // then 1 and 2 after the wrap.
    std::vector<int16_t> cycle{swin->cycle_design};
    for (int i = 0; i < 28; ++i) {
        swin->next_saver();
        cycle.push_back(swin->cycle_design);
        // A number whose design is not built yields no saver, and design() is -1, but the cycle
        // still moves on past it.
        EXPECT_EQ(design(), design_built(swin->cycle_design) ? swin->cycle_design : -1);
    }
    std::vector<int16_t> expected;
    for (int16_t d = 1; d <= 27; ++d) expected.push_back(d);
    expected.push_back(1);
    expected.push_back(2);
    EXPECT_EQ(cycle, expected);
    delete swin;

    start();
    swin->pending_design = 4;
    swin->next_saver();
    EXPECT_EQ(design(), 4);
    // A request that has been served is kept with its sign turned, so 4 becomes -4 and no longer
    // counts as waiting.
    EXPECT_EQ(swin->pending_design, -4);
}

TEST_F(NextSaver, ADesignThatCannotBeBuiltIsAskedForAgainAtEveryTick) {
    leave_out_design(26);
    start("/s -v 26");
    EXPECT_EQ(swin->current_saver, nullptr);
    show();
    const uint32_t before = duration_total;
    // Each tick tries the missing design again and still adds one unit, so the total grows by 5
    // although nothing is ever shown.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(duration_total, before + 5);
    EXPECT_EQ(swin->current_saver, nullptr);
}

TEST_F(NextSaver, BitmapsOftenAsksForTheBitmapDesignOnceAMinuteHasPassed) {
    settings(std::string(known_version) + "bitmaps dir=C:\\pictures\r\nbitmaps often=yes\r\n");
    start("/s -l -d");
    const std::string trace = read_temp("trace.txt");
    // The two traced values are the duration, 0, and the chosen number, 24. The choice is read
    // from the trace because it is recorded there whatever design() reports afterwards.
    EXPECT_NE(trace.find("savewin2 line 553 : dur << \" \" << svr = 0 24\r\n"), std::string::npos) << trace;
    // With the bitmap time set to now the minute has not passed; the check is only that some
    // design comes up.
    swin->last_bitmap_time = kz_Date::now();
    swin->next_saver();
    EXPECT_NE(design(), -1);
}

TEST_F(NextSaver, TheTimeReplayReachesATracedDraw) {
    struct Change {
        int32_t prior;
        int16_t design;
        int32_t seed;
    };
    std::vector<Change> traced;
    start("/s -r 3");
    for (int i = 0; i < 4; ++i) {
        swin->next_saver();
        // prior_rand is read straight after the change, so it holds the value that change drew
        // from. The design's own seed is kept too, as a replay must repeat the picture and not
        // just its number.
        traced.push_back({prior_rand, design(), swin->current_saver ? swin->current_saver->rand.seed() : 0});
    }
    delete swin;
    clear_panes();
    // Index 2 is the third change after the start. Its prior value given to "-t" makes a new run
    // begin with that draw, without going through the earlier ones.
    const std::string replay = "/s -r 3 -t" + std::to_string(traced[2].prior);
    start(replay.c_str());
    EXPECT_EQ(design(), traced[2].design);
    ASSERT_NE(swin->current_saver, nullptr);
    EXPECT_EQ(swin->current_saver->rand.seed(), traced[2].seed);
    // Only the first change replays; the later ones take their draw.
    const int32_t before = prior_rand;
    swin->next_saver();
    EXPECT_NE(prior_rand, before);
}

TEST_F(NextSaver, TheTraceOfADesignChange) {
    start("/s -l -d -r 8");
    swin->next_saver();
    swin->next_saver();
    const std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    const std::regex change(
        R"(\d\d-[A-Z][a-z][a-z]-\d{4}( \d\d:\d\d:\d\d)?, 4\.0\.3\.7, 16b, \d, 8, 160 x 120, \d+, 8, \d+)");
    const std::regex prior(R"(savewin2 line 484 : prior_rand = \d+)");
    const std::regex chosen(R"(savewin2 line 553 : dur << " " << svr = 0 \d+)");
    // The traced expression contains the characters \r\n as source text, so the pattern matches
    // backslashes and letters here, not a line break.
    const std::regex printed(R"(savewin2 line 701 : swin->no_msg\(\) << "\\r\\n" << \*current_saver = [01])");
    int changes = 0, priors = 0, choices = 0, prints = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        changes += std::regex_match(lines[i], change);
        priors += std::regex_match(lines[i], prior);
        choices += std::regex_match(lines[i], chosen);
        if (std::regex_match(lines[i], printed)) {
            ++prints;
            // Must stop the test when the printed line is the last one, since the next check reads
            // the line after it.
            ASSERT_LT(i + 1, lines.size());
            EXPECT_FALSE(lines[i + 1].empty());  // the design's own print follows on the next line
        }
    }
    EXPECT_EQ(changes, 2);
    // The start draws, chooses and prints as well, which makes three of each with the two changes;
    // the line describing a change is found only twice.
    EXPECT_EQ(priors, 3);
    EXPECT_EQ(choices, 3);
    EXPECT_EQ(prints, 3);
}

TEST_F(NextSaver, ATracedChangeStartsTheTraceAfreshUnlessItIsKept) {
    start("/s -l");
    swin->next_saver();
    std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(", 4.0.3.7, 16b, "), std::string::npos) << lines[0];
    // While paused the trace is kept, so the first change's line stays on top and the new one is
    // added below it, giving more than one. Without the pause the trace begins again with the new
    // change's line.
    swin->pause = 1;
    swin->next_saver();
    lines = trace_lines(read_temp("trace.txt"));
    EXPECT_NE(lines[0].find(", 4.0.3.7, 16b, "), std::string::npos);
    EXPECT_GT(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(", 16b, ") != std::string::npos; }), 1);
}

}  // namespace
