// Device-context calls: making and deleting DCs, selecting objects, the drawing state,
// SaveDC/RestoreDC and the device capabilities.
#include <cstring>
#include <memory>
#include <strings.h>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/region_object.h"
#include "platform/gdi/screen_surface.h"
#include "platform/win16/gdi.h"

namespace gdi {
namespace {

// Swaps one selected handle of the DC for another, keeping the selection counts.
HGDIOBJ swap_selection(HGDIOBJ& slot, HGDIOBJ next) {
    const HGDIOBJ old = slot;
    // The new object is counted before the old one is released, so reselecting the same object
    // never takes its count through zero.
    select_ref(next);
    select_unref(old);
    slot = next;
    return old;
}

// Only memory DCs take bitmaps, and a bitmap other than the default one belongs to one DC at a
// time. Returns the previous bitmap, or 0 when the selection is refused, with the DC unchanged.
HGDIOBJ select_bitmap(Dc& d, HBITMAP h) {
    Bitmap* b = find<Bitmap>(h);
    if (!b || d.type != DcType::Memory) return 0;
    // The default bitmap sits in many memory DCs at once, so it is exempt from the ownership check
    // and never gets an owner.
    const bool shared = h == default_bitmap();
    if (!shared && b->selected_into && b->selected_into != d.handle) return 0;
    const HBITMAP old = d.state.bitmap;
    if (old != h) {
        Bitmap* prev = find<Bitmap>(old);
        swap_selection(d.state.bitmap, h);
        // A saved state may still count the old bitmap, and then it stays owned by this DC. With A
        // selected and saved once its count is 2; selecting B leaves 1, so selected_into is kept
        // until that level goes too.
        if (prev && prev->selected_into == d.handle && prev->selections <= 0) prev->selected_into = 0;
    }
    if (!shared) b->selected_into = d.handle;
    // Drawing moves to the new bitmap's surface, which also invalidates the clip, as the size may
    // differ.
    d.set_surface(&b->surface);
    return old;
}

// Takes over a saved state that the caller has already removed from the stack. Selecting its
// objects gives them a second count beside the saved copy's, and the copy's is then released: a
// saved pen at count 1 goes to 2 and back to 1, while the pen it replaces loses one.
void restore_state(Dc& d, DcState s) {
    select_bitmap(d, s.bitmap);
    swap_selection(d.state.pen, s.pen);
    swap_selection(d.state.brush, s.brush);
    swap_selection(d.state.font, s.font);
    swap_selection(d.state.palette, s.palette);
    // select_bitmap may have refused, as it does for a DC that is not a memory DC, so the state
    // keeps the bitmap really selected.
    s.bitmap = d.state.bitmap;
    // The saved copy's own references are released: the state now holds them.
    select_unref(s.pen);
    select_unref(s.brush);
    select_unref(s.font);
    select_unref(s.palette);
    select_unref(s.bitmap);
    d.state = std::move(s);
    // The clip region came back with the state, so the cached clip no longer matches it.
    d.clip_changed();
    // The colour cache is shared, so this makes the resolved colours of all DCs stale, not just
    // this one's.
    bump_colour_epoch();
}

// A memory DC starts on the default bitmap's surface, matching the bitmap handle its constructor
// selects. An information DC gets no surface, so drawable_dc refuses it.
std::unique_ptr<Dc> new_dc(DcType type) {
    Surface* s = type == DcType::Memory ? &find<Bitmap>(default_bitmap())->surface
                 : type == DcType::Window ? &screen_surface()
                                          : nullptr;
    return std::make_unique<Dc>(type, s);
}

// Puts a value into one field of the DC's drawing state; the old value, or fail without a DC.
template <class T>
T exchange_state(HDC h, T DcState::*field, T value, T fail) {
    // The value is stored unchecked; callers with a limited set of modes test it first.
    Dc* d = find_dc(h);
    if (!d) return fail;
    const T old = d->state.*field;
    d->state.*field = value;
    return old;
}

// One field of the DC's drawing state; 0 without a DC.
template <class T>
T state_of(HDC h, T DcState::*field) {
    const Dc* d = find_dc(h);
    return d ? d->state.*field : T(0);
}

}  // namespace
}  // namespace gdi

using namespace gdi;

