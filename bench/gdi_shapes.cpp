// Lines, polygons (convex, and a self-intersecting star in both fill rules) and ellipses
// beside cairo's image surface (antialiasing off), at the saver's screen size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#if HAVE_CAIRO
#include <cairo.h>
#endif

#include "support/screen.h"

namespace {

using bench::kH;
using bench::kW;
using bench::Screen;

// Supplies the places for both sides of each comparison. The fixed seed gives every benchmark the
// same points in the same order, so GDI and cairo draw identical sequences and their times can be
// divided in main. Lines join neighbouring points; polygons, stars and ellipses use each point as
// a centre.
struct Shapes {
    std::vector<POINT> points;
    explicit Shapes(size_t n) {
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> x(0, kW - 1), y(0, kH - 1);
        for (size_t i = 0; i < n; ++i) points.push_back(POINT{int16_t(x(rng)), int16_t(y(rng))});
    }
};

constexpr size_t kShapes = 4096;

void BM_GdiLines(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    SelectObject(s.dc, pen);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& a = sh.points[i % kShapes];
        // The index wraps, so the last of the 4096 lines runs back to point 0 and the sequence
        // repeats however long the benchmark runs.
        const POINT& b = sh.points[(i + 1) % kShapes];
        MoveToEx(s.dc, a.x, a.y, nullptr);
        LineTo(s.dc, b.x, b.y);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

constexpr double kPi = 3.14159265358979;

// Five points round c at a radius, point j at angle(j).
template <class Angle>
std::vector<POINT> five_points(const POINT& c, int radius, Angle angle) {
    std::vector<POINT> p;
    for (int j = 0; j < 5; ++j)
        p.push_back(POINT{int16_t(c.x + radius * std::cos(angle(j))), int16_t(c.y + radius * std::sin(angle(j)))});
    return p;
}

// Five-point polygons of about 120 pixels across, at random places.
std::vector<POINT> polygon_at(const POINT& c, int k) {
    // Steps of 72 degrees give a convex pentagon; k % 3 turns its start by 0, 36 or 72 degrees, so
    // successive shapes differ in their edges as well as their place.
    return five_points(c, 60, [k](int j) { return (j * 2 + k % 3) * kPi / 5; });
}

// A five-pointed star of radius 140 drawn in one stroke: its centre is wound twice, so
// ALTERNATE leaves it out and WINDING fills it.
std::vector<POINT> star_at(const POINT& c, int) {
    // Steps of 144 degrees skip a neighbour each time, which makes the edges cross. The first
    // angle is -90 degrees, straight up because y grows downwards: with c at 500,500 the star
    // starts at 500,360 and goes on to 582,613. The unnamed argument only gives it the signature
    // that the fill templates call.
    return five_points(c, 140, [](int j) { return -kPi / 2 + j * 4 * kPi / 5; });
}

// outline(centre, i) filled with the null pen in a fill mode, the i-th at the i-th place.
template <class Outline>
void fill_outlines(benchmark::State& state, COLORREF colour, int16_t fill_mode, Outline outline) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(colour);
    SelectObject(s.dc, brush);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    // The mode holds for the whole run. It is not put back afterwards, since the DC goes away with
    // the Screen at the end of the function.
    SetPolyFillMode(s.dc, fill_mode);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        // Building the outline is inside the timed loop here and in cairo_fill_outlines, so both
        // times carry it.
        const std::vector<POINT> p = outline(sh.points[i % kShapes], int(i));
        Polygon(s.dc, p.data(), int16_t(p.size()));
        ++i;
    }
    // The DC must let go of the brush before it is deleted.
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
}

// ALTERNATE here stands against cairo's winding rule in BM_CairoPolygons. No part of a convex
// pentagon is wound more than once, so both rules fill the same area.
void BM_GdiPolygons(benchmark::State& state) { fill_outlines(state, RGB(255, 255, 0), ALTERNATE, polygon_at); }

// Arguments: the depth, then 0 for ALTERNATE or 1 for WINDING.
void BM_GdiStar(benchmark::State& state) {
    fill_outlines(state, RGB(0, 255, 255), state.range(1) ? WINDING : ALTERNATE, star_at);
}

