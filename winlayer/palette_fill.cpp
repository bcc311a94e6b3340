// Filling the palette's entries: copies of the system palette outside palette mode, and in
// palette mode a sequence of linear colour ramps (random ramps, stripes of fixed colours
// or a few long ramps), drawing from the run's generator in a fixed order.
#include <algorithm>

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/colour.h"
#include "winlayer/palette.h"
#include "winlayer/run_state.h"

namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The stripe codes in the order they are tried, each with its chance of joining the list.
struct StripeTry {
    int16_t code;
    double chance;
};
constexpr StripeTry stripe_tries[15] = {{0, 0.2},  {2, 0.2},  {4, 0.2},  {6, 0.1},  {12, 0.2},
                                        {10, 0.1}, {8, 0.05}, {1, 0.2},  {3, 0.1},  {5, 0.2},
                                        {7, 0.2},  {13, 0.2}, {11, 0.1}, {9, 0.05}, {14, 0.2}};
// Rounds of the fifteen tries before the list is taken as it is; none ever comes close.
constexpr int stripe_rounds = 1000;
// Draws of ramp lengths before the last pair is kept.
constexpr int ramp_length_tries = 1000;

// Codes 0..13 pair a hue with black (even) and white (odd); code 14 runs black to white.
Rgb stripe_start(int16_t code) {
    constexpr Rgb hues[7] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 127, 0}};
    return code == 14 ? black : hues[code / 2];
}

Rgb stripe_end(int16_t code) { return code == 14 || code % 2 ? white : black; }

struct StripeList {
    int16_t codes[15];
    int16_t count = 0;
};

StripeList draw_stripes() {
    StripeList list;
    for (int round = 0; round < stripe_rounds && list.count == 0; ++round) {
        for (const StripeTry& t : stripe_tries) {
            const double u = run_rand().uniform();
            if (u < t.chance) list.codes[list.count++] = t.code;
        }
    }
    if (list.count == 0) list.codes[list.count++] = 14;
    return list;
}

}  // namespace

void Palette::fill_from_system() {
    random_drift();
    PALETTEENTRY* e = table();
    HDC dc = GetDC(0);
    const double u = run_rand().uniform();
    if (u < 0.25) {
        constexpr PALETTEENTRY fixed[4] = {{0, 0, 0, PC_RESERVED}, {255, 255, 255, PC_RESERVED}, {128, 128, 128, PC_RESERVED}, {192, 192, 192, PC_RESERVED}};
        for (int16_t i = 0; i < size && i < 4; ++i) e[i] = fixed[i];
        for (int16_t i = 4; i < size; ++i) {
            const double v = run_rand().uniform();
            GetSystemPaletteEntries(dc, UINT(ftoi32(v * size)), 1, &e[i]);
        }
    } else {
        for (int16_t i = 0; i < size; ++i) GetSystemPaletteEntries(dc, UINT(i), 1, &e[i]);
    }
    ReleaseDC(0, dc);
}

void Palette::fill_ramps() {
    Random& rand = run_rand();
    auto random_colour = [&] {
        Rgb c;
        c.r = rand.range(256, drift[0]);
        c.g = rand.range(256, drift[1]);
        c.b = rand.range(256, drift[2]);
        return c;
    };

    random_drift();
    const double uc = rand.uniform();
    const bool continuous = uc < (animated ? 0.05 : 0.5);
    const double u1 = rand.uniform();
    double threshold = true_colour ? 0.05 : 0.025;
    if (run_speed() == 1) threshold /= 2;
    const uint32_t shown = run_duration_total();

    // The layout: lo and hi are the shortest and the longest ramp length.
    const bool long_ramps = u1 < threshold && (true_colour || shown > 1);
    const bool stripes = !long_ramps && u1 < 0.075 && !run_first_run() && shown > 1;
    int32_t lo, hi;
    StripeList list;
    if (long_ramps) {
        const double u = rand.uniform();
        lo = ftoi32(u * size) + 2;
        hi = size - 1;
    } else if (stripes) {
        lo = 1;
        hi = size - 1;
        list = draw_stripes();
    } else {
        const uint16_t m = uint16_t(shown > 1 ? size : size / 4);
        int tries = 0;
        do {
            lo = rand.range(m, 4) + 2;
            hi = rand.range(m, 2) + 2;
        } while (hi < lo && ++tries < ramp_length_tries);
    }

    // The colour of the last entry.
    Rgb final_colour;
    if (stripes) {
        const double u = rand.uniform();
        final_colour = u < 0.5 ? black : white;
    } else {
        const double u = rand.uniform();
        final_colour = u < 0.75 || long_ramps ? black : random_colour();
    }

    PALETTEENTRY* e = table();
    int32_t i = 0;
    int32_t k = 0;
    Rgb end = final_colour;
    while (i < size) {
        // Outside stripes a ramp's first entry overwrites the previous ramp's last.
        if (!stripes && i > 0) --i;
        int32_t v;
        if (stripes) {
            v = size / list.count;
        } else {
            const double u = rand.uniform();
            v = ftoi32(u * hi) + 1;
        }
        v = std::max(v, lo);
        v = std::min(v, size - i);
        if (size - lo < i + v && k > 2) v = size - i;

        Rgb start = end;
        int16_t code = 0;
        if (stripes) {
            code = list.codes[std::min<int32_t>(k, list.count - 1)];
            start = stripe_start(code);
        }
        ++k;

        if (i + v == size) {
            end = final_colour;
        } else if (stripes) {
            end = stripe_end(code);
        } else if (i == 0 && ((same(start, black) && rand.uniform() >= 0.5) || long_ramps)) {
            end = white;
        } else {
            end = random_colour();
            if (!continuous) start = random_colour();
        }

        const int32_t m = std::max(v - 1, int32_t(1));
        for (int32_t j = 0; j < v; ++j, ++i) {
            const int32_t r = start.r + (end.r - start.r) * j / m;
            const int32_t g = start.g + (end.g - start.g) * j / m;
            int32_t b = start.b + (end.b - start.b) * j / m;
            if (!stripes && b > 128 && r > 128 && rand.uniform() < 0.9) b = std::min(b, 2 * g);
            e[i] = PALETTEENTRY{BYTE(r), BYTE(g), BYTE(b), PC_RESERVED};
        }
    }
}
