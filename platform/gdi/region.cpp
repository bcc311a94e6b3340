/*
 * Stores areas as bands of rows that index into one shared span list, and answers point, box and
 * equality queries on them by searching the sorted bands. Set algebra cuts two regions into strips
 * at their band edges, merges the spans of each strip with a boundary walk, and passes the rows to
 * RegionBuilder. The builder restores the canonical form by joining touching spans and equal
 * neighbouring rows; equality depends on that form. Rows must reach the builder from top to
 * bottom, and finish() comes last.
 */
#include "platform/gdi/region.h"

#include <algorithm>

#include "platform/win16/gdi.h"

namespace gdi {
namespace {

bool apply(RegionOp op, bool a, bool b) {
    switch (op) {
        case RegionOp::And: return a && b;
        case RegionOp::Or: return a || b;
        case RegionOp::Xor: return a != b;
        case RegionOp::Diff: return a && !b;
    }
    return false;
}

// The spans of a op b, both sorted and disjoint, appended to out.
void combine_spans(const Span* a, size_t na, const Span* b, size_t nb, RegionOp op,
                   std::vector<Span>& out) {
    // Walk the boundaries of both lists in order; each boundary toggles its list's state.
    size_t ia = 0, ib = 0;
    // Even indices are left edges and odd ones right edges, so an even index turns a list's state
    // on. For [0, 10) Diff [5, 15) the state goes true at 0 and false at 5, giving [0, 5); the
    // edges at 10 and 15 change nothing.
    bool in_a = false, in_b = false;
    bool inside = false;
    int32_t start = 0;
    while (ia < 2 * na || ib < 2 * nb) {
        const int32_t xa = ia < 2 * na ? (ia & 1 ? a[ia / 2].right : a[ia / 2].left) : INT32_MAX;
        const int32_t xb = ib < 2 * nb ? (ib & 1 ? b[ib / 2].right : b[ib / 2].left) : INT32_MAX;
        const int32_t x = std::min(xa, xb);
        // Edges at the same x are taken from both lists before the state is judged, so [0, 5) Or
        // [5, 10) comes out as one span, not two touching ones.
        if (xa == x) in_a = !(ia++ & 1);
        if (xb == x) in_b = !(ib++ & 1);
        const bool now = apply(op, in_a, in_b);
        if (now == inside) continue;
        if (now) start = x;
        else out.push_back(Span{start, x});
        inside = now;
    }
}

}  // namespace

Box Box::intersect(const Box& o) const {
    Box r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
          std::min(bottom, o.bottom)};
    // Boxes that do not meet would give crossed edges; they become the zero box instead.
    if (r.empty()) r = Box{};
    return r;
}

void Region::clear() {
    bands_.clear();
    spans_.clear();
    bounds_ = Box{};
}

void Region::set_box(const Box& box) {
    clear();
    if (box.empty()) return;
    bands_.push_back(Band{box.top, box.bottom, 0, 1});
    spans_.push_back(Span{box.left, box.right});
    bounds_ = box;
}

int16_t Region::type() const {
    return empty() ? NULLREGION : is_box() ? SIMPLEREGION : COMPLEXREGION;
}

size_t Region::band_from(int32_t y) const {
    // Bottoms rise from band to band, so the first one greater than y ends the search; with bands
    // [0, 5) and [8, 12), row 6 gives index 1.
    auto it = std::upper_bound(bands_.begin(), bands_.end(), y,
                               [](int32_t v, const Band& b) { return v < b.bottom; });
    return size_t(it - bands_.begin());
}

bool Region::contains(int32_t x, int32_t y, size_t& band) const {
    if (!bounds_.contains(x, y)) return false;
    auto holds = [&](size_t i) { return i < bands_.size() && bands_[i].top <= y && y < bands_[i].bottom; };
    // The second test moves the caller's guess on to the next band; only when that fails too is
    // there a binary search. A guess past the end is harmless, as holds() checks the index first.
    if (!holds(band) && !holds(++band)) band = band_from(y);
    // For a row in a gap the search gives the band below, which starts after y.
    if (band >= bands_.size() || bands_[band].top > y) return false;
    const Band& b = bands_[band];
    const Span* s = spans(b);
    const Span* e = s + b.count;
    // Finds the first span ending after x; x is inside only if that span has also begun. With [0,
    // 4) and [8, 12), x = 5 finds the second span and fails on its left edge.
    const Span* it = std::upper_bound(s, e, x, [](int32_t v, const Span& sp) { return v < sp.right; });
    return it != e && it->left <= x;
}

bool Region::intersects(const Box& box) const {
    if (box.intersect(bounds_).empty()) return false;
    for (size_t i = band_from(box.top); i < bands_.size() && bands_[i].top < box.bottom; ++i) {
        const Band& b = bands_[i];
        const Span* s = spans(b);
        for (uint32_t k = 0; k < b.count; ++k)
            if (s[k].left < box.right && s[k].right > box.left) return true;
    }
    return false;
}

