// The turned plane of the block zoom: the whole pane, held as the block, is a plane that
// is scaled, turned in 3-D and seen in perspective from the eye at (0, 0, -2). Each grid
// point of the pane casts a ray through the screen plane onto the turned plane; the point
// it meets, turned back into the block, gives the colour, and points that fall outside
// the block stay unpainted.
#include "core/saver/pacing.h"
#include "core/shapes/pane_shape.h"
#include "core/shapes/perspective.h"
#include "core/strokes/strokes.h"
#include "designs/block_zoom/block_zoom_saver.h"
#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/float_vector.h"
#include "utility/transform.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"

namespace {

struct Vec3 {
    double x, y, z;
};

Vec3 of(const FloatVector& v) { return Vec3{v.coords[0], v.coords[1], v.coords[2]}; }
Vec3 minus(const Vec3& a, const Vec3& b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

int32_t max32(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t min32(int32_t a, int32_t b) { return a < b ? a : b; }

}  // namespace

int16_t BlockZoomSaver::draw_plane(Pane& p, int32_t w, int32_t h) {
    const float ux = float(2.0 / max32(1, w - 1)), uy = float(2.0 / max32(1, h - 1));
    Transform t;
    t.scale(zoom, zoom, 1);
    t.rotate(turn_x, turn_y, turn_z);

    // The turned corners, the plane's normal and its distance term.
    FloatVector corners[4] = {FloatVector(-1, -1, 0), FloatVector(-1, 1, 0), FloatVector(1, 1, 0), FloatVector(1, -1, 0)};
    for (FloatVector& c : corners) t.apply(c);
    const Vec3 p0 = of(corners[0]);
    const Vec3 normal = cross(minus(of(corners[1]), p0), minus(of(corners[2]), p0));
    const double d = dot(p0, normal);

    // The box of the corners seen in perspective, in pixels of the pane.
    int32_t min_x = w, min_y = h, max_x = 0, max_y = 0;
    for (const FloatVector& c : corners) {
        float x = c.coords[0], y = c.coords[1];
        perspective_divide(x, y, c.coords[2]);
        const int32_t ix = ftoi32((x + 1) / ux), iy = ftoi32((y + 1) / uy);
        min_x = min32(min_x, ix);
        min_y = min32(min_y, iy);
        max_x = max32(max_x, ix);
        max_y = max32(max_y, iy);
    }
    next_col = max32(next_col, min_x);
    next_row = max32(next_row, min_y);
    max_x = min32(w, max_x);
    max_y = min32(h, max_y);
    t.invert();

    float wx = float(2.0 * next_col / w - 1);
    if (!pane_filled && fill_first) {
        pane_filled = 1;
        // The low corner may lie left of or above the pane.
        const int64_t x0 = int64_t(p.left) + min_x, y0 = int64_t(p.top) + min_y;
        const int64_t x1 = int64_t(p.left) + max_x, y1 = int64_t(p.top) + max_y;
        const int16_t left = sat16(x0 < x1 ? x0 : x1), top = sat16(y0 < y1 ? y0 : y1);
        int16_t right = sat16(x0 < x1 ? x1 : x0), bottom = sat16(y0 < y1 ? y1 : y0);
        if (right <= left) right = int16_t(left + 1);
        if (bottom <= top) bottom = int16_t(top + 1);
        dc->fill_rect(Rect(left, top, right, bottom), *brush);
    }

    const int32_t a = step_x(), b = step_y();
    while (next_col < max_x && !message_waits()) {
        const float wy = float(2.0 * next_row / h - 1);
        const double den = normal.x * wx + normal.y * wy + normal.z;
        if (den == 0) {
            hold_picture(*this);
            return 0;
        }
        // Where the ray from the eye through (wx, wy, 0) meets the plane, turned back.
        const double depth = (d - 2 * (normal.x * wx + normal.y * wy)) / den;
        FloatVector v(float(wx * (depth + 2)), float(wy * (depth + 2)), float(depth));
        t.apply(v);
        const int32_t ix = ftoi32((v.coords[0] + 1) / ux), iy = ftoi32((v.coords[1] + 1) / uy);
        if (ix >= 0 && ix < w && iy >= 0 && iy < h) {
            const Rgb c = pixel_channels(mem_dc, int16_t(ix), int16_t(iy));
            Colour colour = made_colour(c.r, c.g, c.b);
            draw_shape_in(*this, &p, wx, wy, &colour, 0);
        }
        next_row += b;
        if (next_row >= max_y) {
            next_row = 0;
            next_col += a;
            wx = float(2.0 * next_col / w - 1);
        }
    }
    return 1;
}
