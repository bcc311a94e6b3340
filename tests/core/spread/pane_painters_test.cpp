// The pane painters: one operation repeated in every pane of the layout, mirrored by each
// pane's flips; the scroll of the view box on the whole screen.
#include <gtest/gtest.h>

#include "core/pane_painters_fixture.h"
#include "core/spread/panes.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace core_test {
namespace {

class PanePaintersTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        use_screen(320, 240, 24);
    }
    // The four quarters of the screen.
    static Rect quarter(int i) {
        const int16_t x = int16_t(i % 2 * 160), y = int16_t(i / 2 * 120);
        return Rect(x, y, int16_t(x + 159), int16_t(y + 119));
    }
    static List<FloatPoint> triangle() {
        List<FloatPoint> points;
        points.append(FloatPoint(-0.8f, -0.6f));
        points.append(FloatPoint(0.2f, -0.7f));
        points.append(FloatPoint(-0.5f, 0.4f));
        return points;
    }
    void clear(Saver& s) { s.dc->fill_rect(Rect(0, 0, width, height), Brush(Colour(RGB(0, 0, 0)))); }
    // The lit boxes of the four quarters mirror the first one's.
    static void expect_mirrored_quarters(const char* what) {
        const Rect a = lit_box(quarter(0));
        ASSERT_LE(a.left, a.right) << what;
        for (int i = 1; i < 4; ++i) {
            const Rect b = lit_box(quarter(i));
            const Rect q = quarter(i);
            // Column c of the first quarter is q.right - c there when mirrored in x, else q.left + c.
            if (i % 2) {
                EXPECT_NEAR(q.right - b.right, a.left, 2) << what << " quarter " << i;
                EXPECT_NEAR(q.right - b.left, a.right, 2) << what << " quarter " << i;
            } else {
                EXPECT_EQ(b.left - q.left, a.left) << what << " quarter " << i;
            }
            if (i / 2) {
                EXPECT_NEAR(q.bottom - b.bottom, a.top, 2) << what << " quarter " << i;
                EXPECT_NEAR(q.bottom - b.top, a.bottom, 2) << what << " quarter " << i;
            } else {
                EXPECT_EQ(b.top - q.top, a.top) << what << " quarter " << i;
            }
            EXPECT_NEAR(lit_count(quarter(i)), lit_count(quarter(0)), lit_count(quarter(0)) / 10 + 4) << what;
        }
    }
};

TEST_F(PanePaintersTest, PolygonsAreMirroredInEveryPane) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 2, 2);
    with_dc(s, [&] {
        clear(s);
        List<FloatPoint> outline = triangle();
        s.polyline_panes(outline, 0);
        expect_mirrored_quarters("polyline");
        clear(s);
        List<FloatPoint> filled = triangle();
        const Brush brush(s.colour);
        s.polygon_panes(filled, const_cast<Brush*>(&brush), 0);
        expect_mirrored_quarters("polygon");
        EXPECT_GT(lit_count(quarter(0)), 1500);  // filled, not outlined
    });
}

TEST_F(PanePaintersTest, PolylineConvertsTheCallersPointsInPlace) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.view.mid_x = 0.25f;
    s.view.half_w = 0.5f;
    s.view.mid_y = -0.5f;
    s.view.half_h = 0.25f;
    with_dc(s, [&] {
        List<FloatPoint> points = triangle();
        s.polyline_panes(points, 0);
        EXPECT_FLOAT_EQ(points.at(0)->x, 0.25f + 0.5f * -0.8f);
        EXPECT_FLOAT_EQ(points.at(0)->y, -0.5f + 0.25f * -0.6f);
        s.polyline_panes(points, 0);  // a second call maps the mapped points again
        EXPECT_FLOAT_EQ(points.at(0)->x, 0.25f + 0.5f * (0.25f + 0.5f * -0.8f));
    });
}

TEST_F(PanePaintersTest, EllipsesFillTheViewBoxMovedByTheOffset) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.view.mid_x = -0.5f;
    s.view.half_w = 0.25f;
    s.view.mid_y = 0.5f;
    s.view.half_h = 0.25f;
    with_dc(s, [&] {
        clear(s);
        s.ellipse_panes(3);
        // The view box spans columns 40..120 and rows 150..210 of the pane, moved by 3.
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        EXPECT_EQ(box.left, 43);
        EXPECT_EQ(box.top, 153);
        EXPECT_EQ(box.right, 122);  // the ellipse stops short of its right and bottom bounds
        EXPECT_EQ(box.bottom, 212);
    });
}

