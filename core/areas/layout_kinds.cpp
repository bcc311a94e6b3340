/*
 * Fills the saver's list of warp codes by bounded rejection: each slot is drawn again while the
 * spread type or the blob shape refuses its code.
 */
#include "core/areas/layout_kinds.h"

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"

namespace {

constexpr int16_t max_draws = 12;

bool type_passes(int16_t code) {
    if (spread_type == 8 || spread_type == 9) return code == 0;
    if (spread_type == 10) return code != 2 && code != 3 && code != 11;
    return true;
}

bool style_passes(int16_t code) {
    const int16_t style = swin->blob_shape;
    return !((style == 2 || style == 3) && (code == 3 || code == 7));
}

}  // namespace

void choose_kinds(Saver& saver) {
    saver.warp_count = int16_t(ftoi16(6 * saver.rand.uniform()) + 1);
    saver.warp_ops.fill(0);
    for (int16_t i = 0; i < saver.warp_count; ++i) {
        for (int16_t draws = 1;; ++draws) {
            const int16_t code = saver.rand.range(18, 4);
            saver.warp_ops[i] = code;
            if (type_passes(code) && style_passes(code)) break;
            // The code is already stored, so when the draws run out or a message is waiting, the
            // refused one stays in its slot.
            if (draws >= max_draws || message_waits()) break;
        }
    }
}