void Region::offset(int32_t dx, int32_t dy) {
    if (empty()) return;
    for (Band& b : bands_) b.top += dy, b.bottom += dy;
    for (Span& s : spans_) s.left += dx, s.right += dx;
    bounds_ = Box{bounds_.left + dx, bounds_.top + dy, bounds_.right + dx, bounds_.bottom + dy};
}

bool Region::operator==(const Region& o) const {
    // Band::first and the bounds need no comparison, since both follow from the bands' counts and
    // the spans.
    if (bands_.size() != o.bands_.size() || spans_ != o.spans_) return false;
    for (size_t i = 0; i < bands_.size(); ++i)
        if (bands_[i].top != o.bands_[i].top || bands_[i].bottom != o.bands_[i].bottom ||
            bands_[i].count != o.bands_[i].count)
            return false;
    return true;
}

Region Region::combine(const Region& a, const Region& b, RegionOp op) {
    // Fast answers where one side decides.
    if (op == RegionOp::And && (a.empty() || b.empty())) return Region{};
    if (b.empty() && op != RegionOp::And) return a;
    if (a.empty() && (op == RegionOp::Or || op == RegionOp::Xor)) return b;
    // Only Diff gets here with an empty a, and nothing minus b is nothing.
    if (a.empty()) return Region{};

    // Cutting at the band edges of both regions leaves strips in which neither changes its spans.
    // Bands [0, 10) and [5, 15) give the strips [0, 5), [5, 10) and [10, 15).
    std::vector<int32_t> ys;
    ys.reserve(2 * (a.bands_.size() + b.bands_.size()));
    for (const Band& x : a.bands_) ys.push_back(x.top), ys.push_back(x.bottom);
    for (const Band& x : b.bands_) ys.push_back(x.top), ys.push_back(x.bottom);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    RegionBuilder builder;
    std::vector<Span> row;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const int32_t y0 = ys[k], y1 = ys[k + 1];
        while (ia < a.bands_.size() && a.bands_[ia].bottom <= y0) ++ia;
        while (ib < b.bands_.size() && b.bands_[ib].bottom <= y0) ++ib;
        // A band that has begun by y0 and ends after it covers the whole strip, since no edge lies
        // between y0 and y1.
        const bool has_a = ia < a.bands_.size() && a.bands_[ia].top <= y0;
        const bool has_b = ib < b.bands_.size() && b.bands_[ib].top <= y0;
        if (!has_a && !has_b) continue;
        row.clear();
        combine_spans(has_a ? a.spans(a.bands_[ia]) : nullptr, has_a ? a.bands_[ia].count : 0,
                      has_b ? b.spans(b.bands_[ib]) : nullptr, has_b ? b.bands_[ib].count : 0,
                      op, row);
        builder.add(y0, y1, row.data(), row.size());
    }
    return builder.finish();
}

void RegionBuilder::add(int32_t top, int32_t bottom, const Span* spans, size_t n) {
    if (top >= bottom) return;
    scratch_.clear();
    for (size_t i = 0; i < n; ++i) {
        if (spans[i].left >= spans[i].right) continue;
        // Using <= joins touching spans as well as overlapping ones, and the max keeps a span that
        // contains the next: [0, 10) then [2, 5) stays [0, 10).
        if (!scratch_.empty() && spans[i].left <= scratch_.back().right)
            scratch_.back().right = std::max(scratch_.back().right, spans[i].right);
        else
            scratch_.push_back(spans[i]);
    }
    if (scratch_.empty()) return;
    Region& r = r_;
    if (!r.bands_.empty()) {
        Band& last = r.bands_.back();
        // The band grows only if the new rows start exactly where it ends; equal spans across a
        // gap must stay two bands.
        if (last.bottom == top && last.count == scratch_.size() &&
            std::equal(scratch_.begin(), scratch_.end(), r.spans_.begin() + last.first)) {
            last.bottom = bottom;
            r.bounds_.bottom = bottom;
            return;
        }
    }
    const Box row_box{scratch_.front().left, top, scratch_.back().right, bottom};
    if (r.bands_.empty()) {
        r.bounds_ = row_box;
    } else {
        r.bounds_.left = std::min(r.bounds_.left, row_box.left);
        r.bounds_.right = std::max(r.bounds_.right, row_box.right);
        // Rows arrive in increasing order, so the newest bottom is the lowest and the top set by
        // the first row stands.
        r.bounds_.bottom = bottom;
    }
    r.bands_.push_back(Band{top, bottom, uint32_t(r.spans_.size()), uint32_t(scratch_.size())});
    r.spans_.insert(r.spans_.end(), scratch_.begin(), scratch_.end());
}

// The region is moved out, so the builder has nothing left to extend afterwards.
Region RegionBuilder::finish() { return std::move(r_); }

}  // namespace gdi
