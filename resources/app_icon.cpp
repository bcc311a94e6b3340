// The icon is drawn from one eighth of a disc (the wedge between an axis and a diagonal),
// mirrored across both axes and both diagonals like the panes of a kaleidoscope. Its
// colours are the sixteen VGA colours, so a palette display shows it unchanged.
#include "resources/app_icon.h"

#include <cmath>
#include <utility>

namespace resources {
namespace {

constexpr uint32_t black = 0x000000, navy = 0x000080, teal = 0x008080, purple = 0x800080;
constexpr uint32_t red = 0xFF0000, yellow = 0xFFFF00, aqua = 0x00FFFF, white = 0xFFFFFF;
constexpr uint32_t fuchsia = 0xFF00FF, blue = 0x0000FF;

double sq(double v) { return v * v; }

// The colour at (a, b) of the wedge a >= b >= 0, centre at the origin; r = its radius.
uint32_t wedge_colour(double a, double b, double r) {
    if (r >= 14.9) return black;
    if (r >= 13.4) return teal;
    if (r < 2.3) return white;
    if (r < 4.2) return red;
    if (sq(a - 8.2) / 14.0 + sq(b) / 3.2 < 1.0) return sq(a - 8.2) / 4.0 + sq(b) < 1.0 ? white : yellow;
    if (sq(a - 9.0) / 28.0 + sq(b) / 9.0 < 1.0) return red;
    if (sq(a - 7.6) + sq(b - 7.6) < 3.3) return aqua;
    if (sq(a - 7.6) + sq(b - 7.6) < 7.5) return blue;
    if (r >= 11.6 && b > 2.2) return purple;
    if (std::fabs(a - b) < 0.75 && r < 11.6) return fuchsia;
    return navy;
}

}  // namespace

kernel::IconImage app_icon() {
    kernel::IconImage icon;
    icon.name = "APP_ICON";
    icon.width = 32;
    icon.height = 32;
    icon.and_mask.assign(32 * 32, 1);
    icon.colours.assign(32 * 32, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            double a = std::fabs(x - 15.5), b = std::fabs(y - 15.5);
            double r = std::sqrt(a * a + b * b);
            if (r >= 16.0) continue;  // outside the disc: the screen shows through
            if (b > a) std::swap(a, b);
            icon.and_mask[size_t(y * 32 + x)] = 0;
            icon.colours[size_t(y * 32 + x)] = wedge_colour(a, b, r);
        }
    }
    return icon;
}

}  // namespace resources
