// The grid: its own draws after the base's in their order and the steps widened for wide
// strokes; rows from one step above the bottom edge, columns from the left edge, none where
// a column of the area is empty; the lattice; steps at least twice the pen; a budget that
// grows while the grid is drawn, a message that cuts it short and the tick that resumes;
// directions left unset by a waiting message; every line type on both screen depths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "core/strokes/brush_tip.h"
#include "designs/grid/grid_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"
#include "winlayer/pen.h"

namespace {

using design_test::ScreenDesignTest;
using design_test::seed_run;

constexpr COLORREF ink = RGB(250, 240, 10);

std::unique_ptr<GridSaver> grid_of(int32_t seed) { return design_test::design_of<GridSaver>(seed); }

int32_t grid_seed(const std::function<bool(const GridSaver&)>& meets) {
    for (int32_t seed = 1; seed < 2000; ++seed)
        if (meets(*grid_of(seed))) return seed;
    ADD_FAILURE() << "no seed found";
    return 1;
}

float at_least(float v, double low) { return v > low ? v : float(low); }

class GridTest : public ScreenDesignTest {
protected:
    // Plain lines of the ink colour without warp over the square in one pane.
    void plain(GridSaver& g) {
        quiet(g);
        lay_out(g, 1, 1, false);
        g.lt = 0;
        g.at = 0;
        g.function_mode = 0;
        g.shape_colour_mode = 0;  // strokes untinted
        g.colour = Colour(ink);
        g.shadow = 0;
        g.glow_mode = 0;
        g.passes = 1;
        g.mlw = 1;
    }
    void draw(GridSaver& g, int16_t pen_width = 1) {
        in_paint(g, ink, &ink, [&] {
            Pen wide(Colour(ink), pen_width, PS_SOLID);
            Pen* const pen = g.pen;
            g.pen = &wide;
            g.draw();
            g.pen = pen;
        });
    }
    // The pixel rows (or columns) that hold more than half a screen of ink.
    std::set<int16_t> inked_rows() const {
        std::set<int16_t> r;
        for (int16_t y = 0; y < height; ++y) {
            int16_t n = 0;
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) == ink;
            if (n > width / 2) r.insert(y);
        }
        return r;
    }
    std::set<int16_t> inked_columns() const {
        std::set<int16_t> c;
        for (int16_t x = 0; x < width; ++x) {
            int16_t n = 0;
            for (int16_t y = 0; y < height; ++y) n += pixel(x, y) == ink;
            if (n > 4) c.insert(x);
        }
        return c;
    }
    int16_t row_of(double y) const { return ftoi16(height / 2 + 0.5 + height / 2 * y); }
    int16_t column_of(double x) const { return ftoi16(width / 2 + 0.5 + width / 2 * x); }
};

TEST_F(GridTest, ItsOwnDrawsFollowTheBase) {
    for (int16_t mode : {0, 1, 2}) {
        swin->start_mode = mode;  // line types 4 and 8 in start modes 1 and 2
        const int32_t seed = grid_seed([mode](const GridSaver& g) { return mode != 0 || g.lt == 3; });
        seed_run(seed);
        Saver base;
        Random r = base.rand;
        const Random run = app.rand;
        const auto g = grid_of(seed);
        int16_t columns = 0, rows = 0;
        while (!columns && !rows) {
            columns = int16_t(r.uniform() < swin->run_rands[0]);
            rows = int16_t(r.uniform() < swin->run_rands[1]);
        }
        EXPECT_EQ(g->columns, columns);
        EXPECT_EQ(g->rows, rows);
        float x_adj = at_least(float(r.uniform()), 2.0 * base.x_unit);
        float y_adj = at_least(float(r.uniform()), 2.0 * base.y_unit);
        const int16_t lattice = columns && rows ? int16_t(r.uniform() < swin->run_rands[54]) : int16_t(0);
        EXPECT_EQ(g->lattice, lattice);
        // The current point one step in from the area's bottom-left corner, before widening.
        EXPECT_EQ(g->cur_x, base.cur_x + x_adj);
        EXPECT_EQ(g->cur_y, base.cur_y + y_adj);
        app.rand = run;
        EXPECT_EQ(g->lt, base.choose_line_type());
        EXPECT_EQ(g->lt, mode == 0 ? 3 : mode == 1 ? 4 : 8);
        float w = 0, h = 0;
        if (g->lt == 3) {
            w = g->curve_w;
            h = g->curve_h;
        } else if (g->lt == 4) {
            w = g->spray_w;
            h = g->spray_h;
        } else {
            // The tip made for the widths takes its fade from the design's generator.
            ASSERT_NE(g->tip, nullptr);
            w = tip_width(g->tip);
            h = tip_height(g->tip);
            if (!base.tip) r.next();
        }
        x_adj = at_least(x_adj, 2.0 * w * base.x_unit);
        y_adj = at_least(y_adj, 2.0 * h * base.y_unit);
        EXPECT_EQ(g->x_adj, x_adj) << mode;
        EXPECT_EQ(g->y_adj, y_adj) << mode;
        EXPECT_EQ(g->rand.next(), r.next()) << mode;
        EXPECT_EQ(g->rand.seed(), base.rand.seed());
    }
    swin->start_mode = 0;
}

