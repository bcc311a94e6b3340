// The base class's virtual operations, refusal and destruction.
#include <gtest/gtest.h>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/support.h"

namespace core_test {
namespace {

// Exercises the base design's operations through small probe designs: the draw slots, declining,
// skipping, the pane scales, and the shrinking of panes when a design is destroyed. Much of the
// outcome lands in globals, such as the spread's life, the duration total, the histories and the
// pane list, so the tests set those first and read them afterwards. The shrink tests keep their
// design on the heap because its destructor is the operation under test: flags, view and panes
// must be ready before the delete.
class SaverTest : public CoreTest {};

// Counts the draw operation that the other slots hand on to.
class CountingSaver : public TestSaver {
public:
    // Counts without stepping, so the budget and the spread's life change only through what the
    // base does.
    void draw() override { ++draws; }
    int draws = 0;
};

TEST_F(SaverTest, BaseAnswers) {
    Saver s;
    EXPECT_EQ(s.number(), 0);
    EXPECT_EQ(s.duration(), 1);
    EXPECT_EQ(s.variant_count(), 0);
    EXPECT_EQ(s.works_on_erased(), 1);
    EXPECT_EQ(s.works_on_cleared(), 1);
    TestSaver t;
    t.erased = 0;
    EXPECT_EQ(t.works_on_cleared(), 0);  // the base asks works_on_erased
}

TEST_F(SaverTest, SpreadSlotsCallDrawExceptEleven) {
    CountingSaver s;
    quiet(s);
    s.draw_spread4();
    s.draw_spread5();
    s.draw_spread8();
    s.draw_spread9();
    s.draw_spread10();
    s.draw_spread12();
    EXPECT_EQ(s.draws, 6);
    // Values other than zero, so that the zeros below can only come from the declining slot.
    s.ic = 50;
    s.decr = 1;
    spread_life = 40;
    s.colour_countdown = 9;
    s.draw_spread11();
    EXPECT_EQ(s.draws, 6);  // declines without calling draw
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.colour_countdown, 0);
    EXPECT_EQ(spread_life, 0);
}

TEST_F(SaverTest, BaseDrawDeclinesAfterOneStep) {
    Saver s;
    quiet(s);
    // One step of cost 3 would leave 97, so the 0 expected below shows that the budget was
    // dropped, not spent.
    s.ic = 100;
    s.decr = 3;
    s.colour_countdown = 70;
    spread_life = 41;
    s.draw();
    EXPECT_EQ(s.steps, 1);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.colour_countdown, 0);
    EXPECT_EQ(spread_life, 0);  // the next design's step builds a new spread
}

TEST_F(SaverTest, SkipCountsOneUnitAndDropsNewestChoices) {
    TestSaver s;
    s.duration_value = 8;
    s.ic = 500;
    s.drawing = 1;
    duration_total = 100;
    swin->design_history.prepend(4);
    swin->design_history.prepend(9);  // newest first
    swin->dv_history.prepend(13);
    swin->lv_history.prepend(2);
    s.skip();
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.drawing, 0);
    EXPECT_EQ(duration_total, 93u);  // + 8 when the scheduler replaces it: one unit in all
    // Only the newest entry, 9, is taken off; the older 4 stays.
    ASSERT_EQ(swin->design_history.count, 1);
    EXPECT_EQ(*swin->design_history.at(0), 4);
    EXPECT_EQ(swin->dv_history.count, 0);
    EXPECT_EQ(swin->dpv_history.count, 0);  // empty histories stay empty
    EXPECT_EQ(swin->lv_history.count, 0);
}

TEST_F(SaverTest, SkipWrapsTheUnsignedCounter) {
    TestSaver s;
    s.duration_value = 10;
    duration_total = 3;
    s.skip();
    // 3 - 10 + 1 is -6, stored as 4294967290. Adding the duration of 10 later wraps it back to 4.
    EXPECT_EQ(duration_total, uint32_t(3 - 10 + 1));
}

// A design that ends over the whole square, with the spread's shrink flag set.
class ShrinkTest : public SaverTest {
protected:
    // The caller owns the design and deletes it to set off the shrinking. Layout 2 is the one its
    // panes must carry to be touched.
    TestSaver* design() {
        auto* s = new TestSaver;
        s->view.reset();
        s->drawing = 1;
        s->layout = 2;
        swin->shrink_panes = 1;
        return s;
    }
    // The fraction the destructor will draw from the design's generator.
    static float fraction(const Saver& s) {
        // Draws from a copy, so the design's own generator still has this draw ahead of it. It
        // must be called before the delete. A draw of 0.2 gives a fraction of 0.2, and a draw of 0
        // gives the largest, 0.25.
        Random copy = s.rand;
        return float(0.25 * (1 - copy.uniform()));
    }
};

