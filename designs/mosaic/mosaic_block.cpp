// One block of the mosaic: the screen pixels of its sampled window averaged, the colour made
// by the style, and the block painted in its shape. Sampling and painting map the pane
// without its mirror flags.
#include <algorithm>

#include "core/saver/colour_variation.h"
#include "core/spread/pane_painters.h"
#include "core/shapes/pane_shape.h"
#include "core/strokes/strokes.h"
#include "designs/mosaic/mosaic_saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "winlayer/brush.h"
#include "winlayer/paint_dc.h"
#include "winlayer/triangle.h"

namespace {

// The pixel of a world point in the pane, unmirrored.
int16_t block_px(const Saver& s, const Pane& p, float x) { return pane_px(p, view_x(s, x), false); }
int16_t block_py(const Saver& s, const Pane& p, float y) { return pane_py(p, view_y(s, y), false); }

// The sums of the channels of the samples and their count.
struct Samples {
    Rgb sum{0, 0, 0};
    uint32_t n = 0;
};

}  // namespace

bool MosaicSaver::untouched(float x, float y) const {
    return x > xma[0] && x < xma[1] - 1.5f * x_adj && y > yma[0] && y < yma[1] - 1.5f * y_adj;
}

void MosaicSaver::paint_block(Pane& p, float x, float y) {
    if (untouched(x, y)) return;
    int16_t a = 0, b = 0, wa = xa, wb = ya;
    if (ca != 1) {
        double u = rand.uniform();
        a = ftoi16(u * (xa / 2));
        u = rand.uniform();
        b = ftoi16(u * (ya / 2));
        wa = int16_t(xa + 2 * a);
        wb = int16_t(ya + 2 * b);
    }
    float qx = x, qy = y;
    if (warp_blocks) warp(qx, qy);
    // Columns stop at the screen's left and the pane's right edge, rows at the screen's top
    // and the pane's bottom; a waiting message ends the sampling after a column.
    Samples s;
    const float ux = p.x_unit, uy = p.y_unit;
    for (int16_t i = a; i < wa; ++i) {
        const int16_t px = block_px(*this, p, qx + float(i) * ux);
        if (px < 0 || px > p.right) break;
        for (int16_t j = b; j < wb; ++j) {
            const int16_t py = block_py(*this, p, qy + float(j) * uy);
            if (py < 0 || py > p.bottom) break;
            const Rgb c = Colour(GetPixel(dc->hdc, px, py)).rgb();
            s.sum.r += c.r;
            s.sum.g += c.g;
            s.sum.b += c.b;
            ++s.n;
        }
        if (message_waits()) break;
    }
    if (s.n == 0) return;
    paint_shape(p, block_colour(s.sum, s.n, x, y), x, y, a, b, wa, wb);
}

Colour MosaicSaver::block_colour(const Rgb& sum, uint32_t n, float x, float y) {
    if (st == 2) {
        const float level = float(double(sum.r + sum.g + sum.b) / (3.0 * n) / 255.0);
        const Rgb c = colour.rgb();
        return made_colour(ftoi32(c.r * level), ftoi32(c.g * level), ftoi32(c.b * level));
    }
    Colour c = made_colour(int32_t(uint32_t(sum.r) / n), int32_t(uint32_t(sum.g) / n), int32_t(uint32_t(sum.b) / n));
    vary_colour(*this, c, x, y);
    return c;
}

void MosaicSaver::paint_shape(Pane& p, const Colour& c, float x, float y, int16_t a, int16_t b, int16_t wa,
                              int16_t wb) {
    const float ux = p.x_unit, uy = p.y_unit;
    if (st == 1) {
        pw = daw = wa;
        ph = dah = wb;
        mlw = std::max<int16_t>(1, int16_t(std::max(wa, wb) / 2));
        const LayoutPoint at_centre = layout_point(*this, x + float(a + wa / 2) * ux, y + float(b + wb / 2) * uy);
        Colour shape_colour = c;
        draw_shape_in(*this, &p, at_centre.x, at_centre.y, &shape_colour, 1);
        return;
    }
    const int16_t px0 = block_px(*this, p, x + float(a) * ux), py0 = block_py(*this, p, y + float(b) * uy);
    const Rect r = corner_rect(px0, py0, int16_t(px0 + wa), int16_t(py0 + wb));
    const Brush fill(c);
    if (r.right - r.left <= 2 || r.bottom - r.top <= 2) return;
    switch (sh) {
    case 0: dc->fill_rect(r, fill); break;
    case 1:
        if (bb) dc->fill_rect(r, *brush);
        dc->fill_ellipse(r, fill);
        break;
    case 2: {
        const Triangle t(r, ftoi16(cr[2] * 7));
        if (bb) dc->fill_rect(r, *brush);
        dc->fill_polygon(t.points, 3, fill);
        break;
    }
    default: dc->fill_round_rect(r, fill); break;
    }
}
