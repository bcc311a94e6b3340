// Shape kinds, line types and the per-step cost.
#include <gtest/gtest.h>

#include <set>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/shapes/kind_tables.h"
#include "core/spread/spread.h"
#include "core/saver_construction_fixture.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace core_test {
namespace {

class KindChoiceTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        s = new Saver;
        swin->clear_histories();
    }
    void TearDown() override {
        delete s;
        DesignTest::TearDown();
    }
    struct Situation {
        int16_t speed;
        uint32_t total, since_clear;
        int16_t palette_mode, desktop, safe, family, style;
    };
    void enter(const Situation& c) {
        swin->speed = c.speed;
        duration_total = c.total;
        units_since_clear = c.since_clear;
        display.palette->palette_mode = c.palette_mode;
        swin->desktop_mode = c.desktop;
        swin->safe_mode = c.safe;
        spread_mode = c.family;
        swin->blob_shape = c.style;
    }
    std::set<int16_t> refused() const {
        std::set<int16_t> out;
        for (int16_t k = 0; k <= 40; ++k)
            if (!s->kind_allowed(k)) out.insert(k);
        return out;
    }
    int16_t newest_dpv() const { return swin->dpv_history.count ? swin->dpv_history.last->next->value : -1; }
    // A tip of rows x columns weights and one layer.
    void give_tip(uint16_t rows, uint16_t columns) {
        delete_brush_tip(s->tip);
        s->prdt = 26;
        s->tip = nullptr;
        s->brush_tip();
        s->tip->resize(rows, columns, 0, 1);
        s->tip->layers = 1;
        s->tip->layered = 0;
    }

    Saver* s = nullptr;
};

