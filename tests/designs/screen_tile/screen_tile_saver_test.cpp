// The screen tile design over a known picture: every tile a copy of the source rectangle,
// mirrored as its flags say and turned over along the row and from row to row; rows from
// the area's left edge snapped to the tile grid, or across the view for the circle; the
// tile cut to the first pane; nothing in safe mode or before 31 units since the clear; a
// walk that a message stops goes on at its pane; the declined spread types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/screen_tile/screen_tile_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

class ScreenTileSaverTest : public ScreenDesignTest {
protected:
    void prepare(ScreenTileSaver& s, int16_t columns, int16_t rows) {
        quiet(s);
        units_since_clear = 31;
        swin->safe_mode = 0;
        s.at = 0;
        s.decr = 1;
        s.ic = 1000;
        s.step_delay = 0;
        lay_out(s, columns, rows, false);
    }


    // The draws of a tick: the source corner, then the flags of each pane.
    struct Draws {
        int16_t sx, sy;
        std::vector<std::pair<int16_t, int16_t>> flips;
    };
    Draws draws(Random r, const ScreenTileSaver& s, int16_t panes_drawn) const {
        Draws d{};
        d.sx = ftoi16(r.uniform() * (width - s.tile_w - 3));
        d.sy = ftoi16(r.uniform() * (height - s.tile_h - 3));
        for (int16_t i = 0; i < panes_drawn; ++i) {
            const int16_t fx = int16_t(ftoi16(3 * r.uniform()) - 1);
            const int16_t fy = int16_t(ftoi16(3 * r.uniform()) - 1);
            d.flips.emplace_back(fx, fy);
        }
        return d;
    }

    // Checks the tile at (px, py) against the source rectangle of the picture before.
    void expect_tile(const std::vector<COLORREF>& before, const ScreenTileSaver& s, const Draws& d, int16_t px,
                     int16_t py, int16_t fx, int16_t fy) const {
        for (int16_t j = 0; j < s.tile_h; ++j)
            for (int16_t i = 0; i < s.tile_w; ++i) {
                const int16_t x = int16_t(d.sx + (fx == -1 ? s.tile_w - 1 - i : i));
                const int16_t y = int16_t(d.sy + (fy == -1 ? s.tile_h - 1 - j : j));
                ASSERT_EQ(pixel(int16_t(px + i), int16_t(py + j)), before[size_t(y * width + x)])
                    << "tile at " << px << "," << py << " flips " << fx << "," << fy << " pixel " << i << "," << j;
            }
    }

    // The pixel of a world point in the pane, without its flips.
    static int16_t column(const Pane& p, const Saver& s, float x) { return ftoi16(p.ox + p.sx * (s.view.mid_x + s.view.half_w * x)); }
    static int16_t row(const Pane& p, const Saver& s, float y) { return ftoi16(p.oy + p.sy * (s.view.mid_y + s.view.half_h * y)); }
};

// One pane over the screen, tiles of 30 x 25: rows of four tiles from the grid point at or
// inside the left edge, four rows from the top; every tile is the source rectangle,
// mirrored in x on every second tile and in y on every second row as the flags say.
TEST_F(ScreenTileSaverTest, TilesRepeatTheSourceMirroredAlongRowsAndFromRowToRow) {
    const std::pair<int16_t, int16_t> cases[] = {{-1, -1}, {1, 0}, {0, 1}, {-1, 1}};
    for (const auto& flips : cases) {
        paint_quadrants();
        ScreenTileSaver s;
        prepare(s, 1, 1);
        s.tile_w = 30;
        s.tile_h = 25;
        s.rand = Random(seed_where([&](Random& r) {
            r.next();
            r.next();
            const int16_t fx = int16_t(ftoi16(3 * r.uniform()) - 1);
            return fx == flips.first && ftoi16(3 * r.uniform()) - 1 == flips.second;
        }));
        const Draws d = draws(s.rand, s, 1);
        const std::vector<COLORREF> before = screen();
        run(s, &Saver::draw);
        snapshot("screen_tile_" + std::to_string(flips.first) + "_" + std::to_string(flips.second));
        EXPECT_EQ(objects_left, 0);
        EXPECT_EQ(s.ic, 0);
        const Pane& p = **panes.at(0);
        const float xa = 30 * p.x_unit, ya = 25 * p.y_unit;
        const float x0 = float(ftoi32(-1 / xa)) * xa;
        int16_t fy = flips.second;
        int tiles = 0;
        for (float y = -1; y <= 1 - ya; y += ya) {
            int16_t fx = flips.first;
            for (float x = x0; x <= 1 - xa; x += xa) {
                expect_tile(before, s, d, column(p, s, x), row(p, s, y), fx, fy);
                fx = int16_t(-fx);
                ++tiles;
            }
            fy = int16_t(-fy);
        }
        EXPECT_EQ(tiles, 16);
        // Left of the first tile the picture stays.
        EXPECT_EQ(pixel(5, 5), before[size_t(5 * width + 5)]);
    }
}

