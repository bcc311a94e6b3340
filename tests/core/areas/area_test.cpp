// Drawing areas: the bounds of each area type, their snapping, and the view choice.
#include <gtest/gtest.h>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/saver_construction_fixture.h"

namespace core_test {
namespace {

// Fixture that gives each test a fresh design. The base set-up runs before the design is built and
// the base tear-down after it is deleted, so the design lives wholly inside the base fixture's
// state.
class AreaTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        s = new Saver;
        s->x_unit = s->y_unit = 1.0f / 64;  // bounds snap to 64ths exactly
    }
    void TearDown() override {
        delete s;
        DesignTest::TearDown();
    }
    Saver* s = nullptr;
};

// One table row for both bounds tests. v is the coordinate held fixed: y where the x bounds are
// asked for, x where the y bounds are.
struct Bound {
    int16_t at;
    float v;         // the row y (or the column x)
    float lo, hi;    // expected bounds
};

// Type 1 is the unit circle: at row 0.6 the half width sqrt(1 - 0.36) = 0.8 is 51.2 64ths and
// snaps to 51 / 64 = 0.796875. In type 2 the half width grows linearly from cr[0] at y = -1 to 1
// at y = 1, so row 0 gives 0.75. Rows beyond the circle, and types 3 and 9, give 0 and 0.
TEST_F(AreaTest, RowBoundsOfEachType) {
    s->cr[0] = 0.5f;
    s->cr[3] = 0.75f;
    const Bound rows[] = {
        {0, 0.3f, -1, 1},       {1, 1, 0, 0},           {1, -1.5f, 0, 0},      {1, 0.6f, -0.796875f, 0.796875f},
        {2, -1, -0.5f, 0.5f},   {2, 1, -1, 1},          {2, 0, -0.75f, 0.75f}, {4, 0, 0.25f, 0.75f},
        {4, 1, 0.25f, 0.75f},   {5, 1, -1, 1},          {5, -1, 1, 1},         {5, 0.5f, -0.5f, 1},
        {6, 0.5f, -1, -0.5f},   {3, 0.2f, 0, 0},        {9, 0.2f, 0, 0},
    };
    for (const Bound& b : rows) {
        s->at = b.at;
        EXPECT_FLOAT_EQ(s->area_min_x(b.v), b.lo) << "type " << b.at << " row " << b.v;
        EXPECT_FLOAT_EQ(s->area_max_x(b.v), b.hi) << "type " << b.at << " row " << b.v;
    }
    // The band: ((2c - 1) y -+ c) / 2 + 2d - 1 within -1..1, here c = 0.8, d = 0.1.
    s->cr[0] = 0.8f;
    s->cr[3] = 0.1f;
    s->at = 4;
    EXPECT_FLOAT_EQ(s->area_min_x(0.5f), -1.0f);  // -1.05 held at -1
    EXPECT_FLOAT_EQ(s->area_max_x(0.5f), -0.25f);
    EXPECT_FLOAT_EQ(s->area_max_x(0.6f), -0.21875f);  // -0.22 snapped to a 64th
}

TEST_F(AreaTest, ColumnBoundsOfEachType) {
    s->cr[0] = 0.5f;
    const Bound columns[] = {
        {0, 0.3f, -1, 1},   {1, 0, -1, 1},       {2, -0.75f, 0, 1},   {2, 0.75f, 0, 1},  {2, 0.25f, -1, 1},
        {2, -1, 1, 1},      {4, -0.75f, 1, -1},  {4, -0.25f, 0, 1},   {4, 0.25f, -1, 0}, {4, 0.5f, 1, -1},
        {5, 0.25f, -0.25f, 1}, {6, 0.25f, -1, -0.25f}, {3, 0, 0, 0},
    };
    for (const Bound& b : columns) {
        s->at = b.at;
        EXPECT_FLOAT_EQ(s->area_min_y(b.v), b.lo) << "type " << b.at << " column " << b.v;
        EXPECT_FLOAT_EQ(s->area_max_y(b.v), b.hi) << "type " << b.at << " column " << b.v;
    }
    s->cr[0] = 0;
    s->at = 4;
    EXPECT_FLOAT_EQ(s->area_min_y(0.1f), -1.0f);
    EXPECT_FLOAT_EQ(s->area_max_y(0.1f), -1.0f);
}

