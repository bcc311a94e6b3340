// Span writing: the raster engine's innermost loops. A Paint is a pen or brush resolved
// for one DC and one call (a pixel value, or an 8 x 8 tile of them aligned to the brush
// origin); a SpanPainter writes horizontal spans of it through a ROP2 mode, inside the
// DC's clip. The loops are chosen once per painter, never per pixel.
#pragma once

#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

namespace gdi {

struct Paint {
    bool none = false;   // draws nothing (null brush)
    bool tiled = false;  // tile[][] instead of solid
    bool all_drawn = true;
    uint32_t solid = 0;
    uint32_t tile[8][8];  // read only when tiled
    uint8_t drawn[8] = {};  // tiled and !all_drawn: bit x of row y set where the tile draws
    int32_t org_x = 0, org_y = 0;  // surface position of tile (0, 0), taken modulo 8

    static Paint colour(uint32_t value) {
        Paint p;
        p.solid = value;
        return p;
    }
    static Paint nothing() {
        Paint p;
        p.none = true;
        return p;
    }
    uint32_t at(int32_t sx, int32_t sy) const {
        return tiled ? tile[(sy - org_y) & 7][(sx - org_x) & 7] : solid;
    }
    bool draws(int32_t sx, int32_t sy) const {
        return !tiled || all_drawn || (drawn[(sy - org_y) & 7] >> ((sx - org_x) & 7) & 1);
    }
};

// The DC's brush as a paint (its colours resolved, its pattern aligned).
Paint brush_paint(Dc& dc, HBRUSH brush);
// A solid paint of a colour on the DC.
inline Paint colour_paint(Dc& dc, COLORREF c) { return Paint::colour(dc.physical(c)); }

using SpanFn = void (*)(Surface&, const Paint&, int32_t y, int32_t x0, int32_t x1);
using BoxFn = void (*)(Surface&, const Paint&, int32_t y0, int32_t y1, int32_t x0, int32_t x1);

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
            if (x0 < x1) fn_(*surface_, paint_, y, x0, x1);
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
    Paint paint_;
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
