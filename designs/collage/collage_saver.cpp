/*
 * Stretches one random screen rectangle into the panes, drawing on top of what earlier copies
 * left. The draw method picks the source and the outline once per tick, then the pane walk passes
 * both to copy_into, which sets a clip, copies and removes the clip again. The copies counter runs
 * on across panes and ticks and decides which raster operation is used.
 */
#include "designs/collage/collage_saver.h"

#include <new>

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "core/spread/pane_painters.h"
#include "core/spread/pane_walk.h"
#include "core/saver/scan_budget.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/region.h"

namespace {

// Panes of this many pixels or more are drawn without the area clip.
constexpr int32_t clip_limit = 65536;

}  // namespace

CollageSaver::CollageSaver() {
    const DWORD high = DWORD(ftoi32(256 * rand.uniform()));
    const DWORD low = DWORD(ftoi32(32767 * rand.uniform()));
    rop = high << 16 | low;
    period = int16_t(rand.range(16, 3) + 1);
    copies = 0;
    shadow = 0;
}

int16_t CollageSaver::number() const { return 12; }
int16_t CollageSaver::works_on_erased() const { return 0; }
int16_t CollageSaver::duration() const { return 4; }

void CollageSaver::draw() {
    // In safe mode nothing is copied, but the step count and the hold below still run.
    if (!swin->safe_mode) {
        const int16_t w = display.width, h = display.height;
        Source source;
        source.x = ftoi16(rand.uniform() * w);
        source.y = ftoi16(rand.uniform() * h);
        // The size is taken from what remains beyond the corner: on a screen 640 wide, x = 600 and
        // a draw of 0.5 give 20 + 1 = 21. The added 1 avoids an empty source.
        source.w = int16_t(ftoi16(rand.uniform() * (w - source.x)) + 1);
        source.h = int16_t(ftoi16(rand.uniform() * (h - source.y)) + 1);
        extend_budget(*this);
        List<FloatPoint> outline;
        area_outline(outline, 1);
        const int16_t n = int16_t(outline.count);
        Point* points = n > 0 ? new (std::nothrow) Point[n] : nullptr;
        // An empty outline needs no points and selects the ellipse clip; if the allocation fails,
        // this tick copies nothing.
        if (n == 0 || points) {
            resumable_pane_walk(*this, [&](const Pane& p) { copy_into(p, outline, points, source); });
        }
        delete[] points;
    }
    if (step()) hold_picture(*this);
}

void CollageSaver::copy_into(const Pane& p, List<FloatPoint>& outline, Point* points, const Source& source) {
    extend_budget(*this);
    Region clip;
    // A pane of 256 by 255 is clipped, while one of 256 by 256 reaches the limit and fills its
    // whole view box.
    const bool clipped = int32_t(p.width()) * p.height() < clip_limit;
    if (clipped) {
        if (points) {
            ListIter<FloatPoint> it(outline);
            int16_t i = 0;
            for (it.to_first(); it.cur; it++, i++)
                points[i] = Point{pane_px(p, view_x(*this, it.cur->value.x)), pane_py(p, view_y(*this, it.cur->value.y))};
            clip.set_polygon(points, i, WINDING);
        } else {
            const Corners c = view_box(*this, p);
            const Rect box = corner_rect(c.x0, c.y0, c.x1, c.y1);
            clip.set_ellipse(box.left, box.top, box.right, box.bottom);
        }
        // GDI keeps its own copy of the region, so clip may be destroyed when the method ends.
        SelectClipRgn(dc->hdc, clip.handle);
    }
    // Since copies starts at 0, the first copy is plain; with period 3 so are the fourth and the
    // seventh.
    const DWORD operation = copies % period == 0 ? SRCCOPY : rop;
    // The copy lands in the view box by the pane's scales and offsets, unmirrored.
    const float lx0 = view.mid_x - view.half_w, ly0 = view.mid_y - view.half_h;
    const float lx1 = view.mid_x + view.half_w, ly1 = view.mid_y + view.half_h;
    const int16_t x = pane_px(p, lx0, false), y = pane_py(p, ly0, false);
    const int16_t dw = int16_t(pane_px(p, lx1, false) - x), dh = int16_t(pane_py(p, ly1, false) - y);
    dc->stretch(x, y, dw, dh, source.x, source.y, source.w, source.h, operation);
    copies = int16_t(copies + 1);
    // A null region lifts the clip, which would otherwise limit later drawing on this device
    // context.
    if (clipped) SelectClipRgn(dc->hdc, 0);
}