TEST_F(AreaTest, BoundsSnapToThePanesGrid) {
    Pane p(0, 0, 19, 9, 0, 0, 0);
    p.x_unit = 0.1f;
    // Ten rows over -1..1 would make the unit 0.2. The expected -0.25 lies on the grid of 0.25
    // instead, so the snapping goes by the pane's unit fields and not by its pixel size.
    p.y_unit = 0.25f;
    s->at = 5;  // left bound -y
    EXPECT_NEAR(s->area_min_x(-0.33f, &p), 0.3, 1e-6);   // 13.3 pixels from the edge -> 13
    EXPECT_NEAR(s->area_min_x(-0.36f, &p), 0.4, 1e-6);   // 13.6 -> 14
    EXPECT_NEAR(s->area_min_y(0.3f, &p), -0.25, 1e-6);   // 2.8 rows -> 3
    EXPECT_FLOAT_EQ(s->area_min_x(-0.33f), 0.328125f);   // without a pane: the design's grid
    s->at = 0;
    EXPECT_EQ(s->area_min_x(0, &p), -1.0f);
    EXPECT_EQ(s->area_max_x(0, &p), 1.0f);
}

TEST_F(AreaTest, InArea) {
    s->at = 1;
    EXPECT_EQ(s->in_area(0, 0), 1);
    EXPECT_EQ(s->in_area(0.5f, 0.5f), 1);
    EXPECT_EQ(s->in_area(0.75f, 0.75f), 0);
    // The row bounds beyond the circle are 0 and 0, which x = 0 would satisfy, so this point is
    // rejected by its y and not by its row.
    EXPECT_EQ(s->in_area(0, 1.01f), 0);
    s->at = 0;
    EXPECT_EQ(s->in_area(1, 1), 1);   // both bounds inclusive
    EXPECT_EQ(s->in_area(0, -1.5f), 0);
    EXPECT_EQ(s->in_area(5, 0), 0);
}

TEST_F(AreaTest, AreaSizeInPixels) {
    layout_width = 300;
    layout_height = 200;
    s->view.reset();
    EXPECT_EQ(s->area_width(), 300);
    EXPECT_EQ(s->area_height(), 200);
    // A view without extent still measures one pixel each way, so a size is not 0 here.
    s->view.x_hi = s->view.x_lo;
    s->view.y_hi = s->view.y_lo = 0.5f;
    EXPECT_EQ(s->area_width(), 1);
    EXPECT_EQ(s->area_height(), 1);
}

// The window a view choice makes, predicted from a copy of the design's generator.
struct Window {
    float x_lo, x_hi, y_lo, y_hi;
};

// The generator comes by value, so predicting leaves the design's own sequence where it was. The
// draws must keep this order: whole view or not, the scale, left, top. The scale is drawn just
// when the current window covers less than 95% of the square, whose area is 4.
Window predict(Random r, const ZoomWindow& current, float lw, float lh) {
    if (r.uniform() < 0.5) return {-1, 1, -1, 1};
    const float xs = current.x_hi - current.x_lo, ys = current.y_hi - current.y_lo;
    const double s = double(xs) * ys / 4 >= 0.95 ? 1.0 : 1 - r.uniform();
    // The longer side of the layout gets the smaller share of the world. At 400 x 200 and scale s,
    // w = s and h = 2s, and both come to 200s pixels.
    const double w = lw > lh ? double(lh) * 2 / lw * s : 2 * s;
    const double h = lw > lh ? 2 * s : double(lw) * 2 / lh * s;
    const double left = r.uniform() * (2 - w) - 1;
    const double top = r.uniform() * (2 - h) - 1;
    return {float(left), float(left + w), float(top), float(top + h)};
}

