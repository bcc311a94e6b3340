#include "platform/gdi/span_painter.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen_surface.h"

namespace gdi {
namespace {

template <class T, int M, bool Tiled, bool Masked>
void run(Surface& s, const Paint& p, int32_t y, int32_t x0, int32_t x1) {
    T* d = reinterpret_cast<T*>(s.row(y));
    const uint32_t mask = s.value_mask();
    if constexpr (!Tiled) {
        const uint32_t v = p.solid;
        if constexpr (M == 13 || M == 1 || M == 16 || M == 4) {
            const T c = T(rop2<M>(v, 0) & mask);
            if constexpr (sizeof(T) == 1) std::memset(d + x0, c, size_t(x1 - x0));
            else fill32(d + x0, size_t(x1 - x0), c);
        } else {
            for (int32_t x = x0; x < x1; ++x) d[x] = T(rop2<M>(v, d[x]) & mask);
        }
    } else {
        const uint32_t* row = p.tile[(y - p.org_y) & 7];
        const uint8_t drawn = p.drawn[(y - p.org_y) & 7];
        for (int32_t x = x0; x < x1; ++x) {
            const int32_t k = (x - p.org_x) & 7;
            if constexpr (Masked)
                if (!(drawn >> k & 1)) continue;
            d[x] = T(rop2<M>(row[k], d[x]) & mask);
        }
    }
}

// A whole rectangle of rows in one call.
template <class T, int M, bool Tiled, bool Masked>
void run_box(Surface& s, const Paint& p, int32_t y0, int32_t y1, int32_t x0, int32_t x1) {
    for (int32_t y = y0; y < y1; ++y) run<T, M, Tiled, Masked>(s, p, y, x0, x1);
}

struct Fns {
    SpanFn span;
    BoxFn box;
};

template <class T, int M, bool Tiled, bool Masked>
constexpr Fns fns() {
    return Fns{run<T, M, Tiled, Masked>, run_box<T, M, Tiled, Masked>};
}

template <class T, bool Tiled, bool Masked>
Fns pick_mode(int16_t mode) {
    switch (mode) {
        case 1: return fns<T, 1, Tiled, Masked>();
        case 2: return fns<T, 2, Tiled, Masked>();
        case 3: return fns<T, 3, Tiled, Masked>();
        case 4: return fns<T, 4, Tiled, Masked>();
        case 5: return fns<T, 5, Tiled, Masked>();
        case 6: return fns<T, 6, Tiled, Masked>();
        case 7: return fns<T, 7, Tiled, Masked>();
        case 8: return fns<T, 8, Tiled, Masked>();
        case 9: return fns<T, 9, Tiled, Masked>();
        case 10: return fns<T, 10, Tiled, Masked>();
        case 11: return Fns{nullptr, nullptr};  // R2_NOP changes nothing
        case 12: return fns<T, 12, Tiled, Masked>();
        case 13: return fns<T, 13, Tiled, Masked>();
        case 14: return fns<T, 14, Tiled, Masked>();
        case 15: return fns<T, 15, Tiled, Masked>();
        case 16: return fns<T, 16, Tiled, Masked>();
        default: return Fns{nullptr, nullptr};
    }
}

template <class T>
Fns pick(const Paint& p, int16_t mode) {
    if (!p.tiled) return pick_mode<T, false, false>(mode);
    if (p.all_drawn) return pick_mode<T, true, false>(mode);
    return pick_mode<T, true, true>(mode);
}

}  // namespace

SpanPainter::SpanPainter(Dc& dc, const Paint& paint, int16_t rop2) : paint_(paint) {
    surface_ = dc.surface();
    if (!surface_ || paint.none) return;
    clip_ = &dc.clip();
    if (clip_->empty()) return;
    box_ = clip_->bounds();
    simple_ = clip_->is_box();
    ox_ = dc.origin_x;
    oy_ = dc.origin_y;
    const Fns f = surface_->format() == Format::Xrgb32 ? pick<uint32_t>(paint_, rop2) : pick<uint8_t>(paint_, rop2);
    fn_ = f.span;
    box_fn_ = f.box;
    if (fn_ && dc.on_screen()) touch_screen();
}

void SpanPainter::clipped(int32_t y, int32_t x0, int32_t x1) {
    if (y < box_.top || y >= box_.bottom || x1 <= box_.left || x0 >= box_.right) return;
    const auto& bands = clip_->bands();
    size_t i = band_hint_;
    if (i >= bands.size() || bands[i].top > y || bands[i].bottom <= y) {
        i = clip_->band_from(y);
        if (i >= bands.size() || bands[i].top > y) return;
        band_hint_ = i;
    }
    const Band& b = bands[i];
    const Span* s = clip_->spans(b);
    for (uint32_t k = 0; k < b.count; ++k) {
        if (s[k].left >= x1) break;
        const int32_t a = std::max(x0, s[k].left), e = std::min(x1, s[k].right);
        if (a < e) fn_(*surface_, paint_, y, a, e);
    }
}

void SpanPainter::box(const Box& b) {
    if (!fn_ || b.empty()) return;
    const Box target{b.left + ox_, b.top + oy_, b.right + ox_, b.bottom + oy_};
    const Box c = target.intersect(box_);
    if (c.empty()) return;
    if (simple_) {
        box_fn_(*surface_, paint_, c.top, c.bottom, c.left, c.right);
        return;
    }
    const auto& bands = clip_->bands();
    for (size_t i = clip_->band_from(c.top); i < bands.size() && bands[i].top < c.bottom; ++i) {
        const Band& band = bands[i];
        const Span* s = clip_->spans(band);
        const int32_t y0 = std::max(band.top, c.top), y1 = std::min(band.bottom, c.bottom);
        for (uint32_t k = 0; k < band.count; ++k) {
            const int32_t a = std::max(c.left, s[k].left), e = std::min(c.right, s[k].right);
            if (a < e) box_fn_(*surface_, paint_, y0, y1, a, e);
        }
    }
}

void SpanPainter::region(const Region& r) {
    if (!fn_) return;
    for (const Band& band : r.bands()) {
        const Span* s = r.spans(band);
        for (int32_t y = band.top; y < band.bottom; ++y)
            for (uint32_t k = 0; k < band.count; ++k) span(y, s[k].left, s[k].right);
    }
}

void put_row(Dc& dc, int32_t x, int32_t y, const uint32_t* values, int32_t n) {
    Surface* s = dc.surface();
    if (!s || n <= 0) return;
    const Region& clip = dc.clip();
    const int32_t sy = y + dc.origin_y, sx = x + dc.origin_x;
    if (clip.empty() || sy < clip.bounds().top || sy >= clip.bounds().bottom) return;
    auto write = [&](int32_t a, int32_t e) {
        if (s->format() == Format::Xrgb32) std::copy(values + (a - sx), values + (e - sx), s->row32(sy) + a);
        else
            for (int32_t i = a; i < e; ++i) s->row(sy)[i] = uint8_t(values[i - sx]);
    };
    const size_t bi = clip.band_from(sy);
    if (bi >= clip.bands().size() || clip.bands()[bi].top > sy) return;
    const Band& band = clip.bands()[bi];
    const Span* sp = clip.spans(band);
    for (uint32_t k = 0; k < band.count; ++k) {
        const int32_t a = std::max(sx, sp[k].left), e = std::min(sx + n, sp[k].right);
        if (a < e) write(a, e);
    }
    if (dc.on_screen()) touch_screen();
}

}  // namespace gdi
