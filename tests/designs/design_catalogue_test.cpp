// The catalogue of the 27 designs, row by row: the number each design answers, its
// duration or the rule of it, whether it works on an erased screen, the variant count it
// answers, and the spread types whose draw operation declines (ends the picture without
// drawing, with a new colour and a new spread to come); any number outside 1..27 builds
// the wave field design.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/design_catalogue.h"
#include "designs/pane_copy/pane_copy_saver.h"
#include "designs/wave_field/wave_field_saver.h"
#include "screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

// How a design's duration is given: a value, max(1, n / the larger of pw and ph), or the
// rules of the pane copy (by variant), attractor (by the first run) and wave field (by
// its row-stroke form) designs.
enum class Rule { value, by_side, by_variant, by_first_run, by_form };

struct Row {
    int16_t number;
    Rule rule;
    int16_t duration;   // the value, or the n of the side rule
    int16_t on_erased;  // works_on_erased; -1 by variant
    int16_t variants;   // what variant_count answers
    std::set<int16_t> declined;
};

const Row catalogue[] = {
    {1, Rule::value, 2, 1, 11, {11}},
    {2, Rule::value, 3, 1, 0, {}},
    {3, Rule::value, 1, 1, 0, {11}},
    {4, Rule::value, 1, 0, 0, {4, 5, 11}},
    {5, Rule::value, 1, 0, 0, {5, 8, 9, 10, 11, 12}},
    {6, Rule::value, 2, 1, 0, {5, 11}},
    {7, Rule::value, 2, 1, 5, {}},
    {8, Rule::value, 1, 0, 0, {5, 11}},
    {9, Rule::by_variant, 15, -1, 13, {11}},
    {10, Rule::by_first_run, 0, 1, 0, {11}},
    {11, Rule::by_side, 20, 1, 0, {4, 5, 11, 12}},
    {12, Rule::value, 4, 0, 0, {8, 9, 10, 11, 12}},
    {13, Rule::value, 2, 1, 0, {4, 10, 11, 12}},
    {14, Rule::value, 4, 1, 0, {}},
    {15, Rule::value, 2, 1, 0, {11}},
    {16, Rule::value, 4, 0, 0, {8, 9, 10, 11, 12}},
    {17, Rule::value, 8, 0, 1, {10, 11, 12}},
    {18, Rule::value, 8, 0, 14, {5, 11}},
    {19, Rule::value, 10, 0, 8, {}},
    {20, Rule::value, 2, 1, 2, {11}},
    {21, Rule::by_side, 15, 1, 0, {11}},
    {22, Rule::by_form, 15, 1, 3, {11}},
    {23, Rule::value, 4, 0, 0, {8, 9, 10, 11, 12}},
    {24, Rule::value, 1, 0, 0, {11}},
    {25, Rule::value, 8, 0, 0, {11}},
    {26, Rule::value, 3, 1, 0, {8, 9, 10, 11, 12}},
    {27, Rule::by_side, 15, 0, 4, {11}},
};

// The draw operation that each spread type calls.
struct Slot {
    int16_t type;
    void (Saver::*operation)();
};
constexpr Slot slots[] = {
    {1, &Saver::draw},          {4, &Saver::draw_spread4},   {5, &Saver::draw_spread5},
    {8, &Saver::draw_spread8},  {9, &Saver::draw_spread9},   {10, &Saver::draw_spread10},
    {11, &Saver::draw_spread11}, {12, &Saver::draw_spread12},
};

class DesignCatalogue : public ScreenDesignTest {
protected:
    std::unique_ptr<Saver> make(int16_t number) {
        app.rand.set_seed(number * 31 + 7);
        return std::unique_ptr<Saver>(make_design(number));
    }

    static void expect_side_rule(Saver& s, int16_t n) {
        const int16_t sides[][2] = {{1, 1}, {3, 5}, {7, 2}, {15, 15}, {40, 1}};
        for (const auto& side : sides) {
            s.pw = side[0];
            s.ph = side[1];
            EXPECT_EQ(s.duration(), std::max(1, n / std::max(side[0], side[1]))) << side[0] << "x" << side[1];
        }
    }

    void expect_duration(const Row& row, Saver& s) {
        switch (row.rule) {
        case Rule::value: EXPECT_EQ(s.duration(), row.duration); break;
        case Rule::by_side: expect_side_rule(s, row.duration); break;
        case Rule::by_variant: {
            auto& p = dynamic_cast<PaneCopySaver&>(s);
            for (int16_t v = 0; v <= 12; ++v) {
                SCOPED_TRACE(testing::Message() << "variant " << v);
                p.variant = v;
                p.clear_first = 0;
                if (v == 0) {
                    EXPECT_EQ(p.duration(), 1);
                } else if (v == 1 || v == 5 || v == 9 || v == 10 || v == 11) {
                    EXPECT_EQ(p.duration(), 15);
                } else if (v == 8) {
                    EXPECT_EQ(p.duration(), 4);
                    p.clear_first = 1;
                    EXPECT_EQ(p.duration(), 3);
                } else {
                    expect_side_rule(p, 15);
                }
                const bool erased = v >= 1 && v <= 7 && v != 5;
                EXPECT_EQ(p.works_on_erased(), erased ? 1 : 0);
            }
            break;
        }
        case Rule::by_first_run:
            swin->first_run = 1;
            EXPECT_EQ(s.duration(), 4);
            swin->first_run = 0;
            EXPECT_EQ(s.duration(), 2);
            break;
        case Rule::by_form: {
            auto& w = dynamic_cast<WaveFieldSaver&>(s);
            w.row_strokes = 1;
            w.pw = w.ph = 1;
            EXPECT_EQ(w.duration(), 3);
            w.row_strokes = 0;
            expect_side_rule(w, row.duration);
            break;
        }
        }
    }

    // One call of the slot with a message waiting, so that a design that draws returns at
    // once; true when it declined.
    bool declines(int16_t number, const Slot& slot) {
        std::unique_ptr<Saver> s = make(number);
        if (!s) return false;
        s->ic = 1000000;
        s->colour_countdown = 1000;
        spread_life = 1000;
        message_after(0);
        run(*s, slot.operation);
        message_after(-1);
        return s->ic <= 0 && s->colour_countdown == 0 && spread_life == 0;
    }
};

TEST_F(DesignCatalogue, EveryRowOfTheCatalogue) {
    for (const Row& row : catalogue) {
        SCOPED_TRACE(testing::Message() << "design " << row.number);
        EXPECT_EQ(design_built(row.number), 1);
        std::unique_ptr<Saver> s = make(row.number);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->number(), row.number);
        EXPECT_EQ(s->variant_count(), row.variants);
        if (row.on_erased >= 0) {
            EXPECT_EQ(s->works_on_erased(), row.on_erased);
        }
        EXPECT_EQ(s->works_on_cleared(), s->works_on_erased());
        expect_duration(row, *s);
        s.reset();
        for (const Slot& slot : slots)
            EXPECT_EQ(declines(row.number, slot), row.declined.count(slot.type) == 1) << "spread type " << slot.type;
    }
}

TEST_F(DesignCatalogue, NumbersOutsideTheCatalogueBuildTheWaveFieldDesign) {
    for (const int16_t d : {0, 28, 99, -1, -32768}) {
        EXPECT_EQ(design_built(d), 1) << d;
        std::unique_ptr<Saver> s = make(d);
        ASSERT_TRUE(s) << d;
        EXPECT_EQ(s->number(), 22) << d;
        EXPECT_NE(dynamic_cast<WaveFieldSaver*>(s.get()), nullptr) << d;
    }
}

}  // namespace
