/*
 * Helpers that the fill code calls round one box: a size test, corner ordering, a clip held for a
 * scope and a repeatable colour draw near one palette index.
 */
#include "core/fills/texture_fills_box.h"

#include <algorithm>

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"
#include "winlayer/palette.h"

namespace texture_fills {

int16_t too_small(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Widened before subtracting, as 16-bit corners can lie up to 65535 apart.
    const int32_t across = int32_t(right) - left, down = int32_t(bottom) - top;
    return int16_t((across < 0 ? -across : across) <= 2 || (down < 0 ? -down : down) <= 2);
}

Box::Box(int16_t left, int16_t top, int16_t right, int16_t bottom)
    : l(std::min(left, right)),
      t(std::min(top, bottom)),
      r(std::max(int16_t(left + 1), right)),
      b(std::max(int16_t(top + 1), bottom)) {}

int16_t blob_clip() { return int16_t(!swin->safe_mode && swin->blob_shape == 1); }

EllipticClip::EllipticClip(Saver& saver, int16_t on, int16_t left, int16_t top, int16_t right, int16_t bottom)
    : saver_(saver), on_(on) {
    // The destructor tests the same flag, so with on at 0 the clip of the device context is left
    // alone.
    if (!on_) return;
    region_.set_ellipse(left, top, right, bottom);
    SelectClipRgn(saver_.dc->hdc, region_.handle);
}

EllipticClip::~EllipticClip() {
    if (on_) SelectClipRgn(saver_.dc->hdc, 0);
}

NearbyColours::NearbyColours(Saver& saver, int16_t idx)
    : saver_(saver), idx_(idx), k_(ftoi16(8 * double(saver.cr[8]) + 1)) {}

Colour NearbyColours::pick() {
    const int16_t size = display.palette->size;
    // With idx 10 and k 3 the entry falls in 7 .. 13.
    int32_t e = idx_ - k_ + saver_.rand.range(uint16_t(2 * k_ + 1), 2);
    // Entries below the palette wrap to its end: -2 with 256 entries becomes 254.
    if (e < 0) e += size;
    if (e >= size) e %= size;
    return Colour(display.palette->colour(int16_t(e)));
}

}  // namespace texture_fills
