/*
 * Paints rows, boxes and regions of pixels through a raster mode, cut to a DC's clip. The
 * constructor picks one loop for rows and one for boxes, and leaves both null when there is
 * nothing to paint, so later calls do nothing. Callers pass device coordinates; the DC's origin is
 * added once, and clipping and writing then use surface coordinates. A painter holds pointers to
 * the surface and clip, so both must outlive it unchanged.
 */
#include "platform/gdi/span_painter.h"

#include <algorithm>

#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen_surface.h"

namespace gdi {
namespace {

template <class T>
void fill_run(uint8_t* d, size_t n, uint32_t v) {
    if constexpr (sizeof(T) == 1) fill8(d, n, uint8_t(v));
    else fill32(reinterpret_cast<uint32_t*>(d), n, v);
}

// Does no clipping: x0 and x1 must already lie inside the row, since a negative x0 would turn into
// a huge offset in the cast.
template <class T>
void fill(Surface& s, const SpanInk& ink, int32_t y, int32_t x0, int32_t x1) {
    fill_run<T>(s.row(y) + size_t(x0) * sizeof(T), size_t(x1 - x0), ink.value);
}

// The rows of a box, the row pointer, pitch and value held through the loop.
template <class T>
void fill_box(Surface& s, const SpanInk& ink, int32_t y0, int32_t y1, int32_t x0, int32_t x1) {
    uint8_t* d = s.row(y0) + size_t(x0) * sizeof(T);
    const ptrdiff_t pitch = s.pitch();
    const size_t n = size_t(x1 - x0);
    const uint32_t v = ink.value;
    for (int32_t y = y0; y < y1; ++y, d += pitch) fill_run<T>(d, n, v);
}

void combine(Surface& s, const SpanInk& ink, int32_t y, int32_t x0, int32_t x1) {
    ink.rows->apply(s, y, x0, x1, nullptr);
}

void combine_box(Surface& s, const SpanInk& ink, int32_t y0, int32_t y1, int32_t x0, int32_t x1) {
    ink.rows->apply(s, y0, y1 - y0, 1, x0, x1, nullptr, 0);
}

// The value a solid paint stores under a mode that ignores the destination (R2_BLACK,
// R2_NOTCOPYPEN, R2_COPYPEN, R2_WHITE), if it is one.
std::optional<uint32_t> stored_value(int16_t mode, uint32_t v) {
    // The destination is passed as 0 because these modes do not read it.
    switch (mode) {
        case R2_BLACK: return rop2<R2_BLACK>(v, 0);
        case R2_NOTCOPYPEN: return rop2<R2_NOTCOPYPEN>(v, 0);
        case R2_COPYPEN: return rop2<R2_COPYPEN>(v, 0);
        case R2_WHITE: return rop2<R2_WHITE>(v, 0);
        default: return std::nullopt;
    }
}

}  // namespace

SpanPainter::SpanPainter(Dc& dc, const Paint& paint, int16_t rop2) {
    surface_ = dc.surface();
    if (!surface_ || paint.none || rop2 < R2_BLACK || rop2 > R2_WHITE || rop2 == R2_NOP) return;
    clip_ = &dc.clip();
    if (clip_->empty()) return;
    box_ = clip_->bounds();
    simple_ = clip_->is_box();
    ox_ = dc.origin_x;
    oy_ = dc.origin_y;
    const bool words = surface_->format() == Format::Xrgb32;
    // A tiled paint has no single value to store, so it takes the ROP3 rows even under R2_COPYPEN.
    const std::optional<uint32_t> stored = paint.tiled ? std::nullopt : stored_value(rop2, paint.solid);
    if (stored) {
        // Inverting sets bits above the pixel's own: on an 8-bit surface R2_NOTCOPYPEN turns 5
        // into 0xFFFFFFFA, which the mask cuts to 0xFA.
        ink_.value = *stored & surface_->value_mask();
        fn_ = words ? fill<uint32_t> : fill<uint8_t>;
        box_fn_ = words ? fill_box<uint32_t> : fill_box<uint8_t>;
    } else {
        ink_.rows.emplace(rop3_of_rop2(rop2), paint, surface_->format(), true);
        fn_ = combine;
        box_fn_ = combine_box;
    }
    // Bumped once for the whole painter, so the span and box loops need not do it.
    if (dc.on_screen()) touch_screen();
}

void SpanPainter::clipped(int32_t y, int32_t x0, int32_t x1) {
    if (y < box_.top || y >= box_.bottom || x1 <= box_.left || x0 >= box_.right) return;
    const auto& bands = clip_->bands();
    // Successive spans often fall in the same band, so the last one found is tried before
    // searching again.
    size_t i = band_hint_;
    if (i >= bands.size() || bands[i].top > y || bands[i].bottom <= y) {
        i = clip_->band_from(y);
        // The band found may start below y when the row lies in a gap between bands; nothing is
        // visible there.
        if (i >= bands.size() || bands[i].top > y) return;
        band_hint_ = i;
    }
    const Band& b = bands[i];
    const Span* s = clip_->spans(b);
    for (uint32_t k = 0; k < b.count; ++k) {
        // Relies on the spans of a band running from left to right: once one starts at or past x1,
        // no later one can meet the run.
        if (s[k].left >= x1) break;
        const int32_t a = std::max(x0, s[k].left), e = std::min(x1, s[k].right);
        if (a < e) fn_(*surface_, ink_, y, a, e);
    }
}

void SpanPainter::box(const Box& b) {
    if (!fn_ || b.empty()) return;
    const Box target{b.left + ox_, b.top + oy_, b.right + ox_, b.bottom + oy_};
    const Box c = target.intersect(box_);
    if (c.empty()) return;
    if (simple_) {
        box_fn_(*surface_, ink_, c.top, c.bottom, c.left, c.right);
        return;
    }
    const auto& bands = clip_->bands();
    // Each clip band is cut to the box's rows and painted as smaller boxes: rows [10, 20) against
    // a band [15, 30) give [15, 20).
    for (size_t i = clip_->band_from(c.top); i < bands.size() && bands[i].top < c.bottom; ++i) {
        const Band& band = bands[i];
        const Span* s = clip_->spans(band);
        const int32_t y0 = std::max(band.top, c.top), y1 = std::min(band.bottom, c.bottom);
        for (uint32_t k = 0; k < band.count; ++k) {
            const int32_t a = std::max(c.left, s[k].left), e = std::min(c.right, s[k].right);
            if (a < e) box_fn_(*surface_, ink_, y0, y1, a, e);
        }
    }
}

// Goes through span, which adds the origin and clips, so r must not be shifted beforehand.
void SpanPainter::region(const Region& r) {
    if (!fn_) return;
    for (const Band& band : r.bands()) {
        const Span* s = r.spans(band);
        for (int32_t y = band.top; y < band.bottom; ++y)
            for (uint32_t k = 0; k < band.count; ++k) span(y, s[k].left, s[k].right);
    }
}

// Clipping on the left also skips values: with sx = -3 and a clip span starting at 0, writing
// starts at column 0 with values[3].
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
