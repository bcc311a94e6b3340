// The wireframe design: its wave functions, figure and own draws after the base's in their
// order; the geometry of the six figures with the step cost each adds; the face colours'
// range; frames that turn the stored figure, faces coloured by their facing, the box's
// hidden faces; the surface drawn cell by cell to its end, resumed after a message and
// rescanned when a message cut its maximum short; the slots; every figure drawing on both
// screen depths with nothing left behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "core/spread/spread.h"
#include "designs/wireframe/wireframe_saver.h"
#include "platform/win16/convert.h"
#include "designs/screen_design_fixture.h"
#include "utility/transform.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

using design_test::ScreenDesignTest;
using design_test::seed_run;

constexpr COLORREF ink = RGB(250, 240, 10);
constexpr double pi = std::numbers::pi;

std::unique_ptr<WireframeSaver> design_of(int32_t seed) { return design_test::design_of<WireframeSaver>(seed); }

// The first seed from `from` on whose design shows the figure and meets the test.
int32_t seed_of(int16_t figure, const std::function<bool(const WireframeSaver&)>& meets = nullptr, int32_t from = 1) {
    for (int32_t seed = from; seed < from + 3000; ++seed) {
        const auto w = design_of(seed);
        if (w->figure == figure && (!meets || meets(*w))) return seed;
    }
    ADD_FAILURE() << "no seed for figure " << figure;
    return 1;
}

// Line type 8 makes the brush tip, which draws from the design's generator, when the
// constructor sets the step's cost.
bool own_draws_only(const WireframeSaver& w) { return w.lt != 8; }

// (p1 - p0) x (p2 - p0) . p0 of a face: positive when its normal points away from the
// origin, the figure's centre.
double outwardness(List<FloatVector>& face) {
    const Array<float>& a = face.at(0)->coords;
    const Array<float>& b = face.at(1)->coords;
    const Array<float>& c = face.at(2)->coords;
    const double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double f[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    const double n[3] = {e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
    return n[0] * a[0] + n[1] * a[1] + n[2] * a[2];
}

double length(const Segment& s) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) sum += std::pow(double(s.ends[1].coords[i]) - s.ends[0].coords[i], 2);
    return std::sqrt(sum);
}

// The design's decr before spread_changed puts it back to the line type's alone, divided
// by that.
double cost_factor(WireframeSaver& w) {
    const int32_t with_figure = w.decr;
    w.spread_changed();
    return double(with_figure) / w.decr;
}

class WireframeTest : public ScreenDesignTest {
protected:
    // Plain lines of the ink colour in one pane over the screen; nothing else changes
    // while the design steps.
    void plain(WireframeSaver& w) {
        quiet(w);
        lay_out(w, 1, 1, false);
        w.lt = 0;
        w.passes = 1;
        w.stroke_colour_mode = 0;
        w.colour = Colour(ink);
        w.shadow = 0;
        w.backdrop_on = 0;
        w.step_delay = 0;
    }
    void draw(WireframeSaver& w) { run(w, &Saver::draw); }
    int32_t inked() const {
        int32_t n = 0;
        for (int16_t y = 0; y < height; ++y)
            for (int16_t x = 0; x < width; ++x) n += pixel(x, y) != RGB(0, 0, 0);
        return n;
    }
    COLORREF centre() const { return pixel(int16_t(width / 2), int16_t(height / 2)); }
};

