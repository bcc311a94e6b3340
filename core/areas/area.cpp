// Drawing areas and the view window. The area type cuts a shape out of the world square;
// its bounds on any row or column are snapped to the pixel grid of a pane so that scans
// and fills stop on pixel edges. The view window places the world square in the panes.
#include <cmath>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

namespace {

// Area types: 0 the square, 1 the unit disc, 2 a trapezoid, 4 a band from cr[0] and cr[3]
// (wedges by columns), 5 and 6 the half planes x + y >= 0 and x + y <= 0; others empty.
struct Bounds {
    double lo;
    double hi;
};

double disc_half(float v) {
    const double v2 = double(v) * v;
    return crt::sqrt(1 - (v2 < 1 ? v2 : 1));
}

Bounds row_bounds(const Saver& s, float y) {
    switch (s.at) {
    case 0: return {-1, 1};
    case 1: return {-disc_half(y), disc_half(y)};
    case 2: return {-0.25 * y - 0.75, 0.25 * y + 0.75};
    case 4: {
        const double c = s.cr[0], d = s.cr[3];
        const double lo = ((2 * c - 1) * y - c) / 2 + 2 * d - 1;
        const double hi = ((2 * c - 1) * y + c) / 2 + 2 * d - 1;
        return {lo > -1 ? lo : -1, hi < 1 ? hi : 1};
    }
    case 5: return {-double(y), 1};
    case 6: return {-1, -double(y)};
    default: return {0, 0};
    }
}

Bounds band_column(double c, float x) {
    if (c == 0) return {-1, -1};
    if (x < -c || x >= c) return {1, -1};
    if (x < 0) return {-(c + 2 * x) / c, 1};
    return {-1, (2 * x - c) / c};
}

Bounds column_bounds(const Saver& s, float x) {
    switch (s.at) {
    case 0: return {-1, 1};
    case 1: return {-disc_half(x), disc_half(x)};
    case 2: return {x < -0.5 ? -4.0 * x - 3 : x > 0.5 ? 4.0 * x - 3 : -1.0, 1};
    case 4: return band_column(s.cr[0], x);
    case 5: return {-double(x), 1};
    case 6: return {-1, -double(x)};
    default: return {0, 0};
    }
}

// The nearest pixel edge, counted from the pane's left or top edge, of a grid of g units.
float snap(double b, float g) { return float(crt::floor((b + 1) / g + 0.5) * g - 1); }

float x_grid(const Saver& s, const Pane* p) { return p ? p->x_unit : s.x_unit; }
float y_grid(const Saver& s, const Pane* p) { return p ? p->y_unit : s.y_unit; }

int16_t pixels(float span, float size) {
    const int16_t n = ftoi16(double(span) * size / 2);
    return n > 1 ? n : int16_t(1);
}

}  // namespace

int16_t Saver::area_width() const { return pixels(view.x_hi - view.x_lo, layout_width); }
int16_t Saver::area_height() const { return pixels(view.y_hi - view.y_lo, layout_height); }

float Saver::area_min_x(float y, const Pane* p) const { return snap(row_bounds(*this, y).lo, x_grid(*this, p)); }
float Saver::area_max_x(float y, const Pane* p) const { return snap(row_bounds(*this, y).hi, x_grid(*this, p)); }
float Saver::area_min_y(float x, const Pane* p) const {
    return snap(column_bounds(*this, x).lo, y_grid(*this, p));
}
float Saver::area_max_y(float x, const Pane* p) const {
    return snap(column_bounds(*this, x).hi, y_grid(*this, p));
}

int16_t Saver::in_area(float x, float y) const {
    if (y < -1 || y > 1) return 0;
    return int16_t(area_min_x(y) <= x && x <= area_max_x(y));
}

// A window square in pixels of the widest pane, its shorter side the fraction s of the
// layout's shorter side, at a random place (or the run's place for the spread family 2).
void Saver::choose_view() {
    const double u = rand.uniform();
    const bool whole = u < 0.5 || (spread_mode == 2 && (spread_type == 9 || spread_type == 11));
    if (whole) {
        view.reset();
    } else {
        const float x_span = view.x_hi - view.x_lo, y_span = view.y_hi - view.y_lo;
        const double s = double(x_span) * y_span / 4 >= 0.95 ? 1.0 : 1 - rand.uniform();
        const Array<float>& rr = swin->run_rands;
        double w, h, left, top;
        if (spread_mode == 2 && (spread_type == 8 || spread_type == 12)) {
            const int16_t k = spread_type == 8 ? 0 : 2;
            w = double(layout_height) * 2 / layout_width * s;
            h = 2 * s;
            left = rr[k] * (2 - w) - 1;
            top = rr[k + 1] * (2 - h) - 1;
        } else {
            if (layout_width > layout_height) {
                w = double(layout_height) * 2 / layout_width * s;
                h = 2 * s;
            } else {
                w = 2 * s;
                h = double(layout_width) * 2 / layout_height * s;
            }
            const double ux = rand.uniform();
            left = ux * (2 - w) - 1;
            const double uy = rand.uniform();
            top = uy * (2 - h) - 1;
        }
        view.x_lo = float(left);
        view.x_hi = float(left + w);
        view.y_lo = float(top);
        view.y_hi = float(top + h);
        view.derive();  // the drawing mapping follows the new bounds
    }
    set_pane_scales();
}

void Saver::set_spare_scales() {
    for (int16_t k = 0; k < 2; ++k) {
        float* r = spare_range + 3 * k;  // lo, hi, scale
        if (r[1] == r[0]) r[1] = r[0] + 1;
        r[2] = float(2.0 / (double(r[1]) - r[0]));
    }
}