TEST_F(GridTest, RowsStartOneStepInColumnsAtTheEdge) {
    const auto g = grid_of(3);
    plain(*g);
    g->rows = 1;
    g->columns = 0;
    g->lattice = 0;
    g->x_adj = g->y_adj = 0.25f;
    g->cur_y = -1 + 0.25f;
    draw(*g);
    EXPECT_EQ(g->ic, 0);
    // Rows at -0.75, -0.5 .. 0.75 (y = 1 lies past the screen's lower edge), each a line
    // one or two pixels wide; none at the top edge, y = -1.
    const std::set<int16_t> rows = inked_rows();
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(rows.count(row_of(-1 + 0.25 * k)), 1u) << k;
    for (int16_t r : rows) {
        const int16_t k = int16_t(ftoi16((r - height / 2.0) / (height / 8.0) + 4.5));
        EXPECT_LE(std::abs(r - row_of(-1 + 0.25 * k)), 1) << r;
    }
    EXPECT_EQ(rows.count(0), 0u);

    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    const auto c = grid_of(3);
    plain(*c);
    c->rows = 0;
    c->columns = 1;
    c->lattice = 0;
    c->x_adj = c->y_adj = 0.25f;
    draw(*c);
    const std::set<int16_t> columns = inked_columns();
    EXPECT_EQ(columns.count(0), 1u);  // x = -1
    EXPECT_EQ(columns.count(column_of(-0.75)), 1u);
    EXPECT_EQ(columns.count(column_of(0)), 1u);
}

TEST_F(GridTest, EmptyColumnsOfTheAreaGetNoStroke) {
    const auto g = grid_of(5);
    plain(*g);
    g->at = 1;  // the disc: the columns at x = -1 and 1 are empty
    g->rows = 0;
    g->columns = 1;
    g->lattice = 0;
    g->x_adj = 0.5f;
    draw(*g);
    const std::set<int16_t> columns = inked_columns();
    EXPECT_EQ(columns.count(0), 0u);
    EXPECT_EQ(columns.count(column_of(-0.5)), 1u);
    EXPECT_EQ(columns.count(column_of(0)), 1u);
}

TEST_F(GridTest, TheLatticeSetsAShapeAtEveryPoint) {
    const auto g = grid_of(7);
    plain(*g);
    g->rows = g->columns = 0;
    g->lattice = 1;
    g->dt = 10;
    g->mfbw = g->mfbh = 1;
    g->shape_colour_mode = 0;
    g->index_jitter = 0;
    g->cycle_mode = 0;
    g->x_adj = g->y_adj = 0.5f;
    draw(*g);
    // Five by five points from (-1, -1); those on the lower and right edges fall off the screen.
    for (double y : {-1.0, -0.5, 0.0, 0.5})
        for (double x : {-1.0, -0.5, 0.0, 0.5}) {
            bool near = false;
            for (int16_t dy = -1; dy <= 1; ++dy)
                for (int16_t dx = -1; dx <= 1; ++dx)
                    near = near || pixel(int16_t(column_of(x) + dx), int16_t(row_of(y) + dy)) == ink;
            EXPECT_TRUE(near) << x << "," << y;
        }
    EXPECT_EQ(g->ic, 0);
}

