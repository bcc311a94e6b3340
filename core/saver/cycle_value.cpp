/*
 * Maps the step count to a value by the design's cycle mode.
 */
#include <numbers>

#include "core/saver/saver.h"
#include "core/shapes/shape_painter.h"
#include "platform/win16/crt.h"

float cycle_value(Saver& saver) {
    const uint32_t n = uint32_t(saver.steps);
    switch (saver.cycle_mode) {
    // A ramp falling over 100 steps: n = 0 gives 1, n = 75 gives -0.5.
    case 1: return float(1 - 2 * double(n % 100) / 100);
    case 2: return float(crt::sin(n * std::numbers::pi / 100));
    case 3: return float(saver.wave2.value(float(n / 100)));
    default: return -1;
    }
}
