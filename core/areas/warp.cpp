// Warps: before a point is drawn it may be distorted by the design's list of up to six
// warp operations followed by its rotation (function mode 1), or by its two random
// function programs, one per coordinate (function mode 2).
#include <numbers>

#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/fsign.h"
#include "winlayer/display.h"

namespace {

constexpr double pi = std::numbers::pi;
// The square root of 2 in single precision, so that the corner (1, 1) lies at radius
// exactly root2.
constexpr float root2 = 1.41421356f;

float clamp1(double v) { return v > 1 ? 1.0f : v < -1 ? -1.0f : float(v); }

// The point's radius and its angle from the downward axis, 0 on the vertical axis.
float radius(float x, float y) { return float(crt::sqrt(double(x) * x + double(y) * y)); }
double angle_of(float x, float y) { return x == 0 ? 0.0 : crt::atan2(x, -double(y)); }

void polar(double rho, double phi, float& x, float& y) {
    x = float(rho * crt::cos(phi) / root2);
    y = float(-rho * crt::sin(phi) / root2);
}

// Cells of at least one pixel (a parameter outside 0..1 could ask for none).
int16_t cell_size(double v) {
    const int16_t n = ftoi16(v);
    return n > 1 ? n : int16_t(1);
}

// Snaps a coordinate to cells of n pixels of a screen side of `size` pixels, n growing
// with c up to size / divisor.
float snap_to_cells(float v, int16_t size, int16_t divisor, double c) {
    const int16_t n = cell_size(c * (size / divisor) + 1);
    const int16_t p = ftoi16((double(v) + 1) / 2 * size);
    const int16_t snapped = int16_t(n * (p / n));
    return float(2.0 * snapped / size - 1);
}

// Moves a coordinate by the offset of its pixel within its cell of n pixels, in
// coordinate units.
float cell_offset(float v, int16_t size, double c) {
    const int16_t p = ftoi16((double(v) + 1) / 2 * size);
    const int16_t n = cell_size(size * c + 1);
    const int16_t offset = int16_t(p % n);
    return float(v + 2.0 * offset / size);
}

void apply(Saver& s, int16_t code, int16_t i, float& x, float& y) {
    const double c5 = s.cr[5], c6 = s.cr[6];
    const int16_t W = display.width, H = display.height;
    switch (code) {
    case 1: {
        const double a = pi * (double(y) + 1);
        const float x0 = x;
        x = float(x0 * crt::cos(a));
        y = float(-x0 * crt::sin(a));
        break;
    }
    case 2: {
        const double ux = s.rand.uniform();
        x = clamp1(x + 8 * double(s.x_unit) * s.cr[i] * (2 * ux - 1));
        const double uy = s.rand.uniform();
        y = clamp1(y + 8 * double(s.y_unit) * s.cr[i] * (2 * uy - 1));
        break;
    }
    case 3: {
        const double a = pi / 2 * (double(x) + 1), b = pi / 2 * (double(y) + 1);
        x = float(-crt::cos(a) * crt::sin(b));
        y = float(-crt::cos(b));
        break;
    }
    case 4:
        x = float(fsign(x) * crt::sqrt(crt::fabs(x)));
        y = float(fsign(y) * crt::sqrt(crt::fabs(y)));
        break;
    case 5:
        if (c5 < 0.5) x = snap_to_cells(x, W, 32, c5);
        if (c6 < 0.5) y = snap_to_cells(y, H, 16, c6);
        break;
    case 6: {
        const float r = radius(x, y);
        polar(r, angle_of(x, y) + s.cr[0] * double(r), x, y);
        break;
    }
    case 7: {
        float q = radius(x, y) / root2;
        if (crt::fabs(q) > 1) q = float(q - ftoi32(q));
        const double f = crt::asin(q) / (pi / 2);
        x = float(x * f);
        y = float(y * f);
        break;
    }
    case 8:
        if (c5 < 0.5) x = -x;
        if (c6 < 0.5) y = -y;
        break;
    case 9: {
        const float r = radius(x, y);
        polar(crt::sqrt(double(r) * root2), angle_of(x, y), x, y);
        break;
    }
    case 10: {
        const float r = radius(x, y);
        polar(double(r) * r / root2, angle_of(x, y), x, y);
        break;
    }
    case 11: y = float(-crt::cos(pi / 2 * (double(y) + 1))); break;
    case 12: x = float(crt::cos(pi / 2 * (double(x) + 1))); break;
    case 13: {
        const double a = pi / 2 * (double(x) + 1), b = pi * (double(y) + 1);
        x = float(0.36 * (crt::cos(a) + 1) * crt::sin(b));
        y = float(-0.5 * (crt::cos(a) + 1) * crt::cos(b));
        break;
    }
    case 14:
        x = fsign(x) * x * x;
        y = fsign(y) * y * y;
        break;
    case 15: {
        const float r = radius(x, y);
        const double theta = angle_of(x, y);
        x = float(theta / pi);
        y = float(-2 * (r / root2 - 0.5));
        break;
    }
    case 16:
        x = float(x + s.cr[0] * crt::sin(pi * x));
        y = float(y + s.cr[2] * crt::sin(pi * y));
        break;
    case 17:
        if (c5 < 0.5) x = cell_offset(x, W, c5);
        if (c6 < 0.5) y = cell_offset(y, H, c6);
        break;
    default: break;
    }
}

}  // namespace

void Saver::warp(float& x, float& y) {
    if (function_mode == 1) {
        for (int16_t i = 0; i < warp_count && i < warp_ops.count; ++i) apply(*this, warp_ops[i], i, x, y);
        const float x0 = x, y0 = y;
        x = clamp1(double(x0) * angle_cos - double(y0) * angle_sin);
        y = clamp1(double(x0) * angle_sin + double(y0) * angle_cos);
    } else if (function_mode == 2) {
        const float x0 = x;
        x = eval_function(0, x0, y);
        y = eval_function(1, x0, y);
    }
}

void Saver::rotate(float& x, float& y) const {
    const float x0 = x, y0 = y;
    x = float(double(x0) * angle_cos - double(y0) * angle_sin);
    y = float(double(x0) * angle_sin + double(y0) * angle_cos);
}

void Saver::polar_to_diag(float& r, float& a) {
    const double c = r * crt::cos(pi * a), s = r * crt::sin(pi * a);
    r = float((c - s) / std::numbers::sqrt2);
    a = float((c + s) / std::numbers::sqrt2);
}
