/*
 * Ordered comparisons against fixed limits or the saver's snapped row bounds; values already in
 * range pass through unchanged.
 */
#include "core/areas/area_clamp.h"

#include "core/saver/saver.h"

float clamp_unit(float v) { return v < -1 ? -1.0f : v > 1 ? 1.0f : v; }

float clamp_to_row(const Saver& saver, float x, float y) {
    const float lo = saver.area_min_x(y);
    const float hi = saver.area_max_x(y);
    return x < lo ? lo : x > hi ? hi : x;
}
