/*
 * Draws the design's settings from one random stream, so the order of the draws decides the
 * picture. The constructor picks the figure first; only the surface figure takes a formula, cell
 * steps and its own line width, while the others choose a line type. Size and tilt are set before
 * the build functions called by the switch, and the face colours' range comes last.
 */
#include "designs/wireframe/wireframe_saver.h"

#include <algorithm>
#include <new>
#include <numbers>

#include "app/saver_win.h"
#include "platform/win16/convert.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

constexpr double pi = std::numbers::pi;

// Colour pairs drawn before the range is taken as it is.
constexpr int16_t colour_range_tries = 1000;

}  // namespace

WireframeSaver::WireframeSaver() {
    figure = swin->desktop_mode ? int16_t(0) : swin->choose_variant(6, 26);
    swin->note_variant(26, figure);
    surface_max = 0;
    surface_scanned = 0;
    if (figure == 5) {
        surface.reset(new (std::nothrow) Formula(rand, 0));
        const double u1 = rand.uniform();
        // The floor keeps the step above zero: scan_maximum adds x_adj until x passes 1 and would
        // otherwise not finish a row.
        x_adj = float(std::max(u1, 2.0 * x_unit));
        const double u2 = rand.uniform();
        y_adj = float(std::max(u2, 2.0 * y_unit));
        if (swin->start_mode == 0) {
            lt = 0;
            passes = 1;
        }
        const double u3 = rand.uniform();
        mlw = min_width = int16_t(ftoi16(3 * u3) + 1);
        width_step = 0;
        anchor_follow = 0;
    } else {
        lt = choose_line_type();
    }
    set_decr_lines(lt);
    const double u = rand.uniform();
    size = float(u * 0.70710678);
    // A draw of 0.5 gives a size of about 0.354 and a reach of 0.5, so larger figures drift less.
    reach = float(1 - size * std::numbers::sqrt2);
    for (float* tilt : {&tilt_x, &tilt_y, &tilt_z}) {
        const double t = rand.uniform();
        *tilt = float((2 * t - 1) * pi);
    }
    switch (figure) {
    case 0: build_prism(); break;
    case 1: build_square_face(); break;
    case 2: build_grids(); break;
    case 3: build_box(); break;
    case 4: build_ring(); break;
    default: break;
    }
    choose_colour_range();
}

int16_t WireframeSaver::number() const { return 26; }
int16_t WireframeSaver::duration() const { return 3; }
void WireframeSaver::spread_changed() { set_decr_lines(lt); }

// A pair with hi above lo, or the last pair drawn when a message waits or the tries run out.
void WireframeSaver::choose_colour_range() {
    const int16_t n = display.palette->size;
    for (int16_t tries = 1;; ++tries) {
        const double u1 = rand.uniform();
        colour_lo = ftoi16(n * u1);
        const double u2 = rand.uniform();
        colour_hi = ftoi16(n * u2);
        // Equal pairs are drawn again too: 40 and 40 is refused, 40 and 90 taken.
        if (colour_hi > colour_lo || message_waits() || tries >= colour_range_tries) break;
    }
    colour_dir = 1;
    colour_index = colour_lo;
}
