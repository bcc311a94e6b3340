// The fractal: the draws of one try of the search in order and the construction around
// it, the escape count of every formula against a plain reference, the restart and escape
// rules, the complex stack machine with its fallbacks and early stops, safe_pow, the
// colour modifiers, the scan on both screen depths with mirrored panes, a scan resumed
// after a message, the time limit before the first point, and the declined spread types.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/mandel/mandel_saver.h"
#include "platform/win16/clock.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::ScreenDesignTest;

struct Base {
    Random own;  // the design's generator after the base's draws
    Random run;  // the run's generator after them
};

Base base_of(int32_t seed) {
    app.rand.set_seed(seed);
    spread_life = 1000000000;
    Saver b;
    return Base{b.rand, app.rand};
}

std::unique_ptr<MandelSaver> mandel_of(int32_t seed) {
    app.rand.set_seed(seed);
    spread_life = 1000000000;
    return std::make_unique<MandelSaver>();
}

uint32_t palette_size() { return uint32_t(display.palette->size); }

// The plain reference of one step of each formula (0 to 8).
complex reference_step(int16_t f, complex z, complex c, complex p) {
    auto pw = [](complex a, complex e) { return a == complex(0, 0) ? complex(0, 0) : std::pow(a, e); };
    const bool bounded = z.real() <= 100 && z.imag() <= 100;
    switch (f) {
    case 0: return z * z + c;
    case 1: return pw(z, p) + c;
    case 2: return std::sqrt(pw(z, p) + c);
    case 3: return std::sqrt(pw(z, p) + 1.0) + c;
    case 4: return z == complex(0, 0) ? z : (pw(z, p) + c) / z;
    case 5: return c * std::cos(z);
    case 6: return bounded ? (1.0 + complex(0, 1) * c) * std::cos(z) : z;
    case 7: return bounded ? z * z * std::exp(z) - z * std::exp(z) + c : z;
    default: return z * z * std::sin(z.real()) + c * z * std::cos(z.imag()) + c;
    }
}

uint32_t reference_count(const MandelSaver& m, complex w, complex& z) {
    const complex c = m.julia ? m.julia_c : w;
    z = w;
    for (uint32_t count = 0;; ++count) {
        const bool out = m.use_norm ? z.real() * z.real() + z.imag() * z.imag() >= m.radius
                                    : std::fabs(z.real()) >= m.radius || std::fabs(z.imag()) >= m.radius;
        if (out || count >= palette_size()) return count;
        z = reference_step(m.formula, z, c, m.power);
        if (std::fabs(z.real()) < 1e-6 || std::fabs(z.imag()) < 1e-6) z = 0;
        else if (std::fabs(z.real()) > 100 || std::fabs(z.imag()) > 100) z = complex(m.radius, m.radius);
    }
}

void set_program(MandelSaver& m, std::initializer_list<int16_t> codes) {
    m.length = 0;
    for (const int16_t c : codes) m.program[m.length++] = c;
}

class MandelTest : public ScreenDesignTest {
protected:
    // One-pixel points over the whole view, every palette index allowed.
    void plain(MandelSaver& m, int16_t columns = 1, int16_t rows = 1, bool mirrored = false) {
        quiet(m);
        swin->speed = 2;
        m.dt = 0;
        m.mfbw = m.mfbh = 1;
        m.pw = m.ph = 1;
        m.shape_colour_mode = 0;
        m.index_jitter = 0;
        m.shadow = 0;
        m.at = 0;
        m.warp_count = 0;
        m.index_window = 1;
        m.decr = 1;
        m.ic = 10;
        lay_out(m, columns, rows, mirrored);
        m.cur_y = -1;
        m.cur_x = -1;
    }
    // The classic set: z² + c over -2..0.5 x -1.25..1.25.
    void classic(MandelSaver& m) {
        m.formula = 0;
        m.julia = 0;
        m.use_norm = 0;
        m.radius = 2;
        m.mod_count = 0;
        m.window = ComplexWindow{1.25f, -0.75f, 1.25f, 0};
        m.base_colour = Colour(RGB(0, 0, 0));
        m.plotted = 0;
    }
    void TearDown() override {
        swin->safe_mode = 0;
        ScreenDesignTest::TearDown();
    }
};

