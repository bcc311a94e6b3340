// Shapes along the Bezier curve: the split points of a straight curve (midpoint first, one
// shape size apart), the quadratic midpoint, the single shape of a curve within one shape
// size, the ignored repeat count, the degenerate half that is never split, and the message
// and time tests that end the recursion. Shape kind 0 with one repeat plots one pixel.
#include <algorithm>

#include "app/saver_win.h"
#include "core/strokes/bezier_shapes.h"
#include "core/strokes_fixture.h"

namespace core_test {
namespace {

class BezierShapes : public PaintTest {
protected:
    // A 64 x 64 pane of the whole screen; pixel shapes 4 pixels wide and high.
    void curve_on(int16_t depth) {
        paint_on(64, 64, depth);
        add_pane(0, 0, 63, 63);
        saver->bzdt = 0;
        saver->curve_w = saver->curve_h = 4;
        saver->bz = 1;
    }
    Colour red{RGB(255, 0, 0)};
};

TEST_F(BezierShapes, AStraightCurveGetsAShapeAtEverySplitPoint) {
    for (int16_t depth : depths) {
        curve_on(depth);
        // One inner point half-way: the curve is the line itself at even speed, split down
        // to parts of 4 pixels (0.125 world units): 1 + 2 + 4 + 8 shapes, 4 pixels apart.
        saver->bezier_x[0] = 0;
        saver->bezier_y[0] = 0;
        curve_shapes(*saver, -1.0f, 0.0f, 1.0f, 0.0f, red, 5);
        PixelSet expected;
        for (int16_t k = 1; k <= 15; ++k) expected.insert({int16_t(4 * k), 32});
        EXPECT_EQ(drawn(), expected);
    }
}

TEST_F(BezierShapes, TheQuadraticsMidpointComesFirst) {
    curve_on(24);
    saver->curve_w = saver->curve_h = 64;  // no part is longer than a shape
    saver->bezier_x[0] = 0;
    saver->bezier_y[0] = 1;
    // (Q0 + 2 Q1 + Q2) / 4 = (0, 0.5): the pixel (32, 48).
    curve_shapes(*saver, -1.0f, 0.0f, 1.0f, 0.0f, red, 1);
    EXPECT_EQ(drawn(), (PixelSet{{32, 48}}));
}

TEST_F(BezierShapes, ACurveWithinOneShapeSizeGetsOneShape) {
    curve_on(8);
    saver->bz = 3;
    const float inner[][2] = {{0.02f, 0.01f}, {-0.01f, 0.03f}, {0.0f, -0.02f}};
    for (int16_t i = 0; i < 3; ++i) {
        saver->bezier_x[i] = inner[i][0];
        saver->bezier_y[i] = inner[i][1];
    }
    curve_shapes(*saver, -0.05f, 0.0f, 0.05f, 0.02f, red, 1);
    EXPECT_EQ(drawn().size(), 1u);
}

TEST_F(BezierShapes, DenserWhereTheCurveBends) {
    curve_on(24);
    saver->curve_w = saver->curve_h = 2;
    saver->bz = 2;
    saver->bezier_x[0] = 1;
    saver->bezier_y[0] = -1;
    saver->bezier_x[1] = 1;
    saver->bezier_y[1] = 1;
    curve_shapes(*saver, -1.0f, -1.0f, -1.0f, 1.0f, red, 1);
    const PixelSet px = drawn();
    // The curve runs right and back: its shapes lie right of the start, up to x = 0.5.
    EXPECT_GT(px.size(), 20u);
    for (const Pixel& p : px) EXPECT_LE(p.first, 48);
}

TEST_F(BezierShapes, AHalfWhoseEndsCoincideIsNeverSplit) {
    curve_on(24);
    // A negative shape size passes every size test: only the degenerate halves end it.
    saver->curve_w = saver->curve_h = -1;
    saver->bezier_x[0] = 0.25f;
    saver->bezier_y[0] = 0.25f;
    curve_shapes(*saver, 0.25f, 0.25f, 0.25f, 0.25f, red, 1);
    EXPECT_EQ(drawn(), (PixelSet{{40, 40}}));
}

TEST_F(BezierShapes, AWaitingMessageOrTheEndOfTimeStopsEveryFurtherShape) {
    curve_on(24);
    saver->bezier_x[0] = 0;
    saver->bezier_y[0] = 0;
    // The first split and its shape in the pane, then the message.
    message_after(2);
    curve_shapes(*saver, -1.0f, 0.0f, 1.0f, 0.0f, red, 1);
    EXPECT_EQ(drawn(), (PixelSet{{32, 32}}));
    message_after(-1);
    curve_on(24);
    swin->speed = 3;
    saver->start_ms = -3 * 60000;
    curve_shapes(*saver, -1.0f, 0.0f, 1.0f, 0.0f, red, 1);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(saver->ic, 0);
}

}  // namespace
}  // namespace core_test
