// The filled kinds on the box about the point: blob (13) and diamond (33).
#include <cstdlib>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/shapes/shape_kinds.h"
#include "platform/win16/convert.h"
#include "winlayer/paint_dc.h"
#include "winlayer/triangle.h"

namespace {

// Both sides must differ by at least 3 pixels, so a box from 10 to 12 is refused. The absolute
// values let corners in either order pass.
bool roomy(const Rect& box) { return std::abs(box.right - box.left) > 2 && std::abs(box.bottom - box.top) > 2; }

}  // namespace

void draw_blob(const PaneShape& sh) {
    Saver& s = sh.s;
    Rect box;
    if (!sh.centred_box(box) || !roomy(box)) return;
    const Brush fill(sh.colour);
    const Rect r = corner_rect(box.left, box.top, box.right, box.bottom);
    const int16_t style = swin->blob_shape;
    if (style == 3) {
        const Triangle t(r, ftoi16(s.cr[2] * 7.0));
        if (s.shadow) {
            // Reusing t.kind gives the shadow the same triangle as the shape itself.
            const Triangle copy(moved(r, 4), t.kind);
            const Brush shade(s.shadow_colour);
            s.dc->fill_polygon(copy.points, 3, shade);
        }
        s.dc->fill_polygon(t.points, 3, fill);
        return;
    }
    // Style 2 forces rectangles. Other styles compare two numbers: cr[10] of 0.7 against a run
    // value of 0.5 gives rectangles, 0.3 gives ellipses.
    const bool rectangles = style == 2 || s.cr[10] >= swin->run_rands[10];
    auto draw = [&](const Rect& q, const Brush& b) {
        if (rectangles)
            s.dc->fill_rect(q, b);
        else
            s.dc->fill_ellipse(q, b);
    };
    // The shadow goes first so that the shape covers their overlap.
    if (s.shadow) draw(moved(r, 4), Brush(s.shadow_colour));
    draw(r, fill);
}

void draw_diamond(const PaneShape& sh) {
    Saver& s = sh.s;
    Rect box;
    if (!sh.centred_box(box) || !roomy(box)) return;
    const int16_t mx = int16_t((box.left + box.right) / 2), my = int16_t((box.top + box.bottom) / 2);
    // The edge midpoints run in order round the outline, so the polygon does not cross itself. A
    // box 10..20 by 30..50 gives (15,30), (20,40), (15,50), (10,40).
    Point points[4] = {{mx, box.top}, {box.right, my}, {mx, box.bottom}, {box.left, my}};
    if (s.shadow) {
        Point copy[4];
        for (int i = 0; i < 4; ++i) copy[i] = Point{int16_t(points[i].x + 4), int16_t(points[i].y + 4)};
        fill_points(s, copy, 4, s.shadow_colour);
    }
    fill_points(s, points, 4, sh.colour);
}
