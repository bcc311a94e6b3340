// The drawing operations that fill with a brush, through a region where the shape needs
// one, and the region inversion.
#include "winlayer/dc.h"

#include <algorithm>

#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/region.h"

namespace {

int16_t side(int16_t lo, int16_t hi) { return int16_t(hi - lo + 1); }

// Fills a region made for the fill and deletes it; nothing when it could not be made.
void fill_made_region(HDC hdc, HRGN region, const Brush& brush) {
    if (!region) return;
    FillRgn(hdc, region, brush.handle);
    DeleteObject(region);
}

}  // namespace

void Dc::fill_rect(const Rect& r, const Brush& brush) { FillRect(hdc, &r, brush.handle); }

void Dc::fill_round_rect(const Rect& r, const Brush& brush) {
    const int16_t w = side(r.left, r.right), h = side(r.top, r.bottom);
    if (w <= 2 || h <= 2) return;
    fill_made_region(hdc, CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, int16_t(w / 4), int16_t(h / 4)),
                     brush);
}

void Dc::fill_ellipse(const Rect& r, const Brush& brush) {
    if (side(r.left, r.right) <= 2 || side(r.top, r.bottom) <= 2) return;
    fill_made_region(hdc, CreateEllipticRgnIndirect(&r), brush);
}

void Dc::fill_polygon(const Point* points, int16_t count, const Brush& brush) {
    fill_made_region(hdc, CreatePolygonRgn(points, count, WINDING), brush);
}

void Dc::fill_screen(const Brush& brush) {
    fill_rect(Rect(0, 0, std::max(display.width, int16_t(1)), std::max(display.height, int16_t(1))), brush);
}

void Dc::invert_region(const Region& region) { InvertRgn(hdc, region.handle); }