TEST_F(MandelTest, OneTryDrawsItsSetInOrder) {
    for (const int32_t seed : {2, 9, 31, 64}) {
        const auto m = mandel_of(seed);
        Random r = m->rand;
        const Random run = app.rand;
        Stack<complex> stack(12);
        m->draw_set(stack);
        app.rand = run;
        EXPECT_EQ(m->formula, swin->weighted_choice(10, 11));
        const int16_t norm = ftoi16(r.uniform() * 2);
        EXPECT_EQ(m->use_norm, norm);
        const int16_t radius = int16_t(r.range(18, 3) + 2);
        EXPECT_EQ(m->radius, norm ? double(radius) * radius : radius);
        EXPECT_EQ(m->julia, ftoi16(r.uniform() * 2) == 1);
        EXPECT_EQ(m->mandelbrot, !m->julia);
        EXPECT_EQ(m->k, complex(r.range(100, 5) + 1, 0));
        EXPECT_EQ(m->power, complex(r.range(100, 5) + 3, 0));
        // The Julia constant, drawn again while it lies outside the radius.
        complex c;
        do {
            double a = r.uniform() * 1.75;
            a *= r.uniform();
            if (r.uniform() < 0.9) a = -a;
            double b = r.uniform() * 1.75;
            b *= r.uniform();
            double im;
            if (r.uniform() < 0.85) im = a > 0 ? -b : a < 0 ? b : 0;
            else im = ftoi16(r.uniform() * 2) == 1 ? b : -b;
            c = complex(a, im);
        } while (std::norm(c) >= double(radius) * radius);
        EXPECT_EQ(m->julia_c, c);
        // The window: a square about 0 (3 in 4 Julia sets) or four coordinates.
        double x0, y0, x1, y1;
        do {
            double u = r.uniform();
            if (u < 0.75 && m->julia) {
                const double f = 2 * (2 * r.uniform() - 1);
                u = r.uniform();
                x1 = y1 = std::fabs(f * (u * u * u));
                x0 = y0 = -x1;
            } else {
                for (double* v : {&x0, &y0, &x1, &y1}) {
                    const double f = 2 * (2 * r.uniform() - 1);
                    *v = r.uniform() * f;
                }
            }
        } while (x1 - x0 < 0.001 || y1 - y0 < 0.001);
        EXPECT_EQ(m->window.scale_x, float((x1 - x0) / 2));
        EXPECT_EQ(m->window.offset_x, float((x0 + x1) / 2));
        EXPECT_EQ(m->window.scale_y, float((y1 - y0) / 2));
        EXPECT_EQ(m->window.offset_y, float((y0 + y1) / 2));
        // The program: push c, push z, random codes; then two-value codes until one value.
        const int16_t drawn = int16_t(ftoi16(r.uniform() * 9) + 3);
        EXPECT_EQ(m->program[0], 1);
        EXPECT_EQ(m->program[1], 0);
        for (int16_t i = 2; i < drawn; ++i) EXPECT_EQ(m->program[i], ftoi16(r.uniform() * 26));
        const int16_t completed = m->length;
        m->length = drawn;
        m->z = complex(0.5, 0.5);
        m->eval_program(stack);
        const int16_t values = stack.depth();
        m->length = completed;
        EXPECT_EQ(completed, std::min<int16_t>(12, int16_t(drawn + values - 1)));
        for (int16_t i = drawn; i < completed; ++i) EXPECT_EQ(m->program[i], ftoi16(r.uniform() * 4) + 3);
        EXPECT_EQ(m->rand.next(), r.next()) << seed;
    }
}

TEST_F(MandelTest, TheConstructorSetsAsideOneDrawAndKeepsTheFirstSetThatPasses) {
    int16_t found = 0;
    for (int32_t seed = 1; seed <= 30 && found < 3; ++seed) {
        const Base b = base_of(seed);
        const auto m = mandel_of(seed);
        EXPECT_EQ(m->use_norm, 0);
        EXPECT_EQ(m->plotted, 0);
        EXPECT_EQ(m->step_delay, 0);
        EXPECT_EQ(m->shadow, 0);
        EXPECT_EQ(m->cur_y, -1.0f);
        EXPECT_EQ(m->cur_x, m->area_min_x(-1));
        EXPECT_LE(m->mod_count, 4);
        EXPECT_EQ(m->mod_op.count, std::max<int16_t>(1, m->mod_count));
        // The same try made from the generator past the base and one more draw.
        MandelSaver s;
        s.rand = b.own;
        s.rand.next();
        app.rand = b.run;
        Stack<complex> stack(12);
        s.draw_set(stack);
        if (s.julia_c != m->julia_c || s.window.scale_x != m->window.scale_x || s.length != m->length) continue;
        ++found;
        EXPECT_EQ(m->formula, s.formula);
        EXPECT_EQ(m->radius, s.radius);  // squared when the search's test used the norm
        for (int16_t i = 0; i < s.length; ++i) EXPECT_EQ(m->program[i], s.program[i]) << i;
        EXPECT_EQ(s.test_set(stack), 1);
    }
    EXPECT_GE(found, 1);
}

