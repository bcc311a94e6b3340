// The layout schemes of spread type 1, built on planned grids: their pane lists, the
// scheme weights, the inset of long spreads, and pictures of every scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/layout_schemes.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "core/spread/spread_plan.h"
#include "core/support.h"
#include "platform/testing.h"
#include "platform/win16.h"

namespace core_test {
namespace {

// Builds each layout scheme from a hand-made plan and checks the panes it leaves behind. A test
// usually seeds the random draws, makes a plan with plan_for, which also switches to the screen
// under test, and passes it to build_scheme. The results are shared state: the pane list read
// through pane_rects, the layout count in swin, and for some schemes long_spreads. Passes that
// build again on the same list call clear_panes first, so that panes of one scheme are not counted
// with the next. The last test draws the panes into picture files for viewing.
class SchemeTest : public CoreTest {
protected:
    SpreadPlan plan_for(const Screen& s, int16_t rows, int16_t cols) {
        use_screen(s);
        SpreadPlan p;
        p.width = s.width;
        p.height = s.height;
        p.rows = rows;
        p.cols = cols;
        p.fx = 1;
        p.fy = 1;
        p.inset = 0.25f;
        return p;
    }
};

// Takes right and bottom as exclusive, which suits the mosaic blocks; an inclusive pane would need
// 1 added to each side. The 64-bit cast keeps the product and the sums built on it from
// overflowing.
int64_t area(const PaneRect& p) { return int64_t(p.right - p.left) * (p.bottom - p.top); }

// Pane rectangles taken as half-open [left, right) x [top, bottom) do not overlap.
bool disjoint(const std::vector<PaneRect>& v) {
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j) {
            const PaneRect &a = v[i], &b = v[j];
            // The strict comparisons let panes share an edge: [0, 320) and [320, 640) do not
            // overlap. Both axes must overlap for a pair to fail, and an empty list or a single
            // pane passes.
            if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) return false;
        }
    return true;
}

// The inclusive panes tile the screen exactly.
void expect_tiles_screen(const std::vector<PaneRect>& v, const Screen& s) {
    // Neither check is enough alone: an overlap could hide a gap of the same area in the sum, and
    // disjoint panes could leave gaps. On 640 x 480 four panes like 0..319 by 0..239 give 4 *
    // 76800 = 307200, the whole screen.
    int64_t sum = 0;
    std::vector<PaneRect> open;
    for (const PaneRect& p : v) {
        sum += int64_t(p.right - p.left + 1) * (p.bottom - p.top + 1);
        // Adding 1 turns the inclusive edges into the half-open ones that disjoint expects.
        // Without it, panes sharing a one-pixel column would pass as separate.
        open.push_back({p.left, p.top, int16_t(p.right + 1), int16_t(p.bottom + 1), 0, 0, 0});
    }
    EXPECT_EQ(sum, int64_t(s.width) * s.height);
    EXPECT_TRUE(disjoint(open));
}

TEST_F(SchemeTest, FourQuadrantsMirrorEachOther) {
    for (const Screen& s : screens) {
        SpreadPlan p = plan_for(s, 8, 8);
        build_scheme(4, p);
        std::vector<PaneRect> v = pane_rects();
        // Sorted by row and then column, so the comparison does not depend on the order in which
        // the scheme adds its panes.
        std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
        // The halves are rounded down, and the right and bottom panes run to the last pixel, so an
        // odd size leaves its extra pixel there.
        const int16_t hw = int16_t(s.width / 2), hh = int16_t(s.height / 2);
        const int16_t W = s.width, H = s.height;
        EXPECT_EQ(v, (std::vector<PaneRect>{{0, 0, int16_t(hw - 1), int16_t(hh - 1), 0, 0, 0},
                                            {hw, 0, int16_t(W - 1), int16_t(hh - 1), 1, 0, 0},
                                            {0, hh, int16_t(hw - 1), int16_t(H - 1), 0, 1, 0},
                                            {hw, hh, int16_t(W - 1), int16_t(H - 1), 1, 1, 0}}))
            << s.name;
        EXPECT_EQ(swin->layout_count, 1);
        clear_panes();
    }
}

