// The wave field design: the channel value with its zigzag, mirror and polar foldings in
// each variant, the cell colours of every colour source and of the three-channel blend,
// the row-stroke form, smooth pictures of each variant on both screens, a scan that
// messages interrupt, the duration, and the construction's draws replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/saver_win.h"
#include "core/spread/spread.h"
#include "designs/wave_field/wave_field_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"

namespace {

using design_test::ScreenDesignTest;

constexpr double pi = std::numbers::pi;

// Fixture for the true-colour screen. The palette fixture below derives from it, so a check meant
// for both screens is a method here that takes the screen's name, and each fixture has a one-line
// test that calls it.
class WaveFieldSaverTest : public ScreenDesignTest {
protected:
    // A design of one-pixel cells over one pane of the whole screen, the plane's window
    // the world square, no folds.
    void prepare(WaveFieldSaver& s) {
        quiet(s);
        swin->speed = 2;
        s.row_strokes = 0;
        s.dt = 0;
        s.pw = s.ph = 1;
        s.at = 0;
        s.decr = 1;
        // With one step per decrement, ic is how the tests tell the two outcomes apart: it is 0
        // once the field is finished and stays above 0 while a scan is still open.
        s.ic = 1000;
        s.index_window = 1;
        s.random_index = 0;
        s.zigzag_x = s.zigzag_y = 0;
        s.mirror_x = s.mirror_y = 0;
        s.x_lo = s.y_lo = -1;
        s.x_hi = s.y_hi = 1;
        lay_out(s, 1, 1, false);
        // The scan starts at the top row, at the left edge of the area on that row. The
        // constructor leaves the same starting point, so call this only before the first draw.
        s.cur_y = -1;
        s.cur_x = s.area_min_x(-1);
    }

    // Every cell's channel c takes values[c]: one constant wave per channel.
    static void constant_field(WaveFieldSaver& s, std::initializer_list<float> values) {
        // With a single term the wave index is 0, so x drops out of cos(phase + 0 * pi * x). Phase
        // 0 makes the cosine 1 and the x wave equals its amplitude. The y amplitudes are 0, so the
        // terms must be summed: as a product, every value would become v * 0 = 0.
        s.variant = WaveFieldSaver::cosine_sums;
        s.product = 0;
        s.terms = s.y_terms = 1;
        for (Matrix<float>* m : {&s.amp_x, &s.phase_x, &s.amp_y, &s.phase_y, &s.row_terms}) {
            m->resize(3, 1, 0, 1);
            m->fill(0);
        }
        int16_t c = 0;
        for (const float v : values) s.amp_x(c++, 0) = v;
        // The number of values given selects the colouring: three values blend the end colours,
        // one value goes through the stroke colour mode.
        s.channels = c;
        s.polar.fill(0);
    }

    static float value(WaveFieldSaver& s, int16_t c, float x, float y) {
        // channel_value leaves its result on top of the stack, so each evaluation gets a fresh
        // one. The call may also change the design, as sums of wave functions do with their polar
        // choice.
        Stack<float> stack(22);
        s.channel_value(stack, c, x, y);
        return stack.top_item();
    }

    void paint_each_variant(const std::string& screen);
    void ends_its_pictures(const std::string& screen);

