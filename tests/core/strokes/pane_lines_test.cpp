// Pane lines: one line repeated in every pane of the layout and mirrored by the panes'
// flips; the broad nib's widths; the glow passes of each glow style, the outline and the
// shadow; the repeats' draws; the message test between panes and between glow passes.
#include <algorithm>
#include <map>

#include "core/strokes/pane_lines.h"
#include "core/strokes_fixture.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

const COLORREF grey = RGB(128, 128, 128);

// The colour a palette colour shows as.
COLORREF shown(COLORREF c) {
    const Rgb v = Colour(c).rgb();
    return RGB(v.r, v.g, v.b);
}

class PaneLines : public PaintTest {
protected:
    // Four 32 x 32 panes of layout 0 on a 64 x 64 screen, flipped in x, y, both or
    // neither, and one pane of layout 1 over all of them.
    void mirrored_layout() {
        add_pane(0, 0, 31, 31, 0, 0, 0);
        add_pane(32, 0, 63, 31, 0, 1, 0);
        add_pane(0, 0, 63, 63, 1, 0, 0);
        add_pane(0, 32, 31, 63, 0, 0, 1);
        add_pane(32, 32, 63, 63, 0, 1, 1);
    }
    // The rows of column x in the colour.
    static std::vector<int16_t> rows_of(int16_t x, COLORREF colour) {
        std::vector<int16_t> rows;
        for (int16_t y = 0; y < display.height; ++y)
            if (at(x, y) == colour) rows.push_back(y);
        return rows;
    }
    // The rows of column x that are not the background.
    static int16_t thickness(int16_t x, COLORREF background = RGB(0, 0, 0)) {
        int16_t n = 0;
        for (int16_t y = 0; y < display.height; ++y) n += at(x, y) != background;
        return n;
    }
    Colour orange{RGB(200, 100, 50)};
};

TEST_F(PaneLines, EveryPaneOfTheLayoutGetsTheLineMirroredByItsFlips) {
    for (int16_t depth : depths) {
        SCOPED_TRACE(depth);
        for (int16_t mode : {0, 1, 2}) {
            paint_on(64, 64, depth);
            mirrored_layout();
            saver->glow_mode = 2;
            saver->mlw = mode == 0 ? 2 : 1;
            // A diagonal from (-0.5, -0.5) to (0.25, 0.25): pixels (8, 8) to (20, 20) of the
            // first pane, its end left out.
            pane_line(*saver, mode, -0.5f, -0.5f, 0.25f, 0.25f, orange, 1);
            PixelSet first, expected;
            for (const Pixel& p : drawn())
                if (p.first < 32 && p.second < 32) first.insert(p);
            if (mode == 0) {
                PixelSet diagonal;
                for (int16_t i = 8; i < 20; ++i) diagonal.insert({i, i});
                EXPECT_EQ(first, diagonal);
            }
            if (mode != 0) {
                // Wide pens are not symmetric pixel for pixel: each pane gets as many.
                std::map<int16_t, size_t> per_pane;
                for (const Pixel& p : drawn()) ++per_pane[int16_t((p.first >= 32) + 2 * (p.second >= 32))];
                EXPECT_EQ(per_pane.size(), 4u) << "mode " << mode;
                for (const auto& [quarter, n] : per_pane) EXPECT_EQ(n, first.size()) << "mode " << mode << " " << quarter;
                continue;
            }
            for (const Pixel& p : first) {
                expected.insert(p);
                expected.insert({int16_t(64 - p.first), p.second});
                expected.insert({p.first, int16_t(64 - p.second)});
                expected.insert({int16_t(64 - p.first), int16_t(64 - p.second)});
            }
            EXPECT_EQ(drawn(), expected);
        }
    }
}

