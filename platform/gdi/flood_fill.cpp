// ExtFloodFill and FloodFill: the 4-connected area is found first by span filling with an
// explicit stack (never recursion), comparing physical pixel values, inside the DC's clip;
// only then is it painted with the DC's brush, so a brush of the area's own colour cannot
// make the search run on.
#include <algorithm>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_painter.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

struct Seed {
    int32_t x, y;
};

}  // namespace

BOOL ExtFloodFill(HDC h, int16_t x, int16_t y, COLORREF colour, UINT type) {
    Dc* d = drawable_dc(h);
    if (!d || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE)) return FALSE;
    const Surface& s = *d->surface();
    const Region& clip = d->clip();
    const Box box = clip.bounds();
    const int32_t sx = x + d->origin_x, sy = y + d->origin_y;
    if (!clip.contains(sx, sy)) return FALSE;
    const uint32_t target = d->physical(colour);
    const bool surface_mode = type == FLOODFILLSURFACE;
    const bool simple = clip.is_box();
    auto fillable = [&](int32_t px, int32_t py) {
        const bool same = s.get(px, py) == target;
        return same == surface_mode && (simple || clip.contains(px, py));
    };
    if (!fillable(sx, sy)) return FALSE;

    const int32_t w = box.right - box.left, hgt = box.bottom - box.top;
    std::vector<uint8_t> seen(size_t(w) * size_t(hgt), 0);
    auto visited = [&](int32_t px, int32_t py) -> uint8_t& {
        return seen[size_t(py - box.top) * size_t(w) + size_t(px - box.left)];
    };
    struct Row {
        int32_t y, x0, x1;
    };
    std::vector<Row> area;
    std::vector<Seed> stack{{sx, sy}};
    while (!stack.empty()) {
        const Seed p = stack.back();
        stack.pop_back();
        if (visited(p.x, p.y) || !fillable(p.x, p.y)) continue;
        int32_t l = p.x, r = p.x;
        while (l > box.left && !visited(l - 1, p.y) && fillable(l - 1, p.y)) --l;
        while (r + 1 < box.right && !visited(r + 1, p.y) && fillable(r + 1, p.y)) ++r;
        for (int32_t i = l; i <= r; ++i) visited(i, p.y) = 1;
        area.push_back(Row{p.y, l, r + 1});
        for (const int32_t ny : {p.y - 1, p.y + 1}) {
            if (ny < box.top || ny >= box.bottom) continue;
            bool in_run = false;
            for (int32_t i = l; i <= r; ++i) {
                const bool ok = !visited(i, ny) && fillable(i, ny);
                if (ok && !in_run) stack.push_back(Seed{i, ny});
                in_run = ok;
            }
        }
    }
    SpanPainter paint(*d, brush_paint(*d, d->state.brush), d->state.rop2);
    for (const Row& r : area) paint.span(r.y - d->origin_y, r.x0 - d->origin_x, r.x1 - d->origin_x);
    return TRUE;
}

BOOL FloodFill(HDC h, int16_t x, int16_t y, COLORREF border) { return ExtFloodFill(h, x, y, border, FLOODFILLBORDER); }
