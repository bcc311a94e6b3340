// Drawing with the DC's pen: thin (1-pixel) lines by exact clipped Bresenham stepping,
// dashed styles with their gaps in the background colour (OPAQUE mode) or left alone,
// and wide pens as capsules: every pixel whose centre lies within half the pen width of
// the segment, so wide lines have round ends. All through the DC's ROP2 mode and clip.
#pragma once

#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/span_painter.h"

namespace gdi {

class PenStroke {
public:
    explicit PenStroke(Dc& dc);

    // False for the null pen, an invalid pen or a DC that cannot draw.
    bool draws() const { return draws_; }
    int32_t width() const { return width_; }
    bool inside_frame() const { return inside_frame_; }
    bool styled() const { return styled_; }
    const SpanPainter& painter() const { return pen_; }
    SpanPainter& painter() { return pen_; }

    // A line from (x0, y0) to (x1, y1), device coordinates. A thin line leaves out its end
    // pixel; the dash pattern runs on from one line to the next of the same stroke.
    void line(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    // One pixel of the outline of a figure at dash position s (styled pens only).
    void styled_pixel(int32_t x, int32_t y, int32_t s);

private:
    void thin(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void wide(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    bool dash_on(int32_t s) const;

    Dc& dc_;
    bool draws_ = false;
    bool styled_ = false;
    bool inside_frame_ = false;
    int32_t width_ = 1;
    int16_t style_ = PS_SOLID;
    uint32_t pen_value_ = 0;
    SpanPainter pen_;
    SpanPainter gap_;  // dashes' gaps in OPAQUE mode
    bool gaps_ = false;
    int32_t phase_ = 0;
};

}  // namespace gdi