    // The mean difference of neighbouring pixels' channels along the rows: small for a
    // smooth picture, near 85 for noise.
    double roughness() {
        // Every fourth row is enough for a mean. The noise figure follows from the range: two
        // independent values spread evenly over 0..255 differ by a third of it on average, about
        // 85.
        double sum = 0;
        int n = 0;
        for (int16_t y = 0; y < height; y = int16_t(y + 4))
            for (int16_t x = 1; x < width; ++x) {
                const COLORREF a = pixel(int16_t(x - 1), y), b = pixel(x, y);
                sum += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                       std::abs(GetBValue(a) - GetBValue(b));
                ++n;
            }
        return sum / (3 * n);
    }
};

TEST_F(WaveFieldSaverTest, ZigzagsMirrorsAndThePolarMapBeforeTheWaveFunctions) {
    WaveFieldSaver s;
    s.variant = WaveFieldSaver::wave_functions;
    s.product = 1;
    s.polar.fill(0);
    s.mirror_x = s.mirror_y = 0;
    s.zigzag_x = s.zigzag_y = 0;
    // The product of the first two wave functions at the folded point.
    const auto at = [&s](double x, double y) { return float(s.wave0.value(float(x)) * s.wave1.value(float(y))); };
    EXPECT_EQ(value(s, 0, 0.3f, -0.7f), at(0.3f, -0.7f));

    s.zigzag_x = 1;
    s.zigzag_kx = 1;
    // The fold is a triangle wave of k * x: 1 at 0, down to -1 at 1, and back up to 1 at 2. So x =
    // 0.25 with k = 4 reaches 1 and gives -1, while x = 0.75 with k = 2 reaches 1.5, is halfway up
    // again and gives 0. Negative x folds like positive x.
    const struct {
        float x, k, folded;
    } zigzags[] = {{0, 1, 1}, {0.5f, 1, 0}, {1, 1, -1}, {-0.5f, 1, 0}, {0.25f, 4, -1}, {0.125f, 4, 0}, {0.75f, 2, 0}};
    for (const auto& z : zigzags) {
        s.zigzag_kx = z.k;
        EXPECT_FLOAT_EQ(value(s, 0, z.x, 0.2f), at(z.folded, 0.2f)) << z.x << " k " << z.k;
    }
    s.zigzag_x = 0;

    // Mirroring takes the magnitude of each coordinate, so the point (-0.3, -0.6) reads the field
    // at (0.3, 0.6).
    s.mirror_x = s.mirror_y = 1;
    EXPECT_EQ(value(s, 0, -0.3f, -0.6f), at(0.3f, 0.6f));
    s.mirror_x = s.mirror_y = 0;

    // Polar: x = angle / pi with the angle atan2(x, -y), 0 on the y axis; y = 1 - sqrt 2 r.
    s.polar[1] = 1;
    // The radius of the point (0.3, 0.4): sqrt(0.09 + 0.16) = 0.5.
    const double r = 0.5;
    EXPECT_FLOAT_EQ(value(s, 1, 0.3f, 0.4f), at(std::atan2(0.3f, -0.4f) / pi, 1 - std::sqrt(2.0) * r));
    // Points with x = 0 are a case of their own. For y = 0.5 the plain formula would give atan2(0,
    // -0.5) / pi = 1, but the map must give 0 there, the same as for y = -0.5.
    EXPECT_FLOAT_EQ(value(s, 1, 0, 0.5f), at(0, 1 - std::sqrt(2.0) * 0.5));
    EXPECT_FLOAT_EQ(value(s, 1, 0, -0.5f), at(0, 1 - std::sqrt(2.0) * 0.5));
    EXPECT_FLOAT_EQ(value(s, 1, 0.6f, 0.8f), at(std::atan2(0.6f, -0.8f) / pi, 1 - std::sqrt(2.0)));
    s.polar[1] = 2;  // the radius held to 1
    // The point (1.2, 1.6) lies at radius 2. Its radius counts as 1, so it gets the same y as
    // (0.6, 0.8) above, while its angle is taken from the point as given.
    EXPECT_FLOAT_EQ(value(s, 1, 1.2f, 1.6f), at(std::atan2(1.2f, -1.6f) / pi, 1 - std::sqrt(2.0)));
    EXPECT_EQ(s.polar[1], 2);  // products keep the polar choice
}

TEST_F(WaveFieldSaverTest, SumsOfWaveFunctionsRedrawThePolarChoiceAtEveryCell) {
    WaveFieldSaver s;
    s.variant = WaveFieldSaver::wave_functions;
    s.product = 0;
    s.polar.fill(0);
    EXPECT_FLOAT_EQ(value(s, 2, 0.1f, 0.2f), float(s.wave0.value(0.1f) + s.wave1.value(0.2f)));
    for (const float chance : {1.0f, 0.0f}) {
        swin->run_rands[25] = chance;
        const int32_t seed = s.rand.seed();
        // A copy of the generator taken before the evaluation. It is moved on by one draw by hand
        // below; if its following number then equals the design's, the evaluation used exactly one
        // draw. More or fewer would shift every later draw of the design.
        Random before = s.rand;
        value(s, 2, 0.1f, 0.2f);
        EXPECT_EQ(s.polar[2], chance == 1.0f ? 1 : 0);
        before.next();
        EXPECT_EQ(before.next(), s.rand.next()) << "one draw per evaluation";
        EXPECT_EQ(s.rand.seed(), seed);
    }
}

// Cosine sums: a cartesian channel adds the row's stored y waves, whatever y it is given
// (so folding y cannot reach it); a polar channel computes its y waves at the folded y.
TEST_F(WaveFieldSaverTest, CosineSumsTakeCartesianYWavesFromTheRow) {
    WaveFieldSaver s;
    s.variant = WaveFieldSaver::cosine_sums;
    s.polar.fill(0);
    s.mirror_x = s.mirror_y = 0;
    s.zigzag_x = s.zigzag_y = 0;
    // The row's y waves are filled in by hand because this test evaluates single points without
    // running the scan. Each term gets a different value, so a wrong index would change the sum.
    for (int16_t i = 0; i < s.terms; ++i) s.row_terms(0, i) = 0.01f * i;
    const auto sum = [&s](int16_t c, float x, float y, bool cartesian) {
        float total = 0;
        for (int16_t i = 0; i < s.terms; ++i) {
            const float p = float(std::cos(s.phase_x(c, i) + i * pi * x) * s.amp_x(c, i));
            const float q = cartesian ? s.row_terms(c, i) : float(s.amp_y(c, i) * std::cos(s.phase_y(c, i) + i * pi * y));
            // The product form multiplies the x and y waves term by term and adds the products; it
            // is not the product of two finished sums.
            total = s.product ? total + p * q : total + p + q;
        }
        return total;
    };
    for (const int16_t product : {0, 1}) {
        s.product = product;
        EXPECT_FLOAT_EQ(value(s, 0, 0.3f, 0.9f), sum(0, 0.3f, 0, true)) << product;
        s.mirror_y = 1;
        EXPECT_EQ(value(s, 0, 0.3f, -0.9f), value(s, 0, 0.3f, 0.1f));
        s.mirror_y = 0;
    }
    s.polar[0] = 1;
    s.product = 0;
    const float x = 0.2f, y = -0.4f;
    const float px = float(std::atan2(x, -y) / pi), py = float(1 - std::sqrt(2.0) * std::sqrt(x * x + y * y));
    // The comparison is looser here because term i multiplies the rounding error of the folded
    // point by i * pi before taking the cosine.
    EXPECT_NEAR(value(s, 0, x, y), sum(0, px, py, false), 1e-4);
}

TEST_F(WaveFieldSaverTest, TheFormulaVariantRunsTheChannelsProgram) {
    WaveFieldSaver s;
    s.variant = WaveFieldSaver::formula_programs;
    s.polar.fill(0);
    s.mirror_x = s.mirror_y = 0;
    s.zigzag_x = s.zigzag_y = 0;
    // The formula must exist whatever variant the constructor picked, since the variant is
    // switched only afterwards. The assertion stops the test before the pointer is used.
    ASSERT_TRUE(s.formula);
    Stack<float> stack(22);
    for (int16_t c = 0; c < 3; ++c) {
        s.formula->eval(stack, c, 0.25f, -0.5f, s.rand);
        EXPECT_EQ(value(s, c, 0.25f, -0.5f), stack.top_item()) << c;
    }
}

// Three channels: t = |trunc(256 v)| mod 256 of each value moves colour1 towards colour2 by
// t / 256 of their difference; whole numbers give colour1 itself.
TEST_F(WaveFieldSaverTest, ThreeChannelsBlendTheEndColours) {
    // Each channel drives one colour component. In the last case red has t = 128 and moves half of
    // +200, from 10 to 110; green has 320 mod 256 = 64 and moves a quarter of -200, from 200 to
    // 150; blue moves half of +100, from 100 to 150. In the second case 200 * 255 / 256 is cut to
    // 199, so a blend never quite reaches colour2.
    const struct {
        float v[3];
        COLORREF expected;
    } cases[] = {
        {{0, 1, -2}, RGB(10, 200, 100)},
        {{255.0f / 256, 255.0f / 256, 255.0f / 256}, RGB(10 + 199, 200 - 199, 100 + 99)},
        {{-0.5f, 1.25f, 0.5f}, RGB(110, 150, 150)},
    };
    for (const auto& c : cases) {
        WaveFieldSaver s;
        prepare(s);
        constant_field(s, {c.v[0], c.v[1], c.v[2]});
        s.colour1 = Colour(RGB(10, 200, 100));
        s.colour2 = Colour(RGB(210, 0, 200));
        run(s, &Saver::draw);
        EXPECT_EQ(objects_left, 0);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(pixel(0, 0), c.expected) << c.v[0];
        // The opposite corner shows that the scan reached the last cell as well as the first.
        EXPECT_EQ(pixel(int16_t(width - 1), int16_t(height - 1)), c.expected) << c.v[0];
    }
}

// One channel, by the stroke colour mode: 1 blends blend_a and blend_b by the value's
// signed fraction (kept to 0..255 by magnitude and modulo), 2 scales the design's colour by
// the fraction of the magnitude, any other mode paints nothing.
TEST_F(WaveFieldSaverTest, OneChannelColoursBySource) {
    // For mode 1 and v = 0.5 each component goes halfway from a to b: 100 to 150, 100 to 50, 40 to
    // 140. With v = -0.75 they move the other way, to 25, 175 and 40 - 150 = -110, whose magnitude
    // 110 is used. For mode 2 and v = -1.25 the fraction is 0.25, so (200, 100, 0) becomes (50,
    // 25, 0).
    const struct {
        int16_t mode;
        float v;
        COLORREF expected;
    } cases[] = {
        {1, 0.5f, RGB(150, 50, 140)},
        {1, 1.5f, RGB(150, 50, 140)},
        {1, -0.25f, RGB(75, 125, 10)},  // beyond a, away from b: |40 - 50|
        {1, -0.75f, RGB(25, 175, 110)},
        {2, -1.25f, RGB(50, 25, 0)},
        {2, 0.5f, RGB(100, 50, 0)},
        {3, 0.5f, RGB(9, 9, 9)},
    };
    for (const auto& c : cases) {
        // A known background makes the mode that paints nothing visible: its pixel must still be
        // (9, 9, 9), although its scan runs to the end like the others.
        paint_rect(0, 0, width, height, RGB(9, 9, 9));
        WaveFieldSaver s;
        prepare(s);
        constant_field(s, {c.v});
        s.stroke_colour_mode = c.mode;
        s.blend_a = Colour(RGB(100, 100, 40));
        s.blend_b = Colour(RGB(200, 0, 240));
        s.colour = Colour(RGB(200, 100, 0));
        run(s, &Saver::draw);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(pixel(int16_t(width / 2), int16_t(height / 2)), c.expected) << c.mode << " " << c.v;
    }
}

class WaveFieldOnPalette : public WaveFieldSaverTest {
protected:
    // The depth is set in the constructor because gtest runs it before SetUp.
    WaveFieldOnPalette() { depth = 8; }
};

// Mode 0: the palette entry (trunc(v n) + offset) mod n, a negative one wrapped to the top.
TEST_F(WaveFieldOnPalette, OneChannelPicksAPaletteEntry) {
    const int16_t n = display.palette->size;
    // With 256 entries, for example, v = -0.5 and offset 3 give -128 + 3 = -125, which wraps to
    // 131 = 128 + 3. For v = 0.75 and offset 128 the sum is 192 + 128 = 320, which comes round to
    // 64, a quarter of the palette.
    const struct {
        float v;
        int16_t offset, entry;
    } cases[] = {{0.5f, 0, int16_t(n / 2)}, {-1.0f / n, 0, int16_t(n - 1)}, {-0.5f, 3, int16_t(n / 2 + 3)},
                 {2.25f, 1, int16_t(n / 4 + 1)}, {0.75f, int16_t(n / 2), int16_t(n / 4)}};
    for (const auto& c : cases) {
        WaveFieldSaver s;
        prepare(s);
        constant_field(s, {c.v});
        s.stroke_colour_mode = 0;
        s.random_index = c.offset;
        run(s, &Saver::draw);
        const PALETTEENTRY& e = display.palette->entry(uint16_t(c.entry));
        EXPECT_EQ(pixel(5, 5), RGB(e.peRed, e.peGreen, e.peBlue)) << c.v << " " << c.offset;
    }
}

// Each variant, from its own construction, draws a field without leaving a GDI object
// behind; the wave functions and cosine sums of a few waves are smooth (with many waves
// the highest reach dozens of periods across this small screen).
void WaveFieldSaverTest::paint_each_variant(const std::string& screen) {
    for (int16_t variant = 0; variant < 3; ++variant) {
        for (int32_t seed = 1; seed <= 3; ++seed) {
            // The run's generator is seeded before construction because the design takes its draws
            // from there; the seed therefore fixes the waves and formula. The overrides below come
            // after construction so that they win.
            app.rand.set_seed(seed);
            WaveFieldSaver s;
            prepare(s);
            s.variant = variant;
            s.channels = 3;
            s.product = 0;
            s.polar.fill(0);
            s.terms = std::min<int16_t>(s.terms, 6);
            // Both counts are cut together: the constructor sets them equal, and the x and y waves
            // are paired term by term.
            s.y_terms = s.terms;
            s.colour1 = Colour(RGB(0, 0, 80));
            s.colour2 = Colour(RGB(255, 200, 0));
            // Sums of wave functions draw the polar choice again at each cell with this chance. At
            // 0 it stays cartesian across the picture; otherwise neighbouring cells could use
            // different maps and the roughness limit would not hold.
            if (variant == WaveFieldSaver::wave_functions) swin->run_rands[25] = 0;
            run(s, &Saver::draw);
            if (seed == 1) snapshot("wave_field_" + screen + "_variant" + std::to_string(variant));
            EXPECT_EQ(objects_left, 0);
            EXPECT_EQ(s.ic, 0);
            // Formula programs carry no promise of smoothness, so only the other two variants are
            // held to the limit.
            if (variant != WaveFieldSaver::formula_programs) {
                EXPECT_LT(roughness(), 40) << screen << " variant " << variant << " seed " << seed;
            }
        }
    }
}

TEST_F(WaveFieldSaverTest, EachVariantPaintsAField) { paint_each_variant("rgb"); }
TEST_F(WaveFieldOnPalette, EachVariantPaintsAField) { paint_each_variant("palette"); }

TEST_F(WaveFieldSaverTest, TheRowStrokeFormDrawsOneStrokePerRow) {
    app.rand.set_seed(5);
    WaveFieldSaver s;
    prepare(s);
    s.row_strokes = 1;
    s.lt = 0;
    s.passes = 1;
    s.shadow = 0;
    s.shape_colour_mode = 0;
    s.function_mode = 0;
    s.mlw = s.min_width = 1;
    s.variant = WaveFieldSaver::wave_functions;
    // The product form keeps the polar choice set here, whereas a sum would draw it again during
    // the scan.
    s.product = 1;
    s.channels = 3;
    s.polar.fill(0);
    s.colour1 = Colour(RGB(0, 0, 0));
    s.colour2 = Colour(RGB(250, 250, 250));
    run(s, &Saver::draw);
    snapshot("wave_field_rows");
    EXPECT_EQ(objects_left, 0);
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(s.duration(), 3);
    // Each row must be a single colour from edge to edge. Counting the rows that differ from the
    // next one then rules out a blank or one-colour screen, which would pass the first check too.
    int changes = 0;
    for (int16_t y = 0; y + 1 < height; ++y) {
        for (int16_t x = 1; x < width; ++x) ASSERT_EQ(pixel(x, y), pixel(0, y)) << x << "," << y;
        changes += pixel(0, y) != pixel(0, int16_t(y + 1));
    }
    EXPECT_GT(changes, 5);
}

// A message stops the scan after a cell and leaves the current point there; the next tick
// goes on from that very cell, and the finished field is the uninterrupted one.
TEST_F(WaveFieldSaverTest, AnInterruptedScanGoesOnFromTheSameCell) {
    // Seeding again on each call gives two designs with the same waves, so the interrupted picture
    // can be compared with the uninterrupted one.
    const auto make = [this] {
        app.rand.set_seed(9);
        auto s = std::make_unique<WaveFieldSaver>();
        prepare(*s);
        s->variant = WaveFieldSaver::cosine_sums;
        s->channels = 3;
        s->polar.fill(0);
        s->colour1 = Colour(RGB(0, 0, 0));
        s->colour2 = Colour(RGB(255, 255, 255));
        return s;
    };
    run(*make(), &Saver::draw);
    std::vector<COLORREF> expected;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) expected.push_back(pixel(x, y));

