// The system palette of the 8-bit screen: 256 entries, the 20 static colours at 0-9 and
// 246-255 (so that XOR 0xFF pairs each static colour with its complement), the free
// entries 10-245 between them, which realised logical palettes take over.
#pragma once

#include <array>
#include <cstdint>

#include "platform/win16/gdi.h"

namespace gdi {

constexpr int kSystemColours = 256;
constexpr int kStaticColours = 20;
constexpr int kFirstFree = 10;
constexpr int kLastFree = 245;

constexpr bool is_static_index(int i) { return i < kFirstFree || i > kLastFree; }
// Position of static colour n (0..19) in the system palette.
constexpr uint8_t static_index(int n) { return uint8_t(n < 10 ? n : n + 236); }

constexpr uint32_t colorref_to_xrgb(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF xrgb_to_colorref(uint32_t v) {
    return ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
}

// The entries as 0x00RRGGBB words, for converting indices to colours.
extern std::array<uint32_t, kSystemColours> g_system_xrgb;
extern uint32_t g_system_version;
extern uint32_t g_system_epoch;

// Back to the start: static colours, free entries holding a 6 x 6 x 6 colour cube and a
// grey ramp, nothing realised.
void reset_system_palette();
PALETTEENTRY system_entry(int i);
inline const uint32_t* system_xrgb() { return g_system_xrgb.data(); }
void set_system_entry(int i, uint8_t r, uint8_t g, uint8_t b);

// Changes whenever an entry changes or the palette is reset: colour caches compare it.
inline uint32_t system_palette_version() { return g_system_version; }
// Changes only at reset: realisations made before are void.
inline uint32_t system_palette_epoch() { return g_system_epoch; }

// Nearest of the 20 static colours (lowest index on ties), as a system index.
uint8_t nearest_static_index(uint32_t xrgb);
// Nearest entry of the whole system palette (lowest index on ties).
uint8_t nearest_system_index(uint32_t xrgb);

}  // namespace gdi