void BM_GdiEllipses(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
    SelectObject(s.dc, brush);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& c = sh.points[i % kShapes];
        // The DC still has its default black pen, so this times an outline as well as the fill,
        // unlike the polygons with their null pen.
        Ellipse(s.dc, int16_t(c.x - 50), int16_t(c.y - 35), int16_t(c.x + 50), int16_t(c.y + 35));
        ++i;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

#if HAVE_CAIRO
struct Cairo {
    Cairo() {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
        cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(cr, 1.0);
        // The default for the lines; the filling benchmarks set their own source colour.
        cairo_set_source_rgb(cr, 0, 1, 0);
    }
    ~Cairo() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

void BM_CairoLines(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& a = sh.points[i % kShapes];
        const POINT& b = sh.points[(i + 1) % kShapes];
        cairo_move_to(c.cr, a.x + 0.5, a.y + 0.5);
        cairo_line_to(c.cr, b.x + 0.5, b.y + 0.5);
        // Stroking clears the path; without that, each pass would draw all the earlier lines
        // again.
        cairo_stroke(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

// outline(centre, i) filled in a fill rule, the i-th at the i-th place.
template <class Outline>
void cairo_fill_outlines(benchmark::State& state, double r, double g, double b, cairo_fill_rule_t rule,
                         Outline outline) {
    Cairo c;
    cairo_set_source_rgb(c.cr, r, g, b);
    cairo_set_fill_rule(c.cr, rule);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = outline(sh.points[i % kShapes], int(i));
        // The outline needs at least one point, since p[0] is read unchecked; both outlines passed
        // in have five.
        cairo_move_to(c.cr, p[0].x, p[0].y);
        for (size_t j = 1; j < p.size(); ++j) cairo_line_to(c.cr, p[j].x, p[j].y);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

void BM_CairoPolygons(benchmark::State& state) {
    cairo_fill_outlines(state, 0, 1, 0, CAIRO_FILL_RULE_WINDING, polygon_at);
}

// The argument: 0 for the even-odd rule, 1 for winding.
void BM_CairoStar(benchmark::State& state) {
    cairo_fill_outlines(state, 0, 1, 1, state.range(0) ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD, star_at);
}

void BM_CairoEllipses(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& p = sh.points[i % kShapes];
        // Filled with the outline stroked, as Ellipse does with its pen and brush.
        cairo_save(c.cr);
        cairo_translate(c.cr, p.x, p.y);
        cairo_scale(c.cr, 50, 35);
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * kPi);
        // Restoring drops the scale but keeps the path, so the stroke below is one pixel wide and
        // not stretched by 50 and 35.
        cairo_restore(c.cr);
        cairo_set_source_rgb(c.cr, 1, 0, 1);
        cairo_fill_preserve(c.cr);
        cairo_set_source_rgb(c.cr, 0, 0, 0);
        cairo_stroke(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}
#endif

BENCHMARK(BM_GdiLines)->Arg(8)->Arg(24);
BENCHMARK(BM_GdiPolygons)->Arg(8)->Arg(24);
// The arguments become part of the name: {24, 1} runs as BM_GdiStar/24/1, the WINDING star that
// main sets beside BM_CairoStar/1.
BENCHMARK(BM_GdiStar)->Args({8, 0})->Args({8, 1})->Args({24, 0})->Args({24, 1});
BENCHMARK(BM_GdiEllipses)->Arg(8)->Arg(24);
#if HAVE_CAIRO
BENCHMARK(BM_CairoLines);
BENCHMARK(BM_CairoPolygons);
BENCHMARK(BM_CairoStar)->Arg(0)->Arg(1);
BENCHMARK(BM_CairoEllipses);
#endif

}  // namespace

int main(int argc, char** argv) {
    return bench::run_with_goals(argc, argv, "Shapes (cairo time / GDI time)", [](bench::GoalReporter& r) {
        // The GDI name comes first and the cairo name second; swapped, the ratio would be inverted
        // and a slower GDI path would pass. Without cairo there are no yardstick times, and none
        // of these lines is printed.
        r.ratio("lines 24-bit / cairo", "BM_GdiLines/24", "BM_CairoLines", 1.0);
        r.ratio("polygons 24-bit / cairo", "BM_GdiPolygons/24", "BM_CairoPolygons", 1.0);
        r.ratio("star 24-bit ALTERNATE / cairo even-odd", "BM_GdiStar/24/0", "BM_CairoStar/0", 1.0);
        r.ratio("star 24-bit WINDING / cairo winding", "BM_GdiStar/24/1", "BM_CairoStar/1", 1.0);
        // Cairo has one surface format here, so the 8-bit runs are held against the same 32-bit
        // times as the 24-bit ones.
        r.ratio("star 8-bit ALTERNATE / cairo even-odd (32-bit)", "BM_GdiStar/8/0", "BM_CairoStar/0", 1.0);
        r.ratio("star 8-bit WINDING / cairo winding (32-bit)", "BM_GdiStar/8/1", "BM_CairoStar/1", 1.0);
        r.ratio("ellipses 24-bit / cairo", "BM_GdiEllipses/24", "BM_CairoEllipses", 1.0);
        r.ratio("lines 8-bit / cairo (32-bit)", "BM_GdiLines/8", "BM_CairoLines", 1.0);
    });
}