TEST_F(MandelTest, SafeModeUsesOnlyTheFirstFormula) {
    swin->safe_mode = 1;
    for (const int32_t seed : {1, 2, 3, 4, 5}) EXPECT_EQ(mandel_of(seed)->formula, 0);
}

TEST_F(MandelTest, EveryFormulaCountsAsTheReference) {
    MandelSaver m;
    Stack<complex> stack(12);
    m.window = ComplexWindow{1.5f, -0.25f, 1.5f, 0.1f};
    m.power = complex(3, 0);
    m.julia_c = complex(-0.4, 0.6);
    for (int16_t f = 0; f <= 8; ++f)
        for (const int16_t julia : {0, 1})
            for (const double radius : {2.0, 16.0}) {
                m.formula = f;
                m.julia = julia;
                m.radius = radius;
                m.use_norm = radius > 4;
                for (int16_t i = 0; i <= 6; ++i)
                    for (int16_t j = 0; j <= 6; ++j) {
                        m.cur_x = float(-1 + i / 3.0);
                        m.cur_y = float(-1 + j / 3.0);
                        const complex w(double(m.window.scale_x * m.cur_x + m.window.offset_x),
                                        double(m.window.scale_y * m.cur_y + m.window.offset_y));
                        complex z;
                        const uint32_t expected = reference_count(m, w, z);
                        ASSERT_EQ(m.iterate(stack), expected) << f << " " << julia << " " << i << " " << j;
                        if (std::isfinite(z.real())) {
                            EXPECT_EQ(m.z, z);
                        }
                    }
            }
}

TEST_F(MandelTest, TinyPartsRestartFromZeroAndLargeOnesEscapeNextTime) {
    MandelSaver m;
    Stack<complex> stack(12);
    m.formula = 0;
    m.julia = 0;
    m.use_norm = 0;
    m.window = ComplexWindow{1, 0, 1, 0};
    // On the real axis every step has Im z = 0: z restarts from 0 for ever.
    m.radius = 2;
    m.cur_x = 0.25f;
    m.cur_y = 0;
    EXPECT_EQ(m.iterate(stack), palette_size());
    EXPECT_EQ(m.z, complex(0, 0));
    // (150, 1) squared passes 100: (radius, radius), which escapes at the next test.
    m.radius = 200;
    m.window = ComplexWindow{1, 149, 1, 0};
    m.cur_x = 1;
    m.cur_y = 1;
    EXPECT_EQ(m.iterate(stack), 1u);
    EXPECT_EQ(m.z, complex(200, 200));
}