    // A marker colour replaces the finished reference picture. Any pixel still showing it at the
    // end is a cell that the resumed scan skipped.
    paint_rect(0, 0, width, height, RGB(1, 2, 3));
    const std::unique_ptr<WaveFieldSaver> made = make();
    WaveFieldSaver& s = *made;
    int ticks = 0;
    // The tick limit ends the test if the scan stops making progress. The message is armed again
    // for each tick, and the current point must move forward in scan order: further right on the
    // same row, or to a row with greater y.
    for (; s.ic > 0 && ticks < 200; ++ticks) {
        const float x = s.cur_x, y = s.cur_y;
        message_after(700);
        run(s, &Saver::draw);
        if (s.ic > 0) {
            EXPECT_TRUE(s.cur_y > y || (s.cur_y == y && s.cur_x > x)) << ticks;
        }
    }
    message_after(-1);
    // More than three ticks prove that the scan really was interrupted; otherwise the comparison
    // would say nothing about resuming.
    EXPECT_GT(ticks, 3);
    EXPECT_EQ(s.ic, 0);
    size_t k = 0;
    int close = 0;
    for (int16_t y = 0; y < height; ++y)
        for (int16_t x = 0; x < width; ++x) {
            const COLORREF a = pixel(x, y), b = expected[k++];
            ASSERT_NE(a, RGB(1, 2, 3)) << x << "," << y;
            close += std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetBValue(a) - GetBValue(b)) <= 1;
        }
    EXPECT_EQ(close, width * height);
}

