// ExtFloodFill and FloodFill: the 4-connected area of pixels that have the colour (surface
// mode) or lack it (border mode), inside the DC's clip, comparing physical pixel values. It is
// searched a whole span at a time through an explicit queue (never recursion) and painted
// with the DC's brush span by span as it is found.
//
// Which pixels may join the area is read once per row, 64 pixels to a word, when the search
// first reaches the row and so before anything in it is painted; a span leaves that map as it
// is taken. The search thus sees the picture as it was before the call: a brush of the area's
// own colour cannot make it run on, and every pixel is painted once.
#include <emmintrin.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_painter.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

constexpr int32_t kBits = 64;

// Bits lo .. hi - 1 of a word, 0 <= lo < hi <= 64.
uint64_t bit_range(int32_t lo, int32_t hi) { return (~0ull >> (kBits - (hi - lo))) << lo; }

// Calls f(k, mask) for each word k of the bits [from, end), from < end, with the mask of
// those bits in it.
template <class F>
void over_bits(int32_t from, int32_t end, F f) {
    for (int32_t k = from / kBits; k * kBits < end; ++k)
        f(k, bit_range(std::max(from - k * kBits, 0), std::min(end - k * kBits, kBits)));
}

// The first position in [from, end) whose bit is Value, or end. Bits past a row's width are 0.
template <bool Value>
int32_t find_bit(const uint64_t* bits, int32_t from, int32_t end) {
    if (from >= end) return end;
    int32_t k = from / kBits;
    uint64_t m = (Value ? bits[k] : ~bits[k]) & (~0ull << (from % kBits));
    while (!m) {
        if (++k * kBits >= end) return end;
        m = Value ? bits[k] : ~bits[k];
    }
    return std::min(end, k * kBits + __builtin_ctzll(m));
}

// The last position before `before` whose bit is clear, or -1.
int32_t last_clear(const uint64_t* bits, int32_t before) {
    if (before <= 0) return -1;
    int32_t k = (before - 1) / kBits;
    uint64_t m = ~bits[k] & bit_range(0, (before - 1) % kBits + 1);
    while (!m) {
        if (--k < 0) return -1;
        m = ~bits[k];
    }
    return k * kBits + 63 - __builtin_clzll(m);
}

// Bit i: pixel p[i] equals t, for 64 pixels.
uint64_t equal_bits(const uint8_t* p, uint8_t t) {
    const __m128i v = _mm_set1_epi8(char(t));
    uint64_t m = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        m |= uint64_t(uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(q, v)))) << (16 * i);
    }
    return m;
}

uint64_t equal_bits(const uint32_t* p, uint32_t t) {
    const __m128i v = _mm_set1_epi32(int(t));
    auto eq = [&](int i) { return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * i)), v); };
    uint64_t m = 0;
    for (int i = 0; i < 16; i += 4) {
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(eq(i), eq(i + 1)), _mm_packs_epi32(eq(i + 2), eq(i + 3)));
        m |= uint64_t(uint16_t(_mm_movemask_epi8(bytes))) << (4 * i);
    }
    return m;
}

// Which pixels of the clip's bounding box may join the area, one bit each, in rows of words
// read from the surface as they are first asked for.
class AreaMap {
public:
    AreaMap(const Surface& s, const Region& clip, uint32_t target, bool equal)
        : surface_(s), clip_(clip), box_(clip.bounds()), target_(target), equal_(equal),
          words_((box_.right - box_.left + kBits - 1) / kBits),
          bits_(std::make_unique_for_overwrite<uint64_t[]>(size_t(words_) * size_t(box_.bottom - box_.top))),
          ready_(size_t(box_.bottom - box_.top), 0) {}

    const Box& box() const { return box_; }
    int32_t width() const { return box_.right - box_.left; }
    // Row y of the surface; bit i stands for pixel box().left + i.
    uint64_t* row(int32_t y) {
        uint64_t* bits = bits_.get() + size_t(y - box_.top) * size_t(words_);
        if (!ready_[size_t(y - box_.top)]) {
            read(y, bits);
            ready_[size_t(y - box_.top)] = 1;
        }
        return bits;
    }
    // The bits [from, end) of a row leave the map.
    void take(uint64_t* bits, int32_t from, int32_t end) {
        over_bits(from, end, [bits](int32_t k, uint64_t m) { bits[k] &= ~m; });
    }

private:
    void read(int32_t y, uint64_t* bits) {
        if (surface_.format() == Format::Xrgb32) read_pixels(surface_.row32(y), target_, bits);
        else read_pixels(surface_.row(y), uint8_t(target_), bits);
        if (!clip_.is_box()) keep_clip(y, bits);
    }
    template <class T>
    void read_pixels(const T* px, T target, uint64_t* bits) const {
        const int32_t left = box_.left, right = box_.right;
        for (int32_t k = 0; k < words_; ++k) {
            const int32_t x0 = left + k * kBits, n = std::min(kBits, right - x0);
            uint64_t m = 0;
            if (n == kBits) {
                m = equal_bits(px + x0, target);
            } else if (right >= kBits) {
                m = equal_bits(px + right - kBits, target) >> (kBits - n);  // the last 64 of the row
            } else {
                for (int32_t i = 0; i < n; ++i) m |= uint64_t(px[x0 + i] == target) << i;
            }
            bits[k] = (equal_ ? m : ~m) & bit_range(0, n);
        }
    }
    void keep_clip(int32_t y, uint64_t* bits) {
        std::vector<uint64_t>& inside = clip_bits_;
        inside.assign(size_t(words_), 0);
        const size_t i = clip_.band_from(y);
        if (i < clip_.bands().size() && clip_.bands()[i].top <= y) {
            const Band& band = clip_.bands()[i];
            const Span* s = clip_.spans(band);
            for (uint32_t n = 0; n < band.count; ++n) {
                over_bits(s[n].left - box_.left, s[n].right - box_.left,
                          [&inside](int32_t k, uint64_t m) { inside[size_t(k)] |= m; });
            }
        }
        for (int32_t k = 0; k < words_; ++k) bits[k] &= inside[size_t(k)];
    }

