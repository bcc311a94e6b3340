// The polar outline of a design: a closed curve of 4..103 points round the centre whose
// radius follows the wave function wave0, made once per design.
#include <numbers>

#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

void Saver::make_outline_arrays() {
    if (outline_made) return;
    const double a = outline_on ? rand.uniform() : double(outline_param);
    const uint16_t n = uint16_t(ftoi16(a * 100 + 4));
    outline_x.resize(n, 0, 1);
    outline_y.resize(n, 0, 1);
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(2.0 * i / n);
        const double rho = (wave0.value(t) + 1) / 2;
        outline_x[i] = float(rho * crt::cos(std::numbers::pi * t));
        outline_y[i] = float(rho * crt::sin(std::numbers::pi * t));
    }
    outline_made = 1;
}
