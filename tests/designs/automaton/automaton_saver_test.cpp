// The automaton design on a known picture in one pane: each rule against a reference
// computed from the picture (windows clipped at the box's edges, kernels and masks
// addressed from the clipped window's first cell), the blend with the old colour, the
// feedback into the newest window row, the one-row rule's generations, the edge and
// flatness tests on flat pictures, a message in the middle of a row, the panes passed
// over, the construction's draws replayed, and nothing drawn without palette mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "core/spread/panes.h"
#include "core/spread/spread.h"
#include "designs/design_fixture.h"
#include "designs/scripted_messages.h"
#include "designs/automaton/automaton_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::DesignTest;
using design_test::message_at;
using design_test::palette_colour;
using design_test::polls;
using design_test::scripted_poll;

// The pane of the tests and the view's pixel box in it: one pixel wider and taller than
// the pane, as the view's corners map onto the pixel past the pane's far edges.
constexpr int16_t pane_right = 149, pane_bottom = 109;
constexpr int16_t box_w = pane_right + 2, box_h = pane_bottom + 2;

// The cells of a pixel's window inside the box.
struct Window {
    // The ends are exclusive: xe - xs is the number of columns and ye - ys the number of rows.
    int xs, xe, ys, ye;
};
// Half the extent, rounded down, reaches to each side of the pixel, and the box cuts off the rest.
// For x = 0 and wx = 5 the columns are 0 to 2, three of five. An even extent covers one cell more
// than it says: wy = 2 gives the rows y - 1 to y + 1.
Window window_of(int x, int y, int wx, int wy, int w = box_w, int h = box_h) {
    return Window{std::max(0, x - wx / 2), std::min(w, x + wx / 2 + 1), std::max(0, y - wy / 2),
                  std::min(h, y + wy / 2 + 1)};
}

// The tests set the rule's fields by hand, paint a known picture, run one pass and compare each
// pixel with a value computed apart from the design. The order is fixed: prepare, then the test's
// own fields, then paint_picture, then draw, since was() is the reference the expectations read.
class AutomatonSaverTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        // The hook is global, so the old one is kept here and put back in TearDown before the base
        // class cleans up.
        saved_hook = app_hooks.message_waits;
        app_hooks.message_waits = scripted_poll;
        // Both counters outlive a test. With message_at at zero a pass runs to its end; a number
        // left by an earlier test could cut the next one short.
        polls = message_at = 0;
    }
    void TearDown() override {
        app_hooks.message_waits = saved_hook;
        DesignTest::TearDown();
    }

    // One pane of the design's layout, the view the whole square; a rule of the test's
    // choosing with no noise, no feedback and the plain write.
    void prepare(AutomatonSaver& s, int16_t variant, int16_t wx = 3, int16_t wy = 3) {
        // The pane list is global too, and constructing a saver may have filled it. After this the
        // list holds exactly one pane, which the box constants describe.
        clear_panes();
        append_pane(new_pane(0, 0, pane_right, pane_bottom, 0, 0, s.layout));
        s.view.reset();
        s.at = 0;
        // Comes after the pane is in the list and the view and index are reset, because the scales
        // belong to that pane. A test that swaps the pane afterwards has to call this again.
        s.set_pane_scales();
        // A null pane with row 0 means that no pass is waiting to be continued, so the next draw
        // starts at the top.
        s.pane = nullptr;
        s.resume_row = 0;
        s.variant = variant;
        s.x_area_pixels = wx;
        s.y_area_pixels = wy;
        s.per_channel = 1;
        // With any noise left on, the result would depend on random numbers and the references
        // below could not match it pixel by pixel.
        s.noise = s.noise_r = s.noise_g = s.noise_b = 0;
        s.feedback = 0;
        s.write_mode = 0;
        // A pixel's mean of three channels is at most 255, so this limit lets each pixel take
        // part.
        s.bright_limit = 255;
        s.index_offset = 0;
    }

    // Every pixel its own mix of the channels, by the function.
    void paint_picture(const std::function<COLORREF(int16_t, int16_t)>& colour = nullptr) {
        // Neighbours differ in nearly every channel, so a window one cell off shows up as a wrong
        // colour. Pixel (10, 4) gets red 414 % 256 = 158, green 112 and blue 40.
        paint_ground(colour ? colour : [](int16_t x, int16_t y) {
            return RGB((x * 37 + y * 11) % 256, (x * x + 3 * y) % 256, (x * y) % 256);
        });
    }

    // The operation is a member pointer so that the entry for spread type 11 can run under the
    // same paint set-up and object count as the ordinary draw.
    void draw(AutomatonSaver& s, void (AutomatonSaver::*operation)() = &AutomatonSaver::draw) {
        quiet(s);
        in_paint(s, RGB(1, 2, 3), nullptr, [&] {
            // Realized before the first count, so that only what the operation itself creates or
            // frees enters the balance.
            s.dc->realize(*display.palette);
            const int32_t objects = gdi_testing::live_objects();
            (s.*operation)();
            objects_left = gdi_testing::live_objects() - objects;
        });
    }

    // Pixels of the box that differ from want(x, y), and pixels outside it that changed.
    int wrong_pixels(const std::function<COLORREF(int, int)>& want) const {
        // Calls want once for each pixel of the box, row by row, so a test's function may also
        // count as it goes. Only the first three differences are reported in full; the rest are
        // just counted, which keeps a failing log readable.
        int wrong = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) {
                // was() stays the painted picture however many draws follow it. Outside the box it
                // is the expected value itself, so a pass that writes past the box fails here.
                const COLORREF w = x < box_w && y < box_h ? want(x, y) : was(x, y);
                if (pixel(x, y) != w && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << std::hex << ": " << pixel(x, y) << " for " << w;
            }
        return wrong;
    }

    // Live GDI objects after the last operation minus those before it; 0 when the pass released
    // all it created.
    int32_t objects_left = 0;
    bool (*saved_hook)() = nullptr;
};

