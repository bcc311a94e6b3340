/*
 * Samples two waves at whole-number quotients of the step count: at a width of 640, steps 0 to 639
 * all give x argument 0.
 */
#include "core/areas/wander_point.h"

#include <cstdint>

#include "core/saver/saver.h"
#include "winlayer/display.h"

void wander_point(const Saver& saver, float& x, float& y) {
    const uint32_t n = uint32_t(saver.steps);
    x = float(saver.wave1.value(float(n / uint32_t(display.width))));
    y = float(saver.wave0.value(float(n / uint32_t(display.height))));
}
