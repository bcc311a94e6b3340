// The block mosaic of the backdrop: overlapping rows of small blocks over the view box of
// each large enough pane, in half the colour scaled by a ramp from the top to the bottom
// of the box (or from its centre outwards) and jittered per block.
#include <algorithm>

#include "core/fills/backdrop_parts.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace backdrop {

namespace {

// The draws shared by every pane: the jitter span, the ramp's two ends and its form.
struct MosaicPlan {
    Rgb base;
    int16_t span;  // per-block channel jitter 0 .. span - 1, less half of it
    double f1;     // the ramp at the bottom (or the centre)
    double f2;     // the ramp at the top (or the corners)
    int16_t radial;
};

int16_t small_size(Saver& s) {
    const double u = s.rand.uniform();
    return ftoi16(16 * u);
}

int16_t block_channel(int32_t base, double t, int16_t offset) {
    return int16_t(std::max(0, ftoi32(base * t + offset)));
}

class MosaicPane {
public:
    MosaicPane(Saver& saver, const Pane& pane, const MosaicPlan& plan_) : s(saver), p(pane), plan(plan_) {}

    void draw() {
        const ViewBox box(s);
        const Point a = pane_pixel(p, box.low.x, box.low.y, 1), b = pane_pixel(p, box.high.x, box.high.y, 1);
        x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        x = int16_t(x0 + small_size(s));
        w = int16_t(small_size(s) + 2);
        y = y0;
        h = int16_t(small_size(s) + 2);
        cx = (x0 + x1) / 2.0;
        cy = (y0 + y1) / 2.0;
        reach = crt::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
        if (display.height / 8 > y1 - y0 || display.width / 8 > x1 - x0) return;
        do {
            row();
            x = int16_t(p.left + small_size(s));
            w = int16_t(small_size(s) + 2);
            y = int16_t(y + h / 2);
            h = int16_t(small_size(s) + 2);
        } while (y + h < y1 && !message_waits());
    }

private:
    void row() {
        t = plan.f1 + (y1 - y) * (plan.f2 - plan.f1) / (y1 - y0);
        do {
            block();
            x = int16_t(x + w);
            w = int16_t(small_size(s) + 2);
        } while (x + w < x1 && !message_waits());
    }

    void block() {
        const int16_t hh = int16_t(h / 2 + s.rand.range(uint16_t(h / 2), -2));
        const int16_t ys = y == y0 ? small_size(s) : int16_t(0);
        const int16_t dr = jitter();
        const int16_t dg = jitter();
        const int16_t db = jitter();
        if (plan.radial == 1) t = plan.f1 + crt::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) * (plan.f2 - plan.f1) / reach;
        const Colour colour = made_colour(block_channel(plan.base.r, t, dr), block_channel(plan.base.g, t, dg),
                                          block_channel(plan.base.b, t, db));
        const int16_t top = int16_t(y + ys), bottom = int16_t(y + ys + hh), right = int16_t(x + w);
        const Brush brush(colour);
        s.dc->fill_rect(Rect(std::min(x, right), std::min(top, bottom), std::max(int16_t(x + 1), right),
                             std::max(int16_t(top + 1), bottom)),
                        brush);
    }

    int16_t jitter() {
        const double u = s.rand.uniform();
        return int16_t(ftoi16(plan.span * u) - plan.span / 2);
    }

    Saver& s;
    const Pane& p;
    const MosaicPlan& plan;
    int16_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int16_t x = 0, w = 0, y = 0, h = 0;
    double cx = 0, cy = 0, reach = 0;
    double t = 0;
};

}  // namespace

void draw_mosaic(Saver& s, const Colour& c) {
    const Rgb ch = c.rgb();
    MosaicPlan plan;
    plan.base = Rgb{ch.r / 2, ch.g / 2, ch.b / 2};
    const double a = s.rand.uniform();
    plan.span = ftoi16(34 * a);
    plan.f1 = s.rand.uniform();
    plan.f2 = s.rand.uniform();
    const double r = s.rand.uniform();
    plan.radial = ftoi16(2 * r);
    for_layout_panes_stopping_after(s, [&](const Pane& p) { MosaicPane(s, p, plan).draw(); });
}

}  // namespace backdrop
