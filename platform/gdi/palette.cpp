#include "platform/gdi/palette.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/screen_surface.h"
#include "platform/gdi/system_palette.h"

namespace gdi {
namespace {

uint32_t g_realize_epoch = 1;
HPALETTE g_foreground = 0;
uint32_t g_foreground_epoch = 0;  // the realisation epoch of the foreground palette

uint32_t xrgb_of(const PALETTEENTRY& e) {
    return uint32_t(e.peRed) << 16 | uint32_t(e.peGreen) << 8 | e.peBlue;
}

}  // namespace

// Exact answers of nearest_entry; a slot counts only while the entries are as they were
// when it was filled.
struct Palette::NearestCache {
    static constexpr uint32_t kSize = 1u << 14;
    struct Slot {
        uint32_t key;
        uint16_t value;
        uint32_t version;
    };
    Slot slots[kSize] = {};
    uint32_t version = 1;
};

uint32_t g_colour_epoch = 1;

Palette::Palette(std::vector<PALETTEENTRY> e)
    : GdiObject(kKind), entries_(std::move(e)), system_(entries_.size(), 0) {}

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

bool Palette::realized() const {
    return realized_epoch_ != 0 && handle == g_foreground && realized_epoch_ == g_foreground_epoch &&
           realized_system_epoch_ == system_palette_epoch();
}

uint32_t Palette::set_entries(uint32_t first, uint32_t count, const PALETTEENTRY* e, bool animate) {
    if (first >= entries_.size()) return 0;
    count = std::min<uint32_t>(count, uint32_t(entries_.size()) - first);
    const bool live = realized();
    bool system_changed = false;
    for (uint32_t k = 0; k < count; ++k) {
        PALETTEENTRY& dst = entries_[first + k];
        if (animate) {
            if (!(dst.peFlags & PC_RESERVED)) continue;
            dst.peRed = e[k].peRed;
            dst.peGreen = e[k].peGreen;
            dst.peBlue = e[k].peBlue;
            if (live && !is_static_index(system_[first + k])) {
                set_system_entry(system_[first + k], dst.peRed, dst.peGreen, dst.peBlue);
                system_changed = true;
            }
        } else {
            dst = e[k];
        }
    }
    if (cache_) ++cache_->version;
    if (!animate) unrealize();
    if (system_changed) touch_screen();
    bump_colour_epoch();
    return count;
}

int32_t Palette::nearest_entry(uint32_t xrgb) {
    xrgb &= 0xFFFFFF;
    if (!cache_) cache_ = std::make_unique<NearestCache>();
    NearestCache::Slot& slot = cache_->slots[(xrgb * 2654435761u) >> 18];
    if (slot.version == cache_->version && slot.key == xrgb) return slot.value;
    const int32_t r = int32_t(xrgb >> 16), g = int32_t((xrgb >> 8) & 0xFF), b = int32_t(xrgb & 0xFF);
    int32_t best = 0;
    int32_t best_d = INT32_MAX;
    const int32_t n = size();
    for (int32_t i = 0; i < n && best_d > 0; ++i) {
        const PALETTEENTRY& e = entries_[size_t(i)];
        const int32_t dr = r - e.peRed, dg = g - e.peGreen, db = b - e.peBlue;
        const int32_t d = dr * dr + dg * dg + db * db;
        if (d < best_d) best_d = d, best = i;
    }
    slot = NearestCache::Slot{xrgb, uint16_t(best), cache_->version};
    return best;
}

void Palette::map_to_nearest() {
    for (size_t i = 0; i < entries_.size(); ++i) system_[i] = nearest_system_index(xrgb_of(entries_[i]));
    mapped_version_ = system_palette_version();
}

uint8_t Palette::system_index(int32_t i) {
    if (is_default) return static_index(i % kStaticColours);
    if (!realized() && mapped_version_ != system_palette_version()) map_to_nearest();
    return system_[size_t(i)];
}

uint32_t Palette::realize_background() {
    if (is_default) return 0;
    if (!realized()) map_to_nearest();
    bump_colour_epoch();
    return uint32_t(entries_.size());
}

uint32_t Palette::realize_foreground() {
    if (is_default) return 0;
    // The foreground palette takes every free entry anew; earlier realisations are void.
    int next_free = kFirstFree;
    std::vector<uint8_t> taken;  // system entries this realisation has set
    for (size_t i = 0; i < entries_.size(); ++i) {
        const PALETTEENTRY& e = entries_[i];
        const uint32_t v = xrgb_of(e);
        if (e.peFlags & PC_EXPLICIT) {
            system_[i] = uint8_t(e.peRed);
            continue;
        }
        if (!(e.peFlags & (PC_RESERVED | PC_NOCOLLAPSE))) {
            // Collapse onto an equal colour among the static and already-taken entries.
            int match = -1;
            for (int n = 0; n < kStaticColours && match < 0; ++n)
                if (system_xrgb()[static_index(n)] == v) match = static_index(n);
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
        int best = static_index(0);
        int32_t best_d = INT32_MAX;
        for (int n = 0; n < kStaticColours; ++n) {
            const int32_t d = colour_distance(v, system_xrgb()[static_index(n)]);
            if (d < best_d) best_d = d, best = static_index(n);
        }
        for (uint8_t t : taken) {
            const int32_t d = colour_distance(v, system_xrgb()[t]);
            if (d < best_d) best_d = d, best = t;
        }
        system_[i] = uint8_t(best);
    }
    g_foreground = handle;
    g_foreground_epoch = realized_epoch_ = ++g_realize_epoch;
    realized_system_epoch_ = system_palette_epoch();
    touch_screen();
    bump_colour_epoch();
    return uint32_t(entries_.size());
}

HPALETTE default_palette() {
    static HPALETTE h = 0;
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
