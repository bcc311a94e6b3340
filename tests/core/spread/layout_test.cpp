// The design's layout, pane rows, warp list and angle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/saver_win.h"
#include "core/saver/angle.h"
#include "core/spread/layout.h"
#include "core/areas/layout_kinds.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/support.h"
#include "winlayer/display.h"

namespace core_test {
namespace {

// Drives choose_layout, set_pane_rows, choose_kinds and set_angle on a saver built for each test
// and reads back what they leave. The input is shared state: the pane list that add_pane extends,
// spread_type, and a waiting message set up by message_after. Results land partly in the saver and
// partly in the globals layout_width and layout_height. Where the outcome depends on chance, the
// saver's own generator is seeded with many values and bounds are checked in place of exact
// results.
class LayoutTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        design = std::make_unique<Saver>();
    }
    std::unique_ptr<Saver> design;
    Saver& saver() { return *design; }
};

TEST_F(LayoutTest, NeverPicksAPaneOutsideEveryLayout) {
    add_pane(0, 0, 9, 9, -1);
    add_pane(0, 0, 99, 19, 2);
    add_pane(0, 0, 29, 9, -1);
    add_pane(0, 0, 49, 59, 2);  // widest and tallest of layout 2 are different panes
    // Larger than the other panes, so measures that counted it would come out as 201 by 201.
    add_pane(0, 0, 200, 200, -1);
    add_pane(0, 0, 9, 29, 5);
    bool saw[6] = {};
    for (int32_t k = 1; k <= 200; ++k) {
        saver().rand.set_seed(k);
        choose_layout(saver());
        // Fatal on failure, because the layout indexes saw[] on the next line.
        ASSERT_TRUE(saver().layout == 2 || saver().layout == 5) << saver().layout;
        saw[saver().layout] = true;
        if (saver().layout == 2) {
            // Bounds are inclusive: 99 - 0 + 1 = 100 from one pane of layout 2 and 59 - 0 + 1 = 60
            // from the other.
            EXPECT_EQ(layout_width, 100);
            EXPECT_EQ(layout_height, 60);
        } else {
            EXPECT_EQ(layout_width, 10);
            EXPECT_EQ(layout_height, 30);
        }
    }
    EXPECT_TRUE(saw[2] && saw[5]);
}

TEST_F(LayoutTest, AWaitingMessageGivesLayoutZeroMeasuredByTheFirstPane) {
    add_pane(10, 10, 49, 29, -1);
    add_pane(0, 0, 99, 99, -1);
    message_after(0);
    choose_layout(saver());
    EXPECT_EQ(saver().layout, 0);
    EXPECT_EQ(layout_width, 40);
    EXPECT_EQ(layout_height, 20);
}

TEST_F(LayoutTest, EveryPaneOutsideTheLayoutsEndsWithoutAMessage) {
    add_pane(10, 10, 49, 29, -1);
    choose_layout(saver());  // the redraws are bounded
    EXPECT_EQ(saver().layout, 0);
    EXPECT_EQ(layout_width, 40);
}

TEST_F(LayoutTest, NoPanesGiveLayoutZeroAndTheScreen) {
    use_screen(screens[2]);
    choose_layout(saver());
    EXPECT_EQ(saver().layout, 0);
    EXPECT_EQ(layout_width, 768);
    EXPECT_EQ(layout_height, 1024);
}

TEST_F(LayoutTest, LargeListsAreIndexedWholly) {
    // 40000 is beyond the 16-bit signed range, and the only pane with a layout comes last, so a
    // narrower index would miss it.
    for (int32_t i = 0; i < 40000; ++i) panes.append(new Pane(0, 0, 1, 1, 0, 0, -1));
    add_pane(0, 0, 7, 7, 3);
    for (int32_t k = 1; k <= 3; ++k) {
        saver().rand.set_seed(k);
        choose_layout(saver());
        EXPECT_EQ(saver().layout, 3);
    }
}

