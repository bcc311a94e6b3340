// Span writing: the raster engine's innermost loops. A SpanPainter writes horizontal spans
// of a Paint through a ROP2 mode, inside the DC's clip. The loops are chosen once per
// painter, never per pixel: a solid value that ignores the destination is stored as a fill,
// anything else goes through the mode's ROP3 rows (each pattern row worked out once, then
// written a vector at a time).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/dc.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/region.h"
#include "platform/gdi/rop3_rows.h"

namespace gdi {

// The DC's brush as a paint (its colours resolved, its pattern aligned).
Paint brush_paint(Dc& dc, HBRUSH brush);
// A solid paint of a colour on the DC.
inline Paint colour_paint(Dc& dc, COLORREF c) { return Paint::colour(dc.physical(c)); }

// What a painter's loops read: the value that a mode ignoring the destination stores, or
// the mode's ROP3 rows.
struct SpanInk {
    uint32_t value = 0;
    std::optional<Rop3Rows> rows;
};
using SpanFn = void (*)(Surface&, const SpanInk&, int32_t y, int32_t x0, int32_t x1);
using BoxFn = void (*)(Surface&, const SpanInk&, int32_t y0, int32_t y1, int32_t x0, int32_t x1);

class SpanPainter {
public:
    SpanPainter(Dc& dc, const Paint& paint, int16_t rop2);

    bool active() const { return fn_ != nullptr; }
    // Device coordinates; [x0, x1).
    void span(int32_t y, int32_t x0, int32_t x1) {
        if (!fn_ || x0 >= x1) return;
        y += oy_;
        x0 += ox_;
        x1 += ox_;
        if (simple_) {
            if (y < box_.top || y >= box_.bottom) return;
            if (x0 < box_.left) x0 = box_.left;
            if (x1 > box_.right) x1 = box_.right;
            if (x0 < x1) fn_(*surface_, ink_, y, x0, x1);
            return;
        }
        clipped(y, x0, x1);
    }
    void pixel(int32_t x, int32_t y) { span(y, x, x + 1); }
    // A rectangle [left, right) x [top, bottom), device coordinates.
    void box(const Box& b);
    // Every pixel of a region given in device coordinates.
    void region(const Region& r);

    const Box& clip_box() const { return box_; }
    int32_t origin_x() const { return ox_; }
    int32_t origin_y() const { return oy_; }

private:
    void clipped(int32_t y, int32_t x0, int32_t x1);

    Surface* surface_ = nullptr;
    const Region* clip_ = nullptr;
    SpanInk ink_;
    SpanFn fn_ = nullptr;
    BoxFn box_fn_ = nullptr;
    Box box_;
    bool simple_ = true;
    int32_t ox_ = 0, oy_ = 0;
    size_t band_hint_ = 0;
};

// Writes n pixel values (already in the surface's format) from device (x, y) rightwards,
// as they are, inside the DC's clip.
void put_row(Dc& dc, int32_t x, int32_t y, const uint32_t* values, int32_t n);

}  // namespace gdi