TEST_F(WireframeTest, WaveFunctionsFigureAndOwnDrawsFollowTheBase) {
    const int32_t seed = seed_of(0, own_draws_only);
    seed_run(seed);
    Saver base;
    Random r = base.rand;
    const Random run = app.rand;
    const auto w = design_of(seed);
    // The six wave functions come first from the run's generator, the spins without the
    // harmonic form; then the figure and the line type.
    app.rand = run;
    const WaveFunc spins[3] = {WaveFunc(int16_t(0)), WaveFunc(int16_t(0)), WaveFunc(int16_t(0))};
    const WaveFunc drifts[3];
    EXPECT_TRUE(spins[0].amp.rows == w->spin_x.amp.rows);
    EXPECT_TRUE(spins[2].freq.rows == w->spin_z.freq.rows);
    EXPECT_TRUE(drifts[0].phi.rows == w->drift_x.phi.rows);
    EXPECT_TRUE(drifts[2].amp.rows == w->drift_z.amp.rows);
    EXPECT_EQ(swin->choose_variant(6, 26), 0);
    EXPECT_EQ(w->lt, base.choose_line_type());
    EXPECT_EQ(*swin->variant_histories[26].at(0), 0);
    // Then the design's own generator: size, tilt, the prism's corners, the colour range.
    const float size = float(r.uniform() * 0.70710678);
    EXPECT_EQ(w->size, size);
    EXPECT_EQ(w->reach, float(1 - size * std::numbers::sqrt2));
    for (float tilt : {w->tilt_x, w->tilt_y, w->tilt_z}) EXPECT_EQ(tilt, float((2 * r.uniform() - 1) * pi));
    const int16_t n = int16_t(ftoi16(5 * r.uniform()) + 1);
    ASSERT_EQ(w->points.count, 2 * n);
    ASSERT_EQ(w->segments.count, 3 * n);
    for (int16_t i = 0; i < n; ++i) {
        const double a = 2 * pi * i / n + pi / 4;
        const float x = float(size * std::cos(a)), y = float(size * std::sin(a));
        EXPECT_TRUE(w->points.at(i)->coords == FloatVector(x, y, size).coords) << i;
        EXPECT_TRUE(w->points.at(int16_t(n + i))->coords == FloatVector(x, y, -size).coords) << i;
    }
    // The rings at z = r and z = -r, then the side edges, each tilted.
    for (int16_t i = 0; i < n; ++i) {
        const int16_t j = int16_t((i + 1) % n);
        Segment top(*w->points.at(i), *w->points.at(j));
        Segment bottom(*w->points.at(int16_t(n + i)), *w->points.at(int16_t(n + j)));
        Segment side(*w->points.at(i), *w->points.at(int16_t(n + i)));
        for (Segment* s : {&top, &bottom, &side}) s->rotate(w->tilt_x, w->tilt_y, w->tilt_z);
        EXPECT_TRUE(w->segments.at(i)->ends == top.ends) << i;
        EXPECT_TRUE(w->segments.at(int16_t(n + i))->ends == bottom.ends) << i;
        EXPECT_TRUE(w->segments.at(int16_t(2 * n + i))->ends == side.ends) << i;
    }
    const int16_t entries = display.palette->size;
    int16_t lo = 0, hi = 0;
    do {
        lo = ftoi16(entries * r.uniform());
        hi = ftoi16(entries * r.uniform());
    } while (hi <= lo);
    EXPECT_EQ(w->colour_lo, lo);
    EXPECT_EQ(w->colour_hi, hi);
    EXPECT_EQ(w->colour_index, lo);
    EXPECT_EQ(w->colour_dir, 1);
    EXPECT_EQ(w->rand.next(), r.next());
    EXPECT_EQ(w->surface, nullptr);
    EXPECT_EQ(w->surface_scanned, 0);
}

