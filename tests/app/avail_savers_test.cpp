// The eligible designs: built from the votes and the settings, never holding a design this
// build lacks, never endless and never empty when nothing can join; refreshed one entry at
// a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/saver_win.h"
#include "designs/design_catalogue.h"
#include "saver_run_fixture.h"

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

}  // namespace
