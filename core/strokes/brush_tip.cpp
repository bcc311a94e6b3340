/*
 * Builds a matrix of random paint weights and presses it onto the screen, singly or along a line.
 * Construction fixes the size, layer count and weights; jitter then draws fresh offsets for a
 * stamp or a whole line, and their extremes set the size of the memory canvas, so it has to run
 * before the canvas is made. Each press copies the screen into that canvas, blends the layers
 * there one over another and copies the result back. Along a line, the colour average found under
 * one press feeds the next, and this state stays in the tip afterwards.
 */
#include "core/strokes/brush_tip.h"

#include <new>

#include "app/saver_globals.h"
#include "app/saver_win.h"
#include "core/saver/memory_canvas.h"
#include "core/saver/pacing.h"
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/crt.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/colour.h"
#include "winlayer/dc.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"

namespace {

// Advances the run's generator by one draw, so the order of the calls decides the tip that a given
// seed produces.
int16_t draw_below(int16_t n) { return ftoi16(run_uniform() * n); }

// A channel moved by a layer's tint offset; an offset that would take it below 0 leaves
// the channel as the previous layer had it.
int32_t tinted_channel(int32_t base, int32_t previous, int16_t offset) {
    // The sum stops at 255, and a result of exactly 0 counts as too low: base 20 with offset -19
    // gives 1, but with -20 it keeps the previous layer's value.
    if (offset > 0) return base + offset < 255 ? base + offset : 255;
    if (-offset < base) return base + offset;
    return previous;
}

// The blend of one channel, in the 16-bit unsigned arithmetic of the stamp.
uint8_t blend(uint16_t w, int32_t old, int32_t layer) {
    // With w at most 256 the sum peaks at 256 * 255 = 65280, which still fits 16 bits. Weight 128
    // over old 200 with layer 100 gives (25600 + 12800) / 256 = 150.
    return uint8_t(uint16_t((256 - w) * uint16_t(old) + w * uint16_t(layer)) / 256u);
}

}  // namespace

BrushTip::BrushTip(int16_t profile, int16_t round, float fade) {
    int16_t rows, columns;
    if (profile == 5) {
        rows = int16_t(draw_below(12) + 3);
        columns = int16_t(draw_below(12) + 3);
        const double u = run_uniform();
        // The more cells a tip has, the fewer layers it may get, which bounds the pixels per
        // stamp: 3 by 3 allows up to 57 layers, 14 by 14 at most 3.
        layers = int16_t(ftoi16(u * int16_t(512 / (rows * columns))) + 2);
    } else {
        rows = int16_t(draw_below(40) + 3);
        const double square = run_uniform();
        columns = square < 0.5 ? rows : int16_t(draw_below(40) + 3);
        const double u = run_uniform();
        // Integer division gives 0 once the tip has more than 128 cells, so a 12 by 12 tip has a
        // single layer whatever u is.
        layers = int16_t(ftoi16(u * int16_t(128 / (rows * columns))) + 1);
    }
    resize(uint16_t(rows), uint16_t(columns), 0, 1);
    // Profiles 3, 4 and 6 write only some of the cells and rely on the others being 0.
    fill(0);
    half_h = int16_t(rows / 2);
    half_w = int16_t(columns / 2);
    if (layers != 1)
        for (Array<int16_t>* a : {&dr, &dg, &db, &dx, &dy}) a->resize(uint16_t(layers), 0, 1);
    for (Array<int16_t>* a : {&dr, &dg, &db, &dx, &dy}) a->fill(0);
    layered = int16_t(layers > 1);
    span = int16_t(draw_below(8) + 2);
    half_span = int16_t(span / 2);
    // Drawn after the size and layers, so a random profile that lands on 5 keeps the dimensions
    // and layer count of the other branch.
    if (profile >= 8) profile = draw_below(8);
    tinted = profile == 5 ? int16_t(1) : int16_t(draw_below(2) == 1);
    for (int16_t& range : tint_range) range = run_rand().range(128, 2);
    const uint16_t longer = uint16_t(rows > columns ? rows : columns);
    spacing = uint16_t(longer / uint16_t(draw_below(5) + 1));
    // A side of 3 divided by 5 gives 0, and with that step stamp_line would stay on its first
    // point until a message came.
    if (spacing < 1) spacing = 1;
    pickup = uint16_t(swin ? 25 * swin->weighted_choice(5, 9601) : 0);
    shape_weights(profile, round, fade);
}

// Rows and columns are at least 3, so the halves are never 0. The scale is lopsided by one cell:
// with 10 rows, row 0 lies at -1 but row 9 only at 0.8.
double BrushTip::radius(int32_t r, int32_t c) const {
    const float hr = float(m) / 2, hc = float(n) / 2;
    const double a = (r - hr) / hr, b = (c - hc) / hc;
    return crt::sqrt(a * a + b * b);
}