// The surface's formula, cell size and fixed pen; the line type and passes are its own only
// in start mode 0.
TEST_F(WireframeTest, TheSurfaceTakesAFormulaACellSizeAndAFixedPen) {
    for (int16_t mode : {0, 1}) {
        swin->start_mode = mode;
        const int32_t seed = seed_of(5);
        seed_run(seed);
        Saver base;
        Random r = base.rand;
        const Random run = app.rand;
        const auto w = design_of(seed);
        app.rand = run;
        const WaveFunc spins[3] = {WaveFunc(int16_t(0)), WaveFunc(int16_t(0)), WaveFunc(int16_t(0))};
        const WaveFunc drifts[3];
        EXPECT_TRUE(drifts[2].amp.rows == w->drift_z.amp.rows);
        EXPECT_EQ(swin->choose_variant(6, 26), 5);
        const Formula f(r, 0);
        ASSERT_NE(w->surface, nullptr);
        EXPECT_TRUE(w->surface->lengths == f.lengths);
        EXPECT_TRUE(w->surface->ops.rows == f.ops.rows);
        EXPECT_EQ(w->x_adj, float(std::max(r.uniform(), 2.0 * w->x_unit)));
        EXPECT_EQ(w->y_adj, float(std::max(r.uniform(), 2.0 * w->y_unit)));
        EXPECT_GE(w->x_adj, 2 * w->x_unit);
        if (mode == 0) {
            EXPECT_EQ(w->lt, 0);
            EXPECT_EQ(w->passes, 1);
        } else {
            EXPECT_EQ(w->lt, base.lt);
            EXPECT_EQ(w->passes, base.passes);
        }
        const int16_t width = int16_t(ftoi16(3 * r.uniform()) + 1);
        EXPECT_EQ(w->mlw, width);
        EXPECT_EQ(w->min_width, width);
        EXPECT_EQ(w->width_step, 0);
        EXPECT_EQ(w->anchor_follow, 0);
        EXPECT_EQ(w->size, float(r.uniform() * 0.70710678));
        EXPECT_EQ(w->points.count + w->segments.count + w->faces.count, 0);
        // The figure adds nothing to a step's cost.
        EXPECT_EQ(cost_factor(*w), 1.0);
    }
    swin->start_mode = 0;
}

TEST_F(WireframeTest, EachFigureHasItsGeometryAndItsCost) {
    int16_t seen[6] = {};
    for (int32_t seed = 1; seed < 120; ++seed) {
        const auto w = design_of(seed);
        const float r = w->size;
        ++seen[w->figure];
        switch (w->figure) {
        case 0: {  // 2n corners, 3n segments, 12n times the cost
            const int32_t n = w->points.count / 2;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 5);
            EXPECT_EQ(w->segments.count, 3 * n);
            EXPECT_NEAR(cost_factor(*w), 12.0 * n, 1e-9) << seed;
            // The side edges span the height 2r.
            EXPECT_NEAR(length(*w->segments.at(int16_t(2 * n))), 2 * r, 1e-5);
            break;
        }
        case 1: {  // one face whose normal points towards the centre
            ASSERT_EQ(w->faces.count, 1);
            EXPECT_EQ(w->faces.at(0)->count, 4);
            EXPECT_LT(outwardness(*w->faces.at(0)), 0) << seed;
            EXPECT_NEAR(cost_factor(*w), 4.0, 1e-9) << seed;
            break;
        }
        case 2: {  // 1 to 15 lines of length 2r
            EXPECT_GE(w->segments.count, 1);
            EXPECT_LE(w->segments.count, 15);
            for (int16_t i = 0; i < w->segments.count; ++i) EXPECT_NEAR(length(*w->segments.at(i)), 2 * r, 1e-5);
            EXPECT_NEAR(cost_factor(*w), double(w->segments.count), 1e-9) << seed;
            break;
        }
        case 3: {  // six faces, every normal pointing out
            ASSERT_EQ(w->faces.count, 6);
            for (int16_t i = 0; i < 6; ++i) EXPECT_GT(outwardness(*w->faces.at(i)), 0) << seed << " " << i;
            EXPECT_NEAR(cost_factor(*w), 24.0, 1e-9) << seed;
            break;
        }
        case 4: {  // n corners on a flat, untilted ring
            const int32_t n = w->points.count;
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 102);
            EXPECT_EQ(w->segments.count, n);
            for (int16_t i = 0; i < n; ++i) {
                EXPECT_EQ(w->segments.at(i)->ends[0].coords[2], 0.0f);
                EXPECT_TRUE(w->segments.at(i)->ends[1].coords == w->points.at(int16_t((i + 1) % n))->coords);
            }
            const int32_t with_figure = w->decr;
            w->spread_changed();
            EXPECT_EQ(with_figure, ftoi32(4 * std::pow(n, 0.75) * w->decr)) << seed;
            break;
        }
        default: EXPECT_NE(w->surface, nullptr); break;
        }
    }
    for (int16_t f = 0; f < 6; ++f) EXPECT_GT(seen[f], 0) << f;
}

