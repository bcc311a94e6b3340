// The per-step cost decr: how much of the picture budget one step spends, so that every
// shape kind and line type fills about the same share of the screen before its picture
// ends. B is about the number of drawing areas that fit on the screen. The products can
// exceed 32 bits: they are formed in double or 64 bits and saturate when stored.
#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/strokes/brush_tip.h"
#include "core/shapes/kind_tables.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "winlayer/display.h"

namespace {

int32_t screen_areas(const Saver& s) {
    const int64_t screen = int64_t(display.width) * display.height;
    return sat32(screen / (int64_t(s.area_width()) * s.area_height()));
}

bool under_two_pixels(const Saver& s) { return s.x_unit > 1 || s.y_unit > 1; }

// Pixels per world unit (the square root of the pixels per unit area).
double density(const Saver& s) { return crt::sqrt(1 / (double(s.x_unit) * s.y_unit)); }

// Cells times layers of the design's tip, made on first use.
double tip_cells(Saver& s) {
    const BrushTip* t = s.brush_tip();
    return t ? double(tip_width(t)) * tip_height(t) * t->layers : 0;
}

int32_t largest(int32_t a, int32_t b, int32_t c) {
    const int32_t ab = a > b ? a : b;
    return ab > c ? ab : c;
}

int32_t doubled(int32_t v) { return sat32(int64_t(v) * 2); }

int32_t kind_decr(Saver& s, int16_t kind, int32_t b) {
    const double B = b;
    const double P = double(s.mfbw) * s.mfbh;
    const double ax = crt::fabs(s.x_adj);
    const double A = ax > 0.25 ? ax : 0.25;
    const double rootA = crt::sqrt(A);
    const double m = s.mlw;
    const double along = s.repeats * double(s.spray_density);
    switch (kind_cost(kind)) {
    case KindCost::base: return b;
    case KindCost::dots: return sat32(B * along);
    case KindCost::double_dots: return sat32(2 * B * along);
    case KindCost::nine_dots: return sat32(9 * B * along);
    case KindCost::line: return sat32(int64_t(sat32(B * density(s) / 16 * m)) * s.passes);
    case KindCost::glow_line: return sat32(double(sat32(B * density(s) / 16 * m * m)) * 8 * (m + 2) / m);
    case KindCost::outline_line: return sat32(double(sat32(B * density(s) / 16 * m)) * (m + 2) / m);
    case KindCost::thick_line: return sat32(B * density(s) * m * m * 8 * s.passes);
    case KindCost::box_half: return sat32(B * P * A / 2);
    case KindCost::box_width: return sat32(B * P * rootA / 4 * m);
    case KindCost::box_quarter: return sat32(B * P * rootA / 4);
    case KindCost::row: return sat32(B * A * s.area_width());
    case KindCost::box: return sat32(B * P);
    case KindCost::box_squared: return sat32(B * P * rootA * 2 * m * m);
    case KindCost::box_root: return sat32(B * P * rootA);
    case KindCost::box_16: return sat32(B * P * rootA * 16);
    case KindCost::box_8: return sat32(B * P * rootA * 8);
    case KindCost::tip_line: return sat32(B * tip_cells(s) * density(s) / 16);
    case KindCost::tip: return sat32(B * tip_cells(s));
    }
    return b;
}

int32_t line_decr(Saver& s, int16_t line_type, int32_t& b) {
    const double B = b;
    const double m = s.mlw;
    switch (line_type) {
    case 0: return sat32(int64_t(b) * s.mlw * s.mlw * s.passes);
    case 1: return sat32(B * m * m * 8 * (m + 2) / m);
    case 2: return sat32(B * m * m * (m + 2) / m);
    case 3: {
        if (s.bzdt >= 25 && s.bzdt <= 32) s.prdt = s.bzdt;
        s.set_decr(s.bzdt);
        b = sat32(int64_t(b) * s.decr);
        return sat32(s.decr / (double(s.x_unit) * s.y_unit));
    }
    case 4: return sat32(B * crt::sqrt(s.passes * double(layout_width) * layout_height));
    case 5:
    case 6:
    case 7: return sat32(B * crt::sqrt(double(layout_width) * layout_height));
    case 8: return sat32(B * tip_cells(s) * density(s) / 8);
    default: return b;
    }
}

}  // namespace

void Saver::set_decr(int16_t kind) {
    const int32_t b = screen_areas(*this);
    if (under_two_pixels(*this)) {
        decr = sat32(int64_t(ic) + 1);
    } else {
        decr = kind_decr(*this, kind, b);
        if (swin->speed == 3) decr = doubled(decr);
        if (shadow) decr = doubled(decr);
        if (decr > ic) decr = ic / 4;
    }
    decr = largest(b, decr, 1);
}

void Saver::set_decr_lines(int16_t line_type) {
    swin->note_lv(lt);
    int32_t b = screen_areas(*this);
    if (under_two_pixels(*this)) {
        decr = sat32(int64_t(ic) + 1);
    } else {
        decr = line_decr(*this, line_type, b);
        if (swin->speed == 3) decr = doubled(decr);
        if (int64_t(decr) > int64_t(ic) - 1) decr = sat32(int64_t(ic) - 1);
    }
    decr = largest(b, decr, 1);
}