TEST_F(SchemeTest, OneFullAndOneCentredPane) {
    for (const Screen& s : screens) {
        SpreadPlan p = plan_for(s, 4, 4);
        // Set before each build so that the zero checked afterwards can only come from the scheme:
        // a single pane turns long spreads off.
        long_spreads = 1;
        build_scheme(3, p);
        EXPECT_EQ(pane_rects(), (std::vector<PaneRect>{{0, 0, int16_t(s.width - 1), int16_t(s.height - 1), 0, 0, 0}}));
        EXPECT_EQ(long_spreads, 0);
        clear_panes();
        long_spreads = 1;
        build_scheme(5, p);
        ASSERT_EQ(pane_rects().size(), 1u);
        const PaneRect c = pane_rects()[0];
        EXPECT_GT(c.right - c.left + 1, 8) << s.name;
        EXPECT_GT(c.bottom - c.top + 1, 8);
        EXPECT_NEAR(c.left + c.right, s.width - 1, 1);  // equal margins
        EXPECT_NEAR(c.top + c.bottom, s.height - 1, 1);
        // The margins take the same share of the width and of the height, so the pane keeps the
        // screen's proportions. The tolerance is two pixels of the shorter side, 2 / 480 = 0.004
        // on 640 x 480.
        EXPECT_NEAR(double(c.left) / s.width, double(c.top) / s.height, 2.0 / std::min(s.width, s.height));
        EXPECT_EQ(long_spreads, 0);
        clear_panes();
    }
}

TEST_F(SchemeTest, PlainGridsTileTheScreen) {
    const Screen& s = screens[0];
    for (int16_t scheme : {6, 11, 2}) {
        for (int32_t k = 1; k <= 10; ++k) {
            seed(k);
            // Rows run through 1, 2, 4 and 8 and columns through 1, 2, 4, 8 and 16, in ten
            // different pairs; k = 9 gives 2 rows and 16 columns. These all divide 640 x 480
            // exactly, so the column and row found by division below are exact too.
            SpreadPlan p = plan_for(s, int16_t(1 << (k % 4)), int16_t(1 << (k % 5)));
            build_scheme(scheme, p);
            const std::vector<PaneRect> v = pane_rects();
            ASSERT_EQ(int32_t(v.size()), p.rows * p.cols) << scheme;
            expect_tiles_screen(v, s);
            std::set<int16_t> ids;
            for (const PaneRect& r : v) {
                EXPECT_GE(r.layout, 0);
                // Scheme 6 may use ids 0 and 1 even where the layout count is 1, so its bound is
                // never below 2.
                EXPECT_LT(r.layout, scheme == 6 ? std::max<int16_t>(swin->layout_count, 2) : swin->layout_count);
                ids.insert(r.layout);
                const bool odd_column = (r.left / (s.width / p.cols)) % 2 == 1;
                const bool odd_row = (r.top / (s.height / p.rows)) % 2 == 1;
                if (scheme != 2) {
                    EXPECT_EQ(r.flip_x, int16_t(odd_column)) << r;  // fx and fy are set
                    EXPECT_EQ(r.flip_y, int16_t(odd_row)) << r;
                } else {
                    // Scheme 2 may leave an odd column or row unflipped, so only the even ones
                    // have a certain value.
                    if (!odd_column) {
                        EXPECT_EQ(r.flip_x, 0);
                    }
                    if (!odd_row) {
                        EXPECT_EQ(r.flip_y, 0);
                    }
                }
            }
            if (scheme == 11) {
                EXPECT_EQ(swin->layout_count, p.rows * p.cols);
            }
            if (scheme == 2) {
                EXPECT_EQ(ids, std::set<int16_t>{0});
            }
            clear_panes();
        }
    }
}

TEST_F(SchemeTest, CheckerboardIdsAlternate) {
    swin->run_rands[39] = 1.9f;  // cb whenever u < 0.95
    int boards = 0;
    for (int32_t k = 1; k <= 10; ++k) {
        seed(k);
        SpreadPlan p = plan_for(screens[0], 4, 4);
        build_scheme(6, p);
        // A count of 2 marks the runs that drew a checkerboard; other runs have no alternating ids
        // to check.
        if (swin->layout_count != 2) continue;
        ++boards;
        for (const PaneRect& r : pane_rects()) {
            const int i = r.left / 160, j = r.top / 120;
            // Id 1 goes where column and row are both even or both odd: the pane at (0, 0) has it,
            // the one at (160, 0) has 0 and the one at (160, 120) has 1 again.
            EXPECT_EQ(r.layout, int16_t(i % 2 == j % 2));
        }
        clear_panes();
    }
    // Guards against a test that passes because hardly any run drew a board.
    EXPECT_GT(boards, 5);
}