void BrushTip::shape_weights(int16_t profile, int16_t round, float fade) {
    const uint16_t v = uint16_t(draw_below(255) + 1);
    switch (profile) {
    case 0:
        for (int32_t c = 0; c < n; ++c)
            for (int32_t r = 0; r < m; ++r) (*this)(r, c) = ftou16(run_uniform() * v);
        if (round) round_mask();
        radial_fade(fade);
        break;
    case 1:
    case 5:
        fill(v);
        radial_fade(fade);
        break;
    case 2:
        fill(v);
        if (round) round_mask();
        break;
    case 3:
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < n; ++c)
                if (r == 0 || r == m - 1 || c == 0 || c == n - 1) (*this)(r, c) = v;
        break;
    case 4:
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < n; ++c)
                if (crt::fabs(radius(r, c) - 0.9) <= 0.1) (*this)(r, c) = v;
        break;
    case 6: {
        // At least 2, so that b / 2 leaves a column on either side of the centre one; 20 columns
        // give b = 5 and a band five columns wide.
        const int32_t b = n / 4 >= 2 ? n / 4 : 2;
        for (int32_t r = 0; r < m; ++r) {
            const int32_t c0 = r * m / n;
            const int32_t from = c0 - b / 2 > 0 ? c0 - b / 2 : 0;
            const int32_t to = c0 + b / 2 < n - 1 ? c0 + b / 2 : n - 1;
            for (int32_t c = from; c <= to; ++c) (*this)(r, c) = v;
        }
        break;
    }
    case 7:
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < n; ++c) {
                const double rho = radius(r, c);
                (*this)(r, c) = ftou16(v * (rho < 1 ? rho : 1.0));
            }
        if (round) round_mask();
        break;
    default:
        if (profile < 0) fill(128);
        break;
    }
}

void BrushTip::round_mask() {
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < n; ++c)
            if (radius(r, c) > 1) (*this)(r, c) = 0;
}

void BrushTip::radial_fade(float f) {
    const double edge = 1.0 - f;
    // A fade radius of 1 or more leaves the weights alone and avoids dividing by 0 below.
    if (edge <= 0) return;
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < n; ++c) {
            const double rho = radius(r, c);
            if (rho <= f) continue;
            // With f = 0.6, a cell at radius 0.8 keeps half its weight. Beyond radius 1 the factor
            // would be negative and is held at 0, so fading also cuts the corners.
            const double k = 1 - (rho - f) / edge;
            (*this)(r, c) = ftou16((*this)(r, c) * (k > 0 ? k : 0.0));
        }
}

void BrushTip::jitter() {
    const int16_t hr = int16_t(tint_range[0] / 2), hg = int16_t(tint_range[1] / 2), hb = int16_t(tint_range[2] / 2);
    for (int16_t i = 0; i < layers; ++i) {
        if (tinted) {
            dr[i] = int16_t(draw_below(tint_range[0]) - hr);
            dg[i] = int16_t(draw_below(tint_range[1]) - hg);
            db[i] = int16_t(draw_below(tint_range[2]) - hb);
        }
        // A single layer keeps offsets and extremes of 0, so its canvas is exactly n by m.
        if (!layered) continue;
        dx[i] = int16_t(draw_below(span) - half_span);
        dy[i] = int16_t(draw_below(span) - half_span);
        // Layer 0 overwrites the extremes left by the previous jitter; the later layers only widen
        // them.
        if (i == 0 || dx[i] < min_dx) min_dx = dx[i];
        if (i == 0 || dx[i] > max_dx) max_dx = dx[i];
        if (i == 0 || dy[i] < min_dy) min_dy = dy[i];
        if (i == 0 || dy[i] > max_dy) max_dy = dy[i];
    }
}

void BrushTip::stamp(const Colour& colour, Dc& dc, int16_t x, int16_t y) {
    jitter();
    MemoryCanvas canvas(dc.hdc, int16_t(max_dx - min_dx + n), int16_t(max_dy - min_dy + m));
    if (canvas.ready()) stamp_once(colour, dc, x, y, canvas.mem, 0);
}

void BrushTip::stamp_line(const Colour& colour, Dc& dc, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    jitter();
    MemoryCanvas canvas(dc.hdc, int16_t(max_dx - min_dx + n), int16_t(max_dy - min_dy + m));
    if (!canvas.ready()) return;
    const int32_t dx_ = x2 - x1, dy_ = y2 - y1;
    const int32_t adx = dx_ < 0 ? -dx_ : dx_, ady = dy_ < 0 ? -dy_ : dy_;
    // True only when both distances are 0, which would otherwise mean a division by 0 in slide.
    if (adx <= ady && y2 == y1) return;
    // Along the major axis by the spacing; the other coordinate follows the line.
    const bool x_major = adx > ady;
    const int32_t a_end = x_major ? x2 : y2;
    const int32_t major = x_major ? dx_ : dy_, minor = x_major ? dy_ : dx_;
    const bool forward = major > 0;
    const double step = forward ? double(spacing) : -double(spacing);
    // Both forms give the minor axis change per stamp: from (0, 0) to (100, 50) with spacing 4,
    // step is 4 and slide 2; in the opposite direction they are -4 and -2.
    const double slide = forward ? double(spacing) * minor / major : double(spacing) * (-double(minor) / major);
    double a = x_major ? x1 : y1, b = x_major ? y1 : x1;
    // The end point gets a stamp only if the spacing lands on it: a length of 10 with spacing 4
    // stamps at 0, 4 and 8.
    while ((forward ? a <= a_end : a >= a_end) && !message_waits()) {
        // Only the stamp position is rounded; a and b keep their fractions, so no rounding error
        // builds up along the line.
        const int16_t pa = ftoi16(a + 0.5), pb = ftoi16(b + 0.5);
        stamp_once(colour, dc, x_major ? pa : pb, x_major ? pb : pa, canvas.mem, int16_t(pickup));
        a += step;
        b += slide;
    }
}

