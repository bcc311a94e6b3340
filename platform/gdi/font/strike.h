// A face at one size, stretch and simulated style: the advance of each character and its
// glyphs, rendered aliased (one bit a pixel) at each angle asked for, kept once rendered.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/font/face.h"
#include "platform/gdi/font/glyph.h"

namespace gdi::font {

struct StrikeKey {
    int32_t x_size = 0, y_size = 0;  // pixels per em, 26.6 fixed point
    int32_t embolden = 0;            // 26.6 pixels added to every stem and advance; 0: none
    bool oblique = false;            // outlines slanted (an italic the face does not have)
    bool operator==(const StrikeKey&) const = default;
};

class Strike {
public:
    Strike(std::shared_ptr<Face> face, const StrikeKey& key);
    ~Strike();
    Strike(const Strike&) = delete;
    Strike& operator=(const Strike&) = delete;

    const Face& face() const { return *face_; }
    const StrikeKey& key() const { return key_; }

    // The advance of a character in whole pixels.
    int16_t advance(uint8_t code);
    // The glyph of a character turned counter-clockwise by angle tenths of a degree (0 .. 3599).
    const Glyph& glyph(uint8_t code, int16_t angle);

    // Bytes held by rendered glyphs; drop_glyphs frees them (they are rendered again on use).
    size_t glyph_bytes() const { return bytes_; }
    void drop_glyphs();

private:
    bool load(uint8_t code);
    void note_advance(uint8_t code);
    Glyph render(int16_t angle);

    std::shared_ptr<Face> face_;
    StrikeKey key_;
    FT_Size size_ = nullptr;
    std::array<int16_t, 256> advances_{};
    std::bitset<256> have_advance_;
    struct Turn {
        int16_t angle;
        std::array<std::unique_ptr<Glyph>, 256> glyphs;
    };
    std::vector<Turn> turns_;
    size_t bytes_ = 0;
};

}  // namespace gdi::font
