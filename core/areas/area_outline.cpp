// The outline of the drawing area in world coordinates: the closed polygon of the area
// type, none where the area is drawn as the ellipse of the view box, or at times a random
// polar curve from the wave function wave0.
#include <numbers>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"

namespace {

// 2 pi / 50 as the float nearest it.
constexpr float circle_step = 0.12566371f;

void append_all(List<FloatPoint>& list, std::initializer_list<FloatPoint> points) {
    for (const FloatPoint& p : points) list.append(p);
}

void polar_outline(Saver& s, List<FloatPoint>& list) {
    const int16_t n = int16_t(ftoi16(100 * s.rand.uniform()) + 4);
    for (int16_t i = 0; i < n; ++i) {
        const float t = float(2.0 * i / n);
        const double r = s.wave0.value(t);
        list.append(FloatPoint(float(r * crt::cos(std::numbers::pi * t)), float(r * crt::sin(std::numbers::pi * t))));
    }
}

}  // namespace

void Saver::area_outline(List<FloatPoint>& list, int16_t flag) {
    list.clear();
    const double u = rand.uniform();
    if (swin->run_rands[27] > u && spread_mode == 0 && swin->blob_shape == 0) return polar_outline(*this, list);
    switch (at) {
    case 0: append_all(list, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}); break;
    case 1:
        if (flag) break;
        for (int16_t i = 0; i < 50; ++i)
            list.append(FloatPoint(float(crt::cos(i * circle_step)), float(crt::sin(i * circle_step))));
        break;
    case 2: append_all(list, {{-0.5f, -1}, {0.5f, -1}, {1, 1}, {-1, 1}}); break;
    case 4: append_all(list, {{0, -1}, {1, -1}, {0, 1}, {-1, 1}}); break;
    case 5: append_all(list, {{-1, 1}, {1, -1}, {1, 1}, {-1, 1}}); break;
    case 6: append_all(list, {{-1, 1}, {-1, -1}, {1, -1}, {-1, 1}}); break;
    default: break;
    }
}
