// SaverState::make_spots: the spots of the run, pixel points laid out in one of five ways
// (none, lines, the running design's outline, bars, scattered points).
#include "app/saver_state.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/rect.h"

namespace {

// The grid step along a side: a 64th of it, at least 1 pixel so that small screens end.
int16_t grid_step(int16_t side) { return int16_t(side / 64 > 0 ? side / 64 : 1); }

// One straight line of spots: a random slope and offset, then every step pixels along a
// side of a_side pixels the point whose other coordinate (on the line) lies inside
// b_side; add(a, b) gets the coordinate along the side first.
template <class Add>
void add_line(int16_t a_side, int16_t b_side, int16_t step, Add add) {
    const int16_t r = run_rand().range(10, 3);
    const double tilt = run_uniform();
    const float slope = float(r * (2 * tilt - 1));
    const double at = run_uniform();
    const int32_t start = ftoi32(at * b_side);
    const double shift = run_uniform();
    const float offset = float(start * (2 * shift - 1));
    for (int32_t a = 0; a < a_side; a += step) {
        const int32_t b = ftoi32(a * double(slope) + offset);
        if (b >= 0 && b < b_side) add(int16_t(a), int16_t(b));
    }
}

}  // namespace

void SaverState::make_spots() {
    spots.clear();
    const int16_t kind = run_rand().range(5, 5);
    const int16_t w = display.width;
    const int16_t h = display.height;
    const int16_t sx = grid_step(w);
    const int16_t sy = grid_step(h);
    switch (kind) {
        case 1: {
            const double u = run_uniform();
            const int16_t n = int16_t(ftoi32(16 * u) + 1);
            for (int16_t line = 0; line < n; ++line) {
                const double d = run_uniform();
                if (ftoi32(2 * d) != 0)
                    add_line(w, h, sx, [&](int16_t x, int16_t y) { spots.append(Point{x, y}); });
                else
                    add_line(h, w, sy, [&](int16_t y, int16_t x) { spots.append(Point{x, y}); });
            }
            break;
        }
        case 2:
            if (!current_saver) break;
            current_saver->make_outline_arrays();
            for (uint16_t i = 0; i < current_saver->outline_x.count && i < current_saver->outline_y.count; ++i) {
                const int16_t x = ftoi16(w * (current_saver->outline_x.data[i] + 1.0) / 2);
                const int16_t y = ftoi16(h * (current_saver->outline_y.data[i] + 1.0) / 2);
                spots.append(Point{x, y});
            }
            break;
        case 3:
            for (int32_t x = 0; x < w; x += sx) {
                const double u = run_uniform();
                const int32_t top = ftoi32(u * h);
                for (int32_t y = 0; y <= top; y += sy) spots.append(Point{int16_t(x), int16_t(y)});
            }
            break;
        case 4: {
            const double u = run_uniform();
            const int16_t n = int16_t(ftoi32(16 * u) + 1);
            for (int16_t i = 0; i < n; ++i) {
                const double ux = run_uniform();
                const int16_t x = ftoi16(ux * w);
                const double uy = run_uniform();
                const int16_t y = ftoi16(uy * h);
                spots.append(Point{x, y});
            }
            break;
        }
        default:
            break;
    }
}

int16_t SaverState::has_spot_in(const Rect& r) const {
    for (const ListNode<Point>* n = spots.last; n; n = n->prev)
        if (n->value.x >= r.left && n->value.x <= r.right && n->value.y >= r.top && n->value.y <= r.bottom) return 1;
    return 0;
}
