// Spray lines: the walk along the major axis from end to end, mirrored in the panes; the
// bend off the straight line; the density's draw and its fade along the line; the
// repeats' jitter and the picture's time; the message test between steps and panes.
#include "app/saver_win.h"
#include "core/strokes/pane_lines.h"
#include "core/strokes_fixture.h"

namespace core_test {
namespace {

class SprayLines : public PaintTest {
protected:
    Colour red{RGB(255, 0, 0)};
    // A line from pixel (x1, y1) to (x2, y2) of a pane covering the 64 x 64 screen.
    void walk(Pane& pane, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        // Pixel p of the pane is layout (p + 0.5 - ox) / sx.
        auto lx = [&](int16_t p) { return float((p + 0.5 - pane.ox) / pane.sx); };
        auto ly = [&](int16_t p) { return float((p + 0.5 - pane.oy) / pane.sy); };
        spray_line_in(*saver, pane, lx(x1), ly(y1), lx(x2), ly(y2), red, 1);
    }
};

TEST_F(SprayLines, TheWalkCoversTheMajorAxisEndToEnd) {
    for (int16_t depth : depths) {
        paint_on(64, 64, depth);
        Pane& pane = *add_pane(0, 0, 63, 63);
        saver->cr[10] = 0;  // no bend
        mark_draws();
        walk(pane, 10, 20, 30, 25);
        // 21 steps, each with its density draw; every one sprays at density 1.
        EXPECT_TRUE(made_draws(21));
        const PixelSet px = drawn();
        EXPECT_EQ(px.size(), 21u);
        EXPECT_TRUE(px.count({10, 20}) && px.count({30, 25}));
        // A steep line walks y; coinciding ends draw nothing.
        paint_on(64, 64, depth);
        Pane& again = *add_pane(0, 0, 63, 63);
        saver->cr[10] = 0;
        walk(again, 40, 5, 41, 50);
        EXPECT_EQ(drawn().size(), 46u);
        paint_on(64, 64, depth);
        Pane& once = *add_pane(0, 0, 63, 63);
        mark_draws();
        walk(once, 12, 12, 12, 12);
        EXPECT_TRUE(drawn().empty());
        EXPECT_TRUE(made_draws(0));
    }
}

TEST_F(SprayLines, TheBendLeavesTheStraightLineButNotALevelOne) {
    paint_on(64, 64, 24);
    Pane& pane = *add_pane(0, 0, 63, 63);
    saver->cr[10] = 0;
    walk(pane, 5, 10, 55, 40);
    const PixelSet straight = drawn();
    paint_on(64, 64, 24);
    Pane& bent_pane = *add_pane(0, 0, 63, 63);
    saver->cr[10] = 1;
    saver->cr[11] = 0.2f;
    saver->cr[12] = 0;
    walk(bent_pane, 5, 10, 55, 40);
    const PixelSet bent = drawn();
    EXPECT_NE(bent, straight);
    EXPECT_TRUE(bent.count({5, 10}));
    paint_on(64, 64, 24);
    Pane& level = *add_pane(0, 0, 63, 63);
    saver->cr[10] = 1;
    walk(level, 5, 10, 55, 10);
    for (const Pixel& p : drawn()) EXPECT_EQ(p.second, 10);
}

TEST_F(SprayLines, ShapeRepeatsSprayEveryStepWithoutTheDensityDraw) {
    paint_on(64, 64, 8);
    Pane& pane = *add_pane(0, 0, 63, 63);
    saver->repeats = 2;
    saver->spray_density = 0;  // no try of the spray makes a dot
    mark_draws();
    walk(pane, 10, 20, 19, 20);
    // 10 steps, each two tries of five draws and no density draw of the walk.
    EXPECT_TRUE(made_draws(10 * 2 * 5));
}

TEST_F(SprayLines, TheDensityFadesAlongTheLine) {
    paint_on(64, 64, 24);
    Pane& pane = *add_pane(0, 0, 63, 63);
    saver->spray_follow = 1;
    walk(pane, 0, 30, 40, 30);
    // Half at the start, falling to 0 at the last step: about a quarter of the steps spray.
    EXPECT_EQ(saver->spray_density, 0.0f);
    const size_t n = drawn().size();
    EXPECT_GT(n, 2u);
    EXPECT_LT(n, 25u);
}

TEST_F(SprayLines, EveryPaneGetsTheLineMirrored) {
    paint_on(64, 32, 24);
    add_pane(0, 0, 31, 31, 0, 0, 0);
    add_pane(32, 0, 63, 31, 0, 1, 0);
    add_pane(0, 0, 63, 31, 2, 0, 0);
    saver->cr[10] = 0;
    spray_line(*saver, -0.5f, -0.5f, 0.25f, 0.25f, red, 1);
    PixelSet first, expected;
    for (const Pixel& p : drawn())
        if (p.first < 32) first.insert(p);
    EXPECT_EQ(first.size(), 13u);  // (8, 8) to (20, 20), both ends
    for (const Pixel& p : first) {
        expected.insert(p);
        expected.insert({int16_t(64 - p.first), p.second});
    }
    EXPECT_EQ(drawn(), expected);
}

TEST_F(SprayLines, RepeatsAreJitteredUntilThePicturesTimeIsOver) {
    paint_on(64, 64, 8);
    add_pane(0, 0, 63, 63);
    saver->daw = saver->dah = 0;  // jitter of no pixels: the walks keep their length
    mark_draws();
    spray_line(*saver, -0.5f, 0.0f, 0.5f, 0.0f, red, 3);
    // Three walks of 33 steps; the later two after four end draws and a colour draw.
    EXPECT_TRUE(made_draws(3 * 33 + 2 * 5));
    // Jittered ends never leave the world square: pixels 16 to 48 of a pane in the middle.
    paint_on(64, 64, 8);
    add_pane(16, 16, 47, 47);
    saver->daw = saver->dah = 8;
    saver->x_unit = saver->y_unit = 2.0f / 32;
    spray_line(*saver, -1.0f, -1.0f, 1.0f, 1.0f, red, 5);
    for (const Pixel& p : drawn()) EXPECT_TRUE(p.first >= 16 && p.first <= 48 && p.second >= 16 && p.second <= 48);
    paint_on(64, 64, 8);
    add_pane(0, 0, 63, 63);
    swin->speed = 3;
    saver->start_ms = -3 * 60000;
    spray_line(*saver, -0.5f, 0.0f, 0.5f, 0.0f, red, 3);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(saver->ic, 0);
}

TEST_F(SprayLines, AWaitingMessageEndsTheWalk) {
    paint_on(64, 64, 24);
    Pane& pane = *add_pane(0, 0, 63, 63);
    message_after(5);
    walk(pane, 10, 20, 40, 20);
    EXPECT_EQ(drawn().size(), 5u);
    paint_on(64, 64, 24);
    add_pane(0, 0, 63, 63);
    message_after(0);
    spray_line(*saver, -0.5f, 0.0f, 0.5f, 0.0f, red, 1);
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace core_test