TEST_F(ScreenTileSaverTest, TheCircleAreaTilesTheWholeViewFromItsLeftEdge) {
    paint_quadrants();
    ScreenTileSaver s;
    prepare(s, 1, 1);
    s.at = 1;
    s.tile_w = 30;
    s.tile_h = 25;
    s.rand = Random(seed_where([](Random& r) {
        r.next();
        r.next();
        return ftoi16(3 * r.uniform()) == 2 && ftoi16(3 * r.uniform()) == 2;
    }));
    const Draws d = draws(s.rand, s, 1);
    const std::vector<COLORREF> before = screen();
    run(s, &Saver::draw);
    expect_tile(before, s, d, 0, 0, 1, 1);
    expect_tile(before, s, d, 30, 0, -1, 1);
    expect_tile(before, s, d, 0, row(**panes.at(0), s, -1 + 25 * (*panes.at(0))->y_unit), 1, -1);
}

// A tile that would reach the right or bottom edge of the screen ends the pane: here the
// fourth tile of the first row ends exactly at the edge.
TEST_F(ScreenTileSaverTest, ATileReachingTheScreensEdgeEndsThePane) {
    paint_quadrants();
    ScreenTileSaver s;
    prepare(s, 1, 1);
    s.tile_w = 40;
    s.tile_h = 30;
    const Draws d = draws(s.rand, s, 1);
    const std::vector<COLORREF> before = screen();
    run(s, &Saver::draw);
    expect_tile(before, s, d, 0, 0, d.flips[0].first, d.flips[0].second);
    expect_tile(before, s, d, 80, 0, int16_t(d.flips[0].first), d.flips[0].second);
    // Nothing below the first row.
    for (int16_t y = 31; y < height; y = int16_t(y + 7))
        for (int16_t x = 0; x < width; x = int16_t(x + 7)) ASSERT_EQ(pixel(x, y), before[size_t(y * width + x)]);
}

TEST_F(ScreenTileSaverTest, TheTileIsCutToTheFirstPaneForGood) {
    ScreenTileSaver s;
    prepare(s, 4, 2);
    s.tile_w = 263;
    s.tile_h = 250;
    run(s, &Saver::draw);
    EXPECT_EQ(s.tile_w, width / 4);
    EXPECT_EQ(s.tile_h, height / 2);
    EXPECT_EQ(objects_left, 0);
    lay_out(s, 1, 1, false);
    s.ic = 1000;
    run(s, &Saver::draw);
    EXPECT_EQ(s.tile_w, width / 4);
    EXPECT_EQ(s.tile_h, height / 2);
}

TEST_F(ScreenTileSaverTest, NothingInSafeModeOrBeforeThirtyOneUnits) {
    const struct {
        int16_t safe;
        uint32_t units;
        bool tiles;
    } cases[] = {{0, 30, false}, {0, 31, true}, {1, 100, false}, {0, uint32_t(-11), true}};
    for (const auto& c : cases) {
        paint_quadrants();
        ScreenTileSaver s;
        prepare(s, 1, 1);
        s.tile_w = s.tile_h = 30;
        swin->safe_mode = c.safe;
        units_since_clear = c.units;
        const std::vector<COLORREF> before = screen();
        Random r = s.rand;
        run(s, &Saver::draw);
        EXPECT_EQ(screen() != before, c.tiles) << c.safe << " " << c.units;
        if (!c.tiles) {
            EXPECT_EQ(s.rand.next(), r.next()) << "no draw";
        }
        EXPECT_EQ(s.ic, 0);
    }
    swin->safe_mode = 0;
}