TEST_F(PaneLines, TheNibNarrowsFallingLinesAndHalvesNearlyLevelOnes) {
    struct Case {
        float x1, y1, x2, y2;
        int16_t column, width;
    };
    // mlw 20: a base width of 10.
    const Case cases[] = {
        {-0.5f, 0.0f, 0.5f, 0.0f, 32, 10},    // level: the whole base width
        {-0.5f, 0.0f, 0.5f, 1e-4f, 32, 5},    // rising by a hair: 10 (1 - 0.5 / 1) = 5
        {-0.5f, 0.0f, 0.5f, -1e-4f, 32, 5},   // falling by a hair: 10 * 0.5 / 1 = 5
    };
    for (const Case& c : cases) {
        paint_on(64, 64, 24);
        add_pane(0, 0, 63, 63);
        saver->mlw = 20;
        pane_line(*saver, 0, c.x1, c.y1, c.x2, c.y2, orange, 1);
        EXPECT_EQ(thickness(c.column), c.width) << c.y2;
    }
    // Vertical: the whole base width across; falling steeply: a width of 1.
    paint_on(64, 64, 24);
    add_pane(0, 0, 63, 63);
    saver->mlw = 20;
    pane_line(*saver, 0, 0.0f, -0.5f, 0.0f, 0.5f, orange, 1);
    int16_t across = 0;
    for (int16_t x = 0; x < 64; ++x) across += at(x, 32) != RGB(0, 0, 0);
    EXPECT_EQ(across, 10);
    paint_on(64, 64, 24);
    add_pane(0, 0, 63, 63);
    saver->mlw = 20;
    pane_line(*saver, 0, 0.0f, 0.5f, 0.01f, -0.5f, orange, 1);
    across = 0;
    for (int16_t x = 0; x < 64; ++x) across += at(x, 32) != RGB(0, 0, 0);
    EXPECT_EQ(across, 1);
}

TEST_F(PaneLines, GlowStylesDrawTheirPassesDifferently) {
    // A level line of width 1 at row 32 on grey: passes 6 and 4 wide, then the line.
    std::map<int16_t, std::vector<COLORREF>> columns;
    COLORREF outer = 0, inner = 0;
    for (int16_t glow : {0, 1, 2}) {
        paint_on(64, 64, 24);
        add_pane(0, 0, 63, 63);
        fill(0, 0, 63, 63, grey);
        saver->glow_mode = glow;
        pane_line(*saver, 1, -0.5f, 0.0f, 0.5f, 0.0f, orange, 1);
        for (int16_t y = 28; y <= 35; ++y) columns[glow].push_back(at(32, y));
        if (glow == 0) {
            const int16_t idx = display.palette->index_of(orange.value);
            outer = shown(display.palette->colour(int16_t(idx + 2)));
            inner = shown(display.palette->colour(int16_t(idx + 1)));
        }
    }
    const COLORREF o = orange.value, k = RGB(0, 0, 0), g = grey;
    // Glow 1: bright halo, black core, no line.
    EXPECT_EQ(columns[1], (std::vector<COLORREF>{g, o, k, k, k, k, o, g}));
    // Glow 2: black halo brightening to the line.
    EXPECT_EQ(columns[2], (std::vector<COLORREF>{g, k, o, o, o, o, k, g}));
    // Glow 0: palette rings above the colour's entry, then the line.
    EXPECT_EQ(columns[0], (std::vector<COLORREF>{g, outer, inner, inner, o, inner, outer, g}));
}

TEST_F(PaneLines, GlowRingsFadeByTheRootOfTheirPlace) {
    // Width 3: rings 9, 7 and 5 wide; glow 1 scales the middle one by sqrt(1/2).
    paint_on(64, 64, 24);
    add_pane(0, 0, 63, 63);
    saver->glow_mode = 1;
    saver->mlw = 6;
    pane_line(*saver, 1, -0.5f, 0.0f, 0.5f, 0.0f, orange, 1);
    EXPECT_EQ(at(32, 32 - 4), RGB(200, 100, 50));
    EXPECT_EQ(at(32, 32 - 3), RGB(141, 70, 35));
    EXPECT_EQ(at(32, 32), RGB(0, 0, 0));
}

