// The value of one channel of the wave field at a point of the function plane.
#include <algorithm>
#include <numbers>

#include "app/saver_win.h"
#include "designs/wave_field/wave_field_saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

namespace {

constexpr double pi = std::numbers::pi;

// v folded into a zigzag of period 2 at frequency k: 1 at even whole multiples of 1 / k,
// -1 at odd ones, linear between.
float zigzag(float v, float k) {
    const float t = float(crt::fabs(v)) * k;
    const double whole = crt::floor(t);
    const float z = float(2 * crt::fabs(t - whole) - 1);
    return ftoi32(whole) % 2 == 0 ? -z : z;
}

}  // namespace

void WaveFieldSaver::channel_value(Stack<float>& stack, int16_t c, float x, float y) {
    stack.top = -1;
    if (zigzag_x) x = zigzag(x, zigzag_kx);
    if (zigzag_y) y = zigzag(y, zigzag_ky);
    if (mirror_x) x = float(crt::fabs(x));
    if (mirror_y) y = float(crt::fabs(y));
    if (polar[c] != 0) {
        float r = float(crt::sqrt(x * x + y * y));
        if (polar[c] == 2) r = std::min(r, 1.0f);
        const double a = x != 0 ? crt::atan2(x, -y) : 0.0;
        x = float(a / pi);
        y = float(-2 * (r / std::numbers::sqrt2 - 0.5));
    }
    switch (variant) {
    case cosine_sums: {
        float s = 0;
        for (int16_t i = 0; i < terms; ++i) {
            const float p = float(crt::cos(phase_x(c, i) + i * pi * x) * amp_x(c, i));
            const float q = polar[c] != 0 ? float(amp_y(c, i) * crt::cos(phase_y(c, i) + i * pi * y)) : row_terms(c, i);
            s = product ? s + p * q : s + p + q;
        }
        stack.push(s);
        break;
    }
    case wave_functions:
        if (product) {
            stack.push(float(wave0.value(x) * wave1.value(y)));
        } else {
            stack.push(float(wave0.value(x) + wave1.value(y)));
            const double u = rand.uniform();
            polar[c] = u < swin->run_rands[25] ? 1 : 0;
        }
        break;
    default:
        if (formula) {
            formula->eval(stack, c, x, y, rand);
        } else {
            stack.push(0);
        }
        break;
    }
}