// Four panes; a message in the third makes it the resume pane. The next tick passes over
// the first two and draws the third from its first row, with a fresh source.
TEST_F(ScreenTileSaverTest, AMessageMidWalkResumesAtItsPane) {
    std::unique_ptr<ScreenTileSaver> made;
    Pane* third = nullptr;
    for (int32_t polls = 1; polls < 5000 && (!made || made->pane != third); polls += 7) {
        paint_quadrants();
        made = std::make_unique<ScreenTileSaver>();
        prepare(*made, 2, 2);
        made->tile_w = 13;
        made->tile_h = 11;
        third = *panes.at(2);
        message_after(polls);
        run(*made, &Saver::draw);
    }
    ScreenTileSaver& s = *made;
    ASSERT_EQ(s.pane, third);
    EXPECT_GT(s.ic, 0);
    // The first two panes (the top row) marked; the others keep the picture.
    paint_quadrants();
    paint_rect(0, 0, width, int16_t(height / 2), RGB(7, 7, 7));
    const std::vector<COLORREF> before = screen();
    message_after(-1);
    run(s, &Saver::draw);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.pane, nullptr);
    const auto changed = [&](const Pane& p) {
        int n = 0;
        for (int16_t y = p.top; y <= p.bottom; ++y)
            for (int16_t x = p.left; x <= p.right; ++x) n += pixel(x, y) != before[size_t(y * width + x)];
        return n;
    };
    EXPECT_EQ(changed(**panes.at(0)), 0);
    EXPECT_EQ(changed(**panes.at(1)), 0);
    EXPECT_GT(changed(*third), 0);
    EXPECT_GT(changed(**panes.at(3)), 0);
}

TEST_F(ScreenTileSaverTest, ItDeclinesTheSpreadTypesOfManySmallPanes) {
    for (void (Saver::*slot)() : {&Saver::draw_spread8, &Saver::draw_spread9, &Saver::draw_spread10,
                                  &Saver::draw_spread11, &Saver::draw_spread12}) {
        paint_quadrants();
        ScreenTileSaver s;
        prepare(s, 1, 1);
        const std::vector<COLORREF> before = screen();
        run(s, slot);
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(spread_life, 0);
    }
    ScreenTileSaver s;
    prepare(s, 1, 1);
    s.tile_w = s.tile_h = 30;
    const std::vector<COLORREF> before = screen();
    for (void (Saver::*slot)() : {&Saver::draw_spread4, &Saver::draw_spread5}) {
        paint_quadrants();
        s.ic = 1000;
        run(s, slot);
        EXPECT_NE(screen(), before);
    }
    EXPECT_EQ(s.number(), 23);
    EXPECT_EQ(s.duration(), 4);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
}

// The construction's draws after the base's: the width, a coin, the height unless the
// coin makes it square; the per-step delay kept only at speed 1.
TEST_F(ScreenTileSaverTest, ConstructionDrawsTheTileSize) {
    spread_life = 1000000000;
    bool square = false, oblong = false;
    for (const int16_t speed : {1, 2, 3}) {
        swin->speed = speed;
        for (int32_t seed = 1; seed <= 12; ++seed) {
            app.rand.set_seed(seed);
            Saver base;
            Random& r = base.rand;
            const int16_t w = int16_t(r.range(256, 2) + 8);
            const bool same = ftoi16(2 * r.uniform()) == 1;
            const int16_t h = same ? w : int16_t(r.range(256, 2) + 4);
            app.rand.set_seed(seed);
            ScreenTileSaver s;
            EXPECT_EQ(s.tile_w, w);
            EXPECT_EQ(s.tile_h, h);
            EXPECT_EQ(s.rand.next(), r.next());
            EXPECT_EQ(s.step_delay, speed == 1 ? base.step_delay : 0);
            EXPECT_EQ(s.shadow, 0);
            square = square || same;
            oblong = oblong || !same;
        }
    }
    EXPECT_TRUE(square && oblong);
}

class ScreenTileOnPalette : public ScreenTileSaverTest {
protected:
    ScreenTileOnPalette() { depth = 8; }
};

TEST_F(ScreenTileOnPalette, TilesCopyThePaletteScreen) {
    paint_quadrants();
    ScreenTileSaver s;
    prepare(s, 2, 1);
    s.tile_w = 17;
    s.tile_h = 19;
    const Draws d = draws(s.rand, s, 2);
    const std::vector<COLORREF> before = screen();
    run(s, &Saver::draw);
    snapshot("screen_tile_palette");
    EXPECT_EQ(objects_left, 0);
    const Pane& p = **panes.at(0);
    const float x0 = float(ftoi32(-1 / (17 * p.x_unit))) * 17 * p.x_unit;
    expect_tile(before, s, d, column(p, s, x0), 0, d.flips[0].first, d.flips[0].second);
}

// On the spreads the saver builds, over a gradient, as the saver paints it.
class ScreenTileOnRealSpreads : public ScreenTileSaverTest {
protected:
    ScreenTileOnRealSpreads() { width = 320, height = 240; }
};

TEST_F(ScreenTileOnRealSpreads, ItEndsItsPictureWithoutLeavingObjects) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        paint_quadrants();
        ScreenTileSaver s;
        const int ticks = painting_ticks(s, 10);
        EXPECT_EQ(objects_left, 0) << seed;
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_LT(ticks, 10) << seed;
        if (seed == 1) snapshot("screen_tile_real");
    }
}

}  // namespace
