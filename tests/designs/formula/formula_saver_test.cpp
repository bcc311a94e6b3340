// The integer formula design: its stack machine opcode by opcode with the 16-bit wrap and
// the fallbacks, the programs over the cell grid, the channel blend and the palette index,
// a scan that messages interrupt, the duration, and the construction's draws replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/formula/formula_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

// Program i of the design becomes the codes.
void set_program(FormulaSaver& s, int16_t i, std::initializer_list<int16_t> codes) {
    int16_t j = 0;
    for (const int16_t c : codes) s.ops(i, j++) = c;
    s.lengths[i] = j;
}

class FormulaSaverTest : public ScreenDesignTest {
protected:
    // A design over one pane of the whole screen, one-pixel cells, plain pixels, programs
    // of the caller's choosing.
    void prepare(FormulaSaver& s, int16_t programs) {
        quiet(s);
        swin->speed = 2;
        s.programs = programs;
        s.dt = 0;
        s.pw = s.ph = 1;
        s.at = 0;
        s.decr = 1;
        s.ic = 1000;
        s.index_window = 1;
        s.random_index = 0;
        lay_out(s, 1, 1, false);
        s.cur_y = -1;
        s.cur_x = s.area_min_x(-1);
    }
};

TEST_F(FormulaSaverTest, EveryOpcodeOnSixteenBitValues) {
    FormulaSaver s;
    s.cr[1] = 0.25f;
    s.cr[2] = 0.0f;
    s.cr[3] = 1.0f / 32768;
    const struct {
        std::initializer_list<int16_t> program;
        int16_t x, y, expected;
    } cases[] = {
        {{0, 1, 2}, 3, 4, 7},
        {{0, 1, 2}, 32767, 1, -32768},
        {{0, 1, 3}, 200, 200, -25536},
        {{0, 1, 4}, -7, 2, -3},
        {{0, 1, 4}, 7, 0, 0},
        {{0, 1, 4}, -32768, -1, -32768},
        {{0, 1, 5}, 3, 10, 7},  // the top minus the value below
        {{0, 1, 6}, 12, 10, 6},
        {{0, 1, 7}, -7, 3, -1},  // the remainder takes the dividend's sign
        {{0, 1, 7}, 7, -3, 1},
        {{0, 1, 7}, 7, 1, 1},  // |b| below 2: nothing popped
        {{0, 1, 7}, 7, 0, 0},
        {{0, 1, 7}, 7, -32768, -32768},
        {{0, 1, 8}, 12, 10, 8},
        {{0, 1, 9}, 12, 10, 14},
        {{0, 1, 12}, 3, 4, 3},
        // One value: the fallbacks.
        {{0, 2}, 5, 0, 10},
        {{0, 3}, 300, 0, 24464},
        {{0, 4}, 5, 0, 5},
        {{0, 5}, 5, 0, -5},
        {{0, 6}, 5, 0, 5},
        {{0, 7}, 5, 0, 5},
        {{0, 12}, 5, 0, 5},
        // Reciprocals of cr by the opcode's position; none for a zero element.
        {{0, 10}, 5, 0, 4},
        {{0, 0, 10}, 5, 0, 5},
        {{0, 0, 0, 10}, 5, 0, -32768},
        {{0, 13}, 17, 0, 4},
        {{0, 13}, -16, 0, 4},
        {{0, 13}, -32768, 0, 181},
        {{0, 14}, 0, 0, 0},
        {{0, 14}, 1, 0, 0},
        {{0, 14}, -100, 0, 4},
        {{0, 15}, -200, 0, -25536},
        {{0, 15, 15}, 3, 0, 81},
    };
    Stack<int16_t> stack(22);
    for (const auto& c : cases) {
        set_program(s, 0, c.program);
        stack.push(99);
        EXPECT_EQ(s.eval(stack, 0, c.x, c.y), c.expected) << c.x << " " << c.y << " op " << *(c.program.end() - 1);
    }
}

TEST_F(FormulaSaverTest, TheRandomOpcodeStaysBelowTheUnsignedTop) {
    FormulaSaver s;
    Stack<int16_t> stack(22);
    set_program(s, 0, {0, 11});
    bool high = false;
    for (int i = 0; i < 200; ++i) {
        const int16_t small = s.eval(stack, 0, -10, 0);
        EXPECT_GE(small, 0);
        EXPECT_LT(small, 10);
        const int16_t large = s.eval(stack, 0, -32768, 0);
        EXPECT_GE(large, 0);
        high = high || large > 16384;
    }
    EXPECT_TRUE(high);
    set_program(s, 0, {0, 0, 11});
    EXPECT_EQ(s.eval(stack, 0, 0, 0), 0);
}