// Grids from the design's own draws: an x grid alone stays untilted, and the y and z grids
// each turn everything built before them.
TEST_F(WireframeTest, GridsAreTurnedByTheGridsThatFollowThem) {
    bool x_alone = false, x_with_z = false, y_then_z = false;
    for (int32_t from = 1; from < 2000 && !(x_alone && x_with_z && y_then_z);) {
        const int32_t seed = seed_of(2, own_draws_only, from);
        from = seed + 1;
        seed_run(seed);
        Random r = Saver().rand;
        const auto w = design_of(seed);
        const float size = float(r.uniform() * 0.70710678);
        for (int t = 0; t < 3; ++t) r.uniform();  // the tilt
        int16_t k[3];
        for (int16_t& ki : k) ki = ftoi16(3 * r.uniform());
        const bool gx = ftoi16(2 * r.uniform()) == 1;
        const bool gy = ftoi16(2 * r.uniform()) == 1;
        const bool gz = ftoi16(2 * r.uniform()) == 1 || (!gx && !gy);
        const int16_t nx = gx ? int16_t(1 + 2 * k[0]) : int16_t(0), ny = gy ? int16_t(1 + 2 * k[1]) : int16_t(0);
        ASSERT_EQ(w->segments.count, nx + ny + (gz ? 1 + 2 * k[2] : 0)) << seed;
        const auto turned = [&](Segment s, int times) {
            for (int t = 0; t < times; ++t) s.rotate(w->tilt_x, w->tilt_y, w->tilt_z);
            return s.ends;
        };
        const Segment x_axis(FloatVector(-size, 0, 0), FloatVector(size, 0, 0));
        const Segment z_axis(FloatVector(0, 0, -size), FloatVector(0, 0, size));
        if (gx) {
            EXPECT_TRUE(w->segments.at(0)->ends == turned(x_axis, int(gy) + int(gz))) << seed;
        }
        if (gz) {
            EXPECT_TRUE(w->segments.at(int16_t(nx + ny))->ends == turned(z_axis, 1)) << seed;
        }
        if (gy && gz) {
            const Segment y_axis(FloatVector(0, -size, 0), FloatVector(0, size, 0));
            EXPECT_TRUE(w->segments.at(nx)->ends == turned(y_axis, 2)) << seed;
        }
        x_alone |= gx && !gy && !gz;
        x_with_z |= gx && !gy && gz;
        y_then_z |= gy && gz;
    }
    EXPECT_TRUE(x_alone && x_with_z && y_then_z);
}

TEST_F(WireframeTest, DesktopModeAlwaysShowsThePrism) {
    swin->desktop_mode = 1;
    for (int32_t seed = 1; seed < 25; ++seed) {
        const auto w = design_of(seed);
        EXPECT_EQ(w->figure, 0) << seed;
        EXPECT_EQ(*swin->variant_histories[26].at(0), 0);
    }
    swin->desktop_mode = 0;
}

// With a message waiting the colour range is the first pair drawn, even out of order; the
// face's colour then alternates between hi - 1 and lo + 1.
TEST_F(WireframeTest, AWaitingMessageTakesTheFirstColourPair) {
    message_after(0);
    const int16_t entries = display.palette->size;
    int32_t seed = 1;
    int16_t lo = 0, hi = 0;
    for (; seed < 3000; ++seed) {
        seed_run(seed);
        Random r = Saver().rand;
        const auto w = design_of(seed);
        if (w->figure != 3 || !own_draws_only(*w)) continue;  // the box draws nothing for its geometry
        for (int k = 0; k < 4; ++k) r.uniform();
        lo = ftoi16(entries * r.uniform());
        hi = ftoi16(entries * r.uniform());
        if (hi > lo) continue;
        EXPECT_EQ(w->colour_lo, lo);
        EXPECT_EQ(w->colour_hi, hi);
        break;
    }
    message_after(-1);
    ASSERT_LT(seed, 3000);
    // The bounce rule with the range out of order.
    auto w = design_of(seed_of(1));
    plain(*w);
    w->colour_lo = 20;
    w->colour_hi = 10;
    w->colour_index = 20;
    w->colour_dir = 1;
    w->ic = w->decr + 1;
    draw(*w);
    EXPECT_EQ(w->colour_index, 9);
    EXPECT_EQ(w->colour_dir, -1);
    w->ic = w->decr + 1;
    draw(*w);
    EXPECT_EQ(w->colour_index, 21);
    EXPECT_EQ(w->colour_dir, 1);
}

