// The spray: one dot at the point, or repeats tries at offsets of at most half the shape's
// cells each way, the small offsets likelier, each kept with the spray density.
#include <algorithm>

#include "core/fills/dot_kinds.h"
#include "core/saver/saver.h"
#include "core/fills/texture_fills.h"
#include "platform/win16/convert.h"
#include "utility/random.h"

namespace {

// A signed offset below half: the skewed size, then a coin for its sign.
int16_t offset(Saver& saver, int16_t half) {
    const int16_t size = saver.rand.range(uint16_t(half), saver.spray_skew);
    const double u = saver.rand.uniform();
    return ftoi16(2 * u) == 1 ? size : int16_t(-size);
}

}  // namespace

void spray(Saver& saver, int16_t dot_kind, int16_t x, int16_t y, const Colour& colour) {
    const int16_t hw = int16_t(saver.daw / 2), hh = int16_t(saver.dah / 2);
    const int32_t side = std::min(saver.daw, saver.dah), r2 = side * side;
    for (int16_t i = 0; i < saver.repeats; ++i) {
        int16_t dx = 0, dy = 0, made = 1;
        if (saver.repeats != 1) {
            const double u = saver.rand.uniform();
            made = int16_t(u < saver.spray_density);
            dx = offset(saver, hw);
            dy = offset(saver, hh);
        }
        if (!made) continue;
        if (saver.spray_shape == 1 && int32_t(dx) * dx + int32_t(dy) * dy >= r2) continue;
        paint_dot(saver, dot_kind, int16_t(x + dx), int16_t(y + dy), colour);
    }
}