TEST_F(WaveFieldSaverTest, DurationPrintAndTheDeclinedSpreadType) {
    WaveFieldSaver s;
    s.row_strokes = 0;
    // Duration is 15 divided by the longer cell side, but at least 1: 5 by 3 gives 3, and 30 by 30
    // would give 0 and is raised to 1. The row-stroke form has a fixed duration of 3.
    const int16_t cases[][3] = {{1, 1, 15}, {5, 3, 3}, {3, 5, 3}, {15, 2, 1}, {30, 30, 1}};
    for (const auto& c : cases) {
        s.pw = c[0];
        s.ph = c[1];
        EXPECT_EQ(s.duration(), c[2]);
    }
    s.row_strokes = 1;
    EXPECT_EQ(s.duration(), 3);
    EXPECT_EQ(s.number(), 22);
    EXPECT_EQ(s.variant_count(), 3);
    EXPECT_EQ(s.works_on_erased(), 1);

    s.variant = 2;
    s.zigzag_ky = 5;
    s.zigzag_x = 1;
    s.zigzag_kx = 7;
    s.zigzag_y = 0;
    s.product = 1;
    s.polar[0] = 0;
    s.polar[1] = 2;
    s.polar[2] = 1;
    s.channels = 3;
    std::ostringstream out;
    s.print(out);
    // Only the start of the line is compared. The order differs from that of the members: the y
    // zigzag factor 5 comes before the x zigzag flag and its factor 7. The 22 is the design's
    // number.
    EXPECT_EQ(out.str().rfind("2 1 5 1 7 0 1 [0, 2, 1] 3 s 22 ", 0), 0u) << out.str();

    paint_rect(0, 0, width, height, RGB(9, 9, 9));
    prepare(s);
    run(s, &Saver::draw_spread11);
    // A declined spread type leaves the screen untouched and sets both ic and the spread's life to
    // 0, so neither the design nor the spread goes on.
    EXPECT_EQ(pixel(50, 50), RGB(9, 9, 9));
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(spread_life, 0);
}

