/*
 * Creates GDI brushes and tracks which of them must be deleted. The constructors choose a kind and
 * colour and pass them to make(), which drops the previous brush before it stores the new one.
 * Pattern brushes pass through the shared pattern_bitmap, which is cleared after use and again by
 * the solid-colour constructor and the destructor.
 */
#include "winlayer/brush.h"

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/display.h"
#include "winlayer/palette.h"
#include "winlayer/pattern.h"

HBITMAP pattern_bitmap = 0;

namespace {

void delete_left_pattern_bitmap() {
    if (!pattern_bitmap) return;
    DeleteObject(pattern_bitmap);
    pattern_bitmap = 0;
}

// A pattern brush of the rows: the bitmap exists only while the brush is made.
HBRUSH make_pattern_brush(const uint16_t rows[8]) {
    BYTE bits[16];
    for (int y = 0; y < 8; ++y) {
        // Monochrome rows are padded to 16 bits, so an 8-pixel row shows only its first byte, the
        // low one: 0x1234 is stored as 0x34, 0x12.
        bits[2 * y] = LOBYTE(rows[y]);
        bits[2 * y + 1] = HIBYTE(rows[y]);
    }
    pattern_bitmap = CreateBitmap(8, 8, 1, 1, bits);
    const HBRUSH brush = CreatePatternBrush(pattern_bitmap);
    delete_left_pattern_bitmap();
    return brush;
}

}  // namespace

Brush::Brush(const Colour& colour) {
    delete_left_pattern_bitmap();
    make(0, colour);
}

Brush::Brush(int16_t kind) { make(kind, Colour(display.palette->colour(0))); }

Brush::Brush(RandomBrush random) {
    Colour colour(RGB(255, 255, 255));
    // The colour is drawn before the kind; swapping them would change what a given random sequence
    // produces.
    colour.random(random.colour_kind);
    const int16_t kind = run_rand().range(5, 3);
    make(kind, colour);
}

Brush::~Brush() {
    release();
    delete_left_pattern_bitmap();
}

void Brush::release() {
    if (owned && handle) DeleteObject(handle);
    handle = 0;
    owned = 0;
}

void Brush::make(int16_t kind, const Colour& colour) {
    // Returning before release() leaves the current brush in place for an unknown kind.
    if (kind < 0 || kind > 4) return;
    release();
    if (kind == 0) {
        const COLORREF value = display.palette->palette_mode ? colour.value : colour.value & 0x00FFFFFF;
        handle = CreateSolidBrush(value);
        owned = 1;
    } else if (kind == 1) {
        handle = GetStockObject(NULL_BRUSH);
        owned = 0;
    } else if (kind == 2) {
        const double u = run_rand().uniform();
        handle = CreateHatchBrush(ftoi16(6 * u), colour.value);
        owned = 1;
    } else {
        uint16_t rows[8];
        desktop_pattern(kind, rows);
        handle = make_pattern_brush(rows);
        owned = 1;
    }
}
