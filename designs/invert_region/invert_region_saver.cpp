/*
 * Picks one of three raster operations by a skewed random index and hands it to fill_panes; when
 * inversion is off or safe mode is on, it draws nothing but still holds the picture.
 */
#include "designs/invert_region/invert_region_saver.h"

#include "app/saver_win.h"
#include "core/saver/pacing.h"
#include "platform/win16/gdi.h"

namespace {

// Skewed toward the first: 11/18, 5/18, 2/18.
constexpr DWORD operations[3] = {PATPAINT, PATINVERT, DSTINVERT};

}  // namespace

int16_t InvertRegionSaver::number() const { return 8; }
int16_t InvertRegionSaver::works_on_erased() const { return 0; }
void InvertRegionSaver::draw_spread5() { decline(); }

void InvertRegionSaver::draw() {
    if (swin->invert_region && !swin->safe_mode) {
        const int16_t i = rand.range(3, 2);
        fill_panes(operations[i]);
    }
    hold_picture(*this);
}
