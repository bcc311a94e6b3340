// The colour transforms of the recolouring design: one read colour in, its new colour out.
// Colours made from channels are palette-relative unless the display is true colour;
// palette colours are entries of the display's palette.
#include <algorithm>

#include "core/saver/colour_variation.h"
#include "core/strokes/strokes.h"
#include "designs/recolour/recolour_saver.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace {

Colour palette_colour(int32_t i) { return Colour(display.palette->colour(int16_t(i))); }

// A channel pulled down towards 0 by a dark cell (p < 128) or up towards 255 by a bright one.
int32_t modulate(int32_t v, int32_t p) { return p < 128 ? v - (128 - p) * v / 256 : v + (p - 128) * (256 - v) / 256; }

}  // namespace

// Only the emboss uses x and y; base_effect works at cur_x, cur_y and patch_modulation at the
// patch's running cell. A transform without a case hands the colour back unchanged.
Colour RecolourSaver::recoloured(const Colour& c, int16_t x, int16_t y) {
    const Rgb v = c.rgb();
    switch (transform) {
    case channel_shift: {
        // Each sum wraps at 256, so 200 shifted by 100 becomes 44 and is not clipped to 255.
        Colour out = made_colour((v.r + pick_red) % 256, (v.g + pick_green) % 256, (v.b + pick_blue) % 256);
        out.jitter(jitter);
        return out;
    }
    case grey_of_channels: {
        const int32_t sum = (channel_mask & 1 ? v.r : 0) + (channel_mask & 2 ? v.g : 0) + (channel_mask & 4 ? v.b : 0);
        // channel_count must equal the number of bits set in channel_mask: with mask 3, channels
        // of 100 and 200 give 300 / 2 = 150.
        const int32_t grey = sum / channel_count;
        return made_colour(grey, grey, grey);
    }
    case darken: {
        Colour out = c;
        out.darken(channel_mask);
        return out;
    }
    case lighten: {
        Colour out = c;
        out.lighten(channel_mask);
        return out;
    }
    case index_emboss:
    case index_emboss_unmirrored: return embossed(c, x, y);
    case base_effect: {
        Colour varied = c;
        vary_colour(*this, varied, cur_x, cur_y);
        return varied;
    }
    // The mean is at most 255, so the scaled index stays below the palette size: with 16 entries a
    // mean of 100 gives 6 and white gives 15.
    case brightness_to_index: return palette_colour((v.r + v.g + v.b) / 3 * int32_t(display.palette->size) / 256);
    case patch_modulation: return modulated(c);
    // The picks are divisors here and must not be 0; 200 with a pick of 30 falls to 180.
    case floor_to_multiples: return made_colour(v.r - v.r % pick_red, v.g - v.g % pick_green, v.b - v.b % pick_blue);
    case index_map_lookup: return palette_colour(index_map[nearest_index(c)]);
    case channel_curves: return made_colour(level_maps[0][v.r], level_maps[1][v.g], level_maps[2][v.b]);
    case quantise: return made_colour(v.r / quantum * quantum, v.g / quantum * quantum, v.b / quantum * quantum);
    case tint: {
        const float s = float((v.r + v.g + v.b) / 3 / 255.0);
        const Rgb t = colour.rgb();
        return made_colour(ftoi32(t.r * double(s)), ftoi32(t.g * double(s)), ftoi32(t.b * double(s)));
    }
    default: return c;
    }
}

Colour RecolourSaver::embossed(const Colour& c, int16_t x, int16_t y) {
    const int16_t i0 = nearest_index(c);
    const int16_t nx = int16_t(std::clamp<int32_t>(x + dx, 0, display.width));
    const int16_t ny = int16_t(std::clamp<int32_t>(y + dy, 0, display.height));
    const Rgb near = pixel_channels(dc->hdc, nx, ny);
    const int16_t i1 = nearest_index(made_colour(near.r, near.g, near.b));
    const int16_t n = display.palette->size;
    // An equal neighbour gives index_shift itself, so flat areas take one colour. A negative index
    // wraps once: 10 + 128 - 200 = -62 becomes 194 with 256 entries.
    int32_t k = int32_t(i0) + index_shift - i1;
    if (k < 0) k += n;
    if (k < 0) k = 0;
    return palette_colour(k);
}

// Takes the patch cell at patch_row, patch_col and then steps on, column first and back to the
// first cell after the last, so the pattern follows the order of the calls. A cell of 128 changes
// nothing; for a channel of 200, cell 64 gives 200 - 64 * 200 / 256 = 150 and cell 192 gives 200 +
// 64 * 56 / 256 = 214.
Colour RecolourSaver::modulated(const Colour& c) {
    const int32_t p = patch(patch_row, patch_col);
    const Rgb v = c.rgb();
    const Colour out = made_colour(modulate(v.r, p), modulate(v.g, p), modulate(v.b, p));
    if (++patch_col >= int32_t(patch.n)) {
        patch_col = 0;
        if (++patch_row >= int32_t(patch.m)) patch_row = 0;
    }
    return out;
}