class AutomatonSaverOnPalette : public AutomatonSaverTest {
protected:
    // Set in the constructor because gtest runs that before SetUp, so the depth is known by the
    // time the screen is made.
    AutomatonSaverOnPalette() { depth = 8; }
};

// The channels summed over a window of the picture, weighted.
struct Sums {
    // count is the number of cells whatever they weigh, weights the sum of their weights. With a
    // weight of 1 the two agree; under a mask only weights is the right divisor.
    int32_t r = 0, g = 0, b = 0, count = 0, weights = 0;
};
// The source is a function, so the same sum can read the painted picture or a row that the test is
// rewriting as it goes.
template <class Weight>
Sums sums(const std::function<COLORREF(int, int)>& at, const Window& w, Weight weight) {
    Sums s;
    for (int i = w.xs; i < w.xe; ++i)
        for (int k = w.ys; k < w.ye; ++k) {
            // The weight's place is counted from the clipped window, not from the pixel. At x = 0
            // a window 3 wide starts at column 0, and that column takes the weight of mask column
            // 0 although it is the pixel's own column.
            const int32_t m = weight(i - w.xs, k - w.ys);
            const COLORREF c = at(i, k);
            s.r += GetRValue(c) * m;
            s.g += GetGValue(c) * m;
            s.b += GetBValue(c) * m;
            s.weights += m;
            ++s.count;
        }
    return s;
}

TEST_F(AutomatonSaverTest, TheMeanOfEachClippedWindowChangesOnlyPixelsNoBrighterThanTheLimit) {
    // The limit 255 changes the whole box; 120 leaves the brighter pixels as they were, so both
    // outcomes of the brightness test are seen.
    for (const int16_t limit : {255, 120}) {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::mean, 5, 3);
        s.bright_limit = limit;
        paint_picture();
        draw(s);
        EXPECT_EQ(objects_left, 0);
        // ic is 0 once a pass has run to its end; the message test below finds it above 0 after a
        // cut.
        EXPECT_EQ(s.ic, 0);
        const auto at = [this](int x, int y) { return was(x, y); };
        EXPECT_EQ(wrong_pixels([&](int x, int y) {
                      const COLORREF c = was(x, y);
                      // The mean is cut to a whole number before it is compared. Channels adding
                      // up to 362 give 120 and are still changed at the limit 120, while 363 gives
                      // 121 and keeps its colour.
                      if ((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3 > limit) return c;
                      const Sums m = sums(at, window_of(x, y, 5, 3), [](int, int) { return 1; });
                      // Division is by the cells really inside the box. In the corner (0, 0) the 5
                      // x 3 window has 3 columns and 2 rows, so the divisor is 6 and not 15.
                      return RGB(m.r / m.count, m.g / m.count, m.b / m.count);
                  }),
                  0)
            << limit;
    }
    // The top-left pixel's 3 x 3 window has its 2 x 2 cells inside the box.
    EXPECT_EQ(window_of(0, 0, 3, 3).xe * window_of(0, 0, 3, 3).ye, 4);
}

