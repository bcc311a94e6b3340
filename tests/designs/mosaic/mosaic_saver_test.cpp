// The mosaic design on known pictures: blocks painted in the average of the pixels under
// them, the window left untouched, the style that scales the design's colour by the
// brightness, the shape style, the random offsets that enlarge a block, the panes left
// unmirrored, a walk that a message interrupts and the next tick resumes; its construction
// draws in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/saver_win.h"
#include "core/fills/backdrop.h"
#include "core/spread/pane_painters.h"
#include "designs/gradient/gradient_saver.h"
#include "designs/mosaic/mosaic_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

constexpr COLORREF grey = RGB(127, 127, 127);

class MosaicSaverTest : public ScreenDesignTest {
protected:
    // A design of plain square blocks of `size` pixels sampled exactly, no window, no warp.
    void plain(MosaicSaver& s, int16_t size) {
        quiet(s);
        s.st = 0;
        s.sh = 0;
        s.ca = 1;
        s.bb = 0;
        s.xa = s.ya = size;
        s.warp_blocks = 0;
        s.avt = 0;
        s.at = 0;
        s.xma[0] = s.yma[0] = 1;
        s.xma[1] = s.yma[1] = -1;
        s.step_delay = 0;
        s.rotation_mode = 0;
    }
    // The shape style: one shape of the kind per block, sized to the block, and no GDI
    // object left behind.
    void shapes_in_every_block(MosaicSaver& s) {
        s.st = 1;
        s.dt = 13;
        s.kind_size(13, s.mfbw, s.mfbh);
        run(s, &Saver::draw);
        EXPECT_EQ(objects_left, 0);
        EXPECT_EQ(s.pw, s.daw);
        EXPECT_EQ(s.ic, 0);
    }
    int count(COLORREF c, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
        int n = 0;
        for (int16_t y = y0; y < y1; ++y)
            for (int16_t x = x0; x < x1; ++x) n += pixel(x, y) == c;
        return n;
    }
};

TEST_F(MosaicSaverTest, BlocksTakeTheAverageOfThePixelsUnderThem) {
    paint_stripes();
    MosaicSaver s;
    plain(s, 8);
    lay_out(s, 1, 1, false);
    backdrop_armed = 1;
    run(s, &Saver::draw);
    snapshot("mosaic_stripes");
    // Four white and four black columns in every block; the sum of the block widths gains
    // on the rounding of the row end, so that the last block of a row may stay out.
    EXPECT_EQ(count(grey, 0, 0, int16_t(width - 8), height), (width - 8) * height);
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(backdrop_armed, 0);
}

