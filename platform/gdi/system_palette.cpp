/*
 * Keeps the 256 screen colours twice: g_system_xrgb for turning an index into a colour, and the
 * ColourTable behind system_table for nearest-colour searches. Both start from kStart, and
 * set_system_entry and reset_system_palette change the two together and then raise the version.
 * nearest_system_index drops its cached answers when that version has moved, so a change that left
 * the version alone would keep stale indices in use.
 */
#include "platform/gdi/system_palette.h"

#include <array>

#include "platform/gdi/colour_table.h"

namespace gdi {
namespace {

// The 20 static colours of a VGA palette device, in system order 0-9 then 246-255: each
// colour at i has its complement at 255 - i.
constexpr uint32_t kStatic[kStaticColours] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr std::array<uint32_t, kSystemColours> start_palette() {
    std::array<uint32_t, kSystemColours> p{};
    for (int n = 0; n < kStaticColours; ++n) p[static_index(n)] = kStatic[n];
    // Cube and ramp fill the free entries exactly: 6 * 6 * 6 + 20 = 236, so i runs from 10 to 246
    // and the last grey, 12 + 19 * 12 = 240, lands at 245.
    int i = kFirstFree;
    for (uint32_t r = 0; r < 6; ++r)
        for (uint32_t g = 0; g < 6; ++g)
            for (uint32_t b = 0; b < 6; ++b) p[size_t(i++)] = (r * 51) << 16 | (g * 51) << 8 | (b * 51);
    for (uint32_t k = 0; k < 20; ++k) {
        const uint32_t v = 12 + k * 12;
        p[size_t(i++)] = v << 16 | v << 8 | v;
    }
    return p;
}

constexpr std::array<uint32_t, kSystemColours> kStart = start_palette();

// A small exact cache of nearest-entry answers, cleared whenever the palette changes.
struct NearestCache {
    static constexpr uint32_t kSize = 4096;
    uint32_t key[kSize];
    uint8_t value[kSize];
    // Differs from g_system_version's first value of 1, so the first lookup fills the keys.
    uint32_t version = 0;
};

NearestCache nearest_cache;

ColourTable table_of(const uint32_t* colours, int32_t n) {
    ColourTable t(n);
    for (int32_t i = 0; i < n; ++i) t.set(i, colours[i]);
    return t;
}

// The system palette's entries, kept equal to g_system_xrgb, for the nearest search.
ColourTable& system_table() {
    static ColourTable t = table_of(kStart.data(), kSystemColours);
    return t;
}

}  // namespace

std::array<uint32_t, kSystemColours> g_system_xrgb = kStart;
uint32_t g_system_version = 1;
uint32_t g_system_epoch = 1;

void reset_system_palette() {
    g_system_xrgb = kStart;
    system_table() = table_of(kStart.data(), kSystemColours);
    ++g_system_version;
    ++g_system_epoch;
}

PALETTEENTRY system_entry(int i) {
    const uint32_t v = g_system_xrgb[i & 0xFF];
    return PALETTEENTRY{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 0};
}

void set_system_entry(int i, uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t v = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    // An equal colour leaves the version alone, so caches keep their answers.
    if (g_system_xrgb[i] == v) return;
    g_system_xrgb[i] = v;
    system_table().set(i, v);
    ++g_system_version;
}

uint8_t nearest_static_index(uint32_t xrgb) {
    static const ColourTable statics = table_of(kStatic, kStaticColours);
    return static_index(statics.nearest(xrgb));
}

uint8_t nearest_system_index(uint32_t xrgb) {
    NearestCache& c = nearest_cache;
    if (c.version != g_system_version) {
        // Colours are masked to 24 bits before the lookup, so this key matches none and marks the
        // slot empty.
        for (uint32_t& k : c.key) k = 0xFFFFFFFFu;
        c.version = g_system_version;
    }
    xrgb &= 0xFFFFFF;
    // The top 12 bits of the 32-bit product give a slot from 0 to 4095, matching kSize; colours
    // that share a slot overwrite each other.
    const uint32_t slot = (xrgb * 2654435761u) >> 20;
    if (c.key[slot] == xrgb) return c.value[slot];
    const uint8_t best = uint8_t(system_table().nearest(xrgb));
    c.key[slot] = xrgb;
    c.value[slot] = best;
    return best;
}

}  // namespace gdi
