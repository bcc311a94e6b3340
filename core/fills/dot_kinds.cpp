#include "core/fills/dot_kinds.h"

#include "app/saver_win.h"
#include "core/saver/saver.h"
#include "core/strokes/strokes.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace {

void pixel(Saver& saver, int16_t x, int16_t y, const Colour& colour) {
    if (saver.shadow) SetPixel(saver.dc->hdc, int16_t(x + 1), int16_t(y + 1), saver.shadow_colour.value);
    SetPixel(saver.dc->hdc, x, y, colour.value);
}

// Each channel half-way from the pixel's to the colour's, truncating toward the pixel's.
void half_way(Saver& saver, int16_t x, int16_t y, const Colour& colour) {
    const Rgb old = pixel_channels(saver.dc->hdc, x, y), c = colour.rgb();
    const Colour made = made_colour(old.r + (c.r - old.r) / 2, old.g + (c.g - old.g) / 2, old.b + (c.b - old.b) / 2);
    SetPixel(saver.dc->hdc, x, y, made.value);
}

// The dot itself, then each neighbour takes the average of the colour and the pixel two
// steps out in its direction, where that pixel lies on the screen.
void smudge(Saver& saver, int16_t x, int16_t y, const Colour& colour) {
    const HDC hdc = saver.dc->hdc;
    SetPixel(hdc, x, y, colour.value);
    const Rgb c = colour.rgb();
    for (int16_t k = -1; k <= 1; ++k) {
        if (message_waits()) continue;
        const int32_t far_x = x + 2 * k;
        if (far_x < 0 || far_x >= display.width) continue;
        for (int16_t l = -1; l <= 1; ++l) {
            const int32_t far_y = y + 2 * l;
            if ((k == 0 && l == 0) || far_y < 0 || far_y >= display.height) continue;
            const Rgb old = pixel_channels(hdc, int16_t(far_x), int16_t(far_y));
            const Colour made = made_colour((old.r + c.r) / 2, (old.g + c.g) / 2, (old.b + c.b) / 2);
            SetPixel(hdc, int16_t(x + k), int16_t(y + l), made.value);
        }
    }
}

// A stroke of five pixels' reach, upright or level by the run's lean.
void hair(Saver& saver, int16_t x, int16_t y, const Colour& colour) {
    const double u = saver.rand.uniform();
    const int16_t upright = int16_t(swin->run_rands[1] > u);
    const Point a = upright ? Point{x, int16_t(y - 2)} : Point{int16_t(x - 2), y};
    const Point b = upright ? Point{x, int16_t(y + 2)} : Point{int16_t(x + 2), y};
    if (saver.shadow)
        screen_line(saver, saver.shadow_colour, 1, PS_SOLID, Point{int16_t(a.x + 1), int16_t(a.y + 1)},
                    Point{int16_t(b.x + 1), int16_t(b.y + 1)});
    screen_line(saver, colour, 1, PS_SOLID, a, b);
}

}  // namespace

void paint_dot(Saver& saver, int16_t kind, int16_t x, int16_t y, const Colour& colour) {
    switch (kind) {
        case 0:
        case 1: pixel(saver, x, y, colour); break;
        case 9: half_way(saver, x, y, colour); break;
        case 11: smudge(saver, x, y, colour); break;
        case 12: hair(saver, x, y, colour); break;
        default: break;
    }
}
