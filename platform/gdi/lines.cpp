// Lines: the pen strokes and LineTo, Polyline.
#include <algorithm>
#include <cmath>

#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen_surface.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

// Dash patterns of 1-pixel styled pens: on, off, on, off ... lengths in pixels.
struct Dashes {
    int32_t n;
    int32_t len[6];
    int32_t period;
};
constexpr Dashes kDashes[5] = {
    {1, {1}, 1},                          // PS_SOLID (not used)
    {2, {18, 6}, 24},                     // PS_DASH
    {2, {3, 3}, 6},                       // PS_DOT
    {4, {9, 6, 3, 6}, 24},                // PS_DASHDOT
    {6, {9, 3, 3, 3, 3, 3}, 24},          // PS_DASHDOTDOT
};

// Pixels f(i) = floor((2 i minor + major) / (2 major)) of the minor axis after i steps of
// the major axis: the pixel nearest to the true line, halves rounded away from the start.
int64_t first_step_reaching(int64_t k, int64_t major, int64_t minor) {
    // Smallest i >= 0 with f(i) >= k.
    if (k <= 0) return 0;
    if (minor == 0) return INT64_MAX;
    const int64_t num = 2 * major * k - major, den = 2 * minor;
    return (num + den - 1) / den;
}

// Direct stepping over a surface for a solid thin line inside a rectangular clip.
template <class T, int M>
void walk(uint8_t* p, int64_t n, int64_t major_step, int64_t minor_step, int64_t e, int64_t inc,
          int64_t lim, uint32_t v, uint32_t mask) {
    for (int64_t i = 0; i < n; ++i) {
        T* px = reinterpret_cast<T*>(p);
        *px = T(rop2<M>(v, *px) & mask);
        p += major_step;
        e += inc;
        if (e >= lim) {
            e -= lim;
            p += minor_step;
        }
    }
}

using WalkFn = void (*)(uint8_t*, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, uint32_t, uint32_t);

template <class T>
WalkFn pick_walk(int16_t mode) {
    switch (mode) {
        case 1: return walk<T, 1>;
        case 2: return walk<T, 2>;
        case 3: return walk<T, 3>;
        case 4: return walk<T, 4>;
        case 5: return walk<T, 5>;
        case 6: return walk<T, 6>;
        case 7: return walk<T, 7>;
        case 8: return walk<T, 8>;
        case 9: return walk<T, 9>;
        case 10: return walk<T, 10>;
        case 12: return walk<T, 12>;
        case 13: return walk<T, 13>;
        case 14: return walk<T, 14>;
        case 15: return walk<T, 15>;
        case 16: return walk<T, 16>;
        default: return nullptr;
    }
}

}  // namespace

PenStroke::PenStroke(Dc& dc)
    : dc_(dc),
      pen_(dc, Paint::nothing(), R2_NOP),
      gap_(dc, Paint::nothing(), R2_NOP) {
    Pen* p = find<Pen>(dc.state.pen);
    if (!p || p->null() || !dc.surface()) return;
    width_ = p->pixels();
    style_ = p->style;
    styled_ = p->styled();
    inside_frame_ = p->style == PS_INSIDEFRAME;
    pen_value_ = dc.physical(p->colour);
    pen_ = SpanPainter(dc, Paint::colour(pen_value_), dc.state.rop2);
    draws_ = pen_.active();
    if (styled_ && dc.state.bk_mode == OPAQUE) {
        gap_ = SpanPainter(dc, colour_paint(dc, dc.state.bk_colour), dc.state.rop2);
        gaps_ = gap_.active();
    }
}

bool PenStroke::dash_on(int32_t s) const {
    const Dashes& d = kDashes[style_];
    int32_t at = ((s % d.period) + d.period) % d.period;
    for (int32_t k = 0; k < d.n; ++k) {
        if (at < d.len[k]) return (k & 1) == 0;
        at -= d.len[k];
    }
    return true;
}

void PenStroke::styled_pixel(int32_t x, int32_t y, int32_t s) {
    if (dash_on(s)) pen_.pixel(x, y);
    else if (gaps_) gap_.pixel(x, y);
}

void PenStroke::line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    if (!draws_ || (x0 == x1 && y0 == y1)) return;
    if (width_ > 1) wide(x0, y0, x1, y1);
    else thin(x0, y0, x1, y1);
}