TEST_F(AutomatonSaverTest, TheBlendWithTheOldColourAndTheMeanOfIndices) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::mean);
    s.write_mode = 1;
    paint_picture();
    draw(s);
    const auto at = [this](int x, int y) { return was(x, y); };
    EXPECT_EQ(wrong_pixels([&](int x, int y) {
                  const Sums m = sums(at, window_of(x, y, 3, 3), [](int, int) { return 1; });
                  const COLORREF o = was(x, y);
                  // Two whole-number divisions follow each other: a channel sum of 1003 over 9
                  // cells is 111, and with an old value of 40 the written one is 151 / 2 = 75.
                  return RGB((m.r / m.count + GetRValue(o)) / 2, (m.g / m.count + GetGValue(o)) / 2,
                             (m.b / m.count + GetBValue(o)) / 2);
              }),
              0);

    AutomatonSaver t;
    prepare(t, AutomatonSaver::mean);
    // Without separate channels the rule averages palette indices, so the result is an entry of
    // the palette and not a mix of colours.
    t.per_channel = 0;
    t.index_offset = 5;
    paint_picture();
    draw(t);
    const Palette& p = *display.palette;
    EXPECT_EQ(wrong_pixels([&](int x, int y) {
                  const Window w = window_of(x, y, 3, 3);
                  int32_t sum = 0, count = 0;
                  for (int i = w.xs; i < w.xe; ++i)
                      for (int k = w.ys; k < w.ye; ++k, ++count) sum += p.index_of(was(i, k));
                  // The offset wraps at the palette's size: a mean index of p.size - 2 with the
                  // offset 5 ends at entry 3.
                  return palette_colour((sum / count + 5) % p.size);
              }),
              0);
}

TEST_F(AutomatonSaverTest, TheRingAndTheLeftSmearWeighFromTheClippedWindowsFirstCell) {
    const auto at = [this](int x, int y) { return was(x, y); };
    {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::ring, 3, 5);
        s.mask.resize(3, 5, 0, 1);
        s.mask.fill(1);
        // Zeroes the three inner cells, leaving a border of ones. A full window weighs 12. In the
        // corner (0, 0) the clipped window is 2 x 3 cells, two of them on the zeros, and weighs 4.
        for (int16_t j = 1; j < 4; ++j) s.mask(1, j) = 0;
        paint_picture();
        draw(s);
        EXPECT_EQ(wrong_pixels([&](int x, int y) {
                      const Sums m = sums(at, window_of(x, y, 3, 5), [](int i, int k) {
                          return i == 1 && k >= 1 && k <= 3 ? 0 : 1;
                      });
                      return RGB(m.r / m.weights, m.g / m.weights, m.b / m.weights);
                  }),
                  0);
    }
    AutomatonSaver s;
    prepare(s, AutomatonSaver::left_smear, 13, 1);
    s.mask.resize(13, 1, 0, 1);
    s.mask.fill(0);
    // Weights 1 to 6 on the first six columns, 0 on the pixel's own column and those after it.
    // Each clipped window here keeps at least 7 columns, so the weights add up to 21 everywhere
    // and the divisor cannot be zero. At x = 0 the weighted cells are columns 0 to 5, the pixel
    // itself and its right-hand neighbours.
    for (int16_t i = 0; i < 6; ++i) s.mask(i, 0) = int16_t(i + 1);
    paint_picture();
    draw(s);
    EXPECT_EQ(wrong_pixels([&](int x, int y) {
                  const Sums m = sums(at, window_of(x, y, 13, 1), [](int i, int) { return i < 6 ? i + 1 : 0; });
                  return RGB(m.r / m.weights, m.g / m.weights, m.b / m.weights);
              }),
              0);
}

TEST_F(AutomatonSaverTest, FeedbackCarriesEachNewColourIntoTheWindowsNewestRow) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::left_smear, 5, 1);
    s.feedback = 1;
    s.mask.resize(5, 1, 0, 1);
    s.mask.fill(0);
    // Away from the left edge pixel x becomes (row[x - 2] + 2 * row[x - 1]) / 3, both already
    // rewritten. At x = 0 and x = 1 the window starts at column 0, so both weigh cells 0 and 1.
    s.mask(0, 0) = 1;
    s.mask(1, 0) = 2;
    paint_picture();
    draw(s);
    // The one-row window's newest row is the pixel's own: the smear runs on along the row.
    std::vector<COLORREF> row(box_w);
    for (int y = 0; y < box_h; ++y) {
        // Reloaded from the picture for each row: with a window one row high no new colour passes
        // from one row to the next.
        for (int x = 0; x < box_w; ++x) row[size_t(x)] = was(x, y);
        for (int x = 0; x < box_w; ++x) {
            const Window w = window_of(x, y, 5, 1);
            const Sums m = sums([&](int i, int) { return row[size_t(i)]; }, w,
                                [](int i, int) { return i == 0 ? 1 : i == 1 ? 2 : 0; });
            // Written back into the row that the sums read, which is the feedback. Collecting the
            // results in a second row would give the plain smear instead.
            row[size_t(x)] = RGB(m.r / m.weights, m.g / m.weights, m.b / m.weights);
            EXPECT_EQ(pixel(int16_t(x), int16_t(y)), row[size_t(x)]) << x << "," << y;
            // With feedback one wrong pixel spoils those after it, so the test stops at the first.
            if (HasFailure()) return;
        }
    }
}

