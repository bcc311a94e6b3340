// The device context object: what a DC draws on, its selected objects and drawing state,
// and its clipping.
//
// Coordinates given to a DC are device units from its origin; a window DC's origin is its
// window's client corner on the screen, a memory DC's the bitmap's corner. The DC draws
// only inside its effective clip, kept in surface coordinates: the surface, the visible
// region that USER gives a window DC, and the clip region selected by the program.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/handle_table.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/win16/gdi.h"

namespace gdi {

// One resolved colour: a COLORREF under a palette on a surface format, its pixel value and
// the plain RGB it shows; valid while the colour epoch is the one it was resolved in (epoch 0
// is never valid).
struct ColourSlot {
    COLORREF colour;
    uint32_t epoch;
    uint32_t value;
    COLORREF shown;
    HPALETTE palette;
    Format format;
};
inline constexpr uint32_t colour_slot_count = 4096;
inline ColourSlot colour_slots[colour_slot_count] = {};

enum class DcType : uint8_t { Window, Memory, Info };

// What SaveDC keeps and RestoreDC puts back.
struct DcState {
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    HBITMAP bitmap = 0;
    HPALETTE palette = 0;
    bool palette_background = false;
    POINT position{0, 0};
    int16_t rop2 = R2_COPYPEN;
    int16_t bk_mode = OPAQUE;
    int16_t stretch_mode = BLACKONWHITE;
    int16_t poly_fill_mode = ALTERNATE;
    COLORREF bk_colour = RGB(255, 255, 255);
    COLORREF text_colour = RGB(0, 0, 0);
    UINT text_align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int16_t brush_org_x = 0;
    int16_t brush_org_y = 0;
    bool has_clip = false;
    Region clip;  // device units
};

class Dc : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Dc;
    Dc(DcType t, Surface* s);
    ~Dc() override;

    DcType type;
    bool deletable = true;  // false for USER's window DCs, which DeleteDC leaves alone
    int32_t origin_x = 0;  // device (0, 0) on the surface
    int32_t origin_y = 0;
    DcState state;
    std::vector<DcState> saved;

    // The surface drawn on (null for an information context).
    Surface* surface() const { return surface_; }
    void set_surface(Surface* s);

    // Effective clip in surface coordinates.
    const Region& clip() {
        if (clip_valid_ && surface_ && clip_w_ == surface_->width() && clip_h_ == surface_->height()) return clip_;
        return rebuild_clip();
    }
    void clip_changed() { clip_valid_ = false; }
    // The visible region of a window DC, in surface coordinates (none: the whole surface).
    void set_visible(const Region* r);

    // Physical pixel value of a colour on this DC's surface (cached), and the plain RGB it
    // shows there.
    uint32_t physical(COLORREF c) { return slot_for(c).value; }
    COLORREF shown(COLORREF c) { return slot_for(c).shown; }
    struct Resolved {
        uint32_t value;
        COLORREF shown;
    };
    Resolved resolved(COLORREF c) {
        const ColourSlot& s = slot_for(c);
        return Resolved{s.value, s.shown};
    }

    bool on_screen() const { return on_screen_; }

private:
    const Region& rebuild_clip();
    // What a colour resolves to depends only on the colour, the selected palette and the
    // surface's format, so every DC shares one cache of answers, valid for one colour epoch.
    const ColourSlot& slot_for(COLORREF c) {
        const Format f = surface_ ? surface_->format() : Format::Index8;
        uint32_t h = (c ^ (uint32_t(state.palette) << 12) ^ (uint32_t(f) << 28)) * 0x9E3779B1u;
        h ^= h >> 16;
        ColourSlot& slot = colour_slots[h & (colour_slot_count - 1)];
        if (slot.epoch == colour_epoch() && slot.colour == c && slot.palette == state.palette && slot.format == f)
            return slot;
        resolve(slot, c, f);
        return slot;
    }
    void resolve(ColourSlot& slot, COLORREF c, Format f);

    bool on_screen_ = false;
    Surface* surface_;
    bool has_visible_ = false;
    Region visible_;
    Region clip_;
    bool clip_valid_ = false;
    int32_t clip_w_ = -1, clip_h_ = -1;
};

// Selected-object bookkeeping: the object's selection count follows the DC's handles.
void select_ref(HGDIOBJ h);
void select_unref(HGDIOBJ h);

// The DC behind a handle (null when it is not a DC). drawable_dc also refuses information
// contexts and DCs without a surface.
inline Dc* find_dc(HDC h) { return find<Dc>(h); }
inline Dc* drawable_dc(HDC h) {
    Dc* d = find<Dc>(h);
    return d && d->surface() ? d : nullptr;
}

}  // namespace gdi