TEST_F(PanePaintersTest, BlocksGrowAwayFromTheMirrorAxes) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 2, 2);
    with_dc(s, [&] {
        clear(s);
        const Brush brush(s.colour);
        s.block_panes(0.5f, 0.5f, const_cast<Brush*>(&brush));
        const Rect a = lit_box(quarter(0)), d = lit_box(quarter(3));
        EXPECT_EQ(a.left, 120);  // from the point (120, 90) right and down
        EXPECT_EQ(a.top, 90);
        EXPECT_EQ(a.right, 127);
        EXPECT_EQ(a.bottom, 97);
        // Mirrored in both axes the point lies at (200, 150) and the block left of and above
        // it; the rectangle of the corners (200, 150), (192, 142) reaches to 201, 151.
        EXPECT_EQ(d.left, 192);
        EXPECT_EQ(d.top, 142);
        EXPECT_EQ(d.right, 200);
        EXPECT_EQ(d.bottom, 150);
    });
}

TEST_F(PanePaintersTest, FramesHaveTheirShadowDownRight) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 1, 1);
    s.view.mid_x = 0;
    s.view.half_w = 0.5f;
    s.view.mid_y = 0;
    s.view.half_h = 0.5f;
    s.shadow = 1;
    with_dc(s, [&] {
        clear(s);
        s.frame_panes();
        const Rect box = lit_box(Rect(0, 0, 319, 239));
        EXPECT_EQ(box.left, 80);
        EXPECT_EQ(box.top, 60);
        EXPECT_EQ(box.right, 240 - 1 + 4);  // the shadow's frame, 4 pixels right and down
        EXPECT_EQ(box.bottom, 180 - 1 + 4);
        EXPECT_EQ(gdi_testing::screen_colour(80, 60) & 0xFFFFFF, RGB(255, 200, 40));
        EXPECT_EQ(gdi_testing::screen_colour(243, 183) & 0xFFFFFF, RGB(96, 96, 96));
    });
}

TEST_F(PanePaintersTest, ScrollMovesTheViewBoxByTheAdjustments) {
    struct Case {
        float x_adj, y_adj;
        int16_t d, dx, dy;
    } cases[] = {
        {0.5f, 0.5f, 2, 40, 30},    // (320 * 0.75 - 160) / 2, (240 * 0.75 - 120) / 2
        {0.9f, 0.9f, 1, 79, 59},    // kept on the screen: 319 - 240, 239 - 180
        {-0.9f, -0.5f, 1, -80, -60},  // 80 - 0 and 60 - 0 at most to the left and up
        {0.0f, 0.0f, 1, 0, 0},      // no offset, no scroll
        {0.5f, 0.0f, 1, 0, 0},      // a scroll along one axis only does nothing
    };
    for (const Case& c : cases) {
        Saver s;
        predictable(s);
        s.view.mid_x = 0;
        s.view.half_w = 0.5f;
        s.view.mid_y = 0;
        s.view.half_h = 0.5f;
        s.x_adj = c.x_adj;
        s.y_adj = c.y_adj;
        with_dc(s, [&] {
            clear(s);
            s.dc->fill_rect(Rect(100, 80, 110, 90), Brush(s.colour));
            s.scroll_pane(c.d);
            EXPECT_TRUE(lit(100 + c.dx, 80 + c.dy)) << c.x_adj << " " << c.y_adj;
            EXPECT_TRUE(lit(109 + c.dx, 89 + c.dy));
            EXPECT_FALSE(lit(99 + c.dx, 80 + c.dy));
            EXPECT_FALSE(lit(110 + c.dx, 89 + c.dy));
        });
    }
}

TEST_F(PanePaintersTest, AWaitingMessageStopsEachPaneLoop) {
    Saver s;
    predictable(s);
    mirrored_layout(s, 2, 2);
    const Brush brush(s.colour);
    const std::function<void()> painters[] = {
        [&] {
            List<FloatPoint> points = triangle();
            s.polyline_panes(points, 0);
        },
        [&] {
            List<FloatPoint> points = triangle();
            s.polygon_panes(points, const_cast<Brush*>(&brush), 0);
        },
        [&] { s.ellipse_panes(0); },
        [&] { s.frame_panes(); },
        [&] { s.block_panes(0.5f, 0.5f, const_cast<Brush*>(&brush)); },
    };
    s.view.half_w = s.view.half_h = 0.5f;
    int n = 0;
    for (const auto& paint : painters) {
        with_dc(s, [&] {
            clear(s);
            message_after(1);
            paint();
            message_after(-1);
            int lit_quarters = 0;
            for (int i = 0; i < 4; ++i) lit_quarters += lit_count(quarter(i)) > 0;
            EXPECT_EQ(lit_quarters, 1) << "painter " << n;
        });
        ++n;
    }
}

}  // namespace
}  // namespace core_test