// The construction's draws after the base's, replayed on the base in the order of the
// design, for several settings of the run's table.
class WaveFieldConstruction : public WaveFieldSaverTest {
protected:
    struct Replay {
        int16_t row_strokes = 0, kind = 0, line_type = 0, variant = 0, terms = 0, zigzag_x = 0, zigzag_y = 0;
        float kx = 0, ky = 0;
        int16_t copy = 0, product = 0, polar[3] = {}, channels = 0;
        std::vector<float> amp_x, phase_x, amp_y, phase_y;
        float window[4] = {};
        COLORREF colour1 = 0, colour2 = 0;
        std::vector<int16_t> formula_ops;
    };

    // Draws one axis of the plane's window: a low end, then a coin that either mirrors it or draws
    // a separate high end. A low end of -0.4 can give -0.4..0.4, but 0.4 mirrored would give a
    // negative width and is drawn again. Retries spend draws, so this loop must reject exactly
    // what the constructor rejects.
    static void window(Random& r, float& lo, float& hi) {
        for (int tries = 0; tries < 1000; ++tries) {
            lo = float(2 * r.uniform() - 1);
            hi = ftoi16(2 * r.uniform()) != 0 ? -lo : float(2 * r.uniform() - 1);
            if (hi - lo > 0.001) return;
        }
    }