TEST_F(WireframeTest, ALineFrameTurnsTheStoredFigureAndDrawsAMovedCopy) {
    const auto w = design_of(seed_of(4, [](const WireframeSaver& w) { return w.size > 0.3; }));
    plain(*w);
    List<Segment> expected = w->segments;
    w->ic = w->decr * 2 + 1;
    draw(*w);
    // Two frames, at steps 1 and 2; the third step ends the picture.
    EXPECT_EQ(w->steps, 3);
    EXPECT_LE(w->ic, 0);
    for (int32_t s = 1; s <= 2; ++s) {
        const float a = float(w->spin_x.value(float(s / 1000.0)) * (pi / 64));
        const float b = float(w->spin_y.value(float(s / 1000.0)) * (pi / 64));
        const float c = float(w->spin_z.value(float(s / 1000.0)) * (pi / 64));
        for (int16_t i = 0; i < expected.count; ++i) expected.at(i)->rotate(a, b, c);
    }
    EXPECT_TRUE(w->segments == expected);
    EXPECT_GT(inked(), 0);
    EXPECT_EQ(objects_left, 0);
}

// Untilted and barely turned, the square face at z = -r has its normal pointing away from
// the eye: it is drawn at a quarter of its colour; with its corners the other way round, in
// its colour. With hi = lo + 1 the colour alternates frame by frame.
TEST_F(WireframeTest, TheFaceIsShadedByItsFacing) {
    const auto w = design_of(seed_of(1, [](const WireframeSaver& w) { return w.size > 0.3; }));
    plain(*w);
    Palette& palette = *display.palette;
    palette.set_entry(10, Colour(RGB(200, 100, 40)), 1);
    palette.set_entry(11, Colour(RGB(80, 160, 240)), 1);
    w->reach = 0;
    const float r = w->size;
    List<FloatVector>& face = *w->faces.at(0);
    face.clear();
    for (const FloatVector& p : {FloatVector(-r, -r, -r), FloatVector(r, -r, -r), FloatVector(r, r, -r), FloatVector(-r, r, -r)})
        face.append(p);
    w->colour_lo = 10;
    w->colour_hi = 11;
    w->colour_index = 10;
    w->colour_dir = 1;
    w->ic = w->decr + 1;
    draw(*w);
    EXPECT_EQ(centre(), RGB(50, 25, 10));
    EXPECT_EQ(w->colour_index, 11);
    List<FloatVector> reversed;
    for (int16_t i = 3; i >= 0; --i) reversed.append(*face.at(i));
    face = reversed;
    w->ic = w->decr + 1;
    draw(*w);
    EXPECT_EQ(centre(), RGB(80, 160, 240));
    EXPECT_EQ(w->colour_index, 10);
    EXPECT_EQ(objects_left, 0);
}