TEST_F(AreaTest, ViewChoiceSquareInPixels) {
    clear_panes();
    Pane* p = add_pane(0, 0, 399, 199, 0);
    layout_width = 400;
    layout_height = 200;
    int32_t whole = 0, shrunk = 0;
    for (int32_t k = 0; k < 40; ++k) {
        s->rand.set_seed(k);
        if (k % 2) {  // from a smaller window the scale is drawn too
            s->view.x_lo = -0.5f;
            s->view.x_hi = 0.5f;
        } else {
            s->view.reset();
        }
        // Predicted before the choice, because choose_view replaces the view and moves the
        // generator on.
        const Window want = predict(s->rand, s->view, layout_width, layout_height);
        const float units = s->x_unit;
        s->choose_view();
        EXPECT_FLOAT_EQ(s->view.x_lo, want.x_lo);
        EXPECT_FLOAT_EQ(s->view.x_hi, want.x_hi);
        EXPECT_FLOAT_EQ(s->view.y_lo, want.y_lo);
        EXPECT_FLOAT_EQ(s->view.y_hi, want.y_hi);
        // The drawing mapping and the panes' units follow the bounds; the design's own
        // units keep their value.
        EXPECT_NEAR(s->view.mid_x + s->view.half_w, s->view.x_hi, 1e-6);
        EXPECT_NEAR(s->view.mid_y - s->view.half_h, s->view.y_lo, 1e-6);
        EXPECT_FLOAT_EQ(p->x_unit, 4 / (s->view.x_hi - s->view.x_lo) / 400);
        EXPECT_EQ(s->x_unit, units);
        // A world unit is half the layout: 200 pixels across and 100 down.
        const float wpx = (s->view.x_hi - s->view.x_lo) * 200, hpx = (s->view.y_hi - s->view.y_lo) * 100;
        if (want.x_lo == -1 && want.x_hi == 1) ++whole;
        else {
            EXPECT_NEAR(wpx, hpx, 1e-3);  // square in pixels
            EXPECT_TRUE(k % 2 || hpx == 200) << k;  // from the whole square at full scale
            ++shrunk;
        }
    }
    // Both outcomes must have occurred among the 40 seeds, or the checks inside one branch would
    // have proved nothing.
    EXPECT_GT(whole, 5);
    EXPECT_GT(shrunk, 5);
}

TEST_F(AreaTest, ViewChoiceOfTheWideSpreads) {
    layout_width = 300;
    layout_height = 100;
    spread_mode = 2;
    // Four different values, so that the place shows which one was used: type 8 follows entry 0
    // and type 12 entry 2.
    swin->run_rands[0] = 0.25f;
    swin->run_rands[1] = 0.5f;
    swin->run_rands[2] = 1.0f;
    swin->run_rands[3] = 0.0f;
    for (int16_t type : {8, 9, 11, 12}) {
        spread_type = type;
        for (int32_t k = 0; k < 10; ++k) {
            s->rand.set_seed(k);
            s->view.reset();
            Random r = s->rand;
            const bool half = r.uniform() < 0.5;
            s->choose_view();
            if (half || type == 9 || type == 11) {
                EXPECT_EQ(s->view.x_lo, -1);
                EXPECT_EQ(s->view.y_hi, 1);
                continue;
            }
            // Every design of the run at the same place: w = 2/3, h = 2.
            const float x = type == 8 ? 0.25f * (2 - 2.0f / 3) - 1 : 1.0f * (2 - 2.0f / 3) - 1;
            // Type 8 starts at 0.25 * 4/3 - 1 = -2/3. Type 12 starts at 1/3 and so ends at the
            // right edge, 1. The seed has no part in the place.
            EXPECT_NEAR(s->view.x_lo, x, 1e-6) << type;
            EXPECT_NEAR(s->view.x_hi, x + 2.0f / 3, 1e-6) << type;
            EXPECT_NEAR(s->view.y_lo, -1, 1e-6) << type;
            EXPECT_NEAR(s->view.y_hi, 1, 1e-6) << type;
        }
    }
}

TEST_F(AreaTest, SpareScales) {
    float* r = s->spare_range;
    r[0] = 0.5f;
    r[1] = 0.5f;
    r[3] = -1;
    r[4] = 3;
    // The scale is 2 over the length of the range. The first range has equal ends, which would
    // divide by zero, so its upper end moves to 1.5 and the scale is 2 / 1 = 2. The second, -1 to
    // 3, gives 2 / 4 = 0.5.
    s->set_spare_scales();
    EXPECT_EQ(r[1], 1.5f);
    EXPECT_EQ(r[2], 2.0f);
    EXPECT_EQ(r[5], 0.5f);
}

}  // namespace
}  // namespace core_test