TEST_F(AutomatonSaverTest, TheExtremesOfAnEvenWindowAreItsLastCell) {
    // Three colours of one brightness in turn across the columns.
    const COLORREF even[3] = {RGB(90, 0, 0), RGB(0, 90, 0), RGB(0, 0, 90)};
    // 0 takes the darkest cell, 1 the brightest, 2 the mean of the two.
    for (const int16_t pick : {0, 1, 2}) {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::extremes);
        s.pick_mode = pick;
        paint_picture([&](int16_t x, int16_t) { return even[x % 3]; });
        draw(s);
        // All cells have the brightness 30, so the cell looked at last wins both searches. The
        // colour depends on the column alone, which makes that the last column of the window; the
        // mean of that colour with itself is the same colour.
        EXPECT_EQ(wrong_pixels([&](int x, int y) { return was(window_of(x, y, 3, 3).xe - 1, y); }), 0) << pick;
    }
    // Darkest, brightest and their mean on the ordinary picture.
    for (const int16_t pick : {0, 1, 2}) {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::extremes);
        s.pick_mode = pick;
        paint_picture();
        draw(s);
        EXPECT_EQ(wrong_pixels([&](int x, int y) {
                      const Window w = window_of(x, y, 3, 3);
                      // 999 lies above any brightness and 0 is met by >=, so the first cell sets
                      // both extremes, even a black one.
                      int lo = 999, hi = 0;
                      COLORREF dark = 0, bright = 0;
                      for (int i = w.xs; i < w.xe; ++i)
                          for (int k = w.ys; k < w.ye; ++k) {
                              const COLORREF c = was(i, k);
                              const int v = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
                              // The order of the loops, columns outside and rows inside, matters
                              // together with <= and >=: among equal cells the last one visited
                              // stays.
                              if (v <= lo) lo = v, dark = c;
                              if (v >= hi) hi = v, bright = c;
                          }
                      if (pick == 0) return dark;
                      if (pick == 1) return bright;
                      return RGB((GetRValue(dark) + GetRValue(bright)) / 2, (GetGValue(dark) + GetGValue(bright)) / 2,
                                 (GetBValue(dark) + GetBValue(bright)) / 2);
                  }),
                  0)
            << pick;
    }
}

TEST_F(AutomatonSaverTest, AKernelOfWeightsThatCancelUsesTheWeightedSumsLowBits) {
    // Column weights -1, 0, 1 (a horizontal difference) cancel; 0.5 everywhere does not.
    for (const bool cancel : {true, false}) {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::kernel_mean);
        for (Matrix<float>* k : {&s.kernel_r, &s.kernel_g, &s.kernel_b}) {
            k->resize(3, 3, 0, 1);
            // The difference kernel adds up to exactly 0 only over a full width of three columns.
            for (int16_t i = 0; i < 3; ++i)
                for (int16_t j = 0; j < 3; ++j) (*k)(i, j) = cancel ? float(i - 1) : 0.5f;
        }
        paint_picture();
        draw(s);
        const auto channel = [&](const Window& w, int shift) {
            float sum = 0, weights = 0;
            for (int i = w.xs; i < w.xe; ++i)
                for (int k = w.ys; k < w.ye; ++k) {
                    const float kc = cancel ? float(i - w.xs - 1) : 0.5f;
                    sum += int16_t((was(i, k) >> shift) & 0xFF) * kc;
                    weights += kc;
                }
            // Inside the box the difference kernel's weights cancel and the sum stands undivided.
            // At x = 0 only the columns weighing -1 and 0 remain, so the weights are not zero and
            // the sum is divided after all: -600 over -3 gives 200.
            const float q = weights != 0 ? sum / weights : sum;
            // The sign is dropped before the remainder is taken: a sum of -300 becomes 300 and
            // then 44.
            return std::abs(int32_t(int16_t(ftoi32(q)))) % 256;
        };
        EXPECT_EQ(wrong_pixels([&](int x, int y) {
                      const Window w = window_of(x, y, 3, 3);
                      // The shifts 0, 8 and 16 pick red, green and blue, as a COLORREF keeps red
                      // in its lowest byte.
                      return RGB(channel(w, 0), channel(w, 8), channel(w, 16));
                  }),
                  0)
            << cancel;
    }
}