TEST_F(PaneLines, OutlineIsBlackUnderGlowsAndAPaletteEntryWithout) {
    for (int16_t glow : {1, 0}) {
        paint_on(64, 64, 24);
        add_pane(0, 0, 63, 63);
        fill(0, 0, 63, 63, grey);
        saver->glow_mode = glow;
        saver->cr[0] = 0.5f;
        pane_line(*saver, 2, -0.5f, 0.0f, 0.5f, 0.0f, orange, 1);
        const COLORREF edge =
            glow ? RGB(0, 0, 0)
                 : shown(display.palette->colour(int16_t(display.palette->index_of(orange.value) + display.palette->size / 2)));
        EXPECT_EQ(rows_of(32, edge), (std::vector<int16_t>{31, 33}));
        EXPECT_EQ(rows_of(32, orange.value), (std::vector<int16_t>{32}));
    }
}

TEST_F(PaneLines, PlainShadowLiesAWidthDownAndRight) {
    paint_on(64, 64, 24);
    add_pane(0, 0, 63, 63);
    saver->shadow = 1;
    saver->mlw = 4;  // width 2
    pane_line(*saver, 0, -0.5f, 0.0f, 0.5f, 0.0f, orange, 1);
    EXPECT_EQ(rows_of(40, orange.value), (std::vector<int16_t>{31, 32}));
    EXPECT_EQ(rows_of(40, RGB(0, 0, 255)), (std::vector<int16_t>{33, 34}));
    EXPECT_EQ(at(49, 34), RGB(0, 0, 255));  // the shadow reaches two columns further
}

TEST_F(PaneLines, OnlyPlainLinesRepeatAndEachRepeatDrawsFive) {
    paint_on(64, 64, 8);
    add_pane(0, 0, 63, 63);
    for (int16_t mode : {1, 2}) {
        mark_draws();
        pane_line(*saver, mode, -0.5f, 0.0f, 0.5f, 0.0f, orange, 5);
        EXPECT_TRUE(made_draws(0)) << mode;
    }
    mark_draws();
    pane_line(*saver, 0, -1.0f, -1.0f, 1.0f, 1.0f, orange, 3);
    EXPECT_TRUE(made_draws(2 * 5));
    // Jittered ends never leave the world square: pixels 16 to 48 of a pane in the middle.
    paint_on(64, 64, 8);
    add_pane(16, 16, 47, 47);
    saver->x_unit = saver->y_unit = 2.0f / 32;
    pane_line(*saver, 0, -1.0f, -1.0f, 1.0f, 1.0f, orange, 5);
    pane_line(*saver, 0, -1.0f, 1.0f, 1.0f, -1.0f, orange, 5);
    EXPECT_FALSE(drawn().empty());
    for (const Pixel& p : drawn()) EXPECT_TRUE(p.first >= 16 && p.first <= 48 && p.second >= 16 && p.second <= 48);
}

TEST_F(PaneLines, AWaitingMessageEndsThePaneWalkAndTheGlowPasses) {
    paint_on(64, 64, 24);
    mirrored_layout();
    message_after(0);
    pane_line(*saver, 0, -0.5f, -0.5f, 0.25f, 0.25f, orange, 1);
    EXPECT_TRUE(drawn().empty());
    // One pane, then the message: later repeats still make their draws.
    message_after(1);
    mark_draws();
    pane_line(*saver, 0, -0.5f, -0.5f, 0.25f, 0.25f, orange, 2);
    EXPECT_TRUE(made_draws(5));
    for (const Pixel& p : drawn()) EXPECT_TRUE(p.first < 32 && p.second < 32);
    EXPECT_FALSE(drawn().empty());
    // Glow passes stop, but the final line of glow 2 is drawn.
    paint_on(64, 64, 24);
    const Pane* pane = add_pane(0, 0, 63, 63);
    saver->glow_mode = 2;
    Colour c = orange;
    message_after(0);
    pane_line_in(*saver, *pane, 1, -0.5f, 0.0f, 0.5f, 0.0f, 1, c, 1, 1);
    EXPECT_EQ(thickness(32), 1);
}

}  // namespace
}  // namespace core_test