TEST_F(MosaicSaverTest, TheWindowStaysUntouched) {
    paint_stripes();
    MosaicSaver s;
    plain(s, 8);
    s.xma[0] = s.yma[0] = -0.5f;
    s.xma[1] = s.yma[1] = 0.5f;
    lay_out(s, 1, 1, false);
    run(s, &Saver::draw);
    snapshot("mosaic_window");
    const int16_t cx = int16_t(width / 2), cy = int16_t(height / 2);
    for (int16_t x = int16_t(cx - 8); x < cx + 8; ++x)
        EXPECT_EQ(pixel(x, cy), x % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    EXPECT_EQ(pixel(2, 2), grey);
    EXPECT_EQ(pixel(int16_t(width - 12), int16_t(height - 12)), grey);
}

TEST_F(MosaicSaverTest, StyleTwoScalesTheColourByTheBrightness) {
    for (const bool half : {false, true}) {
        if (half) {
            paint_stripes();
        } else {
            paint_rect(0, 0, width, height, RGB(255, 255, 255));
        }
        MosaicSaver s;
        plain(s, 8);
        s.st = 2;
        s.colour = Colour(RGB(200, 100, 50));
        lay_out(s, 1, 1, false);
        run(s, &Saver::draw);
        const COLORREF expected = half ? RGB(100, 50, 25) : RGB(200, 100, 50);
        EXPECT_EQ(pixel(40, 40), expected) << half;
    }
}

TEST_F(MosaicSaverTest, EachBlockShapeLeavesTheGroundAroundIt) {
    // The ellipse, triangle and rounded rectangle of a 16-pixel block leave its corners; the
    // block's rectangle in the tick's brush goes under ellipses and triangles when asked.
    const COLORREF brush = RGB(0, 0, 255);
    for (const int16_t sh : {1, 2, 3})
        for (const int16_t bb : {0, 1}) {
            paint_stripes();
            MosaicSaver s;
            plain(s, 16);
            s.sh = sh;
            s.bb = bb;
            s.cr[2] = 0.5f;  // the triangle of kind 3
            lay_out(s, 1, 1, false);
            run(s, &Saver::draw, &brush);
            const int16_t inside = count(grey, 0, 0, width, height);
            EXPECT_GT(inside, width * height / 3) << sh << bb;
            EXPECT_LT(inside, width * height) << sh << bb;
            if (sh != 3) {
                EXPECT_EQ(count(brush, 0, 0, width, height) > 0, bb == 1) << sh;
            }
        }
}

TEST_F(MosaicSaverTest, RandomOffsetsEnlargeTheBlock) {
    paint_stripes();
    MosaicSaver s;
    plain(s, 10);
    s.ca = 0;
    lay_out(s, 1, 1, false);
    Pane& p = *panes.at(0)[0];
    s.x_adj = 10 * p.x_unit;
    s.y_adj = 10 * p.y_unit;
    // Offsets of trunc(5u): 3 across, 2 down.
    s.rand = Random(seed_where([](Random& r) {
        const int16_t a = ftoi16(r.uniform() * 5);
        const int16_t b = ftoi16(r.uniform() * 5);
        return a == 3 && b == 2;
    }));
    const float x = -0.5f, y = -0.5f;
    in_paint(s, RGB(0, 0, 0), nullptr, [&] { s.paint_block(p, x, y); });
    snapshot("mosaic_offsets");
    // Sampled from offset 3 to 10 + 2 x 3 across (13 columns of the stripes), painted from
    // offset 3, 2 over 10 + 6 columns and 10 + 4 rows.
    int32_t white = 0;
    for (int16_t i = 3; i < 16; ++i) white += pane_px(p, view_x(s, x + float(i) * p.x_unit), false) % 2;
    const COLORREF c = RGB(255 * white / 13, 255 * white / 13, 255 * white / 13);
    const int16_t px = pane_px(p, view_x(s, x + 3 * p.x_unit), false), py = pane_py(p, view_y(s, y + 2 * p.y_unit), false);
    EXPECT_EQ(count(c, px, py, int16_t(px + 16), int16_t(py + 14)), 16 * 14);
    EXPECT_NE(pixel(int16_t(px - 1), py), c);
    EXPECT_NE(pixel(int16_t(px + 16), py), c);
    EXPECT_NE(pixel(px, int16_t(py - 1)), c);
    EXPECT_NE(pixel(px, int16_t(py + 14)), c);
}

TEST_F(MosaicSaverTest, ShapeStyleDrawsTheKindInEveryBlock) {
    paint_quadrants();
    MosaicSaver s;
    plain(s, 12);
    lay_out(s, 2, 2, true);
    shapes_in_every_block(s);
    snapshot("mosaic_shapes_24");
}

class MosaicOnPalette : public MosaicSaverTest {
protected:
    MosaicOnPalette() { depth = 8; }
};

TEST_F(MosaicOnPalette, EveryStyleDrawsOnAPaletteScreen) {
    for (const int16_t st : {0, 1, 2}) {
        paint_quadrants();
        MosaicSaver s;
        plain(s, 12);
        s.colour = Colour(PALETTERGB(255, 128, 0));
        lay_out(s, 2, 2, true);
        if (st == 1) {
            shapes_in_every_block(s);
        } else {
            s.st = st;
            run(s, &Saver::draw);
            EXPECT_EQ(objects_left, 0);
        }
        snapshot("mosaic_palette_" + std::to_string(st));
        // The quadrants' corners keep their hues; the blocks across the middle are mixed.
        EXPECT_NE(pixel(int16_t(width / 2 - 2), 4), pixel(int16_t(width / 2 + 2), 4)) << st;
        EXPECT_EQ(s.ic, 0);
    }
}

TEST_F(MosaicSaverTest, EveryVisitedPaneStaysUnmirrored) {
    paint_quadrants();
    MosaicSaver s;
    plain(s, 8);
    lay_out(s, 2, 2, true);
    panes.append(new_pane(0, 0, 20, 20, 1, 1, 3));  // a pane of another layout
    run(s, &Saver::draw_spread11);
    ListIter<Pane*> it(panes);
    for (it.to_first(); it.cur; it++) {
        EXPECT_EQ(it.cur->value->flip_x, 0);
        EXPECT_EQ(it.cur->value->flip_y, 0);
    }
    EXPECT_EQ(s.ic, 0);
}

// Panes of 64 pixels, whose block positions add up without rounding, so that a resumed
// row puts its blocks where an uninterrupted one does.
class MosaicOnSquarePanes : public MosaicSaverTest {
protected:
    MosaicOnSquarePanes() { width = height = 128; }
};

TEST_F(MosaicOnSquarePanes, AnInterruptedWalkResumesWhereItStopped) {
    paint_quadrants();
    {
        MosaicSaver whole;
        plain(whole, 8);
        lay_out(whole, 2, 2, true);
        run(whole, &Saver::draw);
    }
    std::vector<COLORREF> expected;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) expected.push_back(pixel(x, y));

    paint_quadrants();
    MosaicSaver s;
    plain(s, 8);
    lay_out(s, 2, 2, true);
    // Each tick goes on after the block where the last one stopped.
    int ticks = 0;
    int32_t progress = -1;
    for (; s.ic > 0 && ticks < 100; ++ticks) {
        message_after(150);
        run(s, &Saver::draw);
        if (s.ic <= 0) break;
        ASSERT_NE(s.pane, nullptr);
        int32_t index = 0;
        while (*panes.at(index) != s.pane) ++index;
        const int32_t now = index * 100000 + ftoi32((s.cur_y + 1) * 1000);
        EXPECT_GT(now, progress);
        progress = now;
    }
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(s.ic, 0);
    int32_t differ = 0;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) differ += pixel(x, y) != expected[size_t(y * width + x)];
    // A message during a block's sampling leaves that block painted from part of its pixels.
    EXPECT_LE(differ, 64 * ticks);
}

