// Brushes resolved into paints for one DC: solid colours, hatches over the background
// colour (or over nothing in TRANSPARENT mode), and 8 x 8 patterns.
#include "platform/gdi/brush.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/span_painter.h"

namespace gdi {
namespace {

// A pattern pixel taken from its bitmap's format into the DC's surface format.
uint32_t convert_pattern_pixel(Format from, Format to, uint32_t v) {
    if (from == to) return v;
    return xrgb_to_pixel(to, pixel_xrgb(from, v));
}

}  // namespace

Paint brush_paint(Dc& dc, HBRUSH handle) {
    Brush* b = find<Brush>(handle);
    if (!b || b->style == BS_NULL || !dc.surface()) return Paint::nothing();
    if (b->style == BS_SOLID) return Paint::colour(dc.physical(b->colour));
    Paint p;
    p.tiled = true;
    p.org_x = dc.state.brush_org_x;
    p.org_y = dc.state.brush_org_y;
    if (b->style == BS_HATCHED) {
        const uint32_t fg = dc.physical(b->colour);
        const uint32_t bg = dc.physical(dc.state.bk_colour);
        p.all_drawn = dc.state.bk_mode != TRANSPARENT;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool line = hatch_bit(b->hatch, x, y);
                p.tile[y][x] = line ? fg : bg;
                if (line) p.drawn[y] = uint8_t(p.drawn[y] | 1 << x);
            }
        return p;
    }
    const Format to = dc.surface()->format();
    if (b->pattern_format == Format::Mono) {
        const uint32_t one = dc.physical(dc.state.bk_colour);
        const uint32_t zero = dc.physical(dc.state.text_colour);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) p.tile[y][x] = b->pattern[y][x] & 1 ? one : zero;
        return p;
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) p.tile[y][x] = convert_pattern_pixel(b->pattern_format, to, b->pattern[y][x]);
    return p;
}

}  // namespace gdi