HDC CreateCompatibleDC(HDC dc) {
    // The given DC is only checked for being a DC. Nothing is copied from it, and 0 is accepted.
    if (dc && !find_dc(dc)) return 0;
    return add_object(new_dc(DcType::Memory));
}

HDC CreateIC(const char* driver, const char*, const char*, const void*) {
    if (!driver || strcasecmp(driver, "DISPLAY") != 0) return 0;
    return add_object(new_dc(DcType::Info));
}

HDC CreateDC(const char* driver, const char*, const char*, const void*) {
    if (!driver || strcasecmp(driver, "DISPLAY") != 0) return 0;
    return add_object(new_dc(DcType::Window));
}

BOOL DeleteDC(HDC h) {
    Dc* d = find_dc(h);
    if (!d || !d->deletable) return FALSE;
    destroy_object(h);
    return TRUE;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
    Dc* d = find_dc(h);
    GdiObject* o = find_object(object);
    if (!d || !o) return 0;
    // Kinds without a case, palettes among them, are refused with 0. A region returns the result
    // of SelectClipRgn, not a previous handle.
    switch (o->kind) {
        case ObjectKind::Pen: return swap_selection(d->state.pen, object);
        case ObjectKind::Brush: return swap_selection(d->state.brush, object);
        case ObjectKind::Font: return swap_selection(d->state.font, object);
        case ObjectKind::Bitmap: return select_bitmap(*d, object);
        case ObjectKind::Region: return HGDIOBJ(SelectClipRgn(h, object));
        default: return 0;
    }
}

// The handle only has to be a DC: the answers describe the screen surface, even for a memory DC
// with another format.
int16_t GetDeviceCaps(HDC h, int16_t index) {
    if (!find_dc(h)) return 0;
    const Surface& s = screen_surface();
    const bool palette = s.format() == Format::Index8;
    switch (index) {
        case DRIVERVERSION: return 0x030A;
        case TECHNOLOGY: return DT_RASDISPLAY;
        // Millimetres at the 96 pixels per inch reported below: 25.4 / 96 is 254 / 960, so 640
        // pixels give 169 after truncation.
        case HORZSIZE: return int16_t(s.width() * 254 / 960);
        case VERTSIZE: return int16_t(s.height() * 254 / 960);
        case HORZRES: return int16_t(s.width());
        case VERTRES: return int16_t(s.height());
        case BITSPIXEL: return palette ? 8 : 24;
        case PLANES: return 1;
        case NUMBRUSHES:
        case NUMPENS: return -1;
        case NUMCOLORS: return palette ? 20 : -1;
        case CLIPCAPS: return 1;
        case RASTERCAPS:
            return int16_t(RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
                           RC_STRETCHBLT | RC_FLOODFILL | (palette ? RC_PALETTE : 0));
        case ASPECTX:
        case ASPECTY: return 36;
        // The diagonal of a 36 by 36 pixel, 50.9 rounded up.
        case ASPECTXY: return 51;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        case SIZEPALETTE: return palette ? 256 : 0;
        case NUMRESERVED: return palette ? 20 : 0;
        case COLORRES: return palette ? 18 : 24;
        default: return 0;
    }
}

// Left without enclosing braces so that d stays in scope for the rest of the function.
#define DC_OR(fail)            \
    Dc* d = find_dc(h);        \
    if (!d) return fail;

