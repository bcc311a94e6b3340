// The outline of the drawing area.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/spread/panes.h"
#include "platform/testing.h"
#include "core/saver_construction_fixture.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"
#include "winlayer/pen.h"

namespace core_test {
namespace {

// Checks the points that Saver::area_outline produces for each value of at, and what draw_area
// paints from them. The fixture owns one Saver, and outline() sets its type, runs area_outline and
// copies the list into a vector for comparison. Whether a fixed outline or the polar curve comes
// out depends on shared state, namely run_rands[27], spread_mode and blob_shape, so the tests set
// what they rely on first. Where random draws are involved, a copy of the saver's generator taken
// beforehand predicts them.
class AreaOutlineTest : public DesignTest {
protected:
    // The base class goes first because the Saver is built on the surroundings it sets up;
    // TearDown takes them apart in the reverse order.
    void SetUp() override {
        DesignTest::SetUp();
        design = new Saver;
    }
    void TearDown() override {
        delete design;
        DesignTest::TearDown();
    }
    std::vector<FloatPoint> outline(int16_t at, int16_t flag) {
        Saver& s = *design;
        s.at = at;
        List<FloatPoint> list;
        // A leftover point would show up as an extra first entry, so this catches an area_outline
        // that appends without clearing.
        list.append(FloatPoint(9, 9));  // cleared first
        s.area_outline(list, flag);
        std::vector<FloatPoint> v;
        ListIter<FloatPoint> it(list);
        for (it.to_first(); it.cur; it++) v.push_back(it.cur->value);
        return v;
    }
    Saver* design = nullptr;
};

// Exact comparison is fine here, since the expected coordinates 0, 0.5 and 1 have no rounding in a
// float. The computed curves are compared with a tolerance instead.
bool same(const std::vector<FloatPoint>& a, const std::vector<FloatPoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

TEST_F(AreaOutlineTest, FixedOutlines) {
    swin->run_rands[27] = 0;  // never the polar curve
    struct Case {
        int16_t at;
        std::vector<FloatPoint> points;
    } cases[] = {
        {0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {2, {{-0.5f, -1}, {0.5f, -1}, {1, 1}, {-1, 1}}},
        {3, {}},
        {4, {{0, -1}, {1, -1}, {0, 1}, {-1, 1}}},
        {5, {{-1, 1}, {1, -1}, {1, 1}, {-1, 1}}},
        {6, {{-1, 1}, {-1, -1}, {1, -1}, {-1, 1}}},
        {7, {}},
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_TRUE(same(outline(c.at, 1), c.points)) << "type " << c.at;
    EXPECT_TRUE(outline(1, 1).empty());  // the ellipse form
    // Without the flag type 1 is a polygon of 50 points, 2 * pi / 50 = 0.12566371 apart. Point 25
    // is therefore half a turn on, at x = -1.
    const std::vector<FloatPoint> circle = outline(1, 0);
    ASSERT_EQ(circle.size(), 50u);
    EXPECT_EQ(circle[0].x, 1.0f);
    EXPECT_EQ(circle[0].y, 0.0f);
    EXPECT_NEAR(circle[25].x, -1, 1e-6);
    EXPECT_NEAR(circle[12].y, std::sin(12 * 0.12566371f), 1e-7);
}

TEST_F(AreaOutlineTest, PolarCurveReplacesEveryOutline) {
    Saver& s = *design;
    swin->run_rands[27] = 1;
    spread_mode = 0;
    swin->blob_shape = 0;
    for (int16_t at : {0, 1, 3}) {
        // Copied before the call, so it gives the same numbers that area_outline is about to draw.
        // The first is discarded and the second sets the number of points: 0.25 would give 25 + 4
        // = 29.
        Random replay = s.rand;
        replay.next();
        const int32_t n = int32_t(100 * replay.uniform()) + 4;
        const std::vector<FloatPoint> v = outline(at, 1);
        ASSERT_EQ(int32_t(v.size()), n);
        for (int32_t i = 0; i < n; ++i) {
            // t covers 0 up to but not including 2, and the angle is pi * t, so the curve makes
            // one full turn without repeating its first point. With n = 4 the angles would be 0,
            // 90, 180 and 270 degrees.
            const float t = float(2.0 * i / n);
            const double r = s.wave0.value(t);
            EXPECT_NEAR(v[i].x, r * std::cos(std::numbers::pi * t), 1e-6);
            EXPECT_NEAR(v[i].y, r * std::sin(std::numbers::pi * t), 1e-6);
        }
        // Equal next values show that area_outline took just the predicted draws. One more or one
        // fewer would shift everything random that follows.
        EXPECT_EQ(s.rand.next(), replay.next());
    }
    // Never with a blob shape or another spread family; the draw is taken all the same.
    for (int16_t family : {0, 1}) {
        spread_mode = family;
        // One condition is broken at a time: family 0 comes with a blob shape, family 1 without
        // one.
        swin->blob_shape = int16_t(1 - family);
        Random replay = s.rand;
        // Only the first draw is replayed here: when the curve is refused, the number of points is
        // not drawn.
        replay.next();
        EXPECT_EQ(outline(0, 1).size(), 4u);
        EXPECT_EQ(s.rand.next(), replay.next());
    }
}

TEST_F(AreaOutlineTest, DrawnInTheSecondColourWithTheTicksPenAndBrushKept) {
    Saver& s = *design;
    use_depth(24);
    // The panes are shared state, so old ones are dropped before the single 640 by 480 pane is
    // added.
    clear_panes();
    add_pane(0, 0, 639, 479, s.layout);
    s.view.x_lo = s.view.y_lo = -0.5f;
    s.view.x_hi = s.view.y_hi = 0.5f;
    s.view.half_w = s.view.half_h = 0.5f;
    s.view.mid_x = s.view.mid_y = 0;
    // Comes after the pane and the view box are set, as the scales relate the one to the other.
    s.set_pane_scales();
    s.at = 0;
    s.function_mode = 0;
    swin->run_rands[27] = 0;
    s.shadow_colour = Colour(RGB(0, 255, 0));
    PaintDc paint(*swin);
    // The device context is borrowed from the test screen, so that the pixels can be read back; it
    // is taken out of paint again at the end.
    paint.hdc = screen_dc().hdc;
    Pen tick_pen(Colour(RGB(255, 0, 0)), 1, PS_SOLID);
    Brush tick_brush(Colour(RGB(0, 0, 255)));
    paint.select_pen(tick_pen);
    paint.select_brush(tick_brush);
    s.dc = &paint;
    s.pen = &tick_pen;
    s.brush = &tick_brush;
    // The outline polygon of the view box, filled with the selected brush: the tick's
    // without the flag, the second colour with it.
    s.draw_area(0);
    EXPECT_EQ(gdi_testing::screen_colour(320, 240) & 0xFFFFFF, RGB(0, 0, 255));
    // This pixel lies outside the outline and has to stay black, which shows that the fill is
    // bounded.
    EXPECT_EQ(gdi_testing::screen_colour(100, 240) & 0xFFFFFF, RGB(0, 0, 0));
    s.draw_area(1);
    EXPECT_EQ(gdi_testing::screen_colour(320, 240) & 0xFFFFFF, RGB(0, 255, 0));
    // SelectObject returns the object that was selected before, so putting in a stock pen and
    // brush reveals what draw_area left behind. Both are then selected again, ahead of the restore
    // calls.
    const HGDIOBJ pen_then = SelectObject(paint.hdc, GetStockObject(BLACK_PEN));
    const HGDIOBJ brush_then = SelectObject(paint.hdc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(pen_then, HGDIOBJ(tick_pen.handle));
    EXPECT_EQ(brush_then, HGDIOBJ(tick_brush.handle));
    SelectObject(paint.hdc, pen_then);
    SelectObject(paint.hdc, brush_then);
    // The tick's pen and brush must be out of the device context before their objects are
    // destroyed, because GDI does not allow deleting a selected pen or brush.
    paint.restore_pen();
    paint.restore_brush();
    paint.hdc = 0;
    // The Saver lives until TearDown, longer than these locals, so its pointers to them are
    // cleared.
    s.dc = nullptr;
    s.pen = nullptr;
    s.brush = nullptr;
}

}  // namespace
}  // namespace core_test
