/*
 * Chooses the two ends of a stroke across a box, either the fixed diagonal or one of eight
 * directions picked by the average of the colour's channels.
 */
#include "core/shapes/tip_stroke.h"

#include "core/saver/saver.h"
#include "winlayer/colour.h"

TipStroke tip_stroke(const Saver& s, const Rect& b, const Colour& colour) {
    if (s.shape_colour_mode == 0) return TipStroke{{b.left, b.top}, {b.right, b.bottom}};
    const Rgb c = colour.rgb();
    // Channels 200, 100 and 60 average 120, giving octant 3, bottom right to top left.
    const int32_t octant = (c.r + c.g + c.b) / 3 / 32;
    const int16_t hw = int16_t((b.right - b.left) / 2), hh = int16_t((b.bottom - b.top) / 2);
    const int16_t my = int16_t(b.top + hh);
    switch (octant) {
    case 0: return TipStroke{{b.left, my}, {b.right, my}};
    case 1: return TipStroke{{b.left, b.bottom}, {b.right, b.top}};
    // With an odd width the two middles differ by a pixel: 0..5 gives 3 and 2. Case 6 is the exact
    // reverse.
    case 2: return TipStroke{{int16_t(b.right - hw), b.bottom}, {int16_t(b.left + hw), b.top}};
    case 3: return TipStroke{{b.right, b.bottom}, {b.left, b.top}};
    case 4: return TipStroke{{b.right, my}, {b.left, my}};
    case 5: return TipStroke{{b.right, b.top}, {b.left, b.bottom}};
    case 6: return TipStroke{{int16_t(b.left + hw), b.top}, {int16_t(b.right - hw), b.bottom}};
    default: return TipStroke{{b.left, b.top}, {b.right, b.bottom}};
    }
}