TEST_F(AutomatonSaverTest, TheOneRowRuleDrawsGenerationsFromTheScreensRowWithZerosBeyondTheEdges) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::one_row_rule, 3, 2);
    s.per_channel = 0;
    s.rule_colours = 2;
    // One entry for each triple of left, own and right state: 2 * 2 * 2 = 8. Left 1, own 0, right
    // 0 is entry 4 and holds 1. The own state does not affect the value, so the reference below
    // leaves it out.
    s.rule.resize(8, 0, 1);
    for (int l = 0; l < 2; ++l)
        for (int m = 0; m < 2; ++m)
            for (int r = 0; r < 2; ++r) s.rule[(l * 2 + m) * 2 + r] = uint8_t(l ^ r);
    paint_picture([](int16_t x, int16_t) { return palette_colour(x % 7 == 3 ? 1 : 0); });
    const Palette& p = *display.palette;
    std::vector<int> now(box_w);
    // A palette index becomes a state by its remainder by the number of rule colours. The start is
    // the screen's top row as it was before the pass.
    for (int x = 0; x < box_w; ++x) now[size_t(x)] = p.index_of(was(x, 0)) % 2;
    draw(s);
    for (int y = 0; y < box_h; ++y) {
        std::vector<int> next(box_w);
        for (int x = 0; x < box_w; ++x) {
            const int l = x > 0 ? now[size_t(x - 1)] : 0, r = x + 1 < box_w ? now[size_t(x + 1)] : 0;
            // Row 0 already shows the first new generation, not the starting row. Each later row
            // is computed from the one above it, so the check is an ASSERT: after one wrong cell
            // the rows below mean nothing.
            next[size_t(x)] = l ^ r;
            ASSERT_EQ(pixel(int16_t(x), int16_t(y)), palette_colour(next[size_t(x)])) << x << "," << y;
        }
        now = next;
    }
}

TEST_F(AutomatonSaverTest, OnFlatPicturesTheEdgeTestGivesUpAndTheFlatnessTestPaintsEverything) {
    const COLORREF ground = RGB(40, 80, 120);
    for (const int16_t variant : {AutomatonSaver::edge_paint, AutomatonSaver::flat_paint}) {
        AutomatonSaver s;
        prepare(s, variant);
        s.cr[0] = 0.1f;  // the paint colour black
        // On one flat colour a window differs from its centre by 0, which stays below 10. The edge
        // test therefore finds nothing to paint, while the flatness test accepts each pixel.
        s.diff_level = 10;
        paint_picture([&](int16_t, int16_t) { return ground; });
        draw(s);
        EXPECT_EQ(s.ic, 0);
        EXPECT_EQ(objects_left, 0);
        const bool flat = variant == AutomatonSaver::flat_paint;
        EXPECT_EQ(wrong_pixels([&](int, int) { return flat ? RGB(0, 0, 0) : ground; }), 0) << variant;
    }
}

TEST_F(AutomatonSaverTest, TheEdgeTestPaintsWhereTheWindowOutshinesItsCentre) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::edge_paint);
    s.cr[0] = 0.3f;  // white
    s.diff_level = 20;
    // A light square of 20 x 20 pixels on a dark ground. Pixels just outside it see brighter cells
    // in their window; those just inside see darker ones and stay unpainted.
    const auto square = [](int16_t x, int16_t y) {
        return x >= 40 && x < 60 && y >= 30 && y < 50 ? RGB(200, 200, 200) : RGB(10, 20, 30);
    };
    paint_picture([&](int16_t x, int16_t y) { return x == 0 && y == 0 ? RGB(250, 250, 250) : square(x, y); });
    draw(s);
    const auto at = [this](int x, int y) { return was(x, y); };
    int painted = 0;
    EXPECT_EQ(wrong_pixels([&](int x, int y) {
                  const Sums m = sums(at, window_of(x, y, 3, 3), [](int, int) { return 1; });
                  const COLORREF c = was(x, y);
                  // Adds up how far the cells lie above the centre, averaged over the channels but
                  // not over the cells. At (39, 40) three cells are light, so d = (570 + 540 +
                  // 510) / 3 = 540; at the corner (39, 29) a single one gives 180.
                  const int32_t d = ((m.r - m.count * GetRValue(c)) + (m.g - m.count * GetGValue(c)) +
                                     (m.b - m.count * GetBValue(c))) /
                                    3;
                  painted += d >= 20;
                  return d >= 20 ? RGB(255, 255, 255) : c;
              }),
              0);
    // The border round the square has 22 * 22 - 20 * 20 = 84 pixels, and the three neighbours of
    // the bright pixel (0, 0) make it 87. The bound guards against a reference that paints next to
    // nothing.
    EXPECT_GT(painted, 60);
}

