/*
 * Changes the colour in place by the design's variation kind; its random parameters and function
 * program set the strength.
 */
#include "core/saver/colour_variation.h"

#include "core/saver/saver.h"
#include "winlayer/colour.h"

void vary_colour(Saver& s, Colour& c, float x, float y) {
    switch (s.avt) {
    case 1: c.lighten(s.channel_mask); break;
    case 2: c.darken(s.channel_mask); break;
    case 3: c.shade(x, y, s.cr[25], s.shade_flag); break;
    case 4: c.glow(x, y, s.cr[25], s.shade_flag); break;
    case 5: {
        // Swapping the arguments mirrors the function's pattern in the diagonal.
        const float f = s.cr[24] < 0.5f ? s.eval_function(0, x, y) : s.eval_function(0, y, x);
        c.fade(s.cr[25] * f);
        break;
    }
    default: break;
    }
}
