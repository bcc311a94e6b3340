// The saver window's construction: the switches, the background and desktop-mode draws, a
// first run, the popup over the whole screen, the replays of a traced run and the first
// design; and its destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/pane.h"
#include "saver_run_fixture.h"
#include "support/quiet_regex.h"
#include "utility/app_hooks.h"
#include "winlayer/run_state.h"

namespace {

using saver_test::known_version;
using saver_test::SaverRun;
using saver_test::trace_lines;

class Construction : public SaverRun {
protected:
    // Builds and deletes a window; calls check on it in between.
    template <class F>
    void each_run(const char* cmd_line, int32_t seeds, F check) {
        for (int32_t seed = 1; seed <= seeds; ++seed) {
            check(start(cmd_line, seed));
            delete swin;
            clear_panes();
        }
    }
};

struct PaneCorners {
    int16_t left, top, right, bottom, layout;
    bool operator==(const PaneCorners&) const = default;
};

std::vector<PaneCorners> pane_corners() {
    std::vector<PaneCorners> v;
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        const Pane& p = *it.cur->value;
        v.push_back({p.left, p.top, p.right, p.bottom, p.layout});
    }
    return v;
}

TEST_F(Construction, ThePopupCoversTheScreenOnePixelBeyondIt) {
    settings(known_version);
    SaverWin& w = start();
    ASSERT_TRUE(w.hwnd);
    EXPECT_EQ(app.main_window, nullptr);  // saver_main makes it the main window
    RECT r;
    GetWindowRect(w.hwnd, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, width + 1);
    EXPECT_EQ(r.bottom, height + 1);
    char title[64];
    GetWindowText(w.hwnd, title, sizeof title);
    EXPECT_STREQ(title, "Mirovant ScreenSaver");
    EXPECT_EQ(GetWindowLong(w.hwnd, GWL_STYLE) & WS_POPUP, WS_POPUP);
    EXPECT_TRUE(GetClassWord(w.hwnd, GCW_STYLE) & CS_SAVEBITS);
    EXPECT_EQ(GetClassWord(w.hwnd, GCW_HCURSOR), 0);
    EXPECT_FALSE(IsWindowVisible(w.hwnd));
    EXPECT_EQ(w.version.c_str(), std::string("4.0.3.7"));
    EXPECT_EQ(w.stepping, 1);
    EXPECT_NE(display.palette, nullptr);
    EXPECT_GT(w.avail_savers.count, 0);
    ASSERT_NE(w.current_saver, nullptr);
    EXPECT_EQ(duration_total, 1u);  // the first design change finds no design
    EXPECT_TRUE(saver_window_exists());
}

TEST_F(Construction, AFirstRunStartsBlackAndNeverInDesktopMode) {
    each_run("/s", 40, [this](SaverWin& w) {
        EXPECT_EQ(w.first_run, 1);
        EXPECT_EQ(w.erase_first, 1);
        EXPECT_EQ(w.desktop_mode, 0);
        EXPECT_EQ(w.speed, 3);
        EXPECT_EQ(w.speed_setting, 2);
        EXPECT_EQ(GetClassWord(w.hwnd, GCW_HBRBACKGROUND), WORD(GetStockObject(BLACK_BRUSH)));
        windows.write("control.ini", "");  // the next run is a first run again
    });
    settings(known_version);
    each_run("/s -1 -n", 10, [](SaverWin& w) {
        EXPECT_EQ(w.first_run, 1);
        EXPECT_EQ(w.erase_first, 1);
    });
}

TEST_F(Construction, OtherRunsAreMostlyBlackAndHalfTheRestInDesktopMode) {
    settings(known_version);
    int black = 0, desktop = 0, runs = 0;
    each_run("/s", 200, [&](SaverWin& w) {
        ++runs;
        EXPECT_EQ(w.first_run, 0);
        if (w.erase_first) {
            ++black;
            EXPECT_EQ(w.desktop_mode, 0);
            EXPECT_EQ(w.speed, 3);
        } else {
            EXPECT_EQ(GetClassWord(w.hwnd, GCW_HBRBACKGROUND), 0);
        }
        if (w.desktop_mode) {
            ++desktop;
            EXPECT_EQ(w.speed, 2);  // the speed setting, not the fast start
            EXPECT_GE(duration_total, 31u);
        }
    });
    EXPECT_GT(black, runs * 3 / 4);
    EXPECT_GT(desktop, 0);
    EXPECT_LT(desktop, runs - black);

    int kept_desktop = 0;
    each_run("/s -n", 40, [&](SaverWin& w) {
        EXPECT_EQ(w.erase_first, 0);
        kept_desktop += w.desktop_mode;
    });
    EXPECT_GT(kept_desktop, 5);
    EXPECT_LT(kept_desktop, 35);
}

TEST_F(Construction, SpeedSettingThreeWithTheDesktopKeepsSpeedThreeAndNoDesktopMode) {
    settings(std::string(known_version) + "speed=3\r\n");
    each_run("/s -n", 30, [](SaverWin& w) {
        EXPECT_EQ(w.desktop_mode, 0);
        EXPECT_EQ(w.speed, 3);
    });
    settings(std::string(known_version) + "speed=1\r\n");
    each_run("/s", 10, [](SaverWin& w) { EXPECT_EQ(w.speed, 1); });
}

