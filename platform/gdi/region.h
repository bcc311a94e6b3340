// Regions as banded rectangle lists: horizontal bands of rows [top, bottom), each with its
// sorted, disjoint, non-touching spans [left, right). Bands are sorted, never empty, and two
// touching bands never hold the same spans, so equal areas have equal representations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
    bool contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    Box intersect(const Box& o) const;
    bool operator==(const Box&) const = default;
};

struct Span {
    int32_t left, right;
    bool operator==(const Span&) const = default;
};

struct Band {
    int32_t top, bottom;
    uint32_t first, count;  // spans_[first .. first + count)
};

enum class RegionOp { And, Or, Xor, Diff };

class Region {
public:
    Region() = default;
    explicit Region(const Box& box) { set_box(box); }

    void clear();
    void set_box(const Box& box);
    bool empty() const { return bands_.empty(); }
    bool is_box() const { return bands_.size() == 1 && spans_.size() == 1; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int16_t type() const;
    const Box& bounds() const { return bounds_; }

    bool contains(int32_t x, int32_t y) const {
        size_t band = 0;
        return contains(x, y, band);
    }
    // The same from a guess at the band of row y, left at that band for the next point: a
    // point in the row of the last one or the next row needs no search.
    bool contains(int32_t x, int32_t y, size_t& band) const;
    bool intersects(const Box& box) const;
    void offset(int32_t dx, int32_t dy);
    static Region combine(const Region& a, const Region& b, RegionOp op);
    bool operator==(const Region& o) const;

    const std::vector<Band>& bands() const { return bands_; }
    const Span* spans(const Band& b) const { return spans_.data() + b.first; }
    // Index of the band holding row y, or of the first band below it; bands().size() if none.
    size_t band_from(int32_t y) const;

private:
    friend class RegionBuilder;
    std::vector<Band> bands_;
    std::vector<Span> spans_;
    Box bounds_;
};

// Builds a region from rows in increasing order, each row's spans sorted by left.
// Overlapping and touching spans are merged; rows equal to the band above extend it.
class RegionBuilder {
public:
    void add(int32_t top, int32_t bottom, const Span* spans, size_t n);
    Region finish();

private:
    Region r_;
    std::vector<Span> scratch_;
};

}  // namespace gdi
