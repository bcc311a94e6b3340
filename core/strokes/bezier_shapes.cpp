#include "core/strokes/bezier_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/saver/pacing.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_painter.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "winlayer/colour.h"

namespace {

// No half is split below this depth: with a shape size of 0 or less the size test alone
// would go on splitting until the coordinates coincide.
constexpr int16_t max_depth = 32;

float avg(float a, float b) { return float((double(a) + b) / 2); }

// The midpoint table of one coordinate: row 0 averages neighbouring control points, row i
// the neighbours of row i - 1; entry (i, j) for j >= i, stored row by row.
class Midpoints {
public:
    Midpoints(float start, const float* inner, int16_t n, float end) : n_(n), m_(size_t(n + 1) * (n + 1)) {
        std::vector<float> q(size_t(n) + 2);
        q[0] = start;
        for (int16_t j = 0; j < n; ++j) q[size_t(j) + 1] = inner[j];
        q[size_t(n) + 1] = end;
        for (int16_t j = 0; j <= n; ++j) at(0, j) = avg(q[size_t(j)], q[size_t(j) + 1]);
        for (int16_t i = 1; i <= n; ++i)
            for (int16_t j = i; j <= n; ++j) at(i, j) = avg(at(i - 1, j - 1), at(i - 1, j));
    }
    float mid() const { return at(n_, n_); }
    // The inner points of the left half, M[k][k], and of the right half, M[n - 1 - k][n].
    std::vector<float> left() const {
        std::vector<float> v(static_cast<size_t>(n_));
        for (int16_t k = 0; k < n_; ++k) v[size_t(k)] = at(k, k);
        return v;
    }
    std::vector<float> right() const {
        std::vector<float> v(static_cast<size_t>(n_));
        for (int16_t k = 0; k < n_; ++k) v[size_t(k)] = at(n_ - 1 - k, n_);
        return v;
    }

private:
    float& at(int32_t i, int32_t j) { return m_[size_t(i) * (n_ + 1) + size_t(j)]; }
    float at(int32_t i, int32_t j) const { return m_[size_t(i) * (n_ + 1) + size_t(j)]; }
    int16_t n_;
    std::vector<float> m_;
};

// 1 when the part of the curve from (x, y) to the split point (mx, my) is longer than one
// shape size in x or in y. A part whose ends coincide or are not finite is numerically
// degenerate and never split, whatever the shape size.
int16_t needs_split(const Saver& saver, float x, float y, float mx, float my) {
    if ((x == mx && y == my) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(mx) || !std::isfinite(my))
        return 0;
    return int16_t(crt::fabs(double(x) - mx) > double(saver.curve_w) * saver.x_unit ||
                   crt::fabs(double(y) - my) > double(saver.curve_h) * saver.y_unit);
}

void split(Saver& saver, float x0, float y0, const float* inner_x, const float* inner_y, int16_t n, float xe,
           float ye, const Colour& colour, int16_t depth) {
    if (message_waits() || time_up(saver)) return;
    const Midpoints mx(x0, inner_x, n, xe), my(y0, inner_y, n, ye);
    const float x = mx.mid(), y = my.mid();
    Colour c = colour;
    draw_shape(saver, saver.bzdt, saver.curve_w, saver.curve_h, x, y, -1.0f, &c);
    if (depth + 1 >= max_depth) return;
    if (needs_split(saver, x0, y0, x, y)) {
        const std::vector<float> ix = mx.left(), iy = my.left();
        split(saver, x0, y0, ix.data(), iy.data(), n, x, y, colour, int16_t(depth + 1));
    }
    if (needs_split(saver, xe, ye, x, y)) {
        const std::vector<float> ix = mx.right(), iy = my.right();
        split(saver, x, y, ix.data(), iy.data(), n, xe, ye, colour, int16_t(depth + 1));
    }
}

}  // namespace

void curve_shapes(Saver& saver, float x1, float y1, float x2, float y2, const Colour& colour, int16_t) {
    // Never more inner points than the design holds.
    const int16_t n = int16_t(std::min<int32_t>(saver.bz, std::min(saver.bezier_x.count, saver.bezier_y.count)));
    curve_split(saver, x1, y1, saver.bezier_x.data, saver.bezier_y.data, n, x2, y2, colour);
}

void curve_split(Saver& saver, float x0, float y0, const float* inner_x, const float* inner_y, int16_t n, float xe,
                 float ye, const Colour& colour) {
    split(saver, x0, y0, inner_x, inner_y, std::max(n, int16_t(0)), xe, ye, colour, 0);
}
