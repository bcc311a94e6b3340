/*
 * Takes points from world to screen in two steps, layout_point through the view and pane_pixel
 * through one pane, so callers map a point once and reuse it for each pane. Colours are looked up
 * in the display's palette. The jitter helpers draw from the design's own generator, so the order
 * of calls decides which values each one gets.
 */
#include "core/strokes/strokes.h"

#include <algorithm>

#include "platform/win16/convert.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"
#include "winlayer/pen.h"

LayoutPoint layout_point(const Saver& saver, float x, float y) {
    const ZoomWindow& v = saver.view;
    return LayoutPoint{float(v.mid_x + double(v.half_w) * x), float(v.mid_y + double(v.half_h) * y)};
}

// Mirroring turns about the pane's origin: with ox 100, sx 50 and lx 0.5 the pixel is 125, flipped
// 75.
Point pane_pixel(const Pane& pane, float lx, float ly, int16_t apply_flips) {
    const double sx = (apply_flips == 1 && pane.flip_x) ? -double(pane.sx) : double(pane.sx);
    const double sy = (apply_flips == 1 && pane.flip_y) ? -double(pane.sy) : double(pane.sy);
    return Point{ftoi16(pane.ox + sx * lx), ftoi16(pane.oy + sy * ly)};
}

int16_t nearest_index(const Colour& colour) { return display.palette->index_of(colour.value); }

Colour made_colour(int32_t red, int32_t green, int32_t blue) {
    Colour c;
    c.set_rgb(Rgb{red, green, blue});
    return c;
}

Rgb pixel_channels(HDC dc, int16_t x, int16_t y) {
    // Outside the clipping region GetPixel answers CLR_INVALID, which comes out as 255, 255, 255.
    const COLORREF old = GetPixel(dc, x, y);
    return Rgb{GetRValue(old), GetGValue(old), GetBValue(old)};
}

float jittered(Saver& saver, float v, int16_t cells, float unit) {
    const double u = saver.rand.uniform();
    // A draw of 0.75 with 8 cells moves v by +4 units, 0.5 leaves it in place.
    return float(std::clamp(v + (2 * u - 1) * cells * unit, -1.0, 1.0));
}

Colour neighbour_colour(Saver& saver, const Colour& colour) {
    const int16_t idx = nearest_index(colour);
    const double u = saver.rand.uniform();
    // The truncated third gives -1, 0 or 1: draws of 0.2, 0.5 and 0.9 step down, stay and step up.
    const int16_t step = int16_t((ftoi16(3 * u) - 1) * saver.index_jitter);
    return Colour(display.palette->colour(int16_t(idx + step)));
}

void screen_line(Saver& saver, const Colour& colour, int16_t width, int16_t style, Point a, Point b) {
    const int16_t w = display.width, h = display.height;
    // A width below 1 draws one pixel wide (and never asks the pen for a random width).
    Pen pen(colour, std::max(width, int16_t(1)), style);
    saver.dc->select_pen(pen);
    // LineTo leaves out its end pixel, so the end may reach w and h while the start stops one
    // short.
    MoveToEx(saver.dc->hdc, std::min(int16_t(a.x), int16_t(w - 1)), std::min(int16_t(a.y), int16_t(h - 1)), nullptr);
    LineTo(saver.dc->hdc, std::min(int16_t(b.x), w), std::min(int16_t(b.y), h));
    // Must come before pen leaves scope, as a GDI pen must not be deleted while selected.
    saver.dc->restore_pen();
}

int16_t current_pen_width(const Saver& saver) { return saver.pen ? saver.pen->width : saver.mlw; }

int16_t current_pen_style(const Saver& saver) { return saver.pen ? saver.pen->style : int16_t(PS_SOLID); }