TEST_F(MandelTest, TheStackMachineRunsEveryOpcode) {
    MandelSaver m;
    Stack<complex> stack(12);
    m.radius = 7;
    m.k = complex(3, 0);
    const complex z(0.5, 0.75), c(-1.25, 0.5), q(m.cr[4], m.cr[5]);
    struct Case {
        std::initializer_list<int16_t> codes;
        complex expected;
    };
    const Case cases[] = {
        {{0}, z},
        {{1}, c},
        {{1, 0, 2}, q},  // opcode 2 at position 2 pushes cr[4], cr[5]
        {{1, 0, 3}, c + z},
        {{1, 0, 4}, c * z},
        {{1, 0, 5}, c / z},
        {{1, 0, 6}, z - c},  // the top minus the value below
        {{1, 3}, c + c},     // one value: the fallbacks
        {{1, 4}, c * c},
        {{1, 5}, 1.0 / c},
        {{1, 6}, -c},
        {{0, 7}, z * z},
        {{0, 8}, std::pow(z, 1.5)},
        {{0, 9}, std::pow(z, complex(3, 0))},
        {{0, 0, 10}, std::pow(z, z)},
        {{0, 10}, std::pow(z, z)},
        {{0, 11}, std::pow(z, 1.0 / complex(3, 0))},
        {{0, 12}, std::sqrt(z)},
        {{0, 13}, std::conj(z)},
        {{0, 14}, std::cosh(z)},
        {{0, 15}, complex(0.75, 0.5)},
        {{0, 16}, 0},  // (Re, 0): the zero part stops the evaluation with 0
        {{0, 17}, 0},
        {{0, 18}, std::sinh(z)},
        {{0, 19}, std::tanh(z)},
        {{0, 20}, std::tan(z)},
        {{0, 21}, std::exp(z)},
        {{0, 22}, std::log(z)},
        {{0, 23}, std::cos(z)},
        {{0, 24}, std::sin(z)},
        {{0, 25}, 1.0 / z},
        {{0, 16, 3, 3}, 0},          // stops at the first value with a tiny part
    };
    for (const Case& t : cases) {
        set_program(m, t.codes);
        m.z = z;
        m.c = c;
        m.eval_program(stack);
        ASSERT_GE(stack.top, 0);
        const complex top = stack.top_item();
        EXPECT_NEAR(top.real(), t.expected.real(), 1e-12) << *t.codes.begin() << " " << t.codes.size();
        EXPECT_NEAR(top.imag(), t.expected.imag(), 1e-12) << *t.codes.begin() << " " << t.codes.size();
    }
    // A value that grows past 100 stops the program where it is.
    set_program(m, {1, 4, 4, 4, 4, 4, 4});
    m.c = complex(3, 3.5);
    m.eval_program(stack);
    EXPECT_EQ(stack.top_item(), complex(7, 7));
    EXPECT_EQ(stack.depth(), 1);
}

TEST_F(MandelTest, SafePowRefusesWhatItCannotForm) {
    EXPECT_EQ(safe_pow(0, 0), complex(0, 0));
    EXPECT_EQ(safe_pow(2, complex(0.005, 1)), complex(0, 0));
    EXPECT_EQ(safe_pow(2, complex(101, 0)), complex(0, 0));
    EXPECT_EQ(safe_pow(2, complex(3, -101)), complex(0, 0));
    EXPECT_EQ(safe_pow(0, complex(3, 0)), complex(0, 0));
    EXPECT_NEAR(std::abs(safe_pow(2, complex(3, 0)) - 8.0), 0, 1e-12);
    // A power far past any escape stays finite, at the size e^230 in its direction.
    const complex big = safe_pow(complex(100, 100), complex(100, 50));
    EXPECT_TRUE(std::isfinite(big.real()) && std::isfinite(big.imag()));
    EXPECT_NEAR(std::log(std::abs(big)), 230, 1e-6);
}

TEST_F(MandelTest, ModifiersMoveTheCount) {
    MandelSaver m;
    m.z = complex(2.5, -0.5);
    struct Case {
        int16_t op, src;
        uint32_t count;
        int16_t expected;  // with base 3 over 10 entries
    };
    const Case cases[] = {
        {0, 0, 4, (4 + 2 + 3) % 10},              // + Re z, truncated
        {1, 1, 4, (4 + 0 + 3) % 10},              // - Im z: trunc(4.5)
        {2, 0, 4, (10 + 3) % 10},                 // x Re z
        {3, 0, 9, (3 + 3) % 10},                  // / Re z: trunc(3.6)
        {3, 0, 2, (2 + 3) % 10},                  // not above v: unchanged
        {1, 3, 1, int16_t(std::abs(1 - 2 + 3) % 10)},  // - |z| = 2.55: trunc(-1.55) = -1
        {1, 0, 0, 1},                             // trunc(-2.5) = -2, + 3
    };
    for (const Case& t : cases) {
        m.mod_count = 1;
        m.mod_op[0] = t.op;
        m.mod_src[0] = t.src;
        EXPECT_EQ(m.count_to_index(t.count, 3, 10), t.expected) << t.op << " " << t.src << " " << t.count;
    }
    // A negative sum is taken by its size.
    m.mod_op[0] = 1;
    m.mod_src[0] = 0;
    m.z = complex(40, 1);
    EXPECT_EQ(m.count_to_index(5, 3, 10), (40 - 5 - 3) % 10);
    m.mod_count = 0;
    EXPECT_EQ(m.count_to_index(7, 3, 10), 0);
}

TEST_F(MandelTest, TheScanPaintsTheSetAndEndsThePicture) {
    MandelSaver m;
    plain(m);
    classic(m);
    run(m, &Saver::draw);
    snapshot("mandel_24");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(m.ic, 0);
    EXPECT_GT(m.cur_y, 1.0f);
    // Inside the set nothing is painted: the centre of the main cardioid stays black, the
    // far left corner is painted.
    EXPECT_EQ(pixel(int16_t(width * 0.55), int16_t(height / 2 + 3)), RGB(0, 0, 0));
    EXPECT_NE(pixel(1, 1), RGB(0, 0, 0));
}