TEST_F(SchemeTest, StripesCrossTheScreen) {
    for (const Screen& s : screens) {
        seed(3);
        SpreadPlan p = plan_for(s, 4, 2);
        build_scheme(10, p);
        const std::vector<PaneRect> v = pane_rects();
        // Two full-height columns and four full-width rows make six panes. They cross each other,
        // so the tiling check does not apply here.
        ASSERT_EQ(v.size(), 6u);
        int columns = 0, rows = 0;
        for (const PaneRect& r : v) {
            // The width limit keeps a pane that fills the screen from counting as a column, and
            // the height limit below does the same for rows. The extra pixel allows for rounding.
            if (r.top == 0 && r.bottom == s.height - 1 && r.right - r.left + 1 <= s.width / 2 + 1) ++columns;
            if (r.left == 0 && r.right == s.width - 1 && r.bottom - r.top + 1 <= s.height / 4 + 1) ++rows;
            EXPECT_LT(r.layout, swin->layout_count);
        }
        EXPECT_EQ(columns, 2) << s.name;
        EXPECT_EQ(rows, 4) << s.name;
        clear_panes();
    }
}

// Whether each pane is one of the cells of the grid of the plan.
void expect_grid_cells(const SpreadPlan& p) {
    std::set<std::pair<int16_t, int16_t>> cells;
    // Multiplies before dividing and then cuts the fraction off: column 3 of 8 on a width of 100
    // starts at 37, where whole cells of 12 would give 36. Only the top-left corners are compared,
    // not the sizes.
    for (int16_t i = 0; i < p.cols; ++i)
        for (int16_t j = 0; j < p.rows; ++j)
            cells.insert({int16_t(float(i) * p.width / p.cols), int16_t(float(j) * p.height / p.rows)});
    for (const PaneRect& r : pane_rects()) EXPECT_TRUE(cells.count({r.left, r.top})) << r;
}

TEST_F(SchemeTest, CirclesAndLinesKeepTheCellsTheyPassThrough) {
    for (const Screen& s : screens) {
        int lines_with_panes = 0;
        for (int32_t k = 1; k <= 12; ++k) {
            seed(k);
            SpreadPlan p = plan_for(s, 8, 8);
            build_scheme(1, p);  // a circle of radius at most 1 always meets the screen
            EXPECT_GE(pane_rects().size(), 1u) << s.name;
            // The grid has 8 * 8 = 64 cells, so a longer list of grid cells would have to hold one
            // of them twice.
            EXPECT_LE(pane_rects().size(), 64u);
            expect_grid_cells(p);
            clear_panes();
            build_scheme(9, p);  // on 48 x 32 the line steps by one pixel
            EXPECT_LE(pane_rects().size(), 64u);
            expect_grid_cells(p);
            // A line may miss the screen, so an empty list is allowed for one seed but not for all
            // twelve.
            lines_with_panes += !pane_rects().empty();
            clear_panes();
        }
        EXPECT_GT(lines_with_panes, 0) << s.name;
    }
}

TEST_F(SchemeTest, MosaicBlocksCoverTheirGridOnce) {
    const Screen& s = screens[0];
    for (int32_t k = 1; k <= 15; ++k) {
        seed(k);
        SpreadPlan p = plan_for(s, 1, 1);
        build_scheme(7, p);
        const std::vector<PaneRect> v = pane_rects();
        ASSERT_FALSE(v.empty());
        // Here right and bottom are exclusive, unlike in the plain grids: neighbouring blocks
        // share an edge value, so the panes go to disjoint unchanged.
        EXPECT_TRUE(disjoint(v));
        int64_t sum = 0;
        int16_t right = 0, bottom = 0;
        for (const PaneRect& r : v) {
            sum += area(r);
            right = std::max(right, r.right);
            bottom = std::max(bottom, r.bottom);
            EXPECT_LT(r.layout, swin->layout_count);
        }
        // The blocks do not overlap, so their areas add up to the rectangle from the origin to the
        // furthest edges only if no gap is left. That grid may be smaller than the screen.
        EXPECT_EQ(sum, int64_t(right) * bottom) << "seed " << k;  // the blocks fill their grid
        EXPECT_LE(right, s.width);
        EXPECT_LE(bottom, s.height);
        clear_panes();
    }
}

