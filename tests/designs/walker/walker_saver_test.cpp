// The walker: its own draws after the base's in their order, the set-up of each motion
// rule, the walk of every rule on both screen depths, the n-fold stamp and the copies it
// drops, the five return rules, the iterated maps that diverge or contract, shape style 2,
// and a waiting message that pauses the walk.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/walker/walker_saver.h"
#include "platform/win16/convert.h"

namespace {

using design_test::DesignTest;

constexpr double pi = std::numbers::pi;
constexpr COLORREF ink = RGB(250, 240, 10);

// The base's values of a walker of the same seed, taken from a plain Saver.
struct Base {
    float x_adj, y_adj;
    int32_t decr;
    int16_t at;
    Random own;  // the design's generator after the base's draws
    Random run;  // the run's generator after them
};

// The seed serves the run's generator and the run seed of the choices alike, so that
// every rule is reached by some seed.
void seed_run(int32_t seed) {
    app.rand.set_seed(seed);
    swin->run_seed = seed;
}

Base base_of(int32_t seed) {
    seed_run(seed);
    spread_life = 1000000000;
    Saver b;
    return Base{b.x_adj, b.y_adj, b.decr, b.at, b.rand, app.rand};
}

std::unique_ptr<WalkerSaver> walker_of(int32_t seed) {
    seed_run(seed);
    spread_life = 1000000000;
    return std::make_unique<WalkerSaver>();
}

// The first seed from 1 whose walker meets the test (seeds of the run's generator).
int32_t walker_seed(const std::function<bool(const WalkerSaver&)>& meets, int32_t limit = 4000) {
    for (int32_t seed = 1; seed < limit; ++seed)
        if (meets(*walker_of(seed))) return seed;
    ADD_FAILURE() << "no seed found";
    return 1;
}

class WalkerTest : public DesignTest {
protected:
    // Shape style 0: every rule may be drawn.
    void SetUp() override {
        DesignTest::SetUp();
        swin->blob_shape = 0;
    }
    // A walker that stamps rectangles of the ink colour, with nothing else changing.
    static void plain_stamps(WalkerSaver& w) {
        quiet(w);
        w.dt = 10;
        w.mfbw = w.mfbh = 4;
        w.shape_colour_mode = 0;
        w.index_jitter = 0;
        w.colour = Colour(ink);
        w.shadow = 0;
        w.backdrop_on = 0;
        w.cycle_mode = 0;
    }
    void draw(WalkerSaver& w) {
        in_paint(w, ink, &ink, [&] { w.draw(); });
    }
    // One pane over the whole screen for the walker's layout, the whole square as view, and
    // world units of one pixel.
    void one_pane(WalkerSaver& w) {
        clear_panes();
        append_pane(new_pane(0, 0, int16_t(width - 1), int16_t(height - 1), 0, 0, w.layout));
        w.view.reset();
        w.set_pane_scales();
        w.x_unit = float(2.0 / width);
        w.y_unit = float(2.0 / height);
    }
    // Whether a pixel within one of the world point's pixel is inked, in one_pane's pane.
    bool inked_near(float x, float y) const {
        const int16_t px = ftoi16(width / 2.0 + width / 2.0 * x), py = ftoi16(height / 2.0 + height / 2.0 * y);
        for (int16_t dy = -2; dy <= 2; ++dy)
            for (int16_t dx = -2; dx <= 2; ++dx)
                if (pixel(int16_t(px + dx), int16_t(py + dy)) == ink) return true;
        return false;
    }
};

TEST_F(WalkerTest, ItsOwnDrawsFollowTheBaseInOrder) {
    const int32_t seed = walker_seed([](const WalkerSaver& w) { return w.rule >= 2 && w.rule <= 4 && w.order > 1; });
    Base b = base_of(seed);
    const auto w = walker_of(seed);
    Random& r = b.own;
    EXPECT_EQ(w->angle, float((2 * r.uniform() - 1) * pi));
    EXPECT_EQ(w->spin, float((2 * r.uniform() - 1) * pi));
    auto sign = [&r] { return ftoi16(2 * r.uniform()) == 1 ? 1 : -1; };
    EXPECT_EQ(w->flip, sign());
    EXPECT_EQ(w->sign_x, sign());
    EXPECT_EQ(w->sign_y, sign());
    app.rand = b.run;
    EXPECT_EQ(w->rule, swin->choose_variant(11, 1));
    EXPECT_EQ(w->turn_p, float(r.uniform()));
    EXPECT_EQ(w->phase, float((2 * r.uniform() - 1) * pi));
    EXPECT_EQ(w->order, r.range(32, 6) + 1);
    // The walk starts at the centre; n copies cost n times the base step.
    EXPECT_EQ(w->rand.next(), r.next());
    EXPECT_EQ(w->pos_x, 0.0f);
    EXPECT_EQ(w->pos_y, 0.0f);
    EXPECT_EQ(w->radius, 0.0f);
    EXPECT_EQ(w->tick, 0.0);
    EXPECT_EQ(w->decr, b.decr * w->order);
}

TEST_F(WalkerTest, EachRuleSetsItselfUp) {
    for (int16_t rule = 0; rule <= 10; ++rule) {
        const int32_t seed = walker_seed([rule](const WalkerSaver& w) { return w.rule == rule; });
        const Base b = base_of(seed);
        const auto w = walker_of(seed);
        if (rule < 2 || rule > 4) {
            EXPECT_EQ(w->order, 1) << rule;
            EXPECT_EQ(w->decr, b.decr) << rule;
        }
        const float ax = std::fabs(b.x_adj), ay = std::fabs(b.y_adj);
        if (rule == 5 || rule == 6) {
            EXPECT_EQ(w->x_adj, float(std::pow(ax, 5))) << rule;
            EXPECT_EQ(w->y_adj, float(std::pow(ay, 2))) << rule;
        } else if (rule >= 7 && rule <= 9) {
            EXPECT_EQ(w->x_adj, float(std::pow(ax, 5))) << rule;
            EXPECT_EQ(w->y_adj, float(std::pow(ay, 3))) << rule;
        } else if (rule == 0) {
            // The turn is pi over 1.5 to 5 in halves, or over a uniform number.
            EXPECT_GT(w->angle, 0.0f);
            EXPECT_TRUE(w->y_adj == b.y_adj || w->y_adj == b.x_adj);
        } else if (rule != 10) {
            EXPECT_EQ(w->x_adj, b.x_adj) << rule;
        }
        if (rule != 10) {
            EXPECT_EQ(w->map_count, 0) << rule;
            EXPECT_EQ(w->map_limit.count, 1) << rule;
        }
    }
}

TEST_F(WalkerTest, RuleZeroOnAHalfPlaneTurnsByAThirdOfACircle) {
    const int32_t seed = walker_seed([](const WalkerSaver& w) { return w.rule == 0 && (w.at == 5 || w.at == 6); });
    const auto w = walker_of(seed);
    EXPECT_EQ(w->angle, float(pi / 1.5));
    EXPECT_EQ(w->phase, 0.0f);
    // Every step turns the heading by exactly that angle, one way or the other.
    plain_stamps(*w);
    float heading = w->phase;
    for (int i = 0; i < 20; ++i) {
        w->ic = w->decr + 1;  // one move
        draw(*w);
        const float turn = w->phase - heading;
        EXPECT_LT(std::fabs(std::fabs(turn) - float(pi / 1.5)), 1e-5f) << turn;
        heading = w->phase;
    }
}

TEST_F(WalkerTest, RuleTenBuildsItsMaps) {
    const int32_t seed = walker_seed([](const WalkerSaver& w) { return w.rule == 10; });
    const auto w = walker_of(seed);
    const int16_t k = w->map_count;
    ASSERT_GE(k, 4);
    ASSERT_LE(k, 14);
    EXPECT_EQ(w->map_limit.count, k);
    EXPECT_EQ(w->map_matrix.count, k);
    EXPECT_EQ(w->map_limit[k - 1], 1.0f);
    EXPECT_LT(w->map_limit[0], 0.6f);
    if (w->map_limit[0] < 0.5f) {
        EXPECT_EQ(w->map_limit[1], 2 * w->map_limit[0]);
    }
    for (int16_t i = 1; i < k; ++i) EXPECT_GE(w->map_limit[i], w->map_limit[i - 1]) << i;
    // The second map mirrors the first in x, every parameter within 1 %.
    const Matrix<float>& s0 = w->map_shift[0];
    const Matrix<float>& s1 = w->map_shift[1];
    EXPECT_NEAR(s1(0, 0), -s0(0, 0), std::fabs(s0(0, 0)) * 0.011 + 1e-9);
    EXPECT_NEAR(s1(1, 0), s0(1, 0), std::fabs(s0(1, 0)) * 0.011 + 1e-9);
    for (int16_t i = 0; i < k; ++i) {
        const Matrix<float>& m = w->map_matrix[i];
        const float q1 = w->map_scale[i][0], q2 = w->map_scale[i][1];
        const float q3 = w->map_turn[i][0], q4 = w->map_turn[i][1];
        EXPECT_EQ(m(0, 0), float(q1 * std::cos(q3 * pi / 2))) << i;
        EXPECT_EQ(m(0, 1), float(-q2 * std::sin(q4 * pi / 2))) << i;
        EXPECT_EQ(m(1, 0), float(q1 * std::sin(q3 * pi / 2))) << i;
        EXPECT_EQ(m(1, 1), float(q2 * std::cos(q4 * pi / 2))) << i;
        if (w->map_shift[i](0, 0) == 0) {
            // A stem sends every point to x = 0.
            EXPECT_EQ(m(0, 0), 0.0f) << i;
            EXPECT_EQ(m(0, 1) == 0.0f, true) << i;
        }
    }
}

TEST_F(WalkerTest, ShapeStyleTwoWalksAlongTheAxesWithoutSymmetryOrWarp) {
    swin->blob_shape = 2;
    for (int32_t seed = 1; seed <= 12; ++seed) {
        const auto w = walker_of(seed);
        EXPECT_EQ(w->rule, 3) << seed;
        EXPECT_EQ(w->order, 1) << seed;
        plain_stamps(*w);
        w->warp_count = 6;
        in_paint(*w, ink, &ink, [&] { w->stamp_symmetric(0.3f, -0.2f); });
        EXPECT_EQ(w->cur_x, 0.3f);
        EXPECT_EQ(w->cur_y, -0.2f);
        // Under rule 3 the axes alternate: every move turns the flag round.
        const int16_t flip = w->flip;
        w->ic = w->decr + 1;
        draw(*w);
        EXPECT_EQ(w->flip, -flip) << seed;
    }
    swin->blob_shape = 0;
}

TEST_F(WalkerTest, TheStampDropsCopiesOutsideTheOpenSquare) {
    const auto w = walker_of(3);
    plain_stamps(*w);
    swin->blob_shape = 2;
    one_pane(*w);
    w->mfbw = w->mfbh = 1;
    w->order = 4;
    in_paint(*w, ink, &ink, [&] { w->stamp_symmetric(0.5f, 0.0f); });
    for (const auto& p : {std::pair{0.5f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.0f}, {0.0f, -0.5f}})
        EXPECT_TRUE(inked_near(p.first, p.second)) << p.first << "," << p.second;
    EXPECT_LE(inked(), 4 * 4);
    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    // On the edge of the square every copy lies on an edge: none is drawn.
    in_paint(*w, ink, &ink, [&] { w->stamp_symmetric(1.0f, 0.0f); });
    EXPECT_EQ(inked(), 0);
    swin->blob_shape = 0;
}

TEST_F(WalkerTest, TheReturnRules) {
    const struct {
        int16_t rule;
        float c;
        float x, y;          // where the walker left the square
        float to_x, to_y;    // where it comes back (NaN: anywhere in the square)
        bool stamped;
        float x_adj, y_adj;  // the steps afterwards
    } cases[] = {
        {2, 0.1f, 1.5f, 0.2f, 0, 0, true, 0.1f, 0.2f},         // the centre
        {2, 0.5f, 1.5f, 0.2f, 0.3f, -0.4f, true, 0.1f, 0.2f},  // the focus point
        {2, 0.7f, 1.5f, 0.2f, NAN, NAN, true, 0.1f, 0.2f},     // a random point
        {2, 0.85f, 1.5f, 0.2f, 1, 0.2f, true, -0.1f, 0.2f},    // bounce off the x edge
        {4, 0.85f, 0.2f, 1.5f, 0.2f, 1, true, 0.1f, -0.2f},    // bounce off the y edge
        {2, 0.95f, 1.5f, 0.2f, -1, 0.2f, false, 0.1f, 0.2f},   // mirrored to the far side
        {10, 0.95f, 0.2f, -1.5f, 0.2f, 1, false, 0.1f, 0.2f},
        {3, 0.1f, 1.5f, 0.2f, 0, 0, false, 0.1f, 0.2f},        // rule 3 never stamps a point put back
        {1, 0.5f, 1.5f, 0.2f, 0, 0, false, 0.1f, 0.2f},        // rule 1 starts again from the centre
    };
    swin->blob_shape = 2;
    for (const auto& c : cases) {
        const auto w = walker_of(5);
        plain_stamps(*w);
        w->at = 0;
        w->rule = c.rule;
        w->cr[2] = c.c;
        w->pos_x = c.x;
        w->pos_y = c.y;
        w->focus_x = 0.3f;
        w->focus_y = -0.4f;
        w->x_adj = 0.1f;
        w->y_adj = 0.2f;
        w->cur_x = 7;
        w->connect_restart = 0;
        in_paint(*w, ink, &ink, [&] { w->put_back(); });
        const std::string at = std::to_string(c.rule) + " " + std::to_string(c.c);
        EXPECT_EQ(w->connect_restart, 1) << at;
        if (std::isnan(c.to_x)) {
            EXPECT_LE(std::fabs(w->pos_x), 1.0f) << at;
            EXPECT_LE(std::fabs(w->pos_y), 1.0f) << at;
        } else {
            EXPECT_NEAR(w->pos_x, c.to_x, 0.02) << at;
            EXPECT_NEAR(w->pos_y, c.to_y, 0.02) << at;
        }
        EXPECT_EQ(w->cur_x != 7, c.stamped) << at;
        EXPECT_EQ(w->x_adj, c.x_adj) << at;
        EXPECT_EQ(w->y_adj, c.y_adj) << at;
        if (c.c >= 0.9f && c.rule != 1 && c.rule != 3) {
            // The mirrored coordinate is the previous point too, so no line crosses the screen.
            if (std::fabs(c.x) > std::fabs(c.y)) {
                EXPECT_EQ(w->prev_x, -c.x) << at;
            } else {
                EXPECT_EQ(w->prev_y, -c.y) << at;
            }
        }
        if (c.c < 0.3f && c.rule != 1) {
            EXPECT_EQ(w->focus_x, 0.0f) << at;
        }
    }
    // The polar rules start their curve again from the centre in a new direction.
    for (int16_t rule = 5; rule <= 9; ++rule) {
        const auto w = walker_of(5);
        w->rule = rule;
        w->angle = 2;
        w->radius = 0.5f;
        const float spin = w->spin;
        w->cur_x = 7;
        in_paint(*w, ink, &ink, [&] { w->put_back(); });
        EXPECT_EQ(w->angle, 0.0f) << rule;
        EXPECT_EQ(w->radius, 0.0f) << rule;
        EXPECT_NE(w->spin, spin) << rule;
        EXPECT_EQ(w->cur_x, 7.0f) << rule;
    }
    swin->blob_shape = 0;
}

TEST_F(WalkerTest, DivergingMapsEndThePictureAndContractingOnesStayInside) {
    const int32_t seed = walker_seed([](const WalkerSaver& w) { return w.rule == 10; });
    const auto w = walker_of(seed);
    const auto c = walker_of(seed);
    plain_stamps(*w);
    w->at = 0;
    // One map: the centre goes to (0.5, 0.5), which the next move sends beyond 1e6.
    w->map_count = 1;
    Matrix<float> grow(2, 2);
    grow(0, 0) = grow(1, 1) = 1e7f;
    grow(0, 1) = grow(1, 0) = 0;
    w->map_matrix[0] = grow;
    w->map_shift[0](0, 0) = 0.5f;
    w->map_shift[0](1, 0) = 0.5f;
    w->map_limit[0] = 1;
    w->ic = 1000000;
    w->decr = 1;
    spread_life = 1000;
    draw(*w);
    EXPECT_EQ(w->ic, 0);
    EXPECT_EQ(spread_life, 997 / 2);  // two moves, hold_picture's step, then halved
    EXPECT_EQ(w->pos_x, 0.5f);        // the last point within the bound
    EXPECT_EQ(w->steps, 3);

    plain_stamps(*c);
    c->at = 0;
    for (int16_t i = 0; i < c->map_count; ++i) {
        Matrix<float> half(2, 2);
        half(0, 0) = half(1, 1) = 0.5f;
        half(0, 1) = half(1, 0) = 0;
        c->map_matrix[i] = half;
        c->map_shift[i](0, 0) = 0.4f;
        c->map_shift[i](1, 0) = -0.4f;
    }
    c->ic = c->decr * 100;
    draw(*c);
    EXPECT_LE(c->ic, 0);
    EXPECT_GT(spread_life, 900000000);  // the budget ran out: no hold
    EXPECT_NEAR(c->pos_x, 0.8f, 1e-3);
    EXPECT_NEAR(c->pos_y, -0.8f, 1e-3);
}

TEST_F(WalkerTest, AWaitingMessagePausesTheWalk) {
    const auto w = walker_of(7);
    plain_stamps(*w);
    w->ic = w->decr * 50;
    const int32_t ic = w->ic;
    PostMessage(swin->hwnd, WM_USER, 0, 0);
    draw(*w);
    EXPECT_EQ(w->ic, ic);
    EXPECT_EQ(w->pos_x, 0.0f);
    EXPECT_EQ(inked(), 0);
    user_testing::drain();
    draw(*w);
    EXPECT_LE(w->ic, 0);
}

TEST_F(WalkerTest, ItsSlots) {
    const auto w = walker_of(9);
    EXPECT_EQ(w->number(), 1);
    EXPECT_EQ(w->duration(), 2);
    EXPECT_EQ(w->variant_count(), 11);
    EXPECT_EQ(w->works_on_erased(), 1);
    quiet(*w);
    in_paint(*w, ink, &ink, [&] { w->draw_spread11(); });
    EXPECT_EQ(w->ic, 0);
    EXPECT_EQ(spread_life, 0);
    EXPECT_EQ(inked(), 0);
}

// Every rule walks and stamps on a palette screen and on a true-colour one, and leaves no
// GDI object behind.
class WalkerDepth : public WalkerTest, public ::testing::WithParamInterface<int16_t> {
protected:
    WalkerDepth() { depth = GetParam(); }
};

TEST_P(WalkerDepth, EveryRuleWalksAndStamps) {
    for (int16_t rule = 0; rule <= 10; ++rule) {
        const int32_t seed = walker_seed([rule](const WalkerSaver& w) { return w.rule == rule; });
        const auto w = walker_of(seed);
        plain_stamps(*w);
        w->ic = w->decr * 300;
        paint_rect(0, 0, width, height, RGB(0, 0, 0));
        w->at = 0;  // a point on the centre lies inside
        int32_t objects = 0, after = 0;
        in_paint(*w, ink, &ink, [&] {
            objects = gdi_testing::live_objects();
            w->draw();
            after = gdi_testing::live_objects();
        });
        EXPECT_EQ(after, objects) << rule;
        EXPECT_LE(w->ic, 0) << rule;
        EXPECT_GT(inked(), 0) << rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, WalkerDepth, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
