#include "platform/gdi/polygon_scan.h"

#include <algorithm>

#include "platform/win16/gdi.h"

namespace gdi {
namespace {

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// The first pixel at or right of the edge's crossing of row y: ceil(x(y)) = ceil(N / dy)
// with N = x0 dy + (y - y0) dx; N grows by dx a row.
void PolygonScan::Edge::seek(int32_t y) {
    const int64_t d = dy;
    const int64_t n = int64_t(x0) * dy + (int64_t(y) - y0) * dx;
    const int64_t qq = floor_div(n, d), sq = floor_div(dx, d);
    den = int32_t(d);
    q = int32_t(qq);
    r = int32_t(n - qq * d);
    step_q = int32_t(sq);
    step_r = int32_t(dx - sq * d);
}

PolygonScan::PolygonScan(const POINT* points, const int16_t* counts, int32_t polygons, int16_t fill_mode)
    : winding_(fill_mode == WINDING) {
    size_t base = 0;
    bool any = false;
    for (int32_t p = 0; p < polygons; ++p) {
        const int32_t n = counts[p];
        if (n <= 0) continue;
        for (int32_t i = 0; i < n; ++i) {
            const POINT a = points[base + size_t(i)];
            const POINT b = points[base + size_t((i + 1) % n)];
            if (a.y == b.y) continue;
            Edge e{};
            const bool down = b.y > a.y;
            const POINT& hi = down ? a : b;
            const POINT& lo = down ? b : a;
            e.top = hi.y;
            e.bottom = lo.y;
            e.dir = down ? 1 : -1;
            e.x0 = hi.x;
            e.y0 = hi.y;
            e.dx = int32_t(lo.x) - hi.x;
            e.dy = int32_t(lo.y) - hi.y;
            if (!any || e.top < top_) top_ = e.top;
            if (!any || e.bottom > bottom_) bottom_ = e.bottom;
            any = true;
            edges_.push_back(e);
        }
        base += size_t(n);
    }
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
}

void PolygonScan::start(int32_t y) {
    active_.clear();
    next_ = 0;
    while (next_ < edges_.size() && edges_[next_].top <= y) {
        if (edges_[next_].bottom > y) {
            active_.push_back(edges_[next_]);
            active_.back().seek(y);
        }
        ++next_;
    }
}

void PolygonScan::row(int32_t y) {
    // Edges that start on this row join; edges that ended above it leave.
    while (next_ < edges_.size() && edges_[next_].top <= y) {
        active_.push_back(edges_[next_++]);
        active_.back().seek(y);
    }
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        if (active_[i].bottom <= y) continue;
        if (kept != i) active_[kept] = active_[i];
        ++kept;
    }
    active_.resize(kept);
    spans_.clear();
    if (kept == 2) {
        // One span in either fill mode (a closed outline crosses a row in opposite
        // directions when it crosses it twice): the common row of a convex polygon.
        const int32_t a = active_[0].x(), b = active_[1].x();
        if (a != b) spans_.push_back(a < b ? Span{a, b} : Span{b, a});
        active_[0].advance();
        active_[1].advance();
        return;
    }
    cross_.clear();
    for (const Edge& e : active_) {
        // Insertion into the crossings, kept in order of x.
        const Cross c{e.x(), e.dir};
        size_t at = cross_.size();
        cross_.push_back(c);
        while (at > 0 && cross_[at - 1].x > c.x) {
            cross_[at] = cross_[at - 1];
            --at;
        }
        cross_[at] = c;
    }
    int32_t wind = 0;
    for (const Cross& c : cross_) {
        const bool was_in = winding_ ? wind != 0 : (wind & 1) != 0;
        wind += winding_ ? c.dir : 1;
        const bool now_in = winding_ ? wind != 0 : (wind & 1) != 0;
        if (!was_in && now_in) {
            // Touching spans merge; an empty one (two crossings at one pixel) is dropped.
            if (!spans_.empty() && spans_.back().right >= c.x) spans_.back().right = std::max(spans_.back().right, c.x);
            else spans_.push_back(Span{c.x, c.x});
        } else if (was_in && !now_in) {
            spans_.back().right = std::max(spans_.back().right, c.x);
        }
    }
    if (!spans_.empty() && spans_.back().left >= spans_.back().right) spans_.pop_back();
    size_t out = 0;
    for (const Span& sp : spans_)
        if (sp.left < sp.right) spans_[out++] = sp;
    spans_.resize(out);
    for (Edge& e : active_) e.advance();
}

Region PolygonScan::region() {
    RegionBuilder b;
    scan(top_, bottom_, [&](int32_t y, const Span* s, size_t n) { b.add(y, y + 1, s, n); });
    return b.finish();
}

}  // namespace gdi