TEST_F(MosaicSaverTest, APrintLineOfItsOwnBeforeTheBase) {
    MosaicSaver s;
    s.bb = 1;
    s.ca = 0;
    s.st = 2;
    s.sh = 3;
    s.avt = 4;
    s.xa = 7;
    s.ya = 9;
    s.xma[0] = -0.5f;
    s.xma[1] = 0.5f;
    std::ostringstream out;
    s.print(out);
    EXPECT_EQ(out.str().rfind(" bb 1 ca 0 st 2 sh 3 at 4 xa 7 ya 9 xma -0.5 0.5 yma 1 -1 s 14 ", 0), 0u) << out.str();
    EXPECT_EQ(s.number(), 14);
    EXPECT_EQ(s.duration(), 4);
    EXPECT_EQ(s.works_on_erased(), 1);
}

// The construction's draws after the base's, replayed from the base's state in the order
// of the design: the style and kind, the repeats, the window, exact sampling, the block
// size, the brush under shapes, the warp flag; and the block shape by the run's shape.
class MosaicConstruction : public MosaicSaverTest {
protected:
    struct Expected {
        int16_t st, dt, repeats, ca, xa, ya, bb, warp;
        float xma[2], yma[2];
    };

    // The seed of the run's generator whose base design has the square area.
    int32_t square_area_seed() {
        for (int32_t seed = 1; seed < 500; ++seed) {
            app.rand.set_seed(seed);
            Saver base;
            if (base.at == 0) return seed;
        }
        ADD_FAILURE() << "no seed with the square area";
        return 1;
    }

    // The draws that follow the base construction of `base`, made on it.
    static Expected replay(Saver& base) {
        Random& r = base.rand;
        Expected e{};
        for (int16_t round = 0; round < 100; ++round) {
            e.st = swin->weighted_choice(3, 14);
            base.dt = base.choose_kind(9);
            const int16_t daw = ftoi16(base.mfbw), dah = ftoi16(base.mfbh);
            const int16_t across = int16_t(ftoi16(r.uniform() * daw) + 1);
            const int16_t down = int16_t(ftoi16(r.uniform() * dah) + 1);
            e.repeats = int16_t(across * down);
            if (base.dt == 16) e.repeats = ftoi16(std::sqrt(double(e.repeats)));
            if (!(base.mfbw < 3 && base.mfbh < 3 && e.st == 1)) break;
        }
        e.dt = base.dt;
        e.xma[0] = e.yma[0] = 1;
        e.xma[1] = e.yma[1] = -1;
        if (r.uniform() < swin->run_rands[57] / 2) {
            if (r.uniform() < swin->run_rands[43]) {
                e.xma[0] = e.yma[0] = float(2 * r.uniform() - 1);
                e.xma[1] = e.yma[1] = -e.xma[0];
            } else {
                e.yma[0] = float(2 * r.uniform() - 1);
                e.yma[1] = float(2 * r.uniform() - 1);
                e.xma[0] = float(2 * r.uniform() - 1);
                e.xma[1] = float(2 * r.uniform() - 1);
            }
        }
        if (base.mfbw < 3 && base.mfbh < 3) e.st = 0;
        e.ca = r.uniform() < swin->run_rands[31] * swin->run_rands[31];
        if (e.st == 1) {
            e.xa = ftoi16(std::max(base.mfbw, 6.0f));
            e.ya = ftoi16(std::max(base.mfbh, 6.0f));
        } else {
            e.xa = int16_t(r.range(256, 4) + 6);
            e.ya = ftoi16(2 * r.uniform()) == 1 ? e.xa : int16_t(r.range(256, 4) + 6);
        }
        e.bb = e.ca == 1 && r.uniform() < 0.2;
        e.warp = r.uniform() < swin->run_rands[52];
        return e;
    }

