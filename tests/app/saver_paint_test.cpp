// The painting tick: it gives way to a waiting message, performs a restart with a
// temporary erasing design, holds a pause, and over a run of a few hundred ticks changes
// designs, adds up their durations, traces in its forms and leaves no GDI object behind.
#include <gtest/gtest.h>

#include <algorithm>
#include "support/quiet_regex.h"
#include <string>
#include <utility>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "saver_run_fixture.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;
using saver_test::trace_lines;

class SaverPaint : public SaverRun {
protected:
    void SetUp() override {
        SaverRun::SetUp();
        settings(known_version);
    }
    static bool invalidated() {
        RECT r;
        return GetUpdateRect(swin->hwnd, &r, FALSE) != 0;
    }
    // The one colour the whole screen shows, or -1 when it shows more than one.
    int64_t uniform_colour() const {
        const uint32_t first = gdi_testing::raw_pixel(0, 0);
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x)
                if (gdi_testing::raw_pixel(x, y) != first) return -1;
        return first;
    }
};

TEST_F(SaverPaint, AWaitingMessageMakesTheTickGiveWay) {
    start();
    show();
    Saver* const design_before = swin->current_saver;
    const int32_t ic = design_before->ic;
    PostMessage(swin->hwnd, WM_USER, 0, 0);
    UpdateWindow(swin->hwnd);
    EXPECT_EQ(swin->current_saver, design_before);
    EXPECT_EQ(design_before->ic, ic);
    EXPECT_TRUE(invalidated());
    user_testing::drain();
}

TEST_F(SaverPaint, ARestartClearsTheScreenInOneTickAndEndsTheSpread) {
    for (int16_t desktop : {0, 1}) {
        start("/s", 4);
        show();
        for (int i = 0; i < 10; ++i) tick();
        swin->stepping = 0;  // the restart alone, no tick of the design after it
        swin->desktop_mode = desktop;
        swin->pending_design = 3;
        tick();
        EXPECT_GE(uniform_colour(), 0);
        EXPECT_EQ(swin->pending_design, 0);
        EXPECT_EQ(swin->desktop_mode, desktop);
        // Cleared, perhaps the units of a new design counted since.
        EXPECT_LE(units_since_clear, uint32_t(swin->current_saver ? swin->current_saver->duration() : 1));
        EXPECT_FALSE(invalidated());  // stepping off: no further tick
        delete swin;
        clear_panes();
    }
}

TEST_F(SaverPaint, APauseAskedForHoldsTheNextDesignUnpainted) {
    start();
    show();
    swin->pause = 1;
    swin->current_saver->ic = 0;
    tick();
    EXPECT_EQ(swin->pause, 2);
    EXPECT_FALSE(invalidated());
    const Saver* held = swin->current_saver;
    const int32_t ic = held->ic;
    swin->pause = 0;
    InvalidateRect(swin->hwnd, nullptr, FALSE);
    tick();
    EXPECT_TRUE(invalidated());
    EXPECT_TRUE(swin->current_saver != held || held->ic != ic);
}

struct RunCase {
    int16_t depth;
    int32_t seed;
};

class SaverRunOfTicks : public SaverPaint, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override {
        depth = GetParam().depth;
        SaverPaint::SetUp();
    }
};

TEST_P(SaverRunOfTicks, DesignsChangeDurationsAddUpAndNoObjectIsLeft) {
    const std::string cmd_line = "/s -l -d -r " + std::to_string(GetParam().seed);
    start(cmd_line.c_str());
    show();
    // A design is known by its place and its generator's seed (a new one may take the
    // place of the one before).
    const auto identity = [] {
        const Saver* s = swin->current_saver;
        return std::pair<const Saver*, int32_t>(s, s ? s->rand.seed() : -1);
    };
    std::vector<int16_t> designs{design()};
    auto current = identity();
    // A design may keep a memory DC and bitmap between its ticks, so the count at a change
    // can stand a little above the start; a design that leaks makes it grow change by change.
    const int32_t objects = gdi_testing::live_objects();
    int32_t fewest = objects, most = objects;
    // A refused design gives back all but one unit of its duration in the tick that refuses
    // it; a change adds the finished design's duration.
    const auto refund = [](const Saver* s) { return s ? uint32_t(int32_t(s->duration()) - 1) : 0u; };
    for (int i = 0; i < 300; ++i) {
        const uint32_t total = duration_total;
        const Saver* before = current.first;
        const uint32_t finished = before ? uint32_t(int32_t(before->duration())) : 1u;
        tick();
        const Saver* now = swin->current_saver;
        if (identity() == current) {
            EXPECT_TRUE(duration_total == total || duration_total == total - refund(now)) << "design " << design();
            continue;
        }
        // A design change, perhaps with the new design refused in the same tick.
        EXPECT_TRUE(duration_total == total + finished || duration_total == total + finished - refund(now))
            << "from design " << designs.back() << " to " << design();
        fewest = std::min(fewest, gdi_testing::live_objects());
        most = std::max(most, gdi_testing::live_objects());
        EXPECT_LE(most - fewest, 2) << "after design " << designs.back();
        current = identity();
        designs.push_back(design());
    }
    EXPECT_GT(designs.size(), 20u);
    std::vector<int16_t> distinct = designs;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GE(distinct.size(), 3u);

    // Every line of the trace has one of the forms of a run; the design's print follows the
    // line that announces it, over several lines where the design prints tables, and ends
    // with the spread's seed and life.
    const std::regex named(R"((\w+ line \d+ : .* = .*)|(\d\d-[A-Z][a-z][a-z]-\d{4}.*, 4\.0\.3\.7, 16b, .+)|(flood2 line (61|68)))");
    const std::regex announce(R"(savewin2 line 701 : .* = [01])");
    const std::regex print_end(R"(.* -b-?\d+ -u-?\d+\s*)");
    const std::vector<std::string> lines = trace_lines(read_temp("trace.txt"));
    size_t announced = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (std::regex_match(lines[i], announce)) {
            ++announced;
            while (i + 1 < lines.size() && !std::regex_match(lines[++i], print_end)) {
            }
            continue;
        }
        EXPECT_TRUE(std::regex_match(lines[i], named)) << lines[i];
    }
    EXPECT_GE(announced, designs.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(DepthsAndSeeds, SaverRunOfTicks,
                         ::testing::Values(RunCase{8, 11}, RunCase{8, 12}, RunCase{24, 11}, RunCase{24, 13}),
                         [](const auto& info) {
                             return "depth" + std::to_string(info.param.depth) + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