TEST_F(AutomatonSaverTest, AMessageInARowLeavesItsPixelsAndTheNextTickRedoesTheRowOnAFreshCopy) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::left_smear, 5, 1);
    s.mask.resize(5, 1, 0, 1);
    s.mask.fill(0);
    s.mask(0, 0) = 1;
    s.mask(1, 0) = 2;
    paint_picture();
    // The polls of a row: its own test, then one after each window column of each pixel.
    const auto columns = [](int x) { return window_of(x, 0, 5, 1).xe - window_of(x, 0, 5, 1).xs; };
    // 151 pixels of five columns, less the six columns lost at the two edges, are 749 polls; with
    // the row's own test 750.
    int32_t row_polls = 1;
    for (int x = 0; x < box_w; ++x) row_polls += columns(x);
    const int cut_row = 4, cut_pixel = 30;
    // Four whole rows and the test of the fifth are 3001 polls. The pixels 0 to 30 add 152, so the
    // message comes at poll 3153, after the last window column of pixel 30 and before that pixel
    // is written.
    message_at = cut_row * row_polls + 1;
    for (int x = 0; x <= cut_pixel; ++x) message_at += columns(x);
    draw(s);
    // The cut pass remembers its pane and the row it was in, not the pixel. That is why the row is
    // begun again from its left end.
    EXPECT_EQ(s.pane, *panes.at(0));
    EXPECT_EQ(s.resume_row, cut_row);
    EXPECT_GT(s.ic, 0);
    EXPECT_EQ(objects_left, 0);
    message_at = 0;
    // Continues from the stored pane and row; the picture is not painted anew, so the first pass's
    // pixels are still on the screen.
    draw(s);
    EXPECT_EQ(s.pane, nullptr);
    EXPECT_EQ(s.ic, 0);
    // Results go to a second row, since feedback is off and each window must see the colours from
    // before the pass.
    const auto smear = [&](const std::vector<COLORREF>& row) {
        std::vector<COLORREF> out(row.size());
        for (int x = 0; x < box_w; ++x) {
            const Sums m = sums([&](int i, int) { return row[size_t(i)]; }, window_of(x, 0, 5, 1),
                                [](int i, int) { return i == 0 ? 1 : i == 1 ? 2 : 0; });
            out[size_t(x)] = RGB(m.r / m.weights, m.g / m.weights, m.b / m.weights);
        }
        return out;
    };
    for (int y = 0; y < box_h; ++y) {
        std::vector<COLORREF> row(box_w);
        for (int x = 0; x < box_w; ++x) row[size_t(x)] = was(x, y);
        std::vector<COLORREF> want = smear(row);
        // Rows above the cut were finished by the first draw and rows below it are first reached
        // by the second, so each of them is smeared once. Only the cut row is read again after
        // being partly rewritten.
        if (y == cut_row) {
            // The pixels before the cut were rewritten once already.
            for (int x = 0; x < cut_pixel; ++x) row[size_t(x)] = want[size_t(x)];
            want = smear(row);
        }
        for (int x = 0; x < box_w; ++x) ASSERT_EQ(pixel(int16_t(x), int16_t(y)), want[size_t(x)]) << x << "," << y;
    }
}

TEST_F(AutomatonSaverTest, PanesTooSmallOrAtTheScreensEdgeArePassedOver) {
    // Each case breaks one condition alone. The two panes at the screen's edge have a 1 x 1
    // window, so their size cannot be what excludes them.
    const struct {
        int16_t left, top, right, bottom, wx, wy;
    } cases[] = {
        {0, 0, 40, 40, 45, 3},                                                   // narrower than the window
        {0, 0, 40, 3, 3, 7},                                                     // lower than the window
        {int16_t(width - 2), 0, int16_t(width - 1), 40, 1, 1},                   // at the right edge
        {0, int16_t(height - 2), 40, int16_t(height - 1), 1, 1},                 // at the bottom edge
    };
    for (const auto& c : cases) {
        AutomatonSaver s;
        prepare(s, AutomatonSaver::mean, c.wx, c.wy);
        // Replaces the pane that prepare made, and the scales are then set again for the new one.
        clear_panes();
        append_pane(new_pane(c.left, c.top, c.right, c.bottom, 0, 0, s.layout));
        s.set_pane_scales();
        paint_picture();
        draw(s);
        EXPECT_EQ(s.ic, 0);
        // The picture is compared with itself inside the box as well as outside, so the whole
        // screen has to be unchanged.
        EXPECT_EQ(wrong_pixels([&](int x, int y) { return was(x, y); }), 0) << c.left << "," << c.top;
    }
}

TEST_F(AutomatonSaverTest, WithoutPaletteModeThePictureEndsUnchanged) {
    AutomatonSaver s;
    prepare(s, AutomatonSaver::mean);
    paint_picture();
    // Off for this one draw only; the mode belongs to the shared display and is put back before
    // the checks.
    display.palette->palette_mode = 0;
    draw(s);
    display.palette->palette_mode = 1;
    EXPECT_EQ(s.ic, 0);
    EXPECT_EQ(wrong_pixels([&](int x, int y) { return was(x, y); }), 0);
}

TEST_F(AutomatonSaverTest, ItIsDesignNineteenOfTenUnitsThatDrawsUnderEverySpreadType) {
    AutomatonSaver s;
    EXPECT_EQ(s.number(), 19);
    EXPECT_EQ(s.duration(), 10);
    EXPECT_EQ(s.variant_count(), 8);
    EXPECT_EQ(s.works_on_erased(), 0);
    EXPECT_EQ(s.works_on_cleared(), 0);
    prepare(s, AutomatonSaver::mean, 5, 3);
    s.write_mode = 1;
    s.pick_mode = 2;
    s.feedback = 1;
    std::ostringstream text;
    s.print(text);
    // rfind from position 0 can match only at the start, so this fixes how the text begins and
    // leaves open what follows.
    EXPECT_EQ(text.str().rfind("0 1 2 1 1 x_area_pixels   5 \ty_area_pixels   3 \t s 19 ", 0), 0u) << text.str();
    s.feedback = 0;
    paint_picture();
    draw(s, &AutomatonSaver::draw_spread11);
    EXPECT_EQ(s.ic, 0);
    // The box has 151 * 111 = 16761 pixels, so more than 8380 must have changed.
    EXPECT_GT(changed_pixels(box_w, box_h), box_w * box_h / 2);
}