TEST_F(Construction, NumbersOfTheSwitches) {
    settings(known_version);
    each_run("/s -r", 1, [](SaverWin&) { EXPECT_EQ(app.rand.seed(), 0); });
    each_run("/s -r 77 -g 40 -v 8", 1, [](SaverWin& w) {
        EXPECT_EQ(app.rand.seed(), 77);
        EXPECT_EQ(duration_total, 41u);
        EXPECT_EQ(w.forced_design, 8);
        EXPECT_EQ(design(), 8);
    });
    each_run("/s -i", 1, [](SaverWin& w) {
        EXPECT_EQ(w.cycle_mode, 1);
        EXPECT_EQ(w.cycle_design, 1);
    });
    // A spread lifetime given: the first design builds no spread.
    each_run("/s -u 500", 1, [](SaverWin&) {
        EXPECT_EQ(spread_life, 500);
        EXPECT_EQ(panes.count, 0);
    });
}

TEST_F(Construction, TheSpreadOfATracedSeedIsBuiltAgain) {
    settings(known_version);
    int32_t seed = 0;
    std::vector<PaneCorners> traced;
    int16_t type = 0;
    each_run("/s -r 9", 1, [&](SaverWin&) {
        seed = spread_seed;
        traced = pane_corners();
        type = spread_type;
    });
    ASSERT_FALSE(traced.empty());
    const std::string replay = "/s -r 9 -b" + std::to_string(seed);
    each_run(replay.c_str(), 1, [&](SaverWin&) {
        EXPECT_EQ(spread_seed, seed);
        EXPECT_EQ(pane_corners(), traced);
        EXPECT_EQ(spread_type, type);
    });
}

TEST_F(Construction, ALaterSpreadComesBackFromItsTraceLines) {
    // A traced run in which every design builds a spread of its own, until the picture
    // counter is past the first pictures (the layout schemes weigh those apart).
    settings(known_version);
    start("/s -r 9 -l -d");
    while (duration_total < 4) {
        spread_life = 0;
        swin->next_saver();
    }
    const std::vector<PaneCorners> traced = pane_corners();
    const int16_t type = spread_type;
    // The design's line ends with the spread seed and life; the change line just above it
    // ends with the picture counter in force while the design drew.
    const std::regex change(R"(.*, 16b, \d+, (\d+), \d+ x \d+, \d+, \d+, (\d+))");
    const std::regex printed(R"(.* -b(\d+) -u(-?\d+))");
    std::string run_seed, counter, counter_above, spread, life;
    std::smatch m;
    for (const std::string& line : trace_lines(read_temp("trace.txt"))) {
        if (std::regex_match(line, m, change)) {
            run_seed = m[1];
            counter = m[2];
        } else if (std::regex_match(line, m, printed)) {
            spread = m[1];
            life = m[2];
            counter_above = counter;
        }
    }
    EXPECT_EQ(run_seed, "9");
    EXPECT_EQ(counter_above, std::to_string(duration_total));
    EXPECT_EQ(spread, std::to_string(spread_seed));
    delete swin;

    const std::string replay = "/s -r " + run_seed + " -g " + counter_above + " -b " + spread + " -u " + life;
    start(replay.c_str());
    EXPECT_EQ(pane_corners(), traced) << replay;
    EXPECT_EQ(spread_type, type);
}

TEST_F(Construction, ReplaysRefuseImpossibleValuesAndGiveWayToInput) {
    settings(known_version);
    int32_t plain_next = 0;
    each_run("/s -r 5", 1, [&](SaverWin&) { plain_next = app.rand.next(); });
    // No draw equals these: refused without a draw, the run goes on as without them.
    each_run("/s -r 5 -b 1000000000", 1, [&](SaverWin&) { EXPECT_EQ(app.rand.next(), plain_next); });
    each_run("/s -r 5 -b-3", 1, [&](SaverWin&) { EXPECT_EQ(app.rand.next(), plain_next); });
    // A value the generator may take long to reach: a key stops the replay at once.
    for (const char* cmd_line : {"/s -r 5 -b 123456789", "/s -r 5 -t 123456789"}) {
        user_testing::key_press('X');
        each_run(cmd_line, 1, [](SaverWin& w) { EXPECT_NE(w.current_saver, nullptr); });
        user_testing::drain();
    }
}

TEST_F(Construction, TheDestructorEndsTheRun) {
    settings(std::string(known_version) + "hide mouse=yes\r\n");
    start();
    EXPECT_EQ(cursor_hidden, 1);
    EXPECT_FALSE(user_testing::cursor_visible());
    ASSERT_GT(panes.count, 0);
    delete swin;
    EXPECT_EQ(swin, nullptr);
    EXPECT_EQ(panes.count, 0);
    EXPECT_TRUE(user_testing::cursor_visible());
    EXPECT_FALSE(saver_window_exists());
}

// The palette, the drawing code and the fonts read the window's flags and the picture
// counter while the window exists, and the stand-in before and after it.
TEST_F(Construction, TheWindowLayerReadsTheRunFromTheWindowWhileItExists) {
    settings(known_version);
    run_state_stand_in = RunStateStandIn{1, 1, 1, 7};
    SaverWin& w = start();
    w.speed = 3;
    w.first_run = 0;
    w.safe_mode = 0;
    duration_total = 12;
    EXPECT_EQ(run_speed(), 3);
    EXPECT_EQ(run_first_run(), 0);
    EXPECT_EQ(run_safe_mode(), 0);
    EXPECT_EQ(run_duration_total(), 12u);
    delete swin;
    EXPECT_EQ(run_speed(), 1);
    EXPECT_EQ(run_first_run(), 1);
    EXPECT_EQ(run_safe_mode(), 1);
    EXPECT_EQ(run_duration_total(), 7u);
    run_state_stand_in = RunStateStandIn{};
}

}  // namespace