// Three programs, the column, the row and their exclusive or, blend black into white: each
// channel is t - t / 256 of the cell's value t, so the picture holds the grid itself.
TEST_F(FormulaSaverTest, ThreeProgramsBlendTheEndColoursOverTheCellGrid) {
    FormulaSaver s;
    prepare(s, 3);
    set_program(s, 0, {0});
    set_program(s, 1, {1});
    set_program(s, 2, {0, 1, 6});
    s.colour1 = Colour(RGB(0, 0, 0));
    s.colour2 = Colour(RGB(255, 255, 255));
    run(s, &Saver::draw);
    snapshot("formula_grid");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(s.ic, 0);
    const auto channel = [](int32_t t) { return t * 255 / 256; };
    for (int16_t y = 0; y < height; y = int16_t(y + 7))
        for (int16_t x = 0; x < width; x = int16_t(x + 5))
            EXPECT_EQ(pixel(x, y), RGB(channel(x), channel(y), channel(x ^ y))) << x << "," << y;
}

TEST_F(FormulaSaverTest, ChannelValuesOfWholeTurnsGiveTheFirstColour) {
    const struct {
        std::initializer_list<int16_t> program;
        int32_t share;  // of the difference, in 256ths
    } cases[] = {
        {{10}, 0},           // 256
        {{10, 5}, 0},        // -256
        {{10, 10, 5}, 255},  // 1 - 256 = -255
        {{10, 10, 2}, 1},    // 257
    };
    for (const auto& c : cases) {
        FormulaSaver s;
        prepare(s, 3);
        s.cr[0] = 1.0f / 256;
        s.cr[1] = 0.75f;
        for (int16_t i = 0; i < 3; ++i) set_program(s, i, c.program);
        s.colour1 = Colour(RGB(10, 200, 100));
        s.colour2 = Colour(RGB(210, 0, 100));
        run(s, &Saver::draw);
        EXPECT_EQ(pixel(40, 30), RGB(10 + 200 * c.share / 256, 200 - 200 * c.share / 256, 100)) << c.share;
    }
}

class FormulaOnPalette : public FormulaSaverTest {
protected:
    FormulaOnPalette() { depth = 8; }
};

// One program: the palette entry |(v + offset) mod n| of its value v, here the row, its
// negative, or -32768 from the reciprocal of cr[1].
TEST_F(FormulaOnPalette, OneProgramPicksThePaletteEntryOfItsValue) {
    const int16_t n = display.palette->size;
    const struct {
        std::initializer_list<int16_t> program;
        int16_t offset;
        int32_t (*value)(int32_t row);
    } cases[] = {
        {{1}, 0, [](int32_t row) { return row; }},
        {{1}, 7, [](int32_t row) { return row; }},
        {{1, 5}, 0, [](int32_t row) { return -row; }},
        {{1, 5}, 40, [](int32_t row) { return -row; }},
        {{1, 10}, 7, [](int32_t) { return -32768; }},
    };
    for (const auto& c : cases) {
        FormulaSaver s;
        prepare(s, 1);
        set_program(s, 0, c.program);
        s.cr[1] = 1.0f / 32768;
        s.random_index = c.offset;
        run(s, &Saver::draw);
        EXPECT_EQ(s.ic, 0);
        for (int16_t y = 0; y < height; y = int16_t(y + 3)) {
            const int32_t v = c.value(y);
            const int32_t index = std::abs(int32_t(int16_t(v + c.offset)) % n);
            const PALETTEENTRY& e = display.palette->entry(uint16_t(index));
            EXPECT_EQ(pixel(int16_t(y % width), y), RGB(e.peRed, e.peGreen, e.peBlue)) << "row " << y << " offset " << c.offset;
        }
    }
}

