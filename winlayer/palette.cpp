/*
 * Sets up the colour table from the display's capabilities and serves colours from it, either as
 * palette indices or as plain RGB. The constructor settles size and mode first, then allocates and
 * fills the table, and creates the palette handle last, in palette mode only. Later changes are
 * made in the table and reach the handle through AnimatePalette.
 */
#include "winlayer/palette.h"

#include <cstring>
#include <new>

#include "platform/win16.h"
#include "utility/app_hooks.h"
#include "utility/random.h"
#include "winlayer/colour.h"
#include "winlayer/run_state.h"

int16_t true_colour = 0;

Palette::Palette() {
    HDC dc = GetDC(0);
    const bool palette_device = (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
    size = GetDeviceCaps(dc, palette_device ? SIZEPALETTE : NUMCOLORS);
    bits_per_pixel = GetDeviceCaps(dc, BITSPIXEL);
    animated = palette_device && bits_per_pixel <= 8;
    true_colour = bits_per_pixel > 8;
    // NUMCOLORS is -1 on displays deeper than 8 bits, so those draw a size: u = 0 gives 256 and u
    // = 0.5 gives 512.
    if (size <= 0 || size > 256) {
        const double u = run_rand().uniform();
        size = int16_t(256 << ftoi16(2 * u));
    }
    if (size > 1024) size = 1024;
    reserved = GetDeviceCaps(dc, NUMRESERVED);
    palette_mode = true_colour;
    if (!true_colour && size >= 256) {
        // The draw is made before the command line is looked at, so "-p" does not shift the later
        // numbers of the run's generator.
        const double u = run_rand().uniform();
        palette_mode = u < 0.995 && !std::strstr(run_cmd_line(), "-p");
        // The reserved entries would leave none of the palette's own.
        if (reserved >= size) palette_mode = 0;
    }
    if (palette_mode) {
        // With 256 colours and 20 reserved, 236 remain. The size must be final before the table is
        // allocated, and the table filled before CreatePalette reads it.
        if (!true_colour) size = int16_t(size - reserved);
        allocate_entries();
        fill();
        handle = CreatePalette(entries);
    } else {
        animated = 0;
        allocate_entries();
        fill();
    }
    ReleaseDC(0, dc);
}

Palette::~Palette() {
    if (handle) DeleteObject(handle);
    ::operator delete(entries);
}

void Palette::allocate_entries() {
    // LOGPALETTE already contains one entry, hence size - 1 more.
    const size_t bytes = sizeof(LOGPALETTE) + size_t(size - 1) * sizeof(PALETTEENTRY);
    void* block = ::operator new(bytes);
    std::memset(block, 0, bytes);
    entries = new (block) LOGPALETTE;
    entries->palVersion = 0x300;
    entries->palNumEntries = WORD(size);
}

COLORREF Palette::colour(int16_t i) const {
    // With 236 entries, -1 becomes 235 and 236 becomes 0.
    int32_t k = i % size;
    if (k < 0) k += size;
    if (palette_mode) return PALETTEINDEX(WORD(k));
    const PALETTEENTRY& e = table()[k];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

void Palette::animate() {
    if (palette_mode) AnimatePalette(handle, 0, UINT(size), table());
}

void Palette::rotate(int16_t direction, const IntRange& range) {
    if (!palette_mode) return;
    const int16_t lo = range.lo, hi = range.hi;
    if (lo >= 0 && lo <= hi && hi < size) {
        PALETTEENTRY* e = table();
        // For lo 2 and hi 5 three entries move and the fourth is carried round. Source and
        // destination overlap, so memmove is needed.
        const size_t moved = size_t(hi - lo) * sizeof(PALETTEENTRY);
        if (direction == 1) {
            const PALETTEENTRY first = e[lo];
            std::memmove(e + lo, e + lo + 1, moved);
            e[hi] = first;
        } else {
            const PALETTEENTRY last = e[hi];
            std::memmove(e + lo + 1, e + lo, moved);
            e[lo] = last;
        }
    }
    // Runs even when the range was refused and nothing moved.
    animate();
}

void Palette::set_entry(int16_t i, const Colour& colour, int16_t animate_entry) {
    if (i < 0 || i >= size) return;
    const Rgb c = colour.rgb();
    PALETTEENTRY& e = table()[i];
    e.peRed = BYTE(c.r);
    e.peGreen = BYTE(c.g);
    e.peBlue = BYTE(c.b);
    if (animate_entry) AnimatePalette(handle, UINT(i), 1, &e);
}

void Palette::fill() {
    if (palette_mode) fill_ramps();
    else fill_from_system();
}

int16_t Palette::nearest(COLORREF colour) const {
    const int32_t r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    auto distance = [&](int16_t i) {
        const PALETTEENTRY& e = table()[i];
        const int32_t dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
        return dr * dr + dg * dg + db * db;
    };
    int16_t best = 0;
    int32_t best_distance = distance(0);
    for (int16_t i = 1; i < size && best_distance > 0; ++i) {
        const int32_t d = distance(i);
        // The strict comparison keeps the lowest index on a tie, and the loop ends early at an
        // exact match.
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return best;
}

int16_t Palette::index_of(COLORREF colour) const {
    return palette_mode ? int16_t(GetNearestPaletteIndex(handle, colour)) : nearest(colour);
}

const PALETTEENTRY& Palette::entry(uint16_t i) const { return table()[i < uint16_t(size) ? i : 0]; }

void Palette::random_drift() {
    for (int16_t& step : drift) {
        const double u = run_rand().uniform();
        step = int16_t(ftoi16(5 * u) - 3);
        // A draw that comes to 3 would give a step of 0, which is replaced by 1.
        if (step == 0) step = 1;
    }
}

void Palette::step_drift(int16_t grow) {
    for (int16_t& step : drift) {
        if (step > 0) step = int16_t(grow ? step + 1 : step - 1);
        else if (step < 0) step = int16_t(grow ? step - 1 : step + 1);
        // Shrinking takes 2 to 1, then 1 past 0 to -1, where it stays, since -1 also reaches 0 and
        // is set back.
        if (step == 0) step = grow ? 1 : -1;
    }
}
