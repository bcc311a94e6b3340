// An open font file and what the font module reads of it once: the design metrics that
// TEXTMETRIC is made of (in font units) and the glyph of each of the 256 character codes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdi/font/freetype_library.h"
#include "platform/win16/types.h"

namespace gdi::font {

class Face {
public:
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The face of a file (cached: one object per file and index); null when it cannot be read.
    static std::shared_ptr<Face> open(const std::string& path, int32_t index);

    FT_Face ft() const { return face_; }
    FT_UInt glyph(uint8_t code) const { return glyphs_[code]; }

    int32_t units_per_em = 1000;
    int32_t ascent = 800;   // the cell above the baseline (Windows' ascender where the font has it)
    int32_t descent = 200;  // and below it, positive
    int32_t external_leading = 0;
    int32_t average_width = 500;
    int32_t max_advance = 1000;
    int16_t weight = 400;
    bool italic = false;
    bool symbol = false;       // a symbol face: codes go to its own encoding
    BYTE pitch_and_family = 0; // FF_* | FIXED_PITCH or VARIABLE_PITCH, as a LOGFONT gives it
    int32_t underline_position = -100;  // top of the underline, up from the baseline
    int32_t underline_thickness = 50;
    int32_t strikeout_position = 250;  // top of the strike-out line, up from the baseline
    int32_t strikeout_thickness = 50;

private:
    Face(Library library, FT_Face face);
    void read_metrics();
    void map_codes();

    Library library_;
    FT_Face face_;
    std::array<FT_UInt, 256> glyphs_{};
};

}  // namespace gdi::font
