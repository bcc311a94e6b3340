// A grey copy of a random screen block, contrast-stretched to 0..255: the weights of the
// blend fill. The block is read through the running tick's device context.
#include "core/saver/saver.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi.h"
#include "utility/app_hooks.h"
#include "winlayer/display.h"
#include "winlayer/paint_dc.h"

namespace {

// Blocks tried before a flat screen gives up.
constexpr int16_t max_attempts = 11;

uint16_t at_least_one(float v) {
    const int16_t n = ftoi16(v);
    return n > 1 ? uint16_t(n) : uint16_t(1);
}

// Reads the block at (x0, y0) as brightness shifted so that its first cell is 0, and
// returns the smallest and largest values.
void read_block(Saver& s, HDC hdc, int16_t x0, int16_t y0, int16_t& lo, int16_t& hi) {
    Matrix<int16_t>& patch = s.patch;
    for (int32_t c = 0; c < patch.n; ++c)
        for (int32_t r = 0; r < patch.m; ++r) {
            const COLORREF v = GetPixel(hdc, int16_t(x0 + c), int16_t(y0 + r));
            patch(r, c) = int16_t((GetRValue(v) + GetGValue(v) + GetBValue(v)) / 3);
        }
    const int16_t m0 = patch(0, 0);
    lo = 256;
    hi = 0;
    for (int32_t r = 0; r < patch.m; ++r)
        for (int32_t c = 0; c < patch.n; ++c) {
            int16_t& v = patch(r, c);
            v = int16_t(v >= m0 ? v - m0 : v + 256 - m0);
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
}

void stretch(Matrix<int16_t>& patch, int16_t lo, int16_t hi) {
    const double s = 255.0 / (hi - lo);
    for (int32_t r = 0; r < patch.m; ++r)
        for (int32_t c = 0; c < patch.n; ++c) patch(r, c) = ftoi16(patch(r, c) * s - lo * s);
}

}  // namespace

// A patch of at least 1 x 1 cells, also for a shape box below one pixel.
void Saver::grab_patch() {
    patch.resize(at_least_one(mfbh), at_least_one(mfbw), 0, 1);
    const HDC hdc = dc ? dc->hdc : HDC(0);
    int16_t lo = 0, hi = 0;
    for (int16_t attempt = 1;; ++attempt) {
        const double ux = rand.uniform();
        const int16_t x0 = ftoi16(ux * ftoi16(display.width - double(mfbw)));
        const double uy = rand.uniform();
        const int16_t y0 = ftoi16(uy * ftoi16(display.height - double(mfbh)));
        read_block(*this, hdc, x0, y0, lo, hi);
        if (lo != hi) return stretch(patch, lo, hi);
        if (attempt >= max_attempts || message_waits()) break;
    }
    patch.fill(255);
}
