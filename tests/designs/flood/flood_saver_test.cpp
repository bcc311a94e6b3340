// The flood fill design on a picture of three colours: a blue ground, a white box round
// the sample point and a green box. Its three fills differ in what they reach: the seed's
// colour area with the brush, the same area in black, or everything out to the sampled
// colour with the brush. The frame in the sampled colour closes the screen's edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "designs/design_fixture.h"
#include "designs/flood/flood_saver.h"
#include "platform/win16/convert.h"

namespace {

using design_test::DesignTest;

constexpr COLORREF blue = RGB(0, 0, 255), white = RGB(255, 255, 255), green = RGB(0, 255, 0);
constexpr COLORREF red = RGB(255, 0, 0), black = RGB(0, 0, 0);

struct Points {
    int16_t x1, y1, x2, y2;
    double u5;
};

Points points_of(Random r, int16_t w, int16_t h) {
    Points p{};
    p.x1 = ftoi16(r.uniform() * w);
    p.y1 = ftoi16(r.uniform() * h);
    p.x2 = ftoi16(r.uniform() * w);
    p.y2 = ftoi16(r.uniform() * h);
    p.u5 = r.uniform();
    return p;
}

class FloodSaverTest : public DesignTest {
protected:
    // A seed whose fill draw lies in [lo, hi) and whose points leave room for the boxes.
    Points choose(double lo, double hi) {
        const int16_t w = width, h = height;
        seed = seed_where([&](Random& r) {
            const Points p = points_of(r, w, h);
            const bool inside = p.x1 > 10 && p.x1 < w - 10 && p.y1 > 10 && p.y1 < h - 10 && p.x2 > 10 &&
                                p.x2 < w - 10 && p.y2 > 10 && p.y2 < h - 10;
            const bool apart = std::abs(p.x1 - p.x2) > 30 || std::abs(p.y1 - p.y2) > 30;
            return inside && apart && p.u5 >= lo && p.u5 < hi;
        });
        return points_of(Random(seed), w, h);
    }

    // The blue ground, a white box round the sample point, a green box away from both
    // points; returns a pixel of the green box.
    POINT paint_picture(const Points& p) {
        paint_rect(0, 0, width, height, blue);
        paint_rect(int16_t(p.x2 - 6), int16_t(p.y2 - 6), int16_t(p.x2 + 6), int16_t(p.y2 + 6), white);
        for (int16_t gy = 4; gy + 10 < height; gy += 12)
            for (int16_t gx = 4; gx + 10 < width; gx += 12) {
                const bool clear_of_seed = std::abs(gx + 5 - p.x1) > 12 || std::abs(gy + 5 - p.y1) > 12;
                const bool clear_of_box = std::abs(gx + 5 - p.x2) > 16 || std::abs(gy + 5 - p.y2) > 16;
                if (!clear_of_seed || !clear_of_box) continue;
                paint_rect(gx, gy, int16_t(gx + 10), int16_t(gy + 10), green);
                return POINT{int16_t(gx + 5), int16_t(gy + 5)};
            }
        ADD_FAILURE() << "no room for the green box";
        return POINT{0, 0};
    }

    // Draws one picture with a red brush.
    void draw(FloodSaver& s, void (FloodSaver::*operation)() = &FloodSaver::draw) {
        s.rand = Random(seed);
        quiet(s);
        const COLORREF brush = red;
        in_paint(s, RGB(1, 2, 3), &brush, [&] { (s.*operation)(); });
    }

    int32_t seed = 1;
};

TEST_F(FloodSaverTest, TheThreeFills) {
    const struct {
        double lo, hi;
        COLORREF ground, green_box;
        const char* trace;
    } cases[] = {
        {0.0, 0.25, red, green, nullptr},                   // the seed's colour area, with the brush
        {0.25, 0.75, black, green, "flood2 line 61"},       // the same area in black
        {0.75, 1.0, red, red, "flood2 line 68"},            // out to the sampled colour, with the brush
    };
    for (const auto& c : cases) {
        const Points p = choose(c.lo, c.hi);
        const POINT g = paint_picture(p);
        const std::string trace_before = read_temp("trace.txt");
        FloodSaver s;
        ASSERT_EQ(s.shadow, 0);
        draw(s);
        EXPECT_EQ(pixel(p.x1, p.y1), c.ground) << c.lo;
        EXPECT_EQ(pixel(int16_t(g.x), int16_t(g.y)), c.green_box) << c.lo;
        EXPECT_EQ(pixel(p.x2, p.y2), white);
        // The frame of the sampled colour along every edge.
        for (POINT e : {POINT{0, 50}, POINT{int16_t(width - 1), 50}, POINT{70, 0}, POINT{70, int16_t(height - 1)}})
            EXPECT_EQ(pixel(int16_t(e.x), int16_t(e.y)), white) << e.x << "," << e.y;
        EXPECT_EQ(s.ic, 0);
        const std::string added = read_temp("trace.txt").substr(trace_before.size());
        if (c.trace) {
            EXPECT_NE(added.find(std::string(c.trace) + "\r\n"), std::string::npos) << added;
        } else {
            EXPECT_EQ(added.find("flood2"), std::string::npos) << added;
        }
    }
}

TEST_F(FloodSaverTest, NothingIsDrawnInDesktopOrSafeModeOrUnderTheDeclinedSpreads) {
    const Points p = choose(0.0, 1.0);
    for (int variant = 0; variant < 4; ++variant) {
        paint_picture(p);
        swin->desktop_mode = variant == 0;
        swin->safe_mode = variant == 1;
        FloodSaver s;
        draw(s, variant == 2 ? &FloodSaver::draw_spread4 : variant == 3 ? &FloodSaver::draw_spread5 : &FloodSaver::draw);
        EXPECT_EQ(pixel(p.x1, p.y1), blue) << variant;
        EXPECT_EQ(pixel(0, 50), blue) << variant;
        EXPECT_EQ(s.ic, 0);
        if (variant >= 2) {
            EXPECT_EQ(spread_life, 0);
            EXPECT_EQ(s.colour_countdown, 0);
        }
    }
    swin->desktop_mode = swin->safe_mode = 0;
}

TEST_F(FloodSaverTest, ItWorksOnlyOnAPictureAndIsDesignFour) {
    FloodSaver s;
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
    EXPECT_EQ(s.number(), 4);
    EXPECT_EQ(s.duration(), 1);
}

}  // namespace