TEST_F(ShrinkTest, PanesOfTheLayoutShrinkByOneFraction) {
    TestSaver* s = design();
    Pane* big = add_pane(100, 50, 299, 149, 2);
    add_pane(0, 0, 99, 99, 1);
    add_pane(400, 0, 407, 99, 2);  // 8 wide: never
    const float f = fraction(*s);
    delete s;
    const int16_t w = 200, h = 100;
    // Half of the lost width comes off each side: with f 0.25 the left edge goes to 125 and the
    // right to 274, leaving 150 of 200 pixels.
    EXPECT_EQ(big->left, ftoi16(100 + w * f / 2));
    EXPECT_EQ(big->top, ftoi16(50 + h * f / 2));
    EXPECT_EQ(big->right, ftoi16(299 - w * f / 2));
    EXPECT_EQ(big->bottom, ftoi16(149 - h * f / 2));
    // The scale must follow the new bounds: 150 pixels give 75.
    EXPECT_FLOAT_EQ(big->sx, (big->right - big->left + 1) / 2.0f);
    EXPECT_EQ(pane_rects()[1], (PaneRect{0, 0, 99, 99, 0, 0, 1}));
    EXPECT_EQ(pane_rects()[2], (PaneRect{400, 0, 407, 99, 0, 0, 2}));
}

TEST_F(ShrinkTest, NinePixelPaneShrinksOnlyForSmallFractions) {
    int shrunk = 0, kept = 0;
    for (int32_t k = 1; k <= 40; ++k) {
        seed(k);
        TestSaver* s = design();
        add_pane(10, 10, 18, 109, 2);  // 9 wide
        const float f = fraction(*s);
        delete s;
        // The right edge is the one to watch: with f 0.1 it goes to 17.55 and is cut to 17, while
        // the left goes to 10.45 and stays at 10.
        const bool moved = pane_rects()[0].right != 18;
        // More than 8 pixels must remain: f 0.1 leaves 8.1 and shrinks, f 0.2 leaves 7.2 and does
        // not. The limit is f = 1/9.
        EXPECT_EQ(moved, 9 * (1 - f) > 8) << "f " << f;
        (moved ? shrunk : kept) += 1;
        // Empties the list, so that index 0 is the new pane in the next round.
        clear_panes();
    }
    EXPECT_GT(shrunk, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(ShrinkTest, NothingShrinksWithoutEveryCondition) {
    struct Case {
        int16_t flag, drawing;
        bool whole;
    } cases[] = {{0, 1, true}, {1, 0, true}, {1, 1, false}};
    // Each case breaks exactly one condition and keeps the other two.
    for (const Case& c : cases) {
        TestSaver* s = design();
        swin->shrink_panes = c.flag;
        s->drawing = c.drawing;
        if (!c.whole) s->view.x_hi = 0.9f;  // 3.8 of the 4 square units
        add_pane(100, 50, 299, 149, 2);
        delete s;
        EXPECT_EQ(pane_rects()[0], (PaneRect{100, 50, 299, 149, 0, 0, 2}));
        clear_panes();
    }
}

TEST_F(SaverTest, PaneScalesFollowTheView) {
    Saver s;
    s.view.reset();
    s.view.x_lo = -0.5f;  // x span 1.5
    add_pane(0, 0, 99, 49);
    add_pane(0, 0, 9, 9, 3);
    s.set_pane_scales();
    EXPECT_FLOAT_EQ(s.pane_span_x, float(4.0 / 1.5));
    EXPECT_FLOAT_EQ(s.pane_span_y, 2.0f);
    ListIter<Pane*> it(panes);
    it.to_first();
    EXPECT_FLOAT_EQ(it.cur->value->x_unit, float(4.0 / 1.5) / 100);
    // The y span is the full 2, so the scale is 4 / 2 = 2, and over 50 rows a pixel is 0.04.
    EXPECT_FLOAT_EQ(it.cur->value->y_unit, 2.0f / 50);
    it++;
    EXPECT_FLOAT_EQ(it.cur->value->x_unit, float(4.0 / 1.5) / 10);  // every layout
}

TEST_F(SaverTest, ClearingThePanesForgetsTheRunningDesignsPane) {
    auto* s = new Saver;
    // The design must be the window's current one, since clear_panes is given no design whose pane
    // it could reset.
    swin->current_saver = s;
    s->pane = add_pane(0, 0, 9, 9);
    clear_panes();
    EXPECT_EQ(panes.count, 0);
    EXPECT_EQ(s->pane, nullptr);
    // Cleared before the delete, so that the window does not keep a pointer to a destroyed design.
    swin->current_saver = nullptr;
    delete s;
}

}  // namespace
}  // namespace core_test