TEST_F(MandelTest, AMessageStopsTheScanWhichGoesOnWhereItStopped) {
    MandelSaver whole;
    plain(whole);
    classic(whole);
    run(whole, &Saver::draw);
    const std::vector<COLORREF> once = screen();
    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    MandelSaver m;
    plain(m);
    classic(m);
    int16_t ticks = 0;
    for (; ticks < 1000 && m.ic > 0; ++ticks) {
        message_after(2000);
        run(m, &Saver::draw);
        EXPECT_EQ(objects_left, 0);
    }
    message_after(-1);
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(m.ic, 0);
    EXPECT_EQ(screen(), once);
}

TEST_F(MandelTest, OnlyTheFirstPointWaitsForTheTime) {
    MandelSaver m;
    plain(m);
    classic(m);
    m.start_ms = crt::clock_ms() - 20 * 60000;
    run(m, &Saver::draw);
    EXPECT_LE(m.ic, 0);
    EXPECT_EQ(m.cur_y, -1.0f);
    EXPECT_EQ(pixel(1, 1), RGB(0, 0, 0));
    // Once a point is plotted the scan runs to the end whatever the time.
    plain(m);
    m.plotted = 1;
    m.start_ms = crt::clock_ms() - 20 * 60000;
    run(m, &Saver::draw);
    EXPECT_GT(m.cur_y, 1.0f);
    EXPECT_NE(pixel(1, 1), RGB(0, 0, 0));
}

TEST_F(MandelTest, SpreadTypesFourFiveAndTwelveAreDeclined) {
    for (auto op : {&Saver::draw_spread4, &Saver::draw_spread5, &Saver::draw_spread12}) {
        MandelSaver m;
        plain(m);
        classic(m);
        run(m, op);
        EXPECT_EQ(m.ic, 0);
        EXPECT_EQ(spread_life, 0);
        EXPECT_EQ(pixel(1, 1), RGB(0, 0, 0));
    }
}

TEST_F(MandelTest, DurationFollowsTheShapeBox) {
    MandelSaver m;
    const int16_t sides[][3] = {{1, 1, 20}, {3, 1, 6}, {1, 3, 6}, {20, 20, 1}, {30, 2, 1}};
    for (const auto& s : sides) {
        m.pw = s[0];
        m.ph = s[1];
        EXPECT_EQ(m.duration(), s[2]);
    }
    EXPECT_EQ(m.number(), 11);
}

class MandelOnPalette : public MandelTest {
protected:
    MandelOnPalette() { depth = 8; }
};

TEST_F(MandelOnPalette, MirroredPanesShowMirroredPictures) {
    MandelSaver m;
    plain(m, 2, 1, true);
    classic(m);
    m.window = ComplexWindow{1.25f, -0.75f, 1.25f, 0.3f};
    run(m, &Saver::draw);
    snapshot("mandel_8");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(m.ic, 0);
    // The right pane is the left one turned about the middle line.
    const int16_t w = int16_t(width / 2);
    int32_t same = 0, painted = 0;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < w; ++x) {
            const COLORREF p = pixel(x, y);
            const int16_t mx = int16_t(width - 1 - x);
            same += p == pixel(mx, y) || p == pixel(int16_t(mx - 1), y) || p == pixel(int16_t(mx + 1), y);
            painted += pixel(x, y) != RGB(0, 0, 0);
        }
    EXPECT_GT(same, w * height * 95 / 100);
    EXPECT_GT(painted, w * height / 2);
}

TEST_F(MandelOnPalette, DrawnSetsPaintInBothModes) {
    for (const int32_t seed : {4, 6}) {
        const auto m = mandel_of(seed);
        quiet(*m);
        m->ic = 10;
        lay_out(*m, 2, 2, true);
        m->cur_y = -1;
        m->cur_x = m->area_min_x(-1);
        for (int16_t ticks = 0; ticks < 50 && m->ic > 0; ++ticks) run(*m, &Saver::draw);
        snapshot("mandel_8_" + std::to_string(seed));
        EXPECT_EQ(objects_left, 0);
        EXPECT_LE(m->ic, 0);
    }
}

}  // namespace