TEST_F(LayoutTest, PaneRowsOfTheViewEdges) {
    saver().view.reset();
    add_pane(0, 0, 99, 99);
    add_pane(200, 100, 299, 199, 1, 0, 1);  // mirrored in y
    set_pane_rows(saver(), -1);
    std::vector<int16_t> rows;
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) rows.push_back(it.cur->value->row);
    // The plain pane gives trunc(50.5 - 50) = 0; the mirrored one, centred on 150.5, gives
    // trunc(150.5 + 50) = 200, one row past its bottom.
    EXPECT_EQ(rows, (std::vector<int16_t>{0, 200}));
    set_pane_rows(saver(), 1);
    it.to_first();
    EXPECT_EQ(it.cur->value->row, 100);
    it++;
    EXPECT_EQ(it.cur->value->row, 100);
    set_pane_rows(saver(), 0.5f);
    it.to_first();
    EXPECT_EQ(it.cur->value->row, 75);  // trunc(50.5 + 50 * 0.5)
}

TEST_F(LayoutTest, NewPanesHaveNoRow) {
    EXPECT_EQ(add_pane(0, 0, 5, 5)->row, -1);
}

// How often each warp code turns up among the entries in use.
struct WarpCounts {
    int used = 0;
    int codes[18] = {};
    int unused_nonzero = 0;
    // Both start outside the valid 1..6, so the first seed replaces them.
    int16_t min_count = 7, max_count = 0;
};
WarpCounts warp_counts(Saver& s, int32_t seeds) {
    WarpCounts w;
    for (int32_t k = 1; k <= seeds; ++k) {
        s.rand.set_seed(k);
        // The filler is nonzero, so an entry past warp_count that choose_kinds fails to clear is
        // counted in unused_nonzero.
        s.warp_ops.fill(9);
        choose_kinds(s);
        w.min_count = std::min(w.min_count, s.warp_count);
        w.max_count = std::max(w.max_count, s.warp_count);
        for (int16_t i = 0; i < 6; ++i) {
            if (i < s.warp_count) {
                ++w.used;
                ++w.codes[s.warp_ops[i]];
            } else if (s.warp_ops[i] != 0) ++w.unused_nonzero;
        }
    }
    return w;
}

TEST_F(LayoutTest, WarpListsByTypeAndShapeStyle) {
    const WarpCounts free = warp_counts(saver(), 400);
    EXPECT_EQ(free.min_count, 1);
    EXPECT_EQ(free.max_count, 6);
    EXPECT_EQ(free.unused_nonzero, 0);
    EXPECT_GT(free.codes[0], free.codes[5]);  // skewed toward small codes
    EXPECT_GT(free.codes[3] + free.codes[7], 0);

    spread_type = 8;  // only code 0 passes: another code stays only after 12 refusals
    const WarpCounts only_zero = warp_counts(saver(), 400);
    EXPECT_LT(only_zero.used - only_zero.codes[0], only_zero.used / 20);
    EXPECT_GT(only_zero.codes[0], 0);

    spread_type = 10;
    swin->blob_shape = 2;
    const WarpCounts refused = warp_counts(saver(), 400);
    // The added 2 leaves room for rare codes that outlast the refusals: 400 entries in use allow
    // at most 5 of each code.
    for (int16_t c : {2, 3, 7, 11}) EXPECT_LT(refused.codes[c], refused.used / 100 + 2) << c;
}

TEST_F(LayoutTest, AWaitingMessageKeepsTheFirstCodes) {
    spread_type = 9;
    message_after(0);
    const WarpCounts w = warp_counts(saver(), 200);
    EXPECT_GT(w.used - w.codes[0], w.used / 10);  // refused codes stand
}

TEST_F(LayoutTest, AngleIsStoredAsAFloatWithItsSineAndCosine) {
    set_angle(saver(), 2.0943951023931957);
    EXPECT_EQ(saver().angle, 2.0943951023931957f);
    // The sine must be that of the angle after rounding to float, not of the double passed in, so
    // that the three stored values agree.
    EXPECT_EQ(saver().angle_sin, float(std::sin(double(2.0943951023931957f))));
    EXPECT_EQ(saver().angle_cos, float(std::cos(double(2.0943951023931957f))));
}

}  // namespace
}  // namespace core_test
