/*
 * Resolves a colour to three channels, changes them and packs them again. Most operations go
 * through map_channels, which reads with rgb() and writes with set_rgb(), so a palette index comes
 * out as an RGB value. random() and next() instead take a palette entry and let vary() alter it;
 * they need display.palette to be set.
 */
#include "winlayer/colour.h"

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Each channel c of the mask becomes change(c).
template <class F>
void map_channels(Colour& colour, int16_t mask, F change) {
    Rgb c = colour.rgb();
    if (mask & 1) c.r = change(c.r);
    if (mask & 2) c.g = change(c.g);
    if (mask & 4) c.b = change(c.b);
    colour.set_rgb(c);
}

// The distance from the centre, 1 at a corner of the square -1..1.
double centre_distance(float x, float y) { return crt::sqrt((double(x) * x + double(y) * y) / 2); }

// Each channel towards 255 by the weight w.
void towards_white(Colour& colour, float w) {
    // With w = 0.5 a channel of 55 becomes 155; w = 0 keeps it and w = 1 gives 255.
    map_channels(colour, 7, [w](int32_t c) { return ftoi32(c + (255 - c) * double(w)); });
}

}  // namespace

Rgb Colour::rgb() const {
    if ((value >> 24) == 1 && display.palette) {
        const PALETTEENTRY& e = display.palette->entry(LOWORD(value));
        return Rgb{e.peRed, e.peGreen, e.peBlue};
    }
    return Rgb{GetRValue(value), GetGValue(value), GetBValue(value)};
}

void Colour::set_rgb(const Rgb& c) {
    // The casts wrap instead of clamping: 260 becomes 4.
    const BYTE r = BYTE(c.r), g = BYTE(c.g), b = BYTE(c.b);
    value = true_colour ? RGB(r, g, b) : PALETTERGB(r, g, b);
}

void Colour::random(int16_t kind) {
    const Palette& palette = *display.palette;
    const double u = run_rand().uniform();
    value = palette.colour(ftoi16(u * palette.size));
    vary(kind);
}

void Colour::next(int16_t kind) {
    const Palette& palette = *display.palette;
    if (!palette.palette_mode) {
        random(kind);
        return;
    }
    // The value may no longer equal a palette entry after vary(), so the nearest one is the
    // starting point. The remainder wraps the last entry to entry 0.
    const int32_t i = int32_t(GetNearestPaletteIndex(palette.handle, value));
    value = palette.colour(int16_t((i + 1) % palette.size));
    vary(kind);
}

void Colour::vary(int16_t kind) {
    const Rgb c = rgb();
    Rgb out;
    if (kind == 4) {
        const int16_t form = run_rand().range(2, 5);
        out = form == 0 ? Rgb{c.r, c.g, 0} : Rgb{c.b, c.b, c.b};
    } else if (kind == 5) {
        const int16_t form = run_rand().range(5, 4);
        constexpr int32_t forms = 5;
        const Rgb all[forms] = {{0, 0, c.b}, {0, c.b, c.b}, {c.b, c.b, c.b}, {(c.r + 1) / 2, 0, c.b}, {255, 255, 0}};
        out = all[form];
    } else if (kind >= 9 && kind <= 12) {
        // No draw here: green is capped at red and blue dropped, so (100, 200, 50) becomes (100,
        // 100, 0).
        out = Rgb{c.r, c.g < c.r ? c.g : c.r, 0};
    } else {
        return;
    }
    value = PALETTERGB(BYTE(out.r), BYTE(out.g), BYTE(out.b));
}

void Colour::print(std::ostream& out) const {
    const Rgb c = rgb();
    out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void Colour::lighten(int16_t mask) {
    // Integer division makes 0 become 85 but leaves 253 and 254 as they are, so repeated calls
    // need not reach 255.
    map_channels(*this, mask, [](int32_t c) { return c + (255 - c) / 3; });
}

void Colour::darken(int16_t mask) {
    map_channels(*this, mask, [](int32_t c) { return c * 2 / 3; });
}

void Colour::shade(float x, float y, float intensity, int16_t flag) {
    const double d = centre_distance(x, y);
    // With flag set, the factor falls from 1 at the centre to 1 - intensity at a corner; otherwise
    // it rises from intensity at the centre and is capped at 1. The square root softens it: flag
    // 1, intensity 0.75 at (1, 1) gives f = 0.25, w = 0.5, and a channel of 200 becomes 100.
    double f = flag ? 1 - intensity * d : intensity + d;
    if (!flag && f > 1) f = 1;
    const float rounded = float(f);
    const float w = float(crt::sqrt(crt::fabs(rounded)));
    map_channels(*this, 7, [w](int32_t c) { return ftoi32(c * double(w)); });
}

void Colour::glow(float x, float y, float intensity, int16_t flag) {
    const double d = centre_distance(x, y);
    // The flag puts the strongest glow at the centre, otherwise at the corners. At (0.5, 0.5) with
    // intensity 1, d = 0.5 gives a weight of 0.25.
    const double e = flag ? 1 - d : d;
    towards_white(*this, float(e * e * intensity));
}

void Colour::fade(float f) {
    if (f < 0) {
        towards_white(*this, float(double(f) * f));
    } else if (f > 0) {
        // f = 0.5 gives w = 0.75, so 200 becomes 150.
        const float w = float(1 - double(f) * f);
        map_channels(*this, 7, [w](int32_t c) { return ftoi32(c * double(w)); });
    }
}

void Colour::jitter(int16_t amplitude) {
    if (amplitude == 0) return;
    const uint16_t span = uint16_t(amplitude);
    const int32_t half = amplitude / 2;
    int32_t c[3] = {0, 0, 0};
    const Rgb in = rgb();
    const int32_t from[3] = {in.r, in.g, in.b};
    for (int k = 0; k < 3; ++k) {
        const double u = run_rand().uniform();
        // With amplitude 10 and u = 0 the offset is -5: a channel of 2 becomes -3 and wraps to
        // 253, so a dark channel can turn bright.
        int32_t v = from[k] + ftoi32(u * span) - half;
        if (v < 0) v += 256;
        else if (v > 255) v -= 256;
        c[k] = v;
    }
    set_rgb(Rgb{c[0], c[1], c[2]});
}
