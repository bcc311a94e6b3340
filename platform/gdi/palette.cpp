/*
 * Keeps, for each logical palette, its entries and two derived tables: their colours for
 * nearest-entry searches and a system index for each entry. A foreground realisation writes system
 * entries and then claims one shared slot of handle and epoch; realized() compares a palette with
 * that slot, so a new claim voids the earlier ones without visiting them. Index lookups use the
 * realised mapping while it holds, and otherwise a nearest-colour one tied to a system palette
 * version. Replacing entries or realising also bumps the colour epoch, which marks earlier colour
 * resolutions as out of date.
 */
#include "platform/gdi/palette.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/screen_surface.h"
#include "platform/gdi/system_palette.h"

namespace gdi {
namespace {

// Incremented before use, so the first realisation gets 2 and 0 is left to mean not realised.
uint32_t g_realize_epoch = 1;
HPALETTE g_foreground = 0;
uint32_t g_foreground_epoch = 0;  // the realisation epoch of the foreground palette

uint32_t xrgb_of(const PALETTEENTRY& e) {
    return uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue;
}

// The static colours and then the system entries given, in that order.
ColourTable statics_and(const std::vector<uint8_t>& taken) {
    ColourTable t(kStaticColours + int32_t(taken.size()));
    for (int n = 0; n < kStaticColours; ++n) t.set(n, system_xrgb()[static_index(n)]);
    for (size_t k = 0; k < taken.size(); ++k) t.set(kStaticColours + int32_t(k), system_xrgb()[taken[k]]);
    return t;
}

}  // namespace

uint32_t g_colour_epoch = 1;

// colours_ is sized through size(), which reads entries_, so entries_ must stay declared before
// it.
Palette::Palette(std::vector<PALETTEENTRY> e)
    : GdiObject(kKind), entries_(std::move(e)), colours_(size()), system_(entries_.size(), 0) {
    for (int32_t i = 0; i < size(); ++i) colours_.set(i, entry_xrgb(i));
}

Palette::~Palette() {
    if (g_foreground == handle) g_foreground = 0;
}

int16_t Palette::describe(int16_t size, void* out) const {
    if (size < 2) return 0;
    const WORD n = WORD(entries_.size());
    std::memcpy(out, &n, 2);
    return 2;
}

uint32_t Palette::entry_xrgb(int32_t i) const { return xrgb_of(entries_[size_t(i)]); }

// The handle alone is not enough: unrealize() zeroes the palette's epoch while the slot still
// names it, and a changed system palette epoch voids the mapping too.
bool Palette::realized() const {
    return realized_epoch_ != 0 && handle == g_foreground && realized_epoch_ == g_foreground_epoch &&
           realized_system_epoch_ == system_palette_epoch();
}

// With 16 entries, first 10 and count 20 come down to 6; the check on first keeps the subtraction
// from wrapping. When animating, the result also counts entries passed over for lacking
// PC_RESERVED.
uint32_t Palette::set_entries(uint32_t first, uint32_t count, const PALETTEENTRY* e, bool animate) {
    if (first >= entries_.size()) return 0;
    count = std::min<uint32_t>(count, uint32_t(entries_.size()) - first);
    // Asked once, before the loop writes system entries, so one answer holds for the whole batch.
    const bool live = realized();
    bool system_changed = false;
    for (uint32_t k = 0; k < count; ++k) {
        PALETTEENTRY& dst = entries_[first + k];
        if (animate) {
            if (!(dst.peFlags & PC_RESERVED)) continue;
            dst.peRed = e[k].peRed;
            dst.peGreen = e[k].peGreen;
            dst.peBlue = e[k].peBlue;
            // An entry mapped to a static colour changes only in the logical palette; the static
            // system entry stays as it is.
            if (live && !is_static_index(system_[first + k])) {
                set_system_entry(system_[first + k], dst.peRed, dst.peGreen, dst.peBlue);
                system_changed = true;
            }
        } else {
            dst = e[k];
        }
        colours_.set(int32_t(first + k), xrgb_of(dst));
    }
    if (!animate) unrealize();
    if (system_changed) touch_screen();
    bump_colour_epoch();
    return count;
}

void Palette::map_to_nearest() {
    for (size_t i = 0; i < entries_.size(); ++i) system_[i] = nearest_system_index(xrgb_of(entries_[i]));
    mapped_version_ = system_palette_version();
}

uint8_t Palette::system_index(int32_t i) {
    // Indices wrap round the static colours: with 20 of them, entry 23 shows static colour 3.
    if (is_default) return static_index(i % kStaticColours);
    if (!realized() && mapped_version_ != system_palette_version()) map_to_nearest();
    return system_[size_t(i)];
}

uint32_t Palette::realize_background() {
    if (is_default) return 0;
    // A palette that is still realised in the foreground keeps that mapping, even when asked for
    // through a background DC.
    if (!realized()) map_to_nearest();
    bump_colour_epoch();
    return uint32_t(entries_.size());
}

uint32_t Palette::realize_foreground() {
    if (is_default) return 0;
    // The foreground palette takes every free entry anew; earlier realisations are void.
    int next_free = kFirstFree;
    std::vector<uint8_t> taken;  // system entries this realisation has set
    ColourTable fallback;        // made once the free entries have run out
    for (size_t i = 0; i < entries_.size(); ++i) {
        const PALETTEENTRY& e = entries_[i];
        const uint32_t v = xrgb_of(e);
        // An explicit entry holds a system index in peRed, so it uses up no free entry.
        if (e.peFlags & PC_EXPLICIT) {
            system_[i] = uint8_t(e.peRed);
            continue;
        }
        if (!(e.peFlags & (PC_RESERVED | PC_NOCOLLAPSE))) {
            // Collapse onto an equal colour among the static and already-taken entries.
            int match = -1;
            for (int n = 0; n < kStaticColours && match < 0; ++n)
                if (system_xrgb()[static_index(n)] == v) match = static_index(n);
            // Only entries set in this pass are searched, since colours left by an earlier
            // realisation may still be overwritten further on.
            for (size_t k = 0; k < taken.size() && match < 0; ++k)
                if (system_xrgb()[taken[k]] == v) match = taken[k];
            if (match >= 0) {
                system_[i] = uint8_t(match);
                continue;
            }
        }
        if (next_free <= kLastFree) {
            system_[i] = uint8_t(next_free);
            set_system_entry(next_free, e.peRed, e.peGreen, e.peBlue);
            taken.push_back(uint8_t(next_free++));
            continue;
        }
        // No free entry left: the nearest colour among the statics and the entries taken.
        if (fallback.size() == 0) fallback = statics_and(taken);
        // The table stays valid for later entries because taken stops growing once the free
        // entries are gone. With 20 statics, a result of 25 means taken[5].
        const int32_t k = fallback.nearest(v);
        system_[i] = k < kStaticColours ? static_index(k) : taken[size_t(k - kStaticColours)];
    }
    g_foreground = handle;
    g_foreground_epoch = realized_epoch_ = ++g_realize_epoch;
    // Read after the system entries are written, so this realisation's own writes do not void it.
    realized_system_epoch_ = system_palette_epoch();
    touch_screen();
    bump_colour_epoch();
    return uint32_t(entries_.size());
}

HPALETTE default_palette() {
    static HPALETTE h = 0;
    // The cached handle is looked up again on each call, and a new palette is made if it no longer
    // resolves.
    if (h && find<Palette>(h)) return h;
    std::vector<PALETTEENTRY> e(kStaticColours);
    for (int n = 0; n < kStaticColours; ++n) e[size_t(n)] = system_entry(static_index(n));
    auto p = std::make_unique<Palette>(std::move(e));
    p->is_default = true;
    h = add_object(std::move(p));
    make_stock(h);
    return h;
}

}  // namespace gdi