    const Surface& surface_;
    const Region& clip_;
    const Box box_;
    const uint32_t target_;
    const bool equal_;
    const int32_t words_;
    std::unique_ptr<uint64_t[]> bits_;
    std::vector<uint8_t> ready_;
    std::vector<uint64_t> clip_bits_;  // one row of the clip, for a clip of many rectangles
};

// The span search: every span taken is painted and queued until the rows above and below it
// have been searched along it. First taken, first searched: the search spreads evenly and
// stays near the rows it has just read. Positions are bits of the map's rows.
class AreaSearch {
public:
    AreaSearch(AreaMap& map, SpanPainter& paint, const Dc& dc)
        : map_(map), paint_(paint), dx_(map.box().left - dc.origin_x), dy_(dc.origin_y) {}

    void fill_from(int32_t y, int32_t x) {
        uint64_t* seed_row = map_.row(y);
        take(Run{y, last_clear(seed_row, x) + 1, find_bit<false>(seed_row, x, map_.width()), 0, 0, 0}, seed_row);
        while (!queue_.empty()) {
            const Run s = queue_.front();
            queue_.pop_front();
            for (const int8_t dir : {int8_t(-1), int8_t(1)}) {
                const int32_t ny = s.y + dir;
                if (ny < map_.box().top || ny >= map_.box().bottom) continue;
                uint64_t* bits = map_.row(ny);
                if (dir != -s.dir) {
                    search(bits, s, dir, s.x0, s.x1);
                    continue;
                }
                // Towards the row it came from, where its parent's span is taken already.
                if (s.x0 < s.parent_x0) search(bits, s, dir, s.x0, std::min(s.x1, s.parent_x0));
                if (s.parent_x1 < s.x1) search(bits, s, dir, std::max(s.x0, s.parent_x1), s.x1);
            }
        }
    }

private:
    // A span taken: row y, bits [x0, x1).
    struct Run {
        int32_t y, x0, x1;
        int32_t parent_x0, parent_x1;  // the span it was found from, on row y - dir
        int8_t dir;                    // 0 for the first span
    };

    // Takes every run of row s.y + dir that meets [from, end), each as far as it reaches.
    void search(uint64_t* bits, const Run& s, int8_t dir, int32_t from, int32_t end) {
        int32_t x = find_bit<true>(bits, from, end);
        while (x < end) {
            const int32_t x0 = x == from ? last_clear(bits, x) + 1 : x;
            const int32_t x1 = find_bit<false>(bits, x, map_.width());
            take(Run{s.y + dir, x0, x1, s.x0, s.x1, dir}, bits);
            x = find_bit<true>(bits, x1, end);
        }
    }

    void take(const Run& s, uint64_t* bits) {
        map_.take(bits, s.x0, s.x1);
        paint_.span(s.y - dy_, s.x0 + dx_, s.x1 + dx_);
        queue_.push_back(s);
    }

    AreaMap& map_;
    SpanPainter& paint_;
    const int32_t dx_;  // device x of bit 0
    const int32_t dy_;  // surface row of device row 0
    std::deque<Run> queue_;
};

}  // namespace

BOOL ExtFloodFill(HDC h, int16_t x, int16_t y, COLORREF colour, UINT type) {
    Dc* d = drawable_dc(h);
    if (!d || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE)) return FALSE;
    const Region& clip = d->clip();
    const int32_t sx = x + d->origin_x, sy = y + d->origin_y;
    if (!clip.contains(sx, sy)) return FALSE;
    AreaMap map(*d->surface(), clip, d->physical(colour), type == FLOODFILLSURFACE);
    const int32_t seed = sx - map.box().left;
    if (!(map.row(sy)[seed / kBits] >> (seed % kBits) & 1)) return FALSE;
    SpanPainter paint(*d, brush_paint(*d, d->state.brush), d->state.rop2);
    AreaSearch(map, paint, *d).fill_from(sy, seed);
    return TRUE;
}

BOOL FloodFill(HDC h, int16_t x, int16_t y, COLORREF border) { return ExtFloodFill(h, x, y, border, FLOODFILLBORDER); }