    void expect(const Expected& e, const MosaicSaver& s) {
        EXPECT_EQ(s.st, e.st);
        EXPECT_EQ(s.dt, e.dt);
        EXPECT_EQ(s.repeats, e.repeats);
        EXPECT_EQ(s.ca, e.ca);
        EXPECT_EQ(s.xa, e.xa);
        EXPECT_EQ(s.ya, e.ya);
        EXPECT_EQ(s.bb, e.bb);
        EXPECT_EQ(s.warp_blocks, e.warp);
        EXPECT_EQ(s.xma[0], e.xma[0]);
        EXPECT_EQ(s.xma[1], e.xma[1]);
        EXPECT_EQ(s.yma[0], e.yma[0]);
        EXPECT_EQ(s.yma[1], e.yma[1]);
        EXPECT_GE(s.xa, 6);
        EXPECT_LE(s.xa, 261);
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
    }
};

TEST_F(MosaicConstruction, DrawsInTheOrderOfTheDesign) {
    spread_life = 1000000000;
    swin->blob_shape = 2;
    const struct {
        float window, centred, exact;
    } cases[] = {
        {2.0f, 0.0f, 1.0f},  // four window bounds; exact sampling and the brush draw
        {2.0f, 2.0f, 0.0f},  // a centred window; random offsets
        {0.0f, 0.0f, 0.5f},  // no window
    };
    const int32_t seed = square_area_seed();
    for (const auto& c : cases) {
        swin->run_rands[57] = c.window;
        swin->run_rands[43] = c.centred;
        swin->run_rands[31] = c.exact;
        swin->run_rands[52] = 0.0f;
        app.rand.set_seed(seed);
        Saver base;
        const Expected e = replay(base);
        app.rand.set_seed(seed);
        const MosaicSaver s;
        expect(e, s);
        EXPECT_EQ(s.sh, 0);
    }
}

TEST_F(MosaicConstruction, TheRunsShapeChoosesTheBlockShape) {
    spread_life = 1000000000;
    const int16_t shapes[4][2] = {{2, 0}, {3, 2}, {1, 1}, {0, -1}};
    for (const auto& c : shapes) {
        swin->blob_shape = c[0];
        MosaicSaver s;
        if (c[1] >= 0) {
            EXPECT_EQ(s.sh, c[1]) << c[0];
        } else {
            EXPECT_GE(s.sh, 0);
            EXPECT_LE(s.sh, 3);
        }
    }
}

TEST_F(MosaicConstruction, AnErasedScreenAsksForTheShapeStyle) {
    spread_life = 1000000000;
    swin->start_mode = 1;
    for (int32_t seed = 1; seed < 20; ++seed) {
        app.rand.set_seed(seed);
        MosaicSaver s;
        EXPECT_EQ(s.st, s.mfbw < 3 && s.mfbh < 3 ? 0 : 1) << seed;
        if (s.st == 1) {
            EXPECT_EQ(s.xa, ftoi16(std::max(s.mfbw, 6.0f)));
        }
    }
    swin->start_mode = 0;
}

}  // namespace

// On the spreads the saver builds, over a picture of the gradient design: the mosaic ends
// its picture and leaves no GDI object behind.
class MosaicOnRealSpreads : public MosaicSaverTest {
protected:
    MosaicOnRealSpreads() { width = 320, height = 240; }
};

TEST_F(MosaicOnRealSpreads, ItEndsItsPictureOverAGradient) {
    for (int32_t seed = 1; seed <= 4; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        {
            GradientSaver g;
            painting_ticks(g, 20);
        }
        MosaicSaver s;
        painting_ticks(s, 20);
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_EQ(objects_left, 0) << seed;
        snapshot("mosaic_real_" + std::to_string(seed));
    }
}
