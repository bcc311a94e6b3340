// The pattern fill of the view box in every pane, clipped to the drawing area's shape.
#include <new>

#include "app/saver_win.h"
#include "core/spread/pane_painters.h"
#include "core/spread/pane_walk.h"
#include "winlayer/paint_dc.h"
#include "winlayer/region.h"

namespace {

// The world points of the outline in the pane's pixels.
void outline_pixels(const Saver& s, List<FloatPoint>& outline, const Pane& p, Point* out) {
    ListIter<FloatPoint> it(outline);
    int16_t i = 0;
    for (it.to_first(); it.cur; it++, i++)
        out[i] = Point{pane_px(p, view_x(s, it.cur->value.x)), pane_py(p, view_y(s, it.cur->value.y))};
}

}  // namespace

// The rectangle follows the pane's flips as the clip region does, so that a mirrored pane
// fills the mirror image of the box even when the view box is off centre.
void Saver::fill_panes(uint32_t rop) {
    List<FloatPoint> outline;
    area_outline(outline, 1);
    const int16_t n = int16_t(outline.count);
    Point* pts = n > 0 ? new (std::nothrow) Point[n] : nullptr;
    if (n > 0 && !pts) return;
    for_layout_panes_stopping_before(*this, [&](const Pane& p) {
        const Rect box = [&] {
            const Corners c = view_box(*this, p);
            return corner_rect(c.x0, c.y0, c.x1, c.y1);
        }();
        // In safe mode, and in panes of 65536 pixels or more, the box is filled unclipped.
        const bool clipped = !swin->safe_mode && int32_t(p.width()) * p.height() < 65536;
        Region clip;
        if (clipped) {
            if (n > 0) {
                outline_pixels(*this, outline, p, pts);
                clip.set_polygon(pts, n, WINDING);
            } else {
                clip.set_ellipse(box.left, box.top, box.right, box.bottom);
            }
            SelectClipRgn(dc->hdc, clip.handle);
        }
        dc->pat_blt(box.left, box.top, int16_t(box.right - box.left), int16_t(box.bottom - box.top), rop);
        if (clipped) SelectClipRgn(dc->hdc, 0);
    });
    delete[] pts;
}
