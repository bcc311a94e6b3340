// The pixel width of a stroke by line type.
#include <gtest/gtest.h>

#include "core/strokes/brush_tip.h"
#include "core/strokes/stroke_width.h"
#include "core/saver_construction_fixture.h"
#include "winlayer/pen.h"

namespace core_test {
namespace {

class StrokeWidthTest : public DesignTest {};

TEST_F(StrokeWidthTest, ByLineType) {
    Saver s;
    Pen pen(Colour(0), 5, 0);
    s.pen = &pen;
    s.curve_w = 7.9f;
    s.spray_w = 4;
    delete_brush_tip(s.tip);
    s.tip = nullptr;
    s.prdt = 30;
    const int16_t widths[9] = {5, 7, 6, 7, 4, 5, 5, 5, 0};
    for (int16_t lt = 0; lt < 8; ++lt) {
        s.lt = lt;
        EXPECT_EQ(stroke_width(s), widths[lt]) << lt;
    }
    s.lt = 8;  // the tip, made on first use, with the jitter margin when layered
    const int16_t tip = stroke_width(s);
    ASSERT_NE(s.tip, nullptr);
    EXPECT_EQ(tip, s.tip->n + (s.tip->layers > 1 ? s.tip->half_span : 0));
    // Never below 1; outside a tick (no pen) the width the tick's pen would take.
    s.spray_w = 0;
    s.lt = 4;
    EXPECT_EQ(stroke_width(s), 1);
    s.pen = nullptr;
    s.mlw = 3;
    s.lt = 1;
    EXPECT_EQ(stroke_width(s), 4);
    s.mlw = 0;
    s.lt = 0;
    EXPECT_EQ(stroke_width(s), 1);
}

}  // namespace
}  // namespace core_test
