// One painting tick and the step of the drawing loops: refusals, the device context left
// as found, the draw slot of the spread type, the budget, spread renewal, the colour and
// width cycles, palette rotation and the per-step delays on the virtual clock.
#include <gtest/gtest.h>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/pane_painters_fixture.h"
#include "core/spread/panes.h"
#include "core/shapes/shape_painter.h"
#include "core/spread/spread.h"
#include "platform/win16/clock.h"
#include "utility/random.h"
#include "winlayer/app.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

namespace core_test {
namespace {

class SaverTickTest : public PaintingTest {
protected:
    // Runs f inside one tick of the design: paint with a draw operation running f.
    void tick(PaintSaver& s, std::function<void(PaintSaver&)> f) {
        s.body = std::move(f);
        window->repaint([&](PaintDc& dc) { s.paint(&dc); });
        s.body = nullptr;
    }
};

// The object of that stock kind's slot now selected in the device context.
HGDIOBJ selected(HDC dc, int16_t stock) {
    HGDIOBJ now = SelectObject(dc, GetStockObject(stock));
    SelectObject(dc, now);
    return now;
}

TEST_F(SaverTickTest, TickLeavesTheDeviceContextAsFound) {
    for (const int16_t depth : {8, 24}) {
        for (const int32_t run_seed : {11, 222, 3333}) {
            use_screen(320, 240, depth, run_seed);
            PaintSaver s;
            predictable(s);
            mirrored_layout(s, 2, 2);
            s.hollow = 0;
            s.colour_period = s.colour_countdown = 3;
            s.width_period = s.width_countdown = 2;
            s.shadow = 1;
            const int32_t live = gdi_testing::live_objects();
            HGDIOBJ pen0 = 0, brush0 = 0, pen1 = 0, brush1 = 0;
            int colour_changes = 0;
            s.body = [&](PaintSaver& d) {
                for (int i = 0; i < 30 && d.step(); ++i) {
                    colour_changes += d.colour_countdown == d.colour_period;
                    EXPECT_EQ(selected(d.dc->hdc, NULL_PEN), d.pen->handle);
                    EXPECT_EQ(selected(d.dc->hdc, NULL_BRUSH), d.brush->handle);
                    const float x = float(d.rand.uniform() * 2 - 1), y = float(d.rand.uniform() * 2 - 1);
                    for (const int16_t kind : {7, 8, 10, 13, 17, 18, 33}) draw_shape(d, kind, 30, 20, x, y, -1, &d.colour);
                }
            };
            window->repaint([&](PaintDc& dc) {
                pen0 = selected(dc.hdc, NULL_PEN);
                brush0 = selected(dc.hdc, NULL_BRUSH);
                s.paint(&dc);
                pen1 = selected(dc.hdc, NULL_PEN);
                brush1 = selected(dc.hdc, NULL_BRUSH);
            });
            EXPECT_EQ(pen1, pen0) << "depth " << depth << " seed " << run_seed;
            EXPECT_EQ(brush1, brush0);
            EXPECT_EQ(gdi_testing::live_objects(), live);
            EXPECT_GE(colour_changes, 9);  // pen and brush remade on the colour's period
            EXPECT_EQ(s.pen, nullptr);
            EXPECT_EQ(s.brush, nullptr);
            EXPECT_EQ(s.dc, nullptr);
            EXPECT_GT(lit_count(Rect(0, 0, 319, 239)), 0);
        }
    }
}

TEST_F(SaverTickTest, RefusedDesignsAreSkipped) {
    struct Case {
        int16_t start_mode, erased, speed, duration;
        uint32_t since_clear, total;
        const char* cmd_line;
        int16_t pending;
        bool refused;
    } cases[] = {
        {1, 0, 2, 1, 100, 100, "", 0, true},     // start mode 1 needs a design for erased screens
        {2, 0, 2, 1, 100, 100, "", 0, true},     // modes 2 and 3 ask works_on_cleared
        {3, 0, 2, 1, 100, 100, "", 0, true},
        {0, 0, 2, 1, 100, 100, "", 0, false},
        {1, 1, 2, 1, 100, 100, "", 0, false},
        {0, 1, 3, 5, 100, 100, "", 0, true},     // speed 3: nothing longer than 4
        {0, 1, 3, 4, 100, 100, "", 0, false},
        {0, 1, 1, 10, 0, 0, "", 0, false},       // speed 1 refuses no length
        {0, 1, 2, 4, 31, 30, "", 0, true},       // long designs wait for 30 units of both counters
        {0, 1, 2, 4, 30, 31, "", 0, true},
        {0, 1, 3, 4, 31, 31, "", 0, false},
        {0, 1, 2, 3, 0, 0, "", 0, false},
        {0, 1, 2, 8, 0, 0, "/s -t5", 0, false},  // replays and forced designs draw at once
        {0, 1, 2, 8, 0, 0, "/s -v8", 0, false},
        {0, 1, 2, 8, 0, 0, "/s -T", 0, true},
        {0, 1, 2, 8, 0, 0, "", -9, false},       // a design asked for by key
        {0, 1, 2, 8, uint32_t(-11), 31, "", 0, false},  // a restart's -11 passes as unsigned
    };
    for (const Case& c : cases) {
        PaintSaver s;
        predictable(s);
        mirrored_layout(s, 1, 1);
        s.erased = c.erased;
        s.duration_value = c.duration;
        s.drawing = 1;
        swin->start_mode = c.start_mode;
        swin->speed = c.speed;
        swin->pending_design = c.pending;
        units_since_clear = c.since_clear;
        duration_total = c.total;
        app.cmd_line = c.cmd_line;
        const int32_t live = gdi_testing::live_objects();
        tick(s, nullptr);
        const std::string what = std::string("mode ") + std::to_string(c.start_mode) + " speed " +
                                 std::to_string(c.speed) + " duration " + std::to_string(c.duration) + " " + c.cmd_line;
        EXPECT_EQ(s.slot_calls[0], c.refused ? 0 : 1) << what;
        EXPECT_EQ(s.ic == 0, c.refused) << what;
        EXPECT_EQ(s.drawing, c.refused ? 0 : 1) << what;
        EXPECT_EQ(duration_total, c.refused ? c.total - c.duration + 1 : c.total) << what;
        EXPECT_EQ(gdi_testing::live_objects(), live) << what;
    }
    app.cmd_line = "";
}

TEST_F(SaverTickTest, ADeviceContextWithoutHandleIsLeftAlone) {
    PaintSaver s;
    predictable(s);
    const int32_t live = gdi_testing::live_objects();
    window->repaint([&](PaintDc& dc) {
        const HDC hdc = dc.hdc;
        dc.hdc = 0;
        s.paint(&dc);
        dc.hdc = hdc;
    });
    EXPECT_EQ(s.slot_calls[0], 0);
    EXPECT_EQ(s.ic, 1000000000);  // not refused either
    EXPECT_EQ(gdi_testing::live_objects(), live);
}

TEST_F(SaverTickTest, TheSpreadTypeChoosesTheDrawSlot) {
    const int expected[14] = {0, 0, 0, 0, 4, 5, 0, 0, 8, 9, 10, 11, 12, 0};
    for (int16_t type = 0; type <= 13; ++type) {
        PaintSaver s;
        predictable(s);
        spread_type = type;
        tick(s, nullptr);
        for (int slot = 0; slot <= 12; ++slot)
            EXPECT_EQ(s.slot_calls[slot], slot == expected[type] ? 1 : 0) << "type " << type << " slot " << slot;
    }
}

TEST_F(SaverTickTest, AWaitingMessageOnlyCountsTheStep) {
    PaintSaver s;
    predictable(s);
    s.ic = 100;
    s.decr = 7;
    s.cur_x = 0.5f;
    s.prev_x = 0;
    spread_life = 3;
    message_after(0);
    EXPECT_EQ(s.step(), 0);
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(s.ic, 100);
    EXPECT_EQ(spread_life, 3);
    EXPECT_EQ(s.prev_x, 0.0f);
    EXPECT_EQ(s.colour_countdown, 1000000);
}

TEST_F(SaverTickTest, AStepBeyondTheBudgetStillRunsTheCycles) {
    PaintSaver s;
    predictable(s);
    s.ic = 5;
    s.decr = 7;
    s.colour_countdown = 3;
    s.colour_period = 50;
    s.width_countdown = 7;
    s.width_period = 9;
    s.mlw = 2;
    s.bounce = 1;
    s.bounce_max = 5;
    s.bounce_value = 2;
    s.bounce_step = 1;
    spread_life = 4;
    s.cur_x = 0.25f;
    EXPECT_EQ(s.step(), 0);
    EXPECT_EQ(s.ic, -2);
    EXPECT_EQ(spread_life, 4);  // the spread's life is spent only while the budget lasts
    EXPECT_EQ(s.prev_x, 0.25f);
    EXPECT_EQ(s.colour_countdown, 50);
    EXPECT_EQ(s.width_countdown, 9);
    EXPECT_EQ(s.mlw, 3);
    EXPECT_EQ(s.decr, 9);  // 7 / (2 * 2) = 1, times 3 * 3
    EXPECT_EQ(s.bounce_value, 3);
    EXPECT_EQ(s.steps, 1);
}

TEST_F(SaverTickTest, AnEndedSpreadIsRenewedThenReported) {
    const int32_t run_seed = 24680;
    PaintSaver s;
    predictable(s);
    mirrored_layout(s, 2, 1);
    s.ic = 100;
    s.decr = 5;
    s.colour_period = 40;
    s.colour_countdown = 1000;
    spread_life = 5;
    seed(run_seed);
    EXPECT_EQ(s.step(), 1);
    EXPECT_EQ(s.spread_changes, 1);
    EXPECT_EQ(spread_seed, Random(run_seed).next());  // the first draw of the run's generator
    EXPECT_GT(spread_life, 0);
    EXPECT_GT(panes.count, 0u);
    EXPECT_EQ(s.colour_countdown, 40);  // -1 after the new spread, so the colour changes at once
    EXPECT_EQ(s.step(), 1);
    EXPECT_EQ(s.spread_changes, 1);  // the new spread lives on
}

TEST_F(SaverTickTest, TheColourChangesOnItsPeriodWithANewPenAndBrush) {
    for (const int16_t depth : {8, 24}) {
        use_screen(160, 120, depth);
        PaintSaver s;
        predictable(s);
        s.hollow = 0;
        s.colour_period = 4;
        s.colour_countdown = 4;
        s.decr = 1;
        std::vector<int> changes;
        tick(s, [&](PaintSaver& d) {
            for (int i = 1; i <= 12; ++i) {
                const HPEN pen = d.pen->handle;
                d.step();
                if (d.colour_countdown == d.colour_period) {
                    changes.push_back(i);
                    EXPECT_EQ(selected(d.dc->hdc, NULL_PEN), d.pen->handle);
                    EXPECT_EQ(selected(d.dc->hdc, NULL_BRUSH), d.brush->handle);
                    EXPECT_EQ(d.colour_index, display.palette->index_of(d.colour.value));
                    EXPECT_EQ(d.pen->width, 1);
                } else {
                    EXPECT_EQ(d.pen->handle, pen);
                }
            }
        });
        EXPECT_EQ(changes, (std::vector<int>{4, 8, 12})) << "depth " << depth;
    }
}

TEST_F(SaverTickTest, ThePenWidthMovesWithinItsCycle) {
    struct Case {
        int16_t speed, mlw, step, min_width;
        std::vector<int16_t> widths;
        std::vector<int16_t> steps;
    } cases[] = {
        {2, 28, 1, 1, {29, 30, 29, 28}, {1, 1, -1, -1}},  // 30 turns back to 29
        {2, 3, -1, 2, {2, 2, 3, 4}, {-1, 1, 1, 1}},       // min_width turns it up again
        {1, 3, -1, 2, {3, 3, 3, 3}, {-1, -1, -1, -1}},    // speed 1 keeps the width
    };
    for (const Case& c : cases) {
        PaintSaver s;
        predictable(s);
        swin->speed = c.speed;
        s.mlw = c.mlw;
        s.width_step = c.step;
        s.min_width = c.min_width;
        s.width_period = s.width_countdown = 1;
        s.decr = int32_t(c.mlw) * c.mlw;
        std::vector<int16_t> widths, steps;
        tick(s, [&](PaintSaver& d) {
            for (int i = 0; i < 4; ++i) {
                d.step();
                widths.push_back(d.mlw);
                steps.push_back(d.width_step);
                EXPECT_EQ(d.pen->width, c.speed == 1 ? c.mlw : d.mlw);
                EXPECT_EQ(d.decr, int32_t(d.mlw) * d.mlw);  // decr stays with the width's square
                EXPECT_EQ(d.width_countdown, 1);
            }
        });
        EXPECT_EQ(widths, c.widths) << "speed " << c.speed << " from " << c.mlw;
        EXPECT_EQ(steps, c.steps);
    }
}

// Each step adds the step to the value; then a rising value at or above the maximum turns
// down, and then a falling value at or below 1 turns up, both tested in every step.
TEST_F(SaverTickTest, TheBounceRunsBetweenOneAndItsMaximum) {
    const struct {
        int16_t max, value, step;
        std::vector<int16_t> values;
    } cases[] = {
        {3, 1, 1, {2, 3, 2, 1, 2, 3}},
        // At the maximum 1 a rising value turns down and, at 1, straight back up: after the
        // first 0 it runs 1, 2, 1, 2.
        {1, 1, -1, {0, 1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        PaintSaver s;
        predictable(s);
        s.bounce = 1;
        s.bounce_max = c.max;
        s.bounce_value = c.value;
        s.bounce_step = c.step;
        std::vector<int16_t> values;
        for (size_t i = 0; i < c.values.size(); ++i) {
            s.step();
            values.push_back(s.bounce_value);
        }
        EXPECT_EQ(values, c.values) << "max " << c.max;
    }
}

class AfterStepTest : public SaverTickTest {
protected:
    // A palette-mode display, so that rotations move entries.
    void SetUp() override {
        SaverTickTest::SetUp();
        for (int32_t palette_seed = 1; palette_seed < 50 && !display.palette->palette_mode; ++palette_seed)
            use_screen(64, 48, 8, palette_seed);
        ASSERT_TRUE(display.palette->palette_mode);
    }
};

TEST_F(AfterStepTest, ThePaletteRotatesAndReversesOnItsPeriods) {
    PaintSaver s;
    predictable(s);
    s.rotation_mode = 1;
    s.rotation_period = 2;
    s.rotation_countdown = 0;
    s.reversal_period = 1;
    s.reversal_countdown = 1;
    s.rotation_range = IntRange{10, 20};
    s.start_ms = crt::clock_ms();
    std::vector<int16_t> modes;
    std::vector<int> rotations;
    for (int call = 1; call <= 12; ++call) {
        const PALETTEENTRY first = display.palette->entry(10);
        s.after_step();
        const PALETTEENTRY now = display.palette->entry(10);
        if (now.peRed != first.peRed || now.peGreen != first.peGreen || now.peBlue != first.peBlue)
            rotations.push_back(call);
        modes.push_back(s.rotation_mode);
    }
    EXPECT_EQ(rotations, (std::vector<int>{1, 4, 7, 10}));  // every (period + 1)-th call
    // The direction turns at every second rotation (reversal period 1).
    EXPECT_EQ(modes, (std::vector<int16_t>{1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1}));
}

TEST_F(AfterStepTest, NoReversalOnceTheTimeIsUp) {
    PaintSaver s;
    predictable(s);
    swin->speed = 3;
    user_testing::advance_clock(3600000);
    s.start_ms = crt::clock_ms() - 200000;  // past the 2 minutes of speed 3
    s.rotation_mode = 2;
    s.rotation_period = 0;
    s.rotation_countdown = 0;
    s.reversal_period = 0;
    s.reversal_countdown = 0;
    for (int i = 0; i < 3; ++i) s.after_step();
    EXPECT_EQ(s.rotation_mode, 2);
    EXPECT_EQ(s.reversal_countdown, -3);  // not reloaded: it counts on below zero
    EXPECT_EQ(s.ic, 0);                   // time_up ended the picture
}

TEST_F(SaverTickTest, StepDelaysWaitOnTheClockUntilAMessageComes) {
    struct Case {
        int16_t rotation_mode, speed, countdown;
        bool time_over, message, waits;
    } cases[] = {
        {0, 2, 0, false, false, true},
        {0, 2, 0, true, false, false},   // time_up answers first
        {0, 2, 0, false, true, false},   // a waiting message ends the wait at once
        {1, 1, 5, false, false, true},   // rotating at speed 1: the steps between rotations wait
        {1, 2, 5, false, false, false},  // at other speeds they do not
    };
    for (const Case& c : cases) {
        PaintSaver s;
        predictable(s);
        swin->speed = c.speed;
        s.step_delay = 110;
        s.rotation_mode = c.rotation_mode;
        s.rotation_countdown = c.countdown;
        user_testing::advance_clock(3600000);
        s.start_ms = crt::clock_ms() - (c.time_over ? 100000000 : 0);
        message_after(c.message ? 0 : -1);
        const int32_t t0 = crt::clock_ms();
        s.after_step();
        const int32_t waited = crt::clock_ms() - t0;
        message_after(-1);
        if (c.waits) {
            EXPECT_GE(waited, 110) << "mode " << c.rotation_mode << " speed " << c.speed;
            EXPECT_LT(waited, 110 + 2 * 55);  // the clock moves in steps of about 55 ms
        } else {
            EXPECT_LT(waited, 56) << "mode " << c.rotation_mode << " speed " << c.speed;
        }
    }
}

}  // namespace
}  // namespace core_test