int16_t SetROP2(HDC h, int16_t mode) {
    // A mode out of range returns 0 before the DC is looked up, so the current mode survives.
    return mode < R2_BLACK || mode > R2_WHITE ? int16_t(0) : exchange_state(h, &DcState::rop2, mode, int16_t(0));
}
int16_t GetROP2(HDC h) { return state_of(h, &DcState::rop2); }
int16_t SetBkMode(HDC h, int16_t mode) {
    return mode != TRANSPARENT && mode != OPAQUE ? int16_t(0) : exchange_state(h, &DcState::bk_mode, mode, int16_t(0));
}
int16_t GetBkMode(HDC h) { return state_of(h, &DcState::bk_mode); }
// Failure is not 0 here, because 0 is black and could be a real previous colour.
COLORREF SetBkColor(HDC h, COLORREF c) { return exchange_state(h, &DcState::bk_colour, c, COLORREF(0x80000000u)); }
COLORREF GetBkColor(HDC h) { return state_of(h, &DcState::bk_colour); }
COLORREF SetTextColor(HDC h, COLORREF c) {
    return exchange_state(h, &DcState::text_colour, c, COLORREF(0x80000000u));
}
COLORREF GetTextColor(HDC h) { return state_of(h, &DcState::text_colour); }
UINT SetTextAlign(HDC h, UINT align) { return exchange_state(h, &DcState::text_align, align, UINT(0)); }
UINT GetTextAlign(HDC h) { return state_of(h, &DcState::text_align); }
int16_t SetStretchBltMode(HDC h, int16_t mode) {
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return exchange_state(h, &DcState::stretch_mode, mode, int16_t(0));
}
int16_t GetStretchBltMode(HDC h) { return state_of(h, &DcState::stretch_mode); }
int16_t SetPolyFillMode(HDC h, int16_t mode) {
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return exchange_state(h, &DcState::poly_fill_mode, mode, int16_t(0));
}
int16_t GetPolyFillMode(HDC h) { return state_of(h, &DcState::poly_fill_mode); }
// The old origin comes back packed, x in the low word and y in the high one. The WORD casts keep a
// negative x out of the high word: (-1, 2) gives 0x0002FFFF.
DWORD SetBrushOrg(HDC h, int16_t x, int16_t y) {
    DC_OR(0)
    const DWORD old = DWORD(MAKELONG(WORD(d->state.brush_org_x), WORD(d->state.brush_org_y)));
    d->state.brush_org_x = x;
    d->state.brush_org_y = y;
    return old;
}
DWORD GetBrushOrg(HDC h) {
    DC_OR(0)
    return DWORD(MAKELONG(WORD(d->state.brush_org_x), WORD(d->state.brush_org_y)));
}
DWORD MoveTo(HDC h, int16_t x, int16_t y) {
    DC_OR(0)
    const POINT old = d->state.position;
    d->state.position = POINT{x, y};
    return DWORD(MAKELONG(WORD(old.x), WORD(old.y)));
}
// Gives the old position through a pointer, which may be null, where MoveTo packs it into the
// result.
BOOL MoveToEx(HDC h, int16_t x, int16_t y, POINT* previous) {
    DC_OR(FALSE)
    if (previous) *previous = d->state.position;
    d->state.position = POINT{x, y};
    return TRUE;
}
DWORD GetCurrentPosition(HDC h) {
    DC_OR(0)
    return DWORD(MAKELONG(WORD(d->state.position.x), WORD(d->state.position.y)));
}
BOOL GetCurrentPositionEx(HDC h, POINT* pos) {
    DC_OR(FALSE)
    if (pos) *pos = d->state.position;
    return TRUE;
}

// Pushes a copy of the state and returns the new depth, which is the level to give RestoreDC. The
// limit of 1000 levels keeps that within int16_t; 0 means failure.
int16_t SaveDC(HDC h) {
    DC_OR(0)
    if (d->saved.size() >= 1000) return 0;
    const DcState& s = d->state;
    // The copy needs counts of its own, which restore_state or the destructor later releases.
    select_ref(s.pen);
    select_ref(s.brush);
    select_ref(s.font);
    select_ref(s.palette);
    select_ref(s.bitmap);
    d->saved.push_back(s);
    return int16_t(d->saved.size());
}

BOOL RestoreDC(HDC h, int16_t level) {
    DC_OR(FALSE)
    const int32_t n = int32_t(d->saved.size());
    // Negative levels count back from the newest: with 3 saved, -1 is level 3 and -2 is level 2.
    // Level 0, or one beyond the depth, fails below with nothing changed.
    const int32_t target = level < 0 ? n + level + 1 : level;
    if (target < 1 || target > n) return FALSE;
    // Levels above the target are restored one by one rather than dropped, so that the counts they
    // hold are released.
    while (int32_t(d->saved.size()) > target) {
        DcState s = std::move(d->saved.back());
        d->saved.pop_back();
        restore_state(*d, std::move(s));
    }
    // The target level is used up too: restoring level 1 of 3 leaves the stack empty.
    DcState s = std::move(d->saved.back());
    d->saved.pop_back();
    restore_state(*d, std::move(s));
    return TRUE;
}
