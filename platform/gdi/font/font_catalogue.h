// The installed font families, as fontconfig lists them: scalable fonts only, grouped by
// the family name that Windows would show (the legacy name: "DejaVu Sans Condensed" apart
// from "DejaVu Sans"), one file per weight and slant (TrueType preferred to CFF to Type 1),
// families sorted by name without regard to case, styles by slant then weight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win16/types.h"

namespace gdi::font {

struct FontStyle {
    std::string file;
    int32_t index = 0;
    int16_t weight = 400;  // 100 .. 1000, as LOGFONT counts it
    bool italic = false;
};

struct FontFamily {
    std::string name;
    std::vector<FontStyle> styles;  // never empty

    // The upright style nearest to normal weight (what a family shows first).
    const FontStyle& regular() const { return closest(400, false); }
    // The style nearest to a weight and slant: the slant first, then the weight.
    const FontStyle& closest(int16_t weight, bool italic) const;
};

class Catalogue {
public:
    // The installed families, listed once.
    static const Catalogue& installed();

    const std::vector<FontFamily>& families() const { return families_; }
    // The family of a face name as LOGFONT holds it (its first 31 characters, any case).
    const FontFamily* find(std::string_view face) const;
    // fontconfig's replacement for a face that is not installed, by name, pitch and family,
    // weight and slant; null only when no font is installed.
    const FontFamily* substitute(std::string_view face, BYTE pitch_and_family, int16_t weight,
                                 bool italic) const;

private:
    Catalogue();
    const FontFamily* family_of_file(const std::string& file, int32_t index) const;

    std::vector<FontFamily> families_;
    std::unordered_map<std::string, size_t> family_of_file_;  // "file#index" -> families_ index
};

}  // namespace gdi::font