    // Takes a base built from the same seed, whose generator stands where the design's own draws
    // begin. Every draw must be made here in the constructor's order, even when its result goes
    // unused, or all later values shift.
    static Replay replay(Saver& base) {
        Random& r = base.rand;
        Replay e;
        // At speed 1 or in desktop mode the test is skipped altogether, and no draw is spent on
        // it.
        if (swin->speed != 1 && !swin->desktop_mode) e.row_strokes = r.uniform() < swin->run_rands[56];
        if (e.row_strokes) {
            e.line_type = base.lt = base.choose_line_type();
            base.set_decr_lines(base.lt);
        } else {
            e.kind = base.dt = base.choose_kind(-1);
            base.set_decr(base.dt);
        }
        e.variant = swin->choose_variant(3, 22);
        swin->note_variant(22, e.variant);
        // The formula is built for every variant, so its draws are always spent. Its three
        // programs are flattened into one list for comparison.
        const Formula f(r, 0);
        for (int16_t p = 0; p < 3; ++p)
            for (int16_t j = 0; j < f.lengths[p]; ++j) e.formula_ops.push_back(f.ops(p, j));
        e.terms = int16_t(ftoi16(100 * r.uniform()) + 2);
        const bool one = base.pw * base.ph == 1;
        // The draw stands before the cell test, so it is spent for larger cells too, although only
        // one-pixel cells may zigzag. The table value is divided by 4, so a setting of 4 makes the
        // fold certain.
        e.zigzag_x = r.uniform() < swin->run_rands[48] / 4 && one;
        e.zigzag_y = r.uniform() < swin->run_rands[49] / 4 && one;
        e.kx = float(r.range(64, 3) + 1);
        e.ky = float(r.range(64, 3) + 1);
        e.copy = r.uniform() < swin->run_rands[24];
        e.product = r.uniform() < swin->run_rands[25] ? 0 : 1;
        for (int16_t c = 0; c < 3; ++c) {
            e.polar[c] = swin->weighted_choice(3, 22);
            for (int16_t i = 0; i < e.terms; ++i) {
                // Amplitude and phase alternate within a term, and all x terms of a channel come
                // before its y terms. The amplitude limit falls with the square root: term 0
                // reaches up to 1, term 3 up to 0.5.
                e.amp_x.push_back(float((2 * r.uniform() - 1) / std::sqrt(i + 1.0)));
                e.phase_x.push_back(float((2 * r.uniform() - 1) * pi));
            }
            for (int16_t i = 0; i < e.terms; ++i) {
                const size_t k = size_t(c * e.terms + i);
                // Copied waves spend no draws, so this choice changes the position of everything
                // drawn after it.
                if (e.copy) {
                    e.amp_y.push_back(e.amp_x[k]);
                    e.phase_y.push_back(e.phase_x[k]);
                } else {
                    e.amp_y.push_back(float((2 * r.uniform() - 1) / std::sqrt(i + 1.0)));
                    e.phase_y.push_back(float((2 * r.uniform() - 1) * pi));
                }
            }
        }
        // The phases are cleared only after all channels are drawn and copied. Clearing the x
        // phases therefore leaves the y copies as they were, and each axis has its own coin.
        if (ftoi16(2 * r.uniform()) != 0) e.phase_x.assign(e.phase_x.size(), 0);
        if (ftoi16(2 * r.uniform()) != 0) e.phase_y.assign(e.phase_y.size(), 0);
        const int16_t duration = e.row_strokes ? 3 : std::max<int16_t>(1, int16_t(15 / std::max(base.pw, base.ph)));
        // Three channels become rarer as the duration grows: one-pixel cells have duration 15 and
        // a chance of 1 in 30, row strokes have duration 3 and 1 in 6. The draw comes first, so it
        // is spent whatever the palette mode.
        e.channels = r.uniform() <= 0.5 / duration && display.palette->palette_mode ? 3 : 1;
        window(r, e.window[0], e.window[1]);
        // Half the time the y window repeats the x window without drawing; otherwise it is drawn
        // in the same way.
        if (ftoi16(2 * r.uniform()) != 0) {
            e.window[2] = e.window[0];
            e.window[3] = e.window[1];
        } else {
            window(r, e.window[2], e.window[3]);
        }
        Colour c;
        c.random(spread_type);
        e.colour1 = c.value;
        c.random(spread_type);
        e.colour2 = c.value;
        return e;
    }

