// Ellipses and round rectangles with the DC's pen and brush.
#include <algorithm>
#include <cmath>

#include "platform/gdi/figure.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

Box normalised(int32_t l, int32_t t, int32_t r, int32_t b) {
    return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

RowSpan ellipse_in(const Box& b, int32_t inset, int32_t y) { return ellipse_row(inset_box(b, inset), y); }

// Dash position of an outline pixel: the arc length to it, measured round from the right.
auto arc_position(const Box& b) {
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    const double a = std::max(1.0, (b.right - b.left) / 2.0), c = std::max(1.0, (b.bottom - b.top) / 2.0);
    const double scale = (a + c) / 2.0;
    return [=](int32_t x, int32_t y) {
        double t = std::atan2((y + 0.5 - cy) / c, (x + 0.5 - cx) / a);
        if (t < 0) t += 2 * M_PI;
        return int32_t(t * scale);
    };
}

}  // namespace
}  // namespace gdi

using namespace gdi;

BOOL Ellipse(HDC h, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    const Box box = normalised(left, top, right, bottom);
    draw_figure(*d, box, ellipse_in, arc_position(box));
    return TRUE;
}

BOOL RoundRect(HDC h, int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t cw, int16_t ch) {
    Dc* d = drawable_dc(h);
    if (!d) return FALSE;
    const Box box = normalised(left, top, right, bottom);
    const int32_t w = std::abs(int32_t(cw)), hgt = std::abs(int32_t(ch));
    // Corners shrink and grow with the figure, keeping their centres.
    auto shape = [=](const Box& b, int32_t inset, int32_t y) {
        return round_rect_row(inset_box(b, inset), std::max(0, w - 2 * inset), std::max(0, hgt - 2 * inset), y);
    };
    draw_figure(*d, box, shape, arc_position(box));
    return TRUE;
}
