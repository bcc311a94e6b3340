// A colour value as the drawing passes it around: a COLORREF whose high byte says whether
// it names a palette entry (1), a palette-relative RGB (2) or a plain RGB (0), with the
// operations the designs use to pick and alter colours. Random draws come from the run's
// generator. A colour made from red, green and blue is a plain RGB on a true-colour
// display and a palette-relative RGB otherwise, unless an operation says otherwise.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/win16/gdi.h"
#include "utility/printable.h"

// Three channel values of a colour.
struct Rgb {
    int32_t r;
    int32_t g;
    int32_t b;
};

class Colour : public Printable {
public:
    Colour() = default;
    explicit Colour(COLORREF v) : value(v) {}

    // A random entry of the display's palette, then vary(kind).
    void random(int16_t kind);
    // In palette mode the entry after the nearest one, then vary(kind); otherwise random.
    void next(int16_t kind);
    // A random change within a colour family chosen by kind (4, 5, 9..12); the result is
    // a palette-relative RGB. Other kinds change nothing and draw nothing.
    void vary(int16_t kind);
    // "rgb(r, g, b)", a palette index resolved to its entry.
    void print(std::ostream& out) const override;
    // Each channel of the mask (1 red, 2 green, 4 blue) a third of the way to 255.
    void lighten(int16_t mask);
    // Each channel of the mask to two thirds of its value.
    void darken(int16_t mask);
    // Darker by the distance of (x, y) from the centre of the square -1..1.
    void shade(float x, float y, float intensity, int16_t flag);
    // Lighter by the distance of (x, y) from the centre.
    void glow(float x, float y, float intensity, int16_t flag);
    // Towards white (f < 0) or black (f > 0) by f squared; 0 leaves the colour.
    void fade(float f);
    // Each channel moved by a random offset in -a/2 .. a - a/2 - 1, wrapped into 0..255.
    void jitter(int16_t amplitude);

    // The channels: a palette index reads its entry of the display's palette.
    Rgb rgb() const;
    // The colour made from the low 8 bits of each channel.
    void set_rgb(const Rgb& c);

    COLORREF value = 0;
};