void PenStroke::thin(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    const int64_t adx = std::abs(dx), ady = std::abs(dy);
    const bool xmajor = adx >= ady;
    const int64_t major = xmajor ? adx : ady, minor = xmajor ? ady : adx;
    const int32_t smaj = int32_t(xmajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -1 : 1));
    const int32_t smin = int32_t(xmajor ? (dy < 0 ? -1 : 1) : (dx < 0 ? -1 : 1));
    const int64_t start_phase = phase_;
    phase_ += int32_t(major);

    // The clip box in device coordinates, as ranges of the major and minor axes.
    const Box& cb = pen_.clip_box();
    const int64_t bx0 = int64_t(cb.left) - pen_.origin_x(), bx1 = int64_t(cb.right) - pen_.origin_x();
    const int64_t by0 = int64_t(cb.top) - pen_.origin_y(), by1 = int64_t(cb.bottom) - pen_.origin_y();
    const int64_t maj0 = xmajor ? x0 : y0, min0 = xmajor ? y0 : x0;
    const int64_t lo_maj = xmajor ? bx0 : by0, hi_maj = xmajor ? bx1 : by1;
    const int64_t lo_min = xmajor ? by0 : bx0, hi_min = xmajor ? by1 : bx1;

    // Steps i in [0, major) whose major coordinate lies in the box.
    int64_t i0 = 0, i1 = major;  // [i0, i1)
    if (smaj > 0) i0 = std::max(i0, lo_maj - maj0), i1 = std::min(i1, hi_maj - maj0);
    else i0 = std::max(i0, maj0 - (hi_maj - 1)), i1 = std::min(i1, maj0 - lo_maj + 1);
    // ... and whose minor coordinate does: minor offset f(i) within [k0, k1].
    const int64_t k0 = smin > 0 ? lo_min - min0 : min0 - (hi_min - 1);
    const int64_t k1 = smin > 0 ? hi_min - 1 - min0 : min0 - lo_min;
    if (k1 < 0) return;
    i0 = std::max(i0, first_step_reaching(k0, major, minor));
    const int64_t past = first_step_reaching(k1 + 1, major, minor);
    if (past != INT64_MAX) i1 = std::min(i1, past);
    if (i0 >= i1) return;

    // Position and error term at step i0.
    const int64_t lim = 2 * major, inc = 2 * minor;
    const int64_t t = 2 * i0 * minor + major;
    const int64_t f = t / lim;
    int64_t e = t % lim;
    const int64_t n = i1 - i0;
    int32_t mj = int32_t(maj0 + smaj * i0), mn = int32_t(min0 + smin * f);

    if (!styled_ && dc_.clip().is_box()) {
        Surface& s = *dc_.surface();
        const int bpp = s.bytes_per_pixel();
        const int32_t sx = (xmajor ? mj : mn) + pen_.origin_x(), sy = (xmajor ? mn : mj) + pen_.origin_y();
        const int64_t xstep = int64_t(bpp), ystep = s.pitch();
        const int64_t major_step = xmajor ? smaj * xstep : smaj * ystep;
        const int64_t minor_step = xmajor ? smin * ystep : smin * xstep;
        uint8_t* p = s.row(sy) + int64_t(sx) * bpp;
        const WalkFn fn = bpp == 4 ? pick_walk<uint32_t>(dc_.state.rop2) : pick_walk<uint8_t>(dc_.state.rop2);
        if (fn) fn(p, n, major_step, minor_step, e, inc, lim, pen_value_, s.value_mask());
        if (dc_.on_screen()) touch_screen();
        return;
    }
    for (int64_t i = 0; i < n; ++i) {
        const int32_t x = xmajor ? mj : mn, y = xmajor ? mn : mj;
        if (styled_) styled_pixel(x, y, int32_t(start_phase + i0 + i));
        else pen_.pixel(x, y);
        mj += smaj;
        e += inc;
        if (e >= lim) e -= lim, mn += smin;
    }
}

void PenStroke::wide(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The segment's path runs through pixel centres for odd widths and along pixel corners
    // for even ones, so that a horizontal line covers exactly width rows.
    const double c = (width_ & 1) ? 0.5 : 0.0;
    const double ax = x0 + c, ay = y0 + c, bx = x1 + c, by = y1 + c;
    const double r = width_ / 2.0, r2 = r * r;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
    const Box& cb = pen_.clip_box();
    const int32_t ytop = std::max<int32_t>(int32_t(std::floor(std::min(ay, by) - r - 1)), cb.top - pen_.origin_y());
    const int32_t ybot = std::min<int32_t>(int32_t(std::ceil(std::max(ay, by) + r + 1)), cb.bottom - pen_.origin_y());
    for (int32_t y = ytop; y < ybot; ++y) {
        const double yc = y + 0.5;
        double lo = INFINITY, hi = -INFINITY;
        auto disc = [&](double px, double py) {
            const double h = r2 - (yc - py) * (yc - py);
            if (h < 0) return;
            const double w = std::sqrt(h);
            lo = std::min(lo, px - w);
            hi = std::max(hi, px + w);
        };
        disc(ax, ay);
        disc(bx, by);
        // The band between the ends: 0 <= (p - a).d <= |d|^2 and |d x (p - a)| <= r |d|.
        double s0 = -INFINITY, s1 = INFINITY;
        auto limit = [&](double k, double m, double lo_v, double hi_v) {
            // lo_v <= k + m x <= hi_v
            if (m == 0) {
                if (k < lo_v || k > hi_v) s0 = INFINITY, s1 = -INFINITY;
                return;
            }
            double a = (lo_v - k) / m, b = (hi_v - k) / m;
            if (a > b) std::swap(a, b);
            s0 = std::max(s0, a);
            s1 = std::min(s1, b);
        };
        limit(-ax * dx + (yc - ay) * dy, dx, 0, len2);
        limit(dx * (yc - ay) + dy * ax, -dy, -r * len, r * len);
        if (s0 <= s1) lo = std::min(lo, s0), hi = std::max(hi, s1);
        if (lo > hi) continue;
        // Pixels whose centre x + 1/2 lies in [lo, hi].
        const double first = std::ceil(lo - 0.5), last = std::floor(hi - 0.5);
        if (first > last) continue;
        pen_.span(y, int32_t(std::max(first, -1e9)), int32_t(std::min(last, 1e9)) + 1);
    }
}

}  // namespace gdi

using namespace gdi;

BOOL LineTo(HDC h, int16_t x, int16_t y) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    PenStroke stroke(*d);
    stroke.line(d->state.position.x, d->state.position.y, x, y);
    d->state.position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC h, const POINT* points, int16_t count) {
    Dc* d = drawable_dc(h);
    if (!d || !points || count < 2) return FALSE;
    PenStroke stroke(*d);
    for (int16_t i = 1; i < count; ++i) stroke.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    return TRUE;
}
