// The blend fill: the colour laid over the pixels already on the screen, weighted per
// pixel by the design's screen patch, from the box's top-left corner.
#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "core/fills/texture_fills.h"
#include "core/fills/texture_fills_box.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

using namespace texture_fills;

namespace {

// ((256 - w) old + w c) / 256 in unsigned 16-bit arithmetic, low byte kept.
int32_t blend(int32_t old, int32_t c, uint16_t w) {
    const uint16_t sum = uint16_t(uint16_t(256 - w) * uint16_t(old) + w * uint16_t(c));
    return uint8_t(sum / 256);
}

}  // namespace

void fill_blend(Saver& saver, const Colour& colour, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (too_small(left, top, right, bottom)) return;
    if (saver.patch.m == 1) saver.grab_patch();
    EllipticClip clip(saver, int16_t(!swin->safe_mode), left, top, right, bottom);
    const Matrix<int16_t>& patch = saver.patch;
    const Rgb c = colour.rgb();
    const HDC hdc = saver.dc->hdc;
    for (int32_t i = 0; i < patch.n; ++i) {
        for (int32_t j = 0; j < patch.m; ++j) {
            const int32_t x = left + i, y = top + j;
            if (x >= display.width || y >= display.height) continue;
            const uint16_t w = uint16_t(patch(patch.row_base + j, patch.col_base + i));
            const Rgb old = pixel_channels(hdc, int16_t(x), int16_t(y));
            const Colour made = made_colour(blend(old.r, c.r, w), blend(old.g, c.g, w), blend(old.b, c.b, w));
            SetPixel(hdc, int16_t(x), int16_t(y), made.value);
        }
    }
}