void BrushTip::stamp_once(const Colour& colour, Dc& dc, int16_t x, int16_t y, HDC mem, int16_t pickup_) {
    if (!swin || !swin->current_saver || time_up(*swin->current_saver)) return;
    const Rgb given = colour.rgb();
    int32_t base[3] = {given.r, given.g, given.b};
    // Pickup 25 with a base of 200 and 100 carried gives (75 * 200 + 25 * 100) / 100 = 175; at 100
    // the given colour is wholly replaced.
    if (pickup_ != 0 && !fresh)
        for (int16_t k = 0; k < 3; ++k)
            base[k] = int32_t(uint32_t((100 - pickup_) * base[k] + pickup_ * carried[k]) / 100u);
    fresh = 0;
    int32_t layer[3] = {base[0], base[1], base[2]};
    // At the left and top edges the stamp slides onto the screen, while at the right and bottom it
    // is cropped through w and h.
    const int16_t x0 = int16_t(x + min_dx > 0 ? x + min_dx : 0);
    const int16_t y0 = int16_t(y + min_dy > 0 ? y + min_dy : 0);
    const int32_t x_end = x0 + (max_dx - min_dx) + n, y_end = y0 + (max_dy - min_dy) + m;
    const int16_t w = int16_t((x_end < display.width ? x_end : display.width) - x0);
    const int16_t h = int16_t((y_end < display.height ? y_end : display.height) - y0);
    if (!BitBlt(mem, 0, 0, w, h, dc.hdc, x0, y0, SRCCOPY)) return;
    for (int16_t i = 0; i < layers; ++i) {
        if (tinted) {
            const int16_t offsets[3] = {dr[i], dg[i], db[i]};
            for (int16_t k = 0; k < 3; ++k) layer[k] = tinted_channel(base[k], layer[k], offsets[k]);
        }
        uint32_t sums[3] = {0, 0, 0};
        uint32_t count = 0;
        // Subtracting the minimum puts the leftmost layer at canvas column 0: with min_dx = -3, an
        // offset of 1 starts at column 4.
        const int32_t xs = layered ? dx[i] - min_dx : 0, ys = layered ? dy[i] - min_dy : 0;
        const int32_t xe = layered ? (xs + n < w ? xs + n : w) : n;
        const int32_t ye = layered ? (ys + m < h ? ys + m : h) : m;
        for (int32_t X = xs; X < xe; ++X) {
            // Leaves only this layer's loop; the blit at the end still shows the columns finished
            // so far.
            if (message_waits()) break;
            for (int32_t Y = ys; Y < ye; ++Y) {
                const uint16_t w8 = (*this)(Y - ys, X - xs);
                if (w8 == 0) continue;
                const COLORREF old = GetPixel(mem, int16_t(X), int16_t(Y));
                const int32_t o[3] = {GetRValue(old), GetGValue(old), GetBValue(old)};
                Colour made;
                made.set_rgb(Rgb{blend(w8, o[0], layer[0]), blend(w8, o[1], layer[1]), blend(w8, o[2], layer[2])});
                SetPixel(mem, int16_t(X), int16_t(Y), made.value);
                if (pickup_ == 0) continue;
                for (int16_t k = 0; k < 3; ++k) sums[k] += uint32_t(o[k]);
                ++count;
            }
            // The sums run on over the columns of a layer, so carried holds the average of all
            // columns done even after a break, and the last layer that covered a pixel decides it.
            // The base colour is already fixed, so only the next stamp feels it.
            if (pickup_ != 0 && count > 0)
                for (int16_t k = 0; k < 3; ++k) carried[k] = uint16_t(sums[k] / count);
        }
    }
    BitBlt(dc.hdc, x0, y0, w, h, mem, 0, 0, SRCCOPY);
}

void delete_brush_tip(BrushTip* tip) { delete tip; }

// Made on first use and then kept. prdt is forced into 25..32 and stored back, giving profiles
// 0..7, so 30 means the layered profile 5. When allocation fails the result is null, and the next
// call tries again with new draws.
BrushTip* Saver::brush_tip() {
    if (tip) return tip;
    if (prdt < 25) prdt = 25;
    if (prdt > 32) prdt = 32;
    const int16_t round = int16_t(swin && (swin->blob_shape == 0 || swin->blob_shape == 1));
    const double fade = rand.uniform();
    tip = new (std::nothrow) BrushTip(int16_t(prdt - 25), round, float(fade));
    return tip;
}