TEST_F(KindChoiceTest, AllowedKindsBySituation) {
    struct Case {
        Situation at;
        std::set<int16_t> refused;
    } cases[] = {
        // Speed 3, few pictures, no palette mode, safe mode.
        {{3, 10, 10, 0, 0, 1, 0, 0}, {6, 9, 11, 16, 18, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
        // Speed 1 on the desktop in palette mode, spread family 2.
        {{1, 40, 10, 1, 1, 0, 2, 0}, {13, 14, 15, 18, 19, 21, 22, 33, 36}},
        // Everything allowed by the situation; the shape styles refuse their kinds.
        {{2, 100, 100, 1, 0, 0, 0, 0}, {}},
        {{2, 100, 100, 1, 0, 0, 0, 1}, {8, 10, 17, 22, 28, 34, 37}},
        {{2, 100, 100, 1, 0, 0, 0, 2}, {7, 8, 17, 21, 29, 34, 35}},
        {{2, 100, 100, 1, 0, 0, 0, 3}, {7, 10, 11, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 37}},
        // Kind 9 in palette mode needs more than 15 pictures; 22 needs more than 15 units
        // since the last clear, and no spread family 2.
        {{2, 15, 15, 1, 0, 0, 0, 0}, {6, 9, 16, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
        {{2, 100, 100, 1, 0, 0, 2, 0}, {22}},
    };
    for (const Case& c : cases) {
        enter(c.at);
        EXPECT_EQ(refused(), c.refused) << "speed " << c.at.speed << " style " << c.at.style;
    }
    // A restart's units since the clear (-11) pass every threshold.
    enter({2, 100, uint32_t(-11), 0, 0, 0, 0, 0});
    EXPECT_EQ(refused(), (std::set<int16_t>{9, 11}));
}

TEST_F(KindChoiceTest, Tables) {
    const int16_t types[] = {0, 3, 4, 2, 1, 8};
    for (int16_t c = 0; c < 6; ++c) EXPECT_EQ(line_type_of_choice(c), types[c]);
    for (int16_t lt = 0; lt <= 8; ++lt) {
        EXPECT_FALSE(style_refuses_line(0, lt));
        EXPECT_EQ(style_refuses_line(1, lt), lt == 6 || lt == 7);
        EXPECT_EQ(style_refuses_line(2, lt), lt == 5 || lt == 6);
        EXPECT_EQ(style_refuses_line(3, lt), lt == 5 || lt == 7);
    }
    struct AreaCase {
        int16_t type, style;
        std::set<int16_t> accepted;
    } areas[] = {
        {1, 0, {0, 1, 4, 5, 6}}, {1, 1, {1}}, {1, 2, {0}}, {1, 3, {5, 6}}, {1, 7, {0, 1, 2, 4, 5, 6}},
        {4, 0, {0, 2, 4, 5}},    {5, 0, {0, 1, 4}}, {8, 0, {1}}, {9, 0, {1}}, {11, 0, {1}},
        {10, 0, {5}},            {12, 0, {0, 2, 4, 5, 6}}, {2, 3, {0, 1, 2, 4, 5, 6}},
    };
    for (const AreaCase& a : areas) {
        std::set<int16_t> got;
        for (int16_t at : {0, 1, 2, 4, 5, 6})
            if (spread_accepts_area(a.type, a.style, at)) got.insert(at);
        EXPECT_EQ(got, a.accepted) << "spread type " << a.type << " style " << a.style;
    }
}

TEST_F(KindChoiceTest, KindAtSpeedOneAndInTheCleanStartModes) {
    swin->speed = 1;
    s->daw = s->dah = 7;
    EXPECT_EQ(s->choose_kind(-1), 0);
    EXPECT_EQ(s->pw, 1);
    EXPECT_EQ(s->ph, 1);
    EXPECT_EQ(s->daw, 1);
    EXPECT_EQ(s->dah, 1);
    EXPECT_EQ(newest_dpv(), 0);
    swin->speed = 2;
    for (int16_t mode : {2, 3}) {
        swin->start_mode = mode;
        delete_brush_tip(s->tip);
        s->tip = nullptr;
        EXPECT_EQ(s->choose_kind(-1), 24);
        EXPECT_EQ(s->prdt, mode == 2 ? 26 : 30);
        ASSERT_NE(s->tip, nullptr);
        EXPECT_EQ(s->pw, std::max<int16_t>(3, s->tip->width()));
        EXPECT_EQ(s->ph, std::max<int16_t>(3, s->tip->height()));
        EXPECT_EQ(newest_dpv(), 24);
    }
}

TEST_F(KindChoiceTest, ChosenKindsAreAcceptableOrTheFallback) {
    enter({2, 100, 100, 1, 0, 0, 0, 0});
    for (int16_t mode : {0, 1}) {
        swin->start_mode = mode;
        for (int32_t k = 0; k < 40; ++k) {
            seed(100 + k);
            s->dt = 13;
            const int16_t avoid = int16_t(k % 3 == 0 ? -1 : 13);
            const int16_t kind = s->choose_kind(avoid);
            EXPECT_EQ(newest_dpv(), kind);
            EXPECT_TRUE(s->kind_allowed(kind)) << kind;
            if (mode == 1) {
                EXPECT_TRUE(kind == 0 || kind == 1 || kind == 9 || kind == 16) << kind;
                continue;
            }
            if (kind == 13) continue;  // also the fallback
            EXPECT_NE(kind, avoid);
            EXPECT_FALSE(kind >= 2 && kind <= 8) << kind;
            EXPECT_TRUE(kind != 10 && kind != 12 && kind != 18 && kind != 22 && kind != 23) << kind;
            if (kind == 1 || kind == 9) {
                EXPECT_EQ(s->pw, s->daw);
                EXPECT_EQ(s->ph, s->dah);
            }
            if (kind == 15) {
                EXPECT_GE(s->pw, 11);
            }
            if (kind == 14) {
                EXPECT_EQ(s->pw, s->mlw);
            }
        }
    }
}

TEST_F(KindChoiceTest, AWaitingMessageGivesTheFallbackKinds) {
    enter({2, 100, 100, 1, 0, 0, 0, 0});
    message_after(0);
    s->dt = 13;
    EXPECT_EQ(s->choose_kind(-1), 13);
    EXPECT_GE(s->pw, 3);
    swin->start_mode = 1;
    EXPECT_EQ(s->choose_kind(-1), 1);
    EXPECT_EQ(s->pw, 1);
    EXPECT_EQ(s->ph, 1);
    swin->start_mode = 0;
    EXPECT_EQ(s->choose_second_kind(), 1);
}

TEST_F(KindChoiceTest, SecondKindsAndPlainKinds) {
    enter({2, 100, 100, 1, 0, 0, 0, 0});
    for (int32_t k = 0; k < 30; ++k) {
        seed(300 + k);
        const int16_t dot = s->choose_second_kind();
        EXPECT_TRUE(dot == 0 || dot == 1 || dot == 9 || dot == 11 || dot == 12) << dot;
        const int16_t plain = s->choose_kind_plain();
        EXPECT_FALSE(plain == 2 || plain == 3 || plain == 4 || plain == 5 || plain == 14 || plain == 23) << plain;
        EXPECT_TRUE(plain >= 0 && plain < 38);
    }
    // At speed 1 the plain chooser is the shape-kind chooser.
    swin->speed = 1;
    EXPECT_EQ(s->choose_kind_plain(), 0);
    EXPECT_EQ(newest_dpv(), 0);
}

TEST_F(KindChoiceTest, LineTypes) {
    swin->start_mode = 1;
    EXPECT_EQ(s->choose_line_type(), 4);
    swin->start_mode = 2;
    EXPECT_EQ(s->choose_line_type(), 8);
    swin->start_mode = 3;
    EXPECT_EQ(s->choose_line_type(), 8);
    swin->start_mode = 0;
    std::set<int16_t> seen;
    for (int32_t k = 0; k < 60; ++k) {
        seed(500 + k);
        swin->run_seed = k;  // each run its own preference order
        seen.insert(s->choose_line_type());
    }
    EXPECT_EQ(seen, (std::set<int16_t>{0, 1, 2, 3, 4, 8}));
    // At speed 3 the heavy types stand only when eleven draws found nothing else.
    int32_t heavy[2] = {0, 0};
    for (int16_t speed : {2, 3}) {
        swin->speed = speed;
        for (int32_t k = 0; k < 60; ++k) {
            seed(700 + k);
            swin->run_seed = k;
            const int16_t lt = s->choose_line_type();
            heavy[speed - 2] += lt == 3 || lt == 4 || lt == 8;
        }
    }
    EXPECT_LT(heavy[1] * 4, heavy[0]);
}

TEST_F(KindChoiceTest, ShapeBoxes) {
    s->daw = 2;
    s->dah = 5;
    float w = 0, h = 0;
    s->dt = 13;
    s->kind_size(1, w, h);  // the argument decides for 1, 9 and 11
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 5);
    s->kind_size(11, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 5);
    s->dt = 0;  // the current kind decides for the others
    s->kind_size(13, w, h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 5);
    s->dt = 12;
    s->kind_size(13, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 5);
    s->dt = 21;
    s->kind_size(13, w, h);
    EXPECT_EQ(s->daw, 5);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 5);
    give_tip(2, 7);
    s->dt = 27;
    s->kind_size(1 + 2, w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 3);
    s->dt = 13;
    for (int32_t k = 0; k < 50; ++k) {
        s->kind_size(13, w, h);
        EXPECT_TRUE(w >= 2 && w <= 161 && h >= 2 && h <= 161);
    }
}

TEST_F(KindChoiceTest, CostOfEachKind) {
    // A window a quarter of the 640 x 480 layout across and down: B = 16 areas.
    s->view.x_lo = s->view.y_lo = -0.25f;
    s->view.x_hi = s->view.y_hi = 0.25f;
    layout_width = 640;
    layout_height = 480;
    ASSERT_EQ(s->area_width(), 160);
    ASSERT_EQ(s->area_height(), 120);
    s->x_unit = s->y_unit = 1.0f / 64;  // 64 pixels per world unit
    s->mlw = 3;
    s->passes = 2;
    s->repeats = 4;
    s->spray_density = 0.5f;
    s->mfbw = 10;
    s->mfbh = 5;
    s->x_adj = -0.25f;
    s->shadow = 0;
    s->ic = 1000000000;
    swin->speed = 2;
    give_tip(4, 5);
    struct Cost {
        int16_t kind;
        int32_t decr;
    } costs[] = {
        {0, 16},    {40, 16},    {1, 32},     {9, 64},     {12, 64},     {11, 288},  {2, 384},   {3, 7680},
        {4, 320},   {5, 147456}, {6, 100},    {7, 300},    {36, 300},    {13, 100},  {37, 100},  {14, 640},
        {15, 800},  {20, 800},   {16, 7200},  {18, 400},   {21, 6400},   {22, 3200}, {23, 1280}, {24, 320},
        {29, 320},
    };
    for (const Cost& c : costs) {
        s->set_decr(c.kind);
        EXPECT_EQ(s->decr, c.decr) << "kind " << c.kind;
    }
    // A small |x_adj| counts as 0.25; speed 3 and the shadow each double.
    s->x_adj = 0.01f;
    s->set_decr(6);
    EXPECT_EQ(s->decr, 100);
    swin->speed = 3;
    s->shadow = 1;
    s->set_decr(6);
    EXPECT_EQ(s->decr, 400);
}

TEST_F(KindChoiceTest, CostClamps) {
    s->view.reset();
    layout_width = 640;
    layout_height = 480;
    s->x_unit = s->y_unit = 1.0f / 320;
    s->mfbw = s->mfbh = 100;
    s->x_adj = 1;
    s->shadow = 0;
    swin->speed = 2;
    // B is 1 over the whole screen: a cost above the budget becomes a quarter of it.
    s->ic = 4000;
    s->set_decr(15);
    EXPECT_EQ(s->decr, 1000);
    // Never below B: a quarter of a small budget is raised to B.
    s->view.x_lo = s->view.y_lo = -0.25f;
    s->view.x_hi = s->view.y_hi = 0.25f;
    s->ic = 20;
    s->set_decr(15);
    EXPECT_EQ(s->decr, 16);
    // An area of less than two pixels ends the picture at the next step.
    s->x_unit = 1.5f;
    s->ic = 500;
    s->set_decr(15);
    EXPECT_EQ(s->decr, 501);
    s->ic = 0;
    s->set_decr(0);
    EXPECT_EQ(s->decr, 16);
    // Products beyond 32 bits saturate instead of wrapping.
    s->x_unit = s->y_unit = 1e-6f;
    s->mlw = 30;
    s->passes = 5;
    s->ic = INT32_MAX;
    s->set_decr(5);
    EXPECT_EQ(s->decr, INT32_MAX);
    s->set_decr_lines(0);
    EXPECT_GT(s->decr, 0);
}

TEST_F(KindChoiceTest, CostOfEachLineType) {
    s->view.x_lo = s->view.y_lo = -0.25f;
    s->view.x_hi = s->view.y_hi = 0.25f;
    layout_width = 400;
    layout_height = 100;
    // area 100 x 25 on a 640 x 480 screen: B = 122
    ASSERT_EQ(s->area_width(), 100);
    ASSERT_EQ(s->area_height(), 25);
    s->x_unit = s->y_unit = 1.0f / 64;
    s->mlw = 3;
    s->passes = 4;
    s->shadow = 0;
    s->ic = 1000000000;
    swin->speed = 2;
    give_tip(4, 5);
    struct Cost {
        int16_t type;
        int32_t decr;
    } costs[] = {{0, 4392}, {1, 14640}, {2, 1830}, {4, 48800}, {5, 24400}, {6, 24400}, {7, 24400}, {8, 19520}, {9, 122}};
    for (const Cost& c : costs) {
        s->lt = int16_t(c.type + 1);
        s->set_decr_lines(c.type);
        EXPECT_EQ(s->decr, c.decr) << "line type " << c.type;
        EXPECT_EQ(swin->lv_history.last->next->value, c.type + 1);  // the design's own lt
    }
    // Type 3 costs what its curve's kind costs, and raises the floor to B times that.
    s->bzdt = 0;
    s->set_decr_lines(3);
    EXPECT_EQ(s->decr, 122 * 4096);  // B per unit area of 1 / 4096
    s->x_unit = s->y_unit = 1;
    s->set_decr_lines(3);
    EXPECT_EQ(s->decr, 122 * 122);  // the floor B * 122 above the curve's cost 122
    s->x_unit = s->y_unit = 1.0f / 64;
    s->bzdt = 29;
    s->set_decr_lines(3);
    EXPECT_EQ(s->prdt, 29);
    EXPECT_EQ(s->decr, int32_t(122 * 20) * 4096);
    // At most one less than the budget, and at speed 3 doubled first.
    s->ic = 1000;
    swin->speed = 3;
    s->set_decr_lines(2);
    EXPECT_EQ(s->decr, 999);
    s->set_decr_lines(9);
    EXPECT_EQ(s->decr, 244);
}

}  // namespace
}  // namespace core_test
