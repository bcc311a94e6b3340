// Shared by the benchmark programs: a small deterministic generator, and a logical palette
// of the size a palette-mode design realises at depth 8.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win16/gdi.h"

namespace bench {

constexpr int kPaletteEntries = 236;  // a palette-mode design's palette at depth 8

// A small deterministic generator, so that every run draws the same pictures.
struct Lcg {
    uint32_t state = 12345;
    uint32_t next(uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    }
};

// A logical palette of PC_RESERVED entries of random colours, selected and realised into a DC.
class RealisedPalette {
public:
    RealisedPalette(HDC dc, Lcg& rng) : dc_(dc), mem_(sizeof(LOGPALETTE) + kPaletteEntries * sizeof(PALETTEENTRY)) {
        lp()->palVersion = 0x300;
        lp()->palNumEntries = kPaletteEntries;
        for (int i = 0; i < kPaletteEntries; ++i)
            entries()[i] = PALETTEENTRY{BYTE(rng.next(256)), BYTE(rng.next(256)), BYTE(rng.next(256)), PC_RESERVED};
        handle = CreatePalette(lp());
        SelectPalette(dc_, handle, FALSE);
        RealizePalette(dc_);
    }
    ~RealisedPalette() {
        SelectPalette(dc_, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
        DeleteObject(handle);
    }
    RealisedPalette(const RealisedPalette&) = delete;
    RealisedPalette& operator=(const RealisedPalette&) = delete;

    PALETTEENTRY* entries() { return lp()->palPalEntry; }
    // Every entry moves one place along, as the designs rotate their palettes.
    void rotate() {
        const PALETTEENTRY first = entries()[0];
        for (int i = 0; i + 1 < kPaletteEntries; ++i) entries()[i] = entries()[i + 1];
        entries()[kPaletteEntries - 1] = first;
        AnimatePalette(handle, 0, kPaletteEntries, entries());
    }

    HPALETTE handle;

private:
    LOGPALETTE* lp() { return reinterpret_cast<LOGPALETTE*>(mem_.data()); }
    HDC dc_;
    std::vector<uint8_t> mem_;
};

}  // namespace bench