    static void expect(const Replay& e, WaveFieldSaver& s) {
        EXPECT_EQ(s.row_strokes, e.row_strokes);
        if (e.row_strokes) {
            EXPECT_EQ(s.lt, e.line_type);
            EXPECT_EQ(s.shape_colour_mode, 0);
        } else {
            EXPECT_EQ(s.dt, e.kind);
        }
        EXPECT_EQ(s.variant, e.variant);
        std::vector<int16_t> ops;
        for (int16_t p = 0; p < 3; ++p)
            for (int16_t j = 0; j < s.formula->lengths[p]; ++j) ops.push_back(s.formula->ops(p, j));
        EXPECT_EQ(ops, e.formula_ops);
        EXPECT_EQ(s.terms, e.terms);
        EXPECT_EQ(s.y_terms, e.terms);
        EXPECT_EQ(s.zigzag_x, e.zigzag_x);
        EXPECT_EQ(s.zigzag_y, e.zigzag_y);
        EXPECT_EQ(s.zigzag_kx, e.kx);
        EXPECT_EQ(s.zigzag_ky, e.ky);
        EXPECT_EQ(s.product, e.product);
        for (int16_t c = 0; c < 3; ++c) {
            EXPECT_EQ(s.polar[c], e.polar[c]);
            for (int16_t i = 0; i < s.terms; ++i) {
                const size_t k = size_t(c * s.terms + i);
                EXPECT_EQ(s.amp_x(c, i), e.amp_x[k]);
                EXPECT_EQ(s.phase_x(c, i), e.phase_x[k]);
                EXPECT_EQ(s.amp_y(c, i), e.amp_y[k]);
                EXPECT_EQ(s.phase_y(c, i), e.phase_y[k]);
            }
        }
        EXPECT_EQ(s.channels, e.channels);
        EXPECT_EQ(s.x_lo, e.window[0]);
        EXPECT_EQ(s.x_hi, e.window[1]);
        EXPECT_EQ(s.y_lo, e.window[2]);
        EXPECT_EQ(s.y_hi, e.window[3]);
        EXPECT_GT(s.x_hi - s.x_lo, 0.001f);
        EXPECT_GT(s.y_hi - s.y_lo, 0.001f);
        EXPECT_EQ(s.colour1.value, e.colour1);
        EXPECT_EQ(s.colour2.value, e.colour2);
        EXPECT_EQ(s.step_delay, 0);
        EXPECT_EQ(s.shadow, 0);
        EXPECT_EQ(s.cur_y, -1);
        EXPECT_EQ(s.cur_x, s.area_min_x(-1));
    }
};