// Of a box seen straight on only the near face is drawn, in the colour at the index; every
// box shows one to three faces, and the index moves once per face drawn.
TEST_F(WireframeTest, TheBoxShowsOnlyItsFacesTowardsTheEye) {
    const auto w = design_of(seed_of(3, [](const WireframeSaver& w) { return w.size > 0.3; }));
    plain(*w);
    w->reach = 0;
    Transform untilt;
    untilt.rotate(w->tilt_x, w->tilt_y, w->tilt_z);
    ASSERT_TRUE(untilt.invert());
    for (int16_t i = 0; i < 6; ++i)
        for (int16_t k = 0; k < 4; ++k) untilt.apply(*w->faces.at(i)->at(k));
    display.palette->set_entry(30, Colour(RGB(40, 200, 90)), 1);
    w->colour_lo = 30;
    w->colour_hi = 40;
    w->colour_index = 30;
    w->ic = w->decr + 1;
    draw(*w);
    EXPECT_EQ(centre(), RGB(40, 200, 90));
    EXPECT_EQ(w->colour_index, 31);
    EXPECT_EQ(objects_left, 0);
    for (int32_t from = 1, boxes = 0; boxes < 8; ++boxes) {
        const int32_t seed = seed_of(3, nullptr, from);
        from = seed + 1;
        const auto b = design_of(seed);
        plain(*b);
        b->colour_lo = 0;
        b->colour_hi = 100;
        b->colour_index = 0;
        b->ic = b->decr + 1;
        draw(*b);
        EXPECT_GE(b->colour_index, 1) << seed;
        EXPECT_LE(b->colour_index, 3) << seed;
    }
}

TEST_F(WireframeTest, TheSurfaceIsDrawnToItsLastRowInOneTick) {
    const auto w = design_of(seed_of(5));
    plain(*w);
    const uint32_t seed_before = spread_seed;
    // Neither the budget nor the spread's life runs out while the cells are drawn.
    w->ic = 1;
    spread_life = 1;
    draw(*w);
    EXPECT_EQ(w->surface_scanned, 1);
    EXPECT_GT(w->surface_max, 0);
    EXPECT_GT(w->cur_y, 1);
    EXPECT_EQ(w->ic, 0);  // held
    EXPECT_GT(spread_life, 0);
    EXPECT_EQ(spread_seed, seed_before);
    EXPECT_GT(inked(), 0);
    EXPECT_EQ(objects_left, 0);
}

TEST_F(WireframeTest, AMessageSuspendsTheCellsAndCutsTheScanShort) {
    const int32_t seed = seed_of(5, [](const WireframeSaver& w) { return w.x_adj < 0.3 && w.y_adj < 0.3; });
    const auto whole = design_of(seed);
    plain(*whole);
    draw(*whole);
    // Cut short during the scan of the maximum: nothing drawn, and the next tick scans the
    // whole grid again.
    auto w = design_of(seed);
    plain(*w);
    // The cell size is at least two pixels of the panes the design was made on.
    w->x_adj = whole->x_adj;
    w->y_adj = whole->y_adj;
    message_after(3);
    draw(*w);
    message_after(-1);
    EXPECT_EQ(w->surface_scanned, 0);
    EXPECT_GT(w->ic, 0);
    paint_rect(0, 0, width, height, RGB(0, 0, 0));
    draw(*w);
    EXPECT_EQ(w->surface_max, whole->surface_max);
    EXPECT_EQ(w->ic, 0);
    // Cut short among the cells: the position stays, and the next tick goes on to the end.
    bool suspended = false;
    for (int32_t polls = 200; polls < 200000 && !suspended; polls *= 2) {
        w = design_of(seed);
        plain(*w);
        message_after(polls);
        draw(*w);
        message_after(-1);
        suspended = w->surface_scanned && w->cur_y <= 1;
    }
    ASSERT_TRUE(suspended);
    EXPECT_GT(w->ic, 0);
    draw(*w);
    EXPECT_EQ(w->ic, 0);
    EXPECT_GT(w->cur_y, 1);
}

TEST_F(WireframeTest, AFlatSurfaceEndsWithoutACell) {
    const auto w = design_of(seed_of(5));
    plain(*w);
    w->surface->lengths.fill(0);  // every program leaves an empty stack
    draw(*w);
    EXPECT_EQ(w->surface_scanned, 1);
    EXPECT_EQ(w->surface_max, 0);
    EXPECT_EQ(w->ic, 0);
    EXPECT_EQ(inked(), 0);
}