// The design's own draws after the base's, replayed from a copy of the generator where
// the base part left it (a base constructed from the same run state).
void replay(const AutomatonSaver& s, const Saver& base, Random r) {
    // Turns an even number into the next odd one, 4 into 5, and keeps 5, so that a window has a
    // middle cell. Throughout this function the calls on r must stay in the constructor's order
    // and number, because one draw more or less shifts all the values after it.
    const auto odd = [](int v) { return v / 2 * 2 + 1; };
    const Array<float>& rr = swin->run_rands;
    int x = odd(r.range(128, 6) + 2);
    // The second size is drawn only when the coin does not come up 1; a square window uses one
    // range call fewer.
    int y = ftoi16(2 * r.uniform()) == 1 ? x : odd(r.range(128, 6) + 2);
    EXPECT_EQ(s.diff_level, ftoi16(64 * r.uniform()) + 1);
    EXPECT_EQ(s.feedback, int16_t(r.uniform() < 0.2));
    EXPECT_EQ(s.bright_limit, ftoi16(255 * r.uniform()));
    int per_channel = r.uniform() < rr[20];
    int noise[4] = {0, 0, 0, 0};
    // The noise takes no draw in desktop mode, otherwise two, or five when the second one falls
    // below run_rands[25].
    if (!swin->desktop_mode) {
        noise[0] = r.uniform() < rr[21];
        if (rr[25] > r.uniform())
            for (int k = 1; k < 4; ++k) noise[k] = r.uniform() < rr[21 + k];
    }
    const int v = s.variant;
    // The fixed values of a variant replace the drawn ones only after the draws are made, so the
    // generator stands at the same place for each variant up to here.
    if (v == 1 || v == 5) {
        x = y = 3;
        noise[0] = noise[1] = noise[2] = noise[3] = 0;
    }
    if (v == 1 || v == 2 || v == 5) per_channel = 1;
    // A drawn size of 3 becomes 13 columns, with the pixel in the middle and six columns before
    // it.
    if (v == 7) x = 4 * x + 1, y = 1;
    if (v == 6) per_channel = 0, y = 2;
    EXPECT_EQ(s.x_area_pixels, x);
    EXPECT_EQ(s.y_area_pixels, y);
    EXPECT_EQ(s.per_channel, per_channel);
    EXPECT_EQ(s.noise, noise[0]);
    EXPECT_EQ(s.noise_r, noise[1]);
    EXPECT_EQ(s.noise_g, noise[2]);
    EXPECT_EQ(s.noise_b, noise[3]);
    EXPECT_EQ(s.rotation_mode, v == 0 || v == 2 || v == 6 ? base.rotation_mode : 0) << v;
    if (v == 3) {
        // The three coins are drawn in this order for each kernel variant, even when c then makes
        // the other two irrelevant.
        const int a = ftoi16(2 * r.uniform()), b = ftoi16(2 * r.uniform()), c = ftoi16(2 * r.uniform());
        const std::vector<const Matrix<float>*> kernels =
            per_channel ? std::vector<const Matrix<float>*>{&s.kernel_r, &s.kernel_g, &s.kernel_b}
                        : std::vector<const Matrix<float>*>{&s.kernel};
        for (int i = 0; i < x; ++i)
            for (int j = 0; j < y; ++j)
                for (const Matrix<float>* k : kernels) {
                    // Equal weights cost no draw. Otherwise each cell takes one draw per kernel,
                    // in turn for red, green and blue, before the next cell follows.
                    const float w = c ? float(1.0 / (x * y)) : b ? float(r.uniform()) : float(2 * r.uniform() - 1);
                    // With a set and c not, the kernel has been scaled, so single weights no
                    // longer equal their draws; the sum is checked below instead.
                    if (c || !a) {
                        EXPECT_EQ((*k)(i, j), w);
                    }
                }
        if (!c && a) {
            for (const Matrix<float>* k : kernels) {
                double sum = 0;
                for (int i = 0; i < x; ++i)
                    for (int j = 0; j < y; ++j) sum += (*k)(i, j);
                // The weights are stored as floats, so their sum comes near 1 and need not hit it
                // exactly.
                EXPECT_NEAR(sum, 1.0, 1e-3);
            }
        }
    }
    if (v == 4) {
        for (int i = 0; i < x; ++i)
            for (int j = 0; j < y; ++j)
                EXPECT_EQ(s.mask(i, j), i == 0 || j == 0 || i == x - 1 || j == y - 1 ? 1 : 0);
    }
    if (v == 7) {
        for (int i = 0; i < x; ++i) EXPECT_EQ(s.mask(i, 0), i < x / 2 ? i + 1 : 0);
    }
    if (v == 6) {
        // The number of colours is held to the palette's size so that each state has an entry. The
        // table grows with its cube: 3 colours need 27 entries.
        const int t = std::min<int>(2 + ftoi16(30 * r.uniform()), display.palette->size);
        EXPECT_EQ(s.rule_colours, t);
        ASSERT_EQ(s.rule.count, t * t * t);
        for (int i = 0; i < t * t * t; ++i) EXPECT_EQ(s.rule[i], ftoi16(r.uniform() * t));
    } else {
        EXPECT_EQ(s.rule_colours, 0);
    }
    int index_offset = 0;
    // Only the second quarter of cr[1] takes a draw; the first gives the fixed offset 1 and the
    // upper half none.
    if (rr[0] < 0.25) {
        if (base.cr[1] < 0.25)
            index_offset = 1;
        else if (base.cr[1] < 0.5)
            index_offset = ftoi16(256 * r.uniform());
    }
    EXPECT_EQ(s.index_offset, index_offset);
    // Drawn from a copy, as the saver is const here. Equal next numbers show that both generators
    // have advanced equally far.
    Random own = s.rand;
    EXPECT_EQ(own.next(), r.next()) << "no further draws, variant " << v;
    EXPECT_EQ(*swin->variant_histories[19].at(0), v);
    EXPECT_EQ(s.resume_row + s.step_delay + s.shadow, 0);
}