TEST_F(WaveFieldConstruction, DrawsInTheOrderOfTheDesign) {
    spread_life = 1000000000;
    // The third and fourth settings make row strokes certain by the table, yet speed 1 and desktop
    // mode must still keep them off.
    const struct {
        int16_t speed, desktop;
        float rows, zigzag, copy, sums;
    } cases[] = {
        {2, 0, 0.0f, 4.0f, 0.0f, 0.5f}, {2, 0, 1.0f, 4.0f, 1.0f, 0.5f}, {1, 0, 1.0f, 0.0f, 0.5f, 1.0f},
        {3, 1, 1.0f, 2.0f, 0.5f, 0.0f}, {3, 0, 0.5f, 2.0f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        swin->speed = c.speed;
        swin->desktop_mode = c.desktop;
        swin->run_rands[56] = c.rows;
        swin->run_rands[48] = swin->run_rands[49] = c.zigzag;
        swin->run_rands[24] = c.copy;
        swin->run_rands[25] = c.sums;
        for (int32_t seed = 1; seed <= 8; ++seed) {
            app.rand.set_seed(seed);
            Saver base;
            const Replay e = replay(base);
            // The run's next number is taken before the generator is seeded again for the real
            // design. Together with the comparison of the design's own next number, it shows that
            // both generators were used equally often, which equal member values alone would not
            // prove.
            const int32_t run_next = app.rand.next();
            app.rand.set_seed(seed);
            WaveFieldSaver s;
            expect(e, s);
            EXPECT_EQ(s.rand.next(), base.rand.next()) << "draw count, seed " << seed;
            EXPECT_EQ(app.rand.next(), run_next) << "the run's draws, seed " << seed;
            if (c.speed == 1 || c.desktop) {
                EXPECT_EQ(s.row_strokes, 0);
            }
            if (s.pw * s.ph != 1) {
                EXPECT_EQ(s.zigzag_x + s.zigzag_y, 0);
            }
            if (!display.palette->palette_mode) {
                EXPECT_EQ(s.channels, 1);
            }
        }
    }
    swin->desktop_mode = 0;
}

// On the spreads the saver builds, as the saver paints it, at every speed.
void WaveFieldSaverTest::ends_its_pictures(const std::string& screen) {
    for (int32_t seed = 1; seed <= 6; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        // The six seeds go through the speeds 2, 3, 1 twice.
        swin->speed = int16_t(1 + seed % 3);
        WaveFieldSaver s;
        const int ticks = painting_ticks(s, 60);
        EXPECT_EQ(objects_left, 0) << seed;
        // Nothing is overridden here, so the step keeps its constructed size and ic may pass 0
        // instead of landing on it. Staying under the tick limit means that the picture ended by
        // itself.
        EXPECT_LE(s.ic, 0) << seed;
        EXPECT_LT(ticks, 60) << seed;
    }
    snapshot("wave_field_real_" + screen);
}

TEST_F(WaveFieldSaverTest, ItEndsItsPicturesOnTheSaversSpreads) { ends_its_pictures("rgb"); }
TEST_F(WaveFieldOnPalette, ItEndsItsPicturesOnTheSaversSpreads) { ends_its_pictures("palette"); }

}  // namespace