TEST_F(SchemeTest, ScatteredRectanglesReachAtMostEightPixelsPast) {
    for (const Screen& s : screens) {
        for (int32_t k = 1; k <= 10; ++k) {
            seed(k);
            SpreadPlan p = plan_for(s, 1, 1);
            build_scheme(8, p);
            ASSERT_FALSE(pane_rects().empty());
            for (const PaneRect& r : pane_rects()) {
                EXPECT_GE(r.left, 0);
                EXPECT_GE(r.right - r.left, 8);
                // A rectangle of the least width, 8, starting at 640 on a 640-pixel screen would
                // end at 648, just on this limit.
                EXPECT_LE(r.right, s.width + 8) << s.name;
                EXPECT_LE(r.bottom, s.height + 8);
                EXPECT_LT(r.layout, swin->layout_count);
            }
            clear_panes();
        }
    }
}

TEST_F(SchemeTest, SchemesOutsideTheTableReportAndBuildNothing) {
    // The values are just below, just above and well outside the range 1 to 11. Scheme 0 is the
    // grid, which has its own builder, build_grid.
    for (int16_t scheme : {0, 12, -1}) {
        SpreadPlan p = plan_for(screens[0], 2, 2);
        build_scheme(scheme, p);
        EXPECT_EQ(panes.count, 0);
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Invalid spread type");
}

TEST_F(SchemeTest, InsetPanesOfLongSpreads) {
    SpreadPlan p = plan_for(screens[0], 2, 2);
    long_spreads = 1;
    p.c1 = 1;  // the fraction stays 0.25 and the far side loses twice the inset
    build_scheme(2, p);
    std::vector<PaneRect> v = pane_rects();
    // The flips and ids are cleared because only the positions are compared here.
    for (PaneRect& r : v) r.flip_x = r.flip_y = r.layout = 0;
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    // Each cell is 320 x 240, so the inset is 80 across and 60 down. The first pane starts at 80
    // and is 320 - 2 * 80 = 160 wide, which ends it at 239; the second starts at 320 + 80 = 400.
    EXPECT_EQ(v, (std::vector<PaneRect>{{80, 60, 239, 179, 0, 0, 0},
                                        {400, 60, 559, 179, 0, 0, 0},
                                        {80, 300, 239, 419, 0, 0, 0},
                                        {400, 300, 559, 419, 0, 0, 0}}));
    EXPECT_EQ(p.inset_used, 1);
    clear_panes();
    SpreadPlan small = plan_for(screens[3], 4, 4);  // cells of 12 x 8: w * m is not above 8
    // Set again so that the small cells are the only reason for no inset: 12 * 0.25 is 3 pixels,
    // well under the limit.
    long_spreads = 1;
    build_scheme(2, small);
    EXPECT_EQ(small.inset_used, 0);
}

TEST_F(SchemeTest, SchemeWeights) {
    std::map<int16_t, int> seen;
    duration_total = 1;
    for (int32_t k = 0; k < 3000; ++k) seen[choose_scheme()]++;
    // A weight of 0 still gets a late place in the run's ordering, so such a scheme is rare
    // rather than impossible: scheme 5 while duration_total < 2, 7 and 8 with blob shape 3.
    EXPECT_LT(seen[5], 30);
    EXPECT_GT(seen[3], seen[1]);
    duration_total = 100;
    swin->blob_shape = 3;
    // Drops the counts drawn under the earlier settings, which would otherwise mix with the new
    // ones.
    seen.clear();
    for (int32_t k = 0; k < 3000; ++k) seen[choose_scheme()]++;
    EXPECT_LT(seen[7] + seen[8], 30);
    EXPECT_GT(seen[0], seen[2]);  // the grid is the common case
    EXPECT_GT(seen[5], 0);
    // A speed of 1 overrides the weights, so every draw gives the single full pane.
    swin->speed = 1;
    for (int32_t k = 0; k < 20; ++k) EXPECT_EQ(choose_scheme(), 3);
}

// Pictures of the schemes: each pane filled by its layout id (grey outside every layout),
// outlined, with a white corner where its unit square's top-left corner lies, so that
// the mirrors show.
COLORREF layout_colour(int16_t id) {
    static const COLORREF colours[] = {RGB(200, 60, 60),  RGB(60, 160, 60),  RGB(60, 90, 200), RGB(210, 180, 40),
                                       RGB(160, 60, 180), RGB(40, 170, 170), RGB(230, 120, 30), RGB(120, 120, 60)};
    // The negative test comes first because a negative remainder would index before the table. Ids
    // from 8 on reuse the colours, so 9 looks like 1.
    return id < 0 ? RGB(90, 90, 90) : colours[id % 8];
}

void render_panes(HDC dc, const Screen& s) {
    RECT all{0, 0, s.width, s.height};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &all, black);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    for (const PaneRect& p : pane_rects()) {
        HBRUSH fill = CreateSolidBrush(layout_colour(p.layout));
        // Panes are inclusive while FillRect and FrameRect leave out the right and bottom edges,
        // hence the added 1.
        RECT r{p.left, p.top, int16_t(p.right + 1), int16_t(p.bottom + 1)};
        FillRect(dc, &r, fill);
        FrameRect(dc, &r, black);
        // A fifth of the shorter side, but at least 2 pixels: a pane of 160 x 120 gives 119 / 5 =
        // 23. The positions below keep the mark inside the one-pixel outline on either side.
        const int16_t m = int16_t(std::max(2, std::min(p.right - p.left, p.bottom - p.top) / 5));
        const int16_t x = p.flip_x ? int16_t(p.right - m) : int16_t(p.left + 1);
        const int16_t y = p.flip_y ? int16_t(p.bottom - m) : int16_t(p.top + 1);
        RECT corner{x, y, int16_t(x + m), int16_t(y + m)};
        FillRect(dc, &corner, white);
        DeleteObject(fill);
    }
    DeleteObject(white);
    DeleteObject(black);
}

