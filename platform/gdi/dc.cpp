/*
 * Builds and tears down device contexts and derives two things from their state: the effective
 * clip and the resolved colours. The current state and every saved state each hold their own
 * selection count on their objects, so the destructor releases them all. Setters only mark the
 * clip stale; clip() rebuilds it at its next use.
 */
#include "platform/gdi/dc.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/screen_surface.h"

namespace gdi {
namespace {

// The bitmap goes separately because it also records its owning DC, cleared once its last count
// from this owner is gone.
void unref_state(const DcState& s, HDC owner) {
    select_unref(s.pen);
    select_unref(s.brush);
    select_unref(s.font);
    select_unref(s.palette);
    if (Bitmap* b = find<Bitmap>(s.bitmap)) {
        if (--b->selections <= 0 && b->selected_into == owner) b->selected_into = 0;
    }
}

}  // namespace

void select_ref(HGDIOBJ h) {
    if (GdiObject* o = find_object(h)) ++o->selections;
}

void select_unref(HGDIOBJ h) {
    if (GdiObject* o = find_object(h)) --o->selections;
}

Dc::Dc(DcType t, Surface* s) : GdiObject(kKind), type(t), surface_(s) {
    on_screen_ = s == &screen_surface();
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    state.palette = default_palette();
    if (t == DcType::Memory) state.bitmap = default_bitmap();
    select_ref(state.pen);
    select_ref(state.brush);
    select_ref(state.font);
    select_ref(state.palette);
    select_ref(state.bitmap);
}

Dc::~Dc() {
    unref_state(state, handle);
    for (const DcState& s : saved) unref_state(s, handle);
}

void Dc::set_surface(Surface* s) {
    surface_ = s;
    on_screen_ = s == &screen_surface();
    clip_valid_ = false;
}

void Dc::set_visible(const Region* r) {
    has_visible_ = r != nullptr;
    if (r) visible_ = *r;
    else visible_.clear();
    clip_valid_ = false;
}

const Region& Dc::rebuild_clip() {
    if (!surface_) {
        clip_.clear();
        return clip_;
    }
    // The size is remembered so that clip() notices a surface that has changed size and rebuilds.
    clip_w_ = surface_->width();
    clip_h_ = surface_->height();
    clip_.set_box(Box{0, 0, clip_w_, clip_h_});
    if (has_visible_) clip_ = Region::combine(clip_, visible_, RegionOp::And);
    if (state.has_clip) {
        // The program's clip is in device units, so a copy is shifted: left edge 10 with origin_x
        // 100 becomes surface column 110.
        Region moved = state.clip;
        moved.offset(origin_x, origin_y);
        clip_ = Region::combine(clip_, moved, RegionOp::And);
    }
    clip_valid_ = true;
    return clip_;
}

void Dc::resolve(ColourSlot& slot, COLORREF c, Format f) {
    Palette* p = find<Palette>(state.palette);
    if (!p) p = find<Palette>(default_palette());
    const uint32_t v = resolve_colour(f, *p, c);
    // Without a surface the slot gets epoch 0, so it is resolved afresh each time.
    slot = ColourSlot{c, surface_ ? colour_epoch() : 0, v, pixel_colorref(f, v), state.palette, f};
}

}  // namespace gdi
