// The blobs and the hatch: small shapes at random places of the box in palette colours
// near the given colour, each after its shadow when the design draws shadows.
#include "core/fills/texture_fills.h"

#include <algorithm>

#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills_box.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/brush.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

using namespace texture_fills;

namespace {

void fill_ellipse_in(Saver& saver, const Colour& colour, const Rect& r) {
    Brush brush(colour);
    saver.dc->fill_ellipse(r, brush);
}

// One blob with its corner at (x0, y0) and the far corner (x1, y1).
void draw_blob(Saver& saver, NearbyColours& near, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    // The shadow is the same ellipse moved 4 pixels right and down, painted first so that the blob
    // covers all but its exposed edge.
    if (saver.shadow)
        fill_ellipse_in(saver, saver.shadow_colour,
                        Rect(int16_t(std::min(x0, x1) + 4), int16_t(std::min(y0, y1) + 4),
                             std::max(int16_t(x0 + 5), int16_t(x1 + 4)), std::max(int16_t(y0 + 5), int16_t(y1 + 4))));
    const Colour c = near.pick();
    // The corners are put in order and the far sides kept at least one pixel past x0 and y0, so
    // the rectangle is never empty.
    fill_ellipse_in(saver, c,
                    Rect(std::min(x0, x1), std::min(y0, y1), std::max(int16_t(x0 + 1), x1), std::max(int16_t(y0 + 1), y1)));
}

}  // namespace

// Fixes the blob count from the box's area up front, then places each blob independently, so blobs
// may overlap; a waiting message ends the loop early and leaves the fill partial.
void fill_blobs(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const int16_t idx = nearest_index(colour);
    if (too_small(left, top, right, bottom)) return;
    EllipticClip clip(saver, blob_clip(), left, top, right, bottom);
    const Box box(left, top, right, bottom);
    // The area of a large box does not fit 16 bits.
    const int32_t area = box.width() * box.height();
    // The area is divided by 8 in integers before scaling, and the added 1 still gives one blob
    // when cr[20] is 0. An area of 800 with cr[20] at 0.5 gives 0.5 * 100 + 1 = 51.
    const int32_t n = ftoi32(saver.cr[20] * double(area / 8) + 1);
    NearbyColours near(saver, idx);
    // Corners stay 10 pixels short of the far edges to leave room for the blob. In a box narrower
    // than that the range is 0, so every blob starts at box.l and may cross the far edge.
    const int32_t sx = std::max(int32_t(0), box.width() - 10), sy = std::max(int32_t(0), box.height() - 10);
    for (int32_t i = 0; i < n && !message_waits(); ++i) {
        const double ux = saver.rand.uniform();
        const int16_t x0 = int16_t(box.l + ftoi16(ux * sx));
        const double uy = saver.rand.uniform();
        const int16_t y0 = int16_t(box.t + ftoi16(uy * sy));
        const double uw = saver.rand.uniform();
        const int16_t x1 = std::min(display.width, int16_t(x0 + ftoi16(8 * uw) + 3));
        const double uh = saver.rand.uniform();
        const int16_t y1 = std::min(display.height, int16_t(y0 + ftoi16(8 * uh) + 3));
        // Drops blobs that the screen edge has cut to 2 pixels or less: on a 640 pixel wide
        // screen, x0 = 638 has x1 limited to 640 and is skipped.
        if (x1 - x0 > 2 && y1 - y0 > 2) draw_blob(saver, near, x0, y0, x1, y1);
    }
}

void fill_hatch(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    const int16_t idx = nearest_index(colour);
    if (too_small(left, top, right, bottom)) return;
    EllipticClip clip(saver, blob_clip(), left, top, right, bottom);
    const Box box(left, top, right, bottom);
    // The count follows the square root of the area, so it grows with the box's side: 100 by 100
    // with cr[20] at 0.5 gives 100 lines. With no added 1, a cr[20] of 0 draws none.
    const int32_t n = ftoi32(crt::sqrt(double(box.width() * box.height())) * 2 * saver.cr[20]);
    NearbyColours near(saver, idx);
    // Ends anywhere from the box's left and top edges to one past its right and bottom.
    const int32_t across = box.width() + 1, down = box.height() + 1;
    for (int32_t i = 0; i < n && !message_waits(); ++i) {
        const double u0 = saver.rand.uniform();
        const int16_t x0 = int16_t(box.l + ftoi16(u0 * across));
        const double u1 = saver.rand.uniform();
        const int16_t y0 = int16_t(box.t + ftoi16(u1 * down));
        const double u2 = saver.rand.uniform();
        const int16_t x1 = int16_t(box.l + ftoi16(u2 * across));
        const double u3 = saver.rand.uniform();
        const int16_t y1 = int16_t(box.t + ftoi16(u3 * down));
        // The line's shadow lies just one pixel right and down, and goes first so that the
        // coloured line stays on top where they cross.
        if (saver.shadow)
            screen_line(saver, saver.shadow_colour, 1, PS_SOLID, Point{int16_t(x0 + 1), int16_t(y0 + 1)},
                        Point{int16_t(x1 + 1), int16_t(y1 + 1)});
        const Colour c = near.pick();
        screen_line(saver, c, 1, PS_SOLID, Point{x0, y0}, Point{x1, y1});
    }
}
