// The palette manager calls.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/system_palette.h"
#include "platform/win16/gdi.h"

using namespace gdi;

// Takes 1 to 1024 entries and copies them, so the caller may free the LOGPALETTE afterwards. The
// array must really hold palNumEntries entries.
HPALETTE CreatePalette(const LOGPALETTE* lp) {
    if (!lp || lp->palVersion != 0x300 || lp->palNumEntries == 0 || lp->palNumEntries > 1024) return 0;
    std::vector<PALETTEENTRY> e(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return add_object(std::make_unique<Palette>(std::move(e)));
}

HPALETTE SelectPalette(HDC h, HPALETTE palette, BOOL force_background) {
    Dc* d = find_dc(h);
    if (!d || !find<Palette>(palette)) return 0;
    const HPALETTE old = d->state.palette;
    // The new palette is referenced before the old one is released, so selecting the same palette
    // again does not leave it unreferenced in between.
    select_ref(palette);
    select_unref(old);
    d->state.palette = palette;
    d->state.palette_background = force_background != FALSE;
    bump_colour_epoch();
    return old;
}

// The screen's format decides, not that of the DC's surface; unless it is Index8 nothing is mapped
// and the answer is 0.
UINT RealizePalette(HDC h) {
    Dc* d = find_dc(h);
    if (!d) return 0;
    Palette* p = find<Palette>(d->state.palette);
    if (!p || screen_surface().format() != Format::Index8) return 0;
    return d->state.palette_background ? p->realize_background() : p->realize_foreground();
}

void AnimatePalette(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    Palette* p = find<Palette>(palette);
    // The default palette is refused here and in SetPaletteEntries, so its static colours stay
    // fixed.
    if (!p || !entries || p->is_default) return;
    p->set_entries(first, count, entries, true);
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) {
    Palette* p = find<Palette>(palette);
    if (!p) return 0;
    // A top byte of 1 marks a palette index in the low 16 bits: 0x01000005 answers 5 if the
    // palette has more than five entries, else 0.
    if ((colour >> 24) == 1) {
        const int32_t i = int32_t(colour & 0xFFFF);
        return UINT(i < p->size() ? i : 0);
    }
    return UINT(p->nearest_entry(colorref_to_xrgb(colour & 0xFFFFFF)));
}

UINT GetPaletteEntries(HPALETTE palette, UINT first, UINT count, PALETTEENTRY* entries) {
    Palette* p = find<Palette>(palette);
    if (!p) return 0;
    // A null buffer asks for the size of the palette, whatever first and count are.
    if (!entries) return UINT(p->size());
    if (first >= UINT(p->size())) return 0;
    const UINT n = std::min<UINT>(count, UINT(p->size()) - first);
    for (UINT k = 0; k < n; ++k) entries[k] = p->entry(int32_t(first + k));
    return n;
}

UINT SetPaletteEntries(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries) {
    Palette* p = find<Palette>(palette);
    if (!p || !entries || p->is_default) return 0;
    return p->set_entries(first, count, entries, false);
}

// The DC only has to exist; the entries come from the system palette, whichever palette the DC has
// selected.
UINT GetSystemPaletteEntries(HDC h, UINT first, UINT count, PALETTEENTRY* entries) {
    if (!find_dc(h)) return 0;
    if (screen_surface().format() != Format::Index8) return 0;
    if (!entries) return kSystemColours;
    if (first >= kSystemColours) return 0;
    const UINT n = std::min<UINT>(count, UINT(kSystemColours) - first);
    for (UINT k = 0; k < n; ++k) entries[k] = system_entry(int(first + k));
    return n;
}

COLORREF GetNearestColor(HDC h, COLORREF colour) {
    Dc* d = find_dc(h);
    if (!d) return CLR_INVALID;
    // A DC without a surface is answered as if it drew in the screen's format.
    const Format f = d->surface() ? d->surface()->format() : screen_surface().format();
    return pixel_colorref(f, d->physical(colour));
}