TEST_F(SchemeTest, PicturesOfEverySchemeAndType) {
    const std::filesystem::path dir = picture_dir();
    for (const Screen& s : {screens[0], screens[2]}) {
        gdi_testing::ScreenDc dc(s.width, s.height, 24);
        for (int16_t scheme = 0; scheme <= 11; ++scheme) {
            seed(scheme * 7 + 1);
            SpreadPlan p = plan_for(s, 4, 4);
            p.shift = scheme == 0 ? int16_t(s.width / 16) : int16_t(0);
            p.mx = 20;
            p.my = 10;
            p.pw = float((s.width - 40) / 4);
            p.ph = float((s.height - 40) / 4);
            // build_scheme rejects 0, so the grid is built directly.
            if (scheme == 0) build_grid(p);
            else build_scheme(scheme, p);
            render_panes(dc, s);
            const std::string file = (dir / ("scheme" + std::to_string(scheme) + "_" + s.name + ".png")).string();
            EXPECT_TRUE(gdi_testing::save_screen_png(file.c_str()));
            clear_panes();
        }
        for (int16_t mode = 1; mode <= 2; ++mode) {
            spread_mode = mode;
            std::set<int16_t> drawn;
            // Tries seeds until the mode has shown 2 or 5 different spread types, or the seeds run
            // out. A type already drawn in this mode is skipped, so each gets one picture per
            // mode.
            for (int32_t k = 1; k < 300 && drawn.size() < (mode == 1 ? 2u : 5u); ++k) {
                seed(k);
                make_spread();
                if (!drawn.insert(spread_type).second) continue;
                render_panes(dc, s);
                const std::string file =
                    (dir / ("type" + std::to_string(spread_type) + "_" + s.name + ".png")).string();
                EXPECT_TRUE(gdi_testing::save_screen_png(file.c_str()));
            }
        }
        spread_mode = 0;
    }
}

}  // namespace
}  // namespace core_test