TEST_F(WireframeTest, AWaitingMessageStopsEveryFigure) {
    for (int16_t f = 0; f < 6; ++f) {
        const auto w = design_of(seed_of(f));
        plain(*w);
        w->ic = w->decr * 100;
        message_after(0);
        draw(*w);
        message_after(-1);
        // The surface grows its budget before its first test.
        EXPECT_EQ(w->ic, w->decr * 100 + (f == 5 ? w->decr + 1 : 0)) << f;
        EXPECT_EQ(w->surface_scanned, 0);
        EXPECT_EQ(inked(), 0) << f;
    }
}

TEST_F(WireframeTest, ACostThatReachesTheBudgetEndsThePictureBeforeAFrame) {
    const auto w = design_of(seed_of(3));
    plain(*w);
    w->ic = w->decr;
    draw(*w);
    EXPECT_EQ(w->steps, 1);
    EXPECT_EQ(w->ic, 0);
    EXPECT_EQ(inked(), 0);
}

TEST_F(WireframeTest, ItsSlots) {
    const auto w = design_of(seed_of(0));
    EXPECT_EQ(w->number(), 26);
    EXPECT_EQ(w->duration(), 3);
    EXPECT_EQ(w->variant_count(), 0);
    EXPECT_EQ(w->works_on_erased(), 1);
    EXPECT_EQ(w->works_on_cleared(), 1);
    plain(*w);
    for (auto slot : {&Saver::draw_spread8, &Saver::draw_spread9, &Saver::draw_spread10, &Saver::draw_spread11,
                      &Saver::draw_spread12}) {
        w->ic = w->decr * 20;
        spread_life = 1000;
        run(*w, slot);
        EXPECT_EQ(w->ic, 0);
        EXPECT_EQ(spread_life, 0);
        EXPECT_EQ(inked(), 0);
    }
    for (auto slot : {&Saver::draw_spread4, &Saver::draw_spread5}) {
        w->ic = w->decr * 3;
        spread_life = 1000000000;
        run(*w, slot);
        EXPECT_LE(w->ic, 0);
        EXPECT_NE(spread_life, 0);
    }
    EXPECT_GT(inked(), 0);
}

// Every figure draws on a palette screen and on a true-colour one in several line types,
// as the saver ticks it, and leaves no GDI object behind.
class WireframeDepth : public WireframeTest, public ::testing::WithParamInterface<int16_t> {
protected:
    WireframeDepth() { depth = GetParam(); }
};

TEST_P(WireframeDepth, EveryFigureDraws) {
    for (int16_t f = 0; f < 6; ++f) {
        for (int16_t lt : {0, 1, 4, 6, 8}) {
            const auto w = design_of(seed_of(f, [](const WireframeSaver& w) { return w.size > 0.2; }));
            plain(*w);
            w->lt = lt;
            w->prdt = 27;  // a solid tip: the ring profiles leave a small one without weight
            w->colour_lo = 0;
            w->colour_hi = int16_t(display.palette->size - 1);
            w->ic = w->decr * 40;
            paint_rect(0, 0, width, height, RGB(0, 0, 0));
            swin->current_saver = w.get();  // the brush tip stamps for the running design only
            draw(*w);
            swin->current_saver = nullptr;
            EXPECT_EQ(objects_left, 0) << f << " " << lt;
            EXPECT_LE(w->ic, 0) << f << " " << lt;
            EXPECT_GT(inked(), 0) << f << " " << lt;
        }
    }
}

// On the spreads the saver builds, with its own pen, brush and draw slot.
TEST_P(WireframeDepth, TheSaverTicksIt) {
    for (int32_t seed = 1; seed <= 12; ++seed) {
        app.rand.set_seed(seed);
        spread_life = 0;
        const auto w = std::make_unique<WireframeSaver>();
        EXPECT_GE(painting_ticks(*w, 20), 1) << seed;
        EXPECT_EQ(objects_left, 0) << seed;
        EXPECT_LE(w->ic, 0) << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, WireframeDepth, ::testing::Values(int16_t(8), int16_t(24)));

}  // namespace