TEST_F(FormulaOnPalette, ItDrawsTheCellsOfItsShapeKindOnAPaletteScreen) {
    FormulaSaver s;
    prepare(s, 3);
    set_program(s, 0, {0, 1, 6});
    set_program(s, 1, {0, 1, 8});
    set_program(s, 2, {0, 1, 9});
    s.dt = 13;
    s.pw = s.ph = 5;
    s.colour1 = Colour(PALETTERGB(0, 0, 255));
    s.colour2 = Colour(PALETTERGB(255, 255, 0));
    run(s, &Saver::draw);
    snapshot("formula_palette_blocks");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(s.ic, 0);
    std::vector<COLORREF> seen;
    for (int16_t y = 2; y < height; y = int16_t(y + 9))
        for (int16_t x = 2; x < width; x = int16_t(x + 9)) {
            const COLORREF c = pixel(x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    EXPECT_GT(seen.size(), 3u);
}

// A message stops the scan after a cell; the next tick draws that row again from its left
// end, with its integer row taken anew from the current y: truncated, it can come out one
// below the row the scan had counted, and the rows below then follow it. Each finished row
// is a row of the uninterrupted scan, at most one row further up for each tick.
TEST_F(FormulaSaverTest, AnInterruptedScanGoesOnAtTheStartOfItsRow) {
    const auto make = [this](FormulaSaver& s) {
        prepare(s, 3);
        set_program(s, 0, {0, 1, 3});
        set_program(s, 1, {0, 1, 6});
        set_program(s, 2, {1, 1, 15, 0, 9});
        s.colour1 = Colour(RGB(0, 50, 0));
        s.colour2 = Colour(RGB(255, 250, 255));
    };
    const auto rows = [this] {
        std::vector<std::vector<COLORREF>> r{size_t(height)};
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) r[size_t(y)].push_back(pixel(x, y));
        return r;
    };
    FormulaSaver whole;
    make(whole);
    run(whole, &Saver::draw);
    const std::vector<std::vector<COLORREF>> expected = rows();

    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    FormulaSaver s;
    make(s);
    int ticks = 0;
    float last_y = -2;
    for (; s.ic > 0 && ticks < 200; ++ticks) {
        message_after(1500);
        run(s, &Saver::draw);
        EXPECT_EQ(objects_left, 0);
        if (s.ic > 0) {
            EXPECT_GE(s.cur_y, last_y);
            last_y = s.cur_y;
        }
    }
    message_after(-1);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(s.ic, 0);
    const std::vector<std::vector<COLORREF>> got = rows();
    size_t lag = 0;
    for (size_t y = 0; y < got.size(); ++y) {
        while (lag < size_t(ticks) && lag < y && got[y] != expected[y - lag]) ++lag;
        EXPECT_EQ(got[y], expected[y - lag]) << "row " << y;
    }
}

TEST_F(FormulaSaverTest, DurationByTheShapeBoxAndTheDeclinedSpreadType) {
    FormulaSaver s;
    const int16_t cases[][3] = {{1, 1, 15}, {5, 3, 3}, {2, 5, 3}, {15, 1, 1}, {40, 40, 1}, {7, 2, 2}};
    for (const auto& c : cases) {
        s.pw = c[0];
        s.ph = c[1];
        EXPECT_EQ(s.duration(), c[2]) << c[0] << "x" << c[1];
    }
    EXPECT_EQ(s.number(), 21);
    EXPECT_EQ(s.works_on_erased(), 1);
    paint_rect(0, 0, width, height, RGB(9, 9, 9));
    prepare(s, 1);
    run(s, &Saver::draw_spread11);
    EXPECT_EQ(pixel(50, 50), RGB(9, 9, 9));
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(spread_life, 0);
}

TEST_F(FormulaSaverTest, APrintLineOfItsOwnBeforeTheBase) {
    FormulaSaver s;
    s.programs = 3;
    s.ops.fill(0);
    for (int16_t i = 0; i < 3; ++i) set_program(s, i, {1, 0, int16_t(2 + i)});
    std::ostringstream out;
    s.print(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("3 [3, 3, 3], Matrix(3, 22)\r\n[1, 0, 2, 0, 0, ", 0), 0u) << text;
    EXPECT_NE(text.find("[1, 0, 4, 0, "), std::string::npos);
    EXPECT_NE(text.find(" s 21 "), std::string::npos) << text;
}

// The construction's draws after the base's, replayed on the base's generator: the kind,
// the program count, each program's length, its opening (push x, push y when floor(2u) is
// 1, else push y, push x) and opcodes, the trial run at x = y = 1 (whose random opcodes draw
// too) and the two-operand opcodes appended until one value is left; then the two colours
// from the run's generator.
class FormulaConstruction : public FormulaSaverTest {
protected:
    struct Expected {
        int16_t dt, programs;
        std::vector<int16_t> ops[3];
        COLORREF colour1, colour2;
    };

    // `probe` runs the trial evaluations on the base's cr, drawing from the base's generator.
    static Expected replay(Saver& base, FormulaSaver& probe) {
        Random& r = base.rand;
        Expected e;
        e.dt = base.dt = base.choose_kind(-1);
        base.set_decr(base.dt);
        probe.pw = base.pw;
        probe.ph = base.ph;
        const double u = r.uniform();
        e.programs = u <= 0.5 / probe.duration() && display.palette->palette_mode ? 3 : 1;
        probe.cr = base.cr;
        Stack<int16_t> stack(22);
        for (int16_t i = 0; i < 3; ++i) {
            std::vector<int16_t>& ops = e.ops[i];
            const int16_t length = int16_t(ftoi16(r.uniform() * 19) + 3);
            if (ftoi16(r.uniform() * 2) == 1) ops = {0, 1};
            else ops = {1, 0};
            while (int16_t(ops.size()) < length) ops.push_back(ftoi16(r.uniform() * 16));
            for (size_t j = 0; j < ops.size(); ++j) probe.ops(0, int16_t(j)) = ops[j];
            probe.lengths[0] = length;
            probe.rand = r;
            probe.eval(stack, 0, 1, 1);
            r = probe.rand;
            for (int16_t m = stack.depth(); m > 1 && ops.size() < 22; --m)
                ops.push_back(int16_t(ftoi16(r.uniform() * 8) + 2));
        }
        Colour c;
        c.random(spread_type);
        e.colour1 = c.value;
        c.random(spread_type);
        e.colour2 = c.value;
        return e;
    }
};

TEST_F(FormulaConstruction, DrawsInTheOrderOfTheDesign) {
    spread_life = 1000000000;
    int x_first = 0, y_first = 0;
    for (int32_t seed = 1; seed <= 150; ++seed) {
        FormulaSaver probe;
        app.rand.set_seed(seed);
        Saver base;
        const Expected e = replay(base, probe);
        app.rand.set_seed(seed);
        const FormulaSaver s;
        EXPECT_EQ(s.dt, e.dt);
        EXPECT_EQ(s.programs, e.programs);
        for (int16_t i = 0; i < 3; ++i) {
            ASSERT_EQ(s.lengths[i], int16_t(e.ops[i].size())) << seed << " program " << i;
            for (int16_t j = 0; j < 22; ++j)
                EXPECT_EQ(s.ops(i, j), j < s.lengths[i] ? e.ops[i][size_t(j)] : 0) << seed << " " << i << " " << j;
            ++(s.ops(i, 0) == 0 ? x_first : y_first);
        }
        EXPECT_EQ(s.colour1.value, e.colour1);
        EXPECT_EQ(s.colour2.value, e.colour2);
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        EXPECT_EQ(s.rand.seed(), base.rand.seed());
    }
    EXPECT_GT(x_first, 100);
    EXPECT_GT(y_first, 100);
}

// Three programs come only in palette mode, with the chance 0.5 / duration.
TEST_F(FormulaConstruction, ThreeProgramsOnlyInPaletteMode) {
    spread_life = 1000000000;
    for (const int16_t mode : {0, 1}) {
        display.palette->palette_mode = mode;
        int three = 0;
        for (int32_t seed = 1; seed <= 200; ++seed) {
            app.rand.set_seed(seed);
            const FormulaSaver s;
            if (s.programs == 3) {
                ++three;
            } else {
                EXPECT_EQ(s.programs, 1);
            }
            for (int16_t i = 0; i < 3; ++i) {
                EXPECT_GE(s.lengths[i], 3);
                EXPECT_LE(s.lengths[i], 22);
                for (int16_t j = 0; j < 22; ++j) {
                    EXPECT_GE(s.ops(i, j), 0);
                    EXPECT_LE(s.ops(i, j), 15);
                }
            }
        }
        if (mode == 0) {
            EXPECT_EQ(three, 0);
        } else {
            EXPECT_GT(three, 0);
        }
    }
    display.palette->palette_mode = 1;
}

// On the spreads the saver builds, the design ends its picture in ticks as the saver
// paints them, on both screens.
class FormulaOnRealSpreads : public FormulaSaverTest {
protected:
    FormulaOnRealSpreads() { width = 200, height = 150; }
};

TEST_F(FormulaOnRealSpreads, ItEndsItsPicture) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        swin->speed = int16_t(1 + seed % 3);
        FormulaSaver s;
        const int ticks = painting_ticks(s, 50);
        EXPECT_EQ(objects_left, 0) << seed;
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_LT(ticks, 50) << seed;
    }
    snapshot("formula_real");
}

}  // namespace
