// The logical palette object and its mapping onto the system palette.
//
// A foreground realisation gives every PC_RESERVED and PC_NOCOLLAPSE entry a free system
// entry of its own (10, 11, ... in entry order) and every other entry an equal colour
// already in the system palette or else a free entry; when the free entries run out, the
// nearest system colour. A background realisation maps every entry to the nearest system
// colour and changes nothing. An entry of a palette that is not realised maps to the
// nearest system colour too.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/colour_table.h"
#include "platform/gdi/handle_table.h"
#include "platform/win16/gdi.h"

namespace gdi {

class Palette : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Palette;
    explicit Palette(std::vector<PALETTEENTRY> e);
    ~Palette() override;
    int16_t describe(int16_t size, void* out) const override;

    int32_t size() const { return int32_t(entries_.size()); }
    const PALETTEENTRY& entry(int32_t i) const { return entries_[size_t(i)]; }
    uint32_t entry_xrgb(int32_t i) const;
    // Replaces entries (animated: only the PC_RESERVED ones, and realised ones recolour the
    // system palette). Returns the entries written.
    uint32_t set_entries(uint32_t first, uint32_t count, const PALETTEENTRY* e, bool animate);

    // Nearest entry to a colour in squared RGB distance, the lowest index on ties.
    int32_t nearest_entry(uint32_t xrgb) const { return colours_.nearest(xrgb); }
    // The system palette index that entry i shows on an 8-bit surface.
    uint8_t system_index(int32_t i);

    // Realisation onto the system palette; each answers the entries mapped.
    uint32_t realize_foreground();
    uint32_t realize_background();
    void unrealize() { realized_epoch_ = 0; }
    bool realized() const;

    bool is_default = false;  // the stock DEFAULT_PALETTE of the static colours

private:
    void map_to_nearest();

    std::vector<PALETTEENTRY> entries_;
    ColourTable colours_;           // the entries' colours, for nearest_entry
    std::vector<uint8_t> system_;   // system index per entry
    uint32_t realized_epoch_ = 0;   // realisation epoch at which system_ was made
    uint32_t realized_system_epoch_ = 0;
    uint32_t mapped_version_ = 0;   // system palette version of a nearest mapping
};

// The stock palette of the 20 static colours.
HPALETTE default_palette();
// Bumped by every change that may change what a COLORREF resolves to in some DC.
extern uint32_t g_colour_epoch;
inline uint32_t colour_epoch() { return g_colour_epoch; }
inline void bump_colour_epoch() { ++g_colour_epoch; }

}  // namespace gdi