TEST_F(AutomatonSaverTest, TheConstructionDrawsReplayFromTheDesignsGenerator) {
    std::set<int16_t> seen;
    // Tries seeds until each of the eight variants has been built and replayed once; the bound
    // only ends a search that does not find them all.
    for (int32_t seed = 1; seed < 3000 && seen.size() < 8; ++seed) {
        // Runs of other run seeds prefer other variants.
        swin->run_seed = seed / 4;
        // Mixes the settings that decide whether draws are skipped, so the replay meets both
        // desktop modes and both sides of the 0.25 test on run_rands[0].
        swin->desktop_mode = int16_t(seed % 5 == 0);
        swin->run_rands[0] = seed % 3 == 0 ? 0.1f : 0.9f;
        app.rand.set_seed(seed);
        spread_life = 1000000;
        Saver base;
        // Seed and spread_life are set back to what the first saver met. The base part then draws
        // the same numbers in both, and base.rand stands where the design's own draws begin.
        app.rand.set_seed(seed);
        spread_life = 1000000;
        AutomatonSaver s;
        ASSERT_GE(s.variant, 0);
        ASSERT_LT(s.variant, 8);
        if (seen.insert(s.variant).second) replay(s, base, base.rand);
        if (HasFailure()) break;
    }
    swin->desktop_mode = 0;
    EXPECT_EQ(seen.size(), 8u);
}

// Every rule on a palette screen: the picture changes and the pass leaves nothing behind.
TEST_F(AutomatonSaverOnPalette, EveryRuleRewritesAPaletteScreen) {
    for (int16_t v = 0; v < 8; ++v) {
        AutomatonSaver s;
        prepare(s, v, v == AutomatonSaver::left_smear ? 13 : 3, v == AutomatonSaver::left_smear ? 1 : 3);
        // Gives each variant a mask and kernels of the right size whether it reads them or not,
        // since the constructor built them for the variant it had drawn itself.
        s.mask.resize(uint16_t(s.x_area_pixels), uint16_t(s.y_area_pixels), 0, 1);
        s.mask.fill(1);
        for (Matrix<float>* k : {&s.kernel_r, &s.kernel_g, &s.kernel_b}) {
            k->resize(3, 3, 0, 1);
            k->fill(0.3f);
        }
        s.diff_level = 1;
        s.cr[0] = 0.9f;
        s.colour = Colour(PALETTEINDEX(7));
        if (v == AutomatonSaver::one_row_rule) {
            s.per_channel = 0;
            s.y_area_pixels = 2;
            s.rule_colours = 3;
            s.rule.resize(27, 0, 1);
            // i * 7 % 3 equals i % 3, which is the right neighbour's state: entry 5 holds 35 % 3 =
            // 2. Each generation is the row above moved one pixel to the left.
            for (int i = 0; i < 27; ++i) s.rule[i] = uint8_t(i * 7 % 3);
        }
        paint_picture();
        draw(s);
        EXPECT_EQ(objects_left, 0) << v;
        EXPECT_EQ(s.ic, 0) << v;
        EXPECT_GT(changed_pixels(box_w, box_h), box_w * box_h / 10) << v;
    }
}

}  // namespace
