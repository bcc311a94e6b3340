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
        const POINT& b = sh.points[(i + 1) % kShapes];
        MoveToEx(s.dc, a.x, a.y, nullptr);
        LineTo(s.dc, b.x, b.y);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

// Five-point polygons of about 120 pixels across, at random places.
std::vector<POINT> polygon_at(const POINT& c, int k) {
    std::vector<POINT> p;
    for (int j = 0; j < 5; ++j) {
        const double a = (j * 2 + k % 3) * 3.14159265358979 / 5;
        p.push_back(POINT{int16_t(c.x + 60 * std::cos(a)), int16_t(c.y + 60 * std::sin(a))});
    }
    return p;
}

void BM_GdiPolygons(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 255, 0));
    SelectObject(s.dc, brush);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = polygon_at(sh.points[i % kShapes], int(i));
        Polygon(s.dc, p.data(), 5);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
}

// A five-pointed star of radius 140 drawn in one stroke, at random places: its centre is
// wound twice, so ALTERNATE leaves it out and WINDING fills it.
constexpr int kStarRadius = 140;
std::vector<POINT> star_at(const POINT& c) {
    std::vector<POINT> p;
    for (int j = 0; j < 5; ++j) {
        const double a = -3.14159265358979 / 2 + j * 4 * 3.14159265358979 / 5;
        p.push_back(POINT{int16_t(c.x + kStarRadius * std::cos(a)), int16_t(c.y + kStarRadius * std::sin(a))});
    }
    return p;
}

// Arguments: the depth, then 0 for ALTERNATE or 1 for WINDING.
void BM_GdiStar(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 255));
    SelectObject(s.dc, brush);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(s.dc, state.range(1) ? WINDING : ALTERNATE);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = star_at(sh.points[i % kShapes]);
        Polygon(s.dc, p.data(), 5);
        ++i;
    }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
}

void BM_GdiEllipses(benchmark::State& state) {
    Screen s(int16_t(state.range(0)));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
    SelectObject(s.dc, brush);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const POINT& c = sh.points[i % kShapes];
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
        cairo_stroke(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

void BM_CairoPolygons(benchmark::State& state) {
    Cairo c;
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = polygon_at(sh.points[i % kShapes], int(i));
        cairo_move_to(c.cr, p[0].x, p[0].y);
        for (int j = 1; j < 5; ++j) cairo_line_to(c.cr, p[size_t(j)].x, p[size_t(j)].y);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
}

// The argument: 0 for the even-odd rule, 1 for winding.
void BM_CairoStar(benchmark::State& state) {
    Cairo c;
    cairo_set_source_rgb(c.cr, 0, 1, 1);
    cairo_set_fill_rule(c.cr, state.range(0) ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    Shapes sh(kShapes);
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<POINT> p = star_at(sh.points[i % kShapes]);
        cairo_move_to(c.cr, p[0].x, p[0].y);
        for (int j = 1; j < 5; ++j) cairo_line_to(c.cr, p[size_t(j)].x, p[size_t(j)].y);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
        ++i;
    }
    cairo_surface_flush(c.surface);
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
        cairo_arc(c.cr, 0, 0, 1, 0, 2 * 3.14159265358979);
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
        r.ratio("lines 24-bit / cairo", "BM_GdiLines/24", "BM_CairoLines", 1.0);
        r.ratio("polygons 24-bit / cairo", "BM_GdiPolygons/24", "BM_CairoPolygons", 1.0);
        r.ratio("star 24-bit ALTERNATE / cairo even-odd", "BM_GdiStar/24/0", "BM_CairoStar/0", 1.0);
        r.ratio("star 24-bit WINDING / cairo winding", "BM_GdiStar/24/1", "BM_CairoStar/1", 1.0);
        r.ratio("star 8-bit ALTERNATE / cairo even-odd (32-bit)", "BM_GdiStar/8/0", "BM_CairoStar/0", 1.0);
        r.ratio("star 8-bit WINDING / cairo winding (32-bit)", "BM_GdiStar/8/1", "BM_CairoStar/1", 1.0);
        r.ratio("ellipses 24-bit / cairo", "BM_GdiEllipses/24", "BM_CairoEllipses", 1.0);
        r.ratio("lines 8-bit / cairo (32-bit)", "BM_GdiLines/8", "BM_CairoLines", 1.0);
    });
}
