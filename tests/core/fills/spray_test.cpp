// The spray and its dot kinds: the point itself for one repeat, offsets inside half the
// cells, the disc that drops no dot when the cells are square, the draws of every try
// (also of kinds that paint nothing), and what each dot kind paints.
#include <cstdlib>

#include "app/saver_win.h"
#include "core/strokes_fixture.h"
#include "core/fills/texture_fills.h"

namespace core_test {
namespace {

class Spray : public PaintTest {
protected:
    Colour red{RGB(255, 0, 0)};
};

TEST_F(Spray, OneRepeatPaintsThePointWithoutADraw) {
    for (int16_t depth : depths) {
        paint_on(32, 32, depth);
        saver->spray_density = 0;  // not consulted
        mark_draws();
        spray(*saver, 1, 7, 9, red);
        EXPECT_EQ(drawn(), (PixelSet{{7, 9}}));
        EXPECT_TRUE(made_draws(0));
    }
}

TEST_F(Spray, DotsLieWithinHalfTheCellsAndTheDiscDropsNoneOfSquareCells) {
    for (int16_t round : {0, 1}) {
        paint_on(64, 64, 24);
        saver->repeats = 2000;
        saver->daw = saver->dah = 9;
        saver->spray_skew = 1;
        saver->spray_shape = round;
        mark_draws();
        spray(*saver, 0, 30, 30, red);
        // Five draws per try: the density, then size and sign in x and in y.
        EXPECT_TRUE(made_draws(2000 * 5));
        const PixelSet px = drawn();
        for (const Pixel& p : px) EXPECT_TRUE(std::abs(p.first - 30) <= 4 && std::abs(p.second - 30) <= 4);
        // Offsets 0..3 each way with both signs: the 7 x 7 block fills up either way.
        EXPECT_EQ(px.size(), 49u);
    }
}

TEST_F(Spray, TheDensityKeepsTriesAndTheDiscDropsCorners) {
    paint_on(64, 64, 24);
    saver->repeats = 100;
    saver->daw = 20;
    saver->dah = 4;  // r2 = 16: only offsets with dx^2 + dy^2 < 16
    saver->spray_shape = 1;
    spray(*saver, 0, 30, 30, red);
    for (const Pixel& p : drawn()) {
        const int32_t dx = p.first - 30, dy = p.second - 30;
        EXPECT_LT(dx * dx + dy * dy, 16);
    }
    paint_on(64, 64, 24);
    saver->repeats = 100;
    saver->daw = saver->dah = 9;
    saver->spray_density = 0;
    mark_draws();
    spray(*saver, 0, 30, 30, red);
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(made_draws(100 * 5));
}

TEST_F(Spray, KindsZeroAndOneAgreeAndKindsWithoutAPaintStillDraw) {
    paint_on(32, 32, 8);
    saver->repeats = 30;
    saver->daw = saver->dah = 7;
    saver->shadow = 1;
    spray(*saver, 0, 15, 15, red);
    const PixelSet zero = drawn();
    paint_on(32, 32, 8);
    saver->repeats = 30;
    saver->daw = saver->dah = 7;
    saver->shadow = 1;
    spray(*saver, 1, 15, 15, red);
    EXPECT_EQ(drawn(), zero);
    EXPECT_EQ(at(16, 16) == RGB(0, 0, 0), false);
    for (int16_t kind : {2, 8, 10, 13, 40}) {
        paint_on(32, 32, 8);
        saver->repeats = 30;
        mark_draws();
        spray(*saver, kind, 15, 15, red);
        EXPECT_TRUE(drawn().empty()) << kind;
        EXPECT_TRUE(made_draws(30 * 5)) << kind;
    }
}

TEST_F(Spray, APixelWithItsShadowOneDownAndRight) {
    paint_on(16, 16, 24);
    saver->shadow = 1;
    spray(*saver, 0, 5, 5, red);
    EXPECT_EQ(at(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(at(6, 6), RGB(0, 0, 255));
    EXPECT_EQ(drawn().size(), 2u);
}

TEST_F(Spray, HalfWayBlendTruncatesTowardThePixel) {
    paint_on(16, 16, 24);
    fill(0, 0, 15, 15, RGB(100, 50, 0));
    spray(*saver, 9, 4, 4, Colour(RGB(200, 0, 255)));
    EXPECT_EQ(at(4, 4), RGB(150, 25, 127));
    EXPECT_EQ(at(5, 4), RGB(100, 50, 0));
}

TEST_F(Spray, SmudgeAveragesThePixelsTwoStepsOut) {
    paint_on(16, 16, 24);
    for (int16_t y = 0; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x) SetPixel(*screen, x, y, RGB(x * 10, y * 10, 0));
    spray(*saver, 11, 5, 5, Colour(RGB(0, 0, 200)));
    EXPECT_EQ(at(5, 5), RGB(0, 0, 200));
    // (6, 4) takes the average of (7, 3) and the colour.
    EXPECT_EQ(at(6, 4), RGB(35, 15, 100));
    EXPECT_EQ(at(4, 6), RGB(15, 35, 100));
}

TEST_F(Spray, SmudgeAtTheCornerWritesOnlyNeighboursWithAPixelTwoStepsOut) {
    for (int16_t depth : depths) {
        paint_on(16, 16, depth);
        fill(0, 0, 15, 15, RGB(255, 255, 255));
        spray(*saver, 11, 0, 0, Colour(RGB(0, 0, 0)));
        EXPECT_EQ(drawn(RGB(255, 255, 255)), (PixelSet{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    }
}

TEST_F(Spray, SmudgeSkipsItsColumnsWhileAMessageWaits) {
    paint_on(16, 16, 24);
    message_after(1);  // the first column, then the message
    spray(*saver, 11, 5, 5, red);
    EXPECT_EQ(drawn(), (PixelSet{{5, 5}, {4, 4}, {4, 5}, {4, 6}}));
}

TEST_F(Spray, HairIsUprightOrLevelByTheRunsLean) {
    for (float lean : {1.0f, 0.0f}) {
        paint_on(16, 16, 24);
        swin->run_rands[1] = lean;
        saver->shadow = 1;
        spray(*saver, 12, 8, 8, red);
        // Width-1 lines leave out their last pixel.
        const PixelSet hair = lean > 0.5f ? PixelSet{{8, 6}, {8, 7}, {8, 8}, {8, 9}} : PixelSet{{6, 8}, {7, 8}, {8, 8}, {9, 8}};
        PixelSet reds, blues;
        for (const Pixel& p : drawn()) (at(p.first, p.second) == RGB(255, 0, 0) ? reds : blues).insert(p);
        PixelSet shadow;
        for (const Pixel& p : hair) shadow.insert({int16_t(p.first + 1), int16_t(p.second + 1)});
        EXPECT_EQ(reds, hair);
        EXPECT_EQ(blues, shadow);
    }
}

}  // namespace
}  // namespace core_test
