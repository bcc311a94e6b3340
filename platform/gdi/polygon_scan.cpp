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
    const int64_t q = floor_div(n, d), r = n - q * d, sq = floor_div(dx, d);
    den = int32_t(d);
    x = int32_t(r > 0 ? q + 1 : q);
    e = int32_t(r > 0 ? r - d : 0);
    step_x = int32_t(sq);
    step_e = int32_t(dx - sq * d);
}

PolygonScan::PolygonScan(const POINT* points, const int16_t* counts, int32_t polygons, int16_t fill_mode)
    : winding_(fill_mode == WINDING) {
    size_t points_in_all = 0;
    for (int32_t p = 0; p < polygons; ++p) points_in_all += size_t(std::max<int32_t>(counts[p], 0));
    edges_.reserve(points_in_all);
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
    active_.reserve(edges_.size());
    spans_.reserve(edges_.size() / 2 + 1);
}

void PolygonScan::start(int32_t y) {
    active_.clear();
    next_ = 0;
    refresh(y);
}

// Edges that ended above row y leave, edges that reach it join; the active edges are put in
// order of their crossings, and the next row where the set changes is noted.
void PolygonScan::refresh(int32_t y) {
    size_t kept = 0;
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i].bottom > y) active_[kept++] = active_[i];
    active_.resize(kept);
    for (; next_ < edges_.size() && edges_[next_].top <= y; ++next_) {
        if (edges_[next_].bottom <= y) continue;
        active_.push_back(edges_[next_]);
        active_.back().seek(y);
    }
    change_ = next_ < edges_.size() ? edges_[next_].top : INT32_MAX;
    for (const Edge& e : active_) change_ = std::min(change_, e.bottom);
    order();
}

// The active edges in order of their crossings, by insertion (they are nearly in order).
void PolygonScan::order() {
    for (size_t i = 1; i < active_.size(); ++i)
        for (size_t k = i; k > 0 && active_[k - 1].x > active_[k].x; --k) std::swap(active_[k - 1], active_[k]);
}

Region PolygonScan::region() {
    RegionBuilder b;
    scan(top_, bottom_, [&](int32_t y, const Span* s, size_t n) { b.add(y, y + 1, s, n); });
    return b.finish();
}

}  // namespace gdi