TEST_F(GridTest, StepsAreAtLeastTwicePenWidth) {
    const auto g = grid_of(9);
    plain(*g);
    g->x_adj = g->y_adj = 0.001f;
    draw(*g, 10);
    EXPECT_EQ(g->x_adj, float(2.0 * 10 * g->x_unit));
    EXPECT_EQ(g->y_adj, float(2.0 * 10 * g->y_unit));
    // A wider step stays.
    const auto h = grid_of(9);
    plain(*h);
    h->x_adj = 0.7f;
    draw(*h, 10);
    EXPECT_EQ(h->x_adj, 0.7f);
}

TEST_F(GridTest, AMessageCutsTheGridShortAndTheNextTickResumesTheRows) {
    const auto g = grid_of(11);
    plain(*g);
    g->rows = g->columns = 1;
    g->lattice = 0;
    g->x_adj = g->y_adj = 0.125f;
    g->cur_y = -1 + 0.125f;
    const int32_t ic = g->ic = 1000;
    message_after(40);
    draw(*g);
    message_after(-1);
    // Each granted step grew the budget by one; the three refused after the message (rows,
    // columns, the closing step) spent nothing of what was added before them.
    EXPECT_EQ(g->ic, ic + int32_t(g->steps) - 3 + 3 * (g->decr + 1));
    EXPECT_GT(g->cur_y, -1 + 0.125f);
    EXPECT_LT(g->cur_y, 1.0f);
    const float stopped = g->cur_y;
    draw(*g);
    EXPECT_EQ(g->ic, 0);
    EXPECT_GT(g->cur_y, 1.0f);
    EXPECT_GE(g->cur_y, stopped);
    EXPECT_GT(g->cur_x, 1.0f);
}

TEST_F(GridTest, AMessageWhileTheDirectionsAreDrawnLeavesAnEmptyGrid) {
    message_after(0);
    const int32_t seed = grid_seed([](const GridSaver& g) { return g.columns == 0 && g.rows == 0; });
    const auto g = grid_of(seed);
    message_after(-1);
    EXPECT_EQ(g->columns, 0);
    EXPECT_EQ(g->rows, 0);
    EXPECT_EQ(g->lattice, 0);
    plain(*g);
    draw(*g);
    EXPECT_EQ(inked_rows().size() + inked_columns().size(), 0u);
    EXPECT_EQ(g->ic, 0);
    EXPECT_EQ(g->steps, 2);  // the closing step and hold_picture's
}

TEST_F(GridTest, ItsSlots) {
    const auto g = grid_of(13);
    EXPECT_EQ(g->number(), 6);
    EXPECT_EQ(g->duration(), 2);
    EXPECT_EQ(g->works_on_erased(), 1);
    for (auto op : {&Saver::draw_spread5, &Saver::draw_spread11}) {
        const auto d = grid_of(13);
        plain(*d);
        run(*d, op);
        EXPECT_EQ(d->ic, 0);
        EXPECT_EQ(spread_life, 0);
        EXPECT_EQ(inked_rows().size() + inked_columns().size(), 0u);
    }
}

// Every line type rules a grid on a palette screen and on a true-colour one, and leaves no
// GDI object behind.
class GridDepth : public GridTest, public ::testing::WithParamInterface<int16_t> {
protected:
    GridDepth() { depth = GetParam(); }
};

TEST_P(GridDepth, EveryLineTypeDraws) {
    for (int16_t lt = 0; lt <= 8; ++lt) {
        const auto g = grid_of(17);
        plain(*g);
        lay_out(*g, 2, 2, true);
        g->lt = lt;
        g->rows = g->columns = 1;
        g->lattice = 1;
        g->x_adj = g->y_adj = 0.3f;
        // The warp turns the grid, so that the boxes of line types 5 to 7 have an area.
        g->function_mode = 1;
        g->warp_count = 0;
        g->angle_cos = float(std::cos(0.5));
        g->angle_sin = float(std::sin(0.5));
        paint_rect(0, 0, width, height, RGB(0, 0, 0));
        run(*g, &Saver::draw, &ink);
        EXPECT_EQ(objects_left, 0) << lt;
        EXPECT_EQ(g->ic, 0) << lt;
        const int32_t n = inked();
        // The brush tip's stamps may be too faint to show on black.
        if (lt != 8) {
            EXPECT_GT(n, width * height / 100) << lt;
        }
        snapshot("grid_lt" + std::to_string(lt) + "_" + std::to_string(depth));
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, GridDepth, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
