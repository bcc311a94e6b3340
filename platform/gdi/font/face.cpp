/*
 * Opens scalable font files through FreeType and reads them once into a Face. open hands out a
 * live Face if it has one for the same file and index, otherwise it loads the file and builds a
 * new one. The constructor reads the metrics first and the code table second, because the table's
 * lookup depends on the symbol flag that the metrics step sets. Metrics missing from the font's
 * tables get fallbacks, so the fields are filled either way.
 */
#include "platform/gdi/font/face.h"

#include <unordered_map>
#include <vector>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/gdi/font/ansi_code_page.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

// The family nibble from the face's PANOSE classification, else its IBM font class.
BYTE family_of(const TT_OS2* os2, bool fixed, bool symbol) {
    // The order matters: a symbol face is decorative even when it is also fixed-pitch, and neither
    // of these two answers needs the OS/2 table.
    if (symbol) return FF_DECORATIVE;
    if (fixed) return FF_MODERN;
    if (!os2) return FF_DONTCARE;
    switch (os2->panose[0]) {
        // In PANOSE a Latin text face (2) with serif style 11 to 13 is a sans serif.
        case 2: return os2->panose[1] >= 11 && os2->panose[1] <= 13 ? FF_SWISS : FF_ROMAN;
        case 3: return FF_SCRIPT;
        case 4:
        case 5: return FF_DECORATIVE;
        default: break;
    }
    // The class is the high byte: 0x0805 gives 8, so FF_SWISS.
    switch (os2->sFamilyClass >> 8) {
        case 1: case 2: case 3: case 4: case 5: case 7: return FF_ROMAN;
        case 8: return FF_SWISS;
        case 9: case 12: return FF_DECORATIVE;
        case 10: return FF_SCRIPT;
        default: return FF_DONTCARE;
    }
}

bool has_charmap(FT_Face f, FT_Encoding e) {
    for (FT_Int i = 0; i < f->num_charmaps; ++i)
        if (f->charmaps[i]->encoding == e) return true;
    return false;
}

// The mean of the non-zero advances, for faces without an OS/2 table.
int32_t mean_advance(FT_Face f) {
    std::vector<FT_Fixed> advances(size_t(f->num_glyphs));
    // FT_LOAD_NO_SCALE gives advances in font units, the unit of the other metrics.
    if (advances.empty() || FT_Get_Advances(f, 0, FT_UInt(f->num_glyphs), FT_LOAD_NO_SCALE, advances.data()) != 0)
        return f->units_per_EM / 2;
    int64_t sum = 0, n = 0;
    for (FT_Fixed a : advances)
        if (a > 0) sum += a, ++n;
    return n ? int32_t(sum / n) : f->units_per_EM / 2;
}

}  // namespace

Face::Face(Library library, FT_Face face) : library_(std::move(library)), face_(face) {
    read_metrics();
    map_codes();
}

// The body runs before library_ is released, so the FreeType library is still there when its face
// is closed.
Face::~Face() { FT_Done_Face(face_); }

std::shared_ptr<Face> Face::open(const std::string& path, int32_t index) {
    // Weak pointers let a face close with its last user; a later open finds the entry expired and
    // loads the file again. A failed open leaves an empty entry, so it is retried too.
    static std::unordered_map<std::string, std::weak_ptr<Face>> open_faces;
    const std::string key = path + '#' + std::to_string(index);
    if (auto live = open_faces[key].lock()) return live;
    Library library = freetype_library();
    FT_Face f = nullptr;
    if (!library || FT_New_Face(library.get(), path.c_str(), index, &f) != 0) return nullptr;
    if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        FT_Done_Face(f);
        return nullptr;
    }
    std::shared_ptr<Face> made(new Face(std::move(library), f));
    open_faces[key] = made;
    return made;
}

void Face::read_metrics() {
    FT_Face f = face_;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA));
    // FreeType marks an absent OS/2 table with version 0xFFFF; its other fields must not be read
    // then.
    if (os2 && os2->version == 0xFFFF) os2 = nullptr;
    units_per_em = f->units_per_EM;
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    } else if (f->ascender - f->descender > 0) {
        ascent = f->ascender;
        // FreeType's descender is negative below the baseline, while descent is kept positive.
        descent = -f->descender;
    } else {
        ascent = units_per_em * 4 / 5;
        descent = units_per_em - ascent;
    }
    if (hhea) {
        const int32_t line = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
        // Only what the line spacing has beyond the cell counts: a line of 1149 over a cell of
        // 1100 leaves 49, and a line shorter than the cell leaves 0.
        external_leading = line > ascent + descent ? line - (ascent + descent) : 0;
    }
    average_width = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : mean_advance(f);
    max_advance = f->max_advance_width > 0 ? f->max_advance_width : units_per_em;
    int32_t w = os2 ? os2->usWeightClass : 0;
    if (w > 0 && w < 10) w *= 100;  // some old fonts give the class as 1 .. 9
    // A class of 7 has become 700 by now; 0 or anything above 1000 is ignored and the bold flag
    // decides.
    weight = int16_t(w > 0 && w <= 1000 ? w : (f->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400);
    italic = (f->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    symbol = has_charmap(f, FT_ENCODING_MS_SYMBOL) || has_charmap(f, FT_ENCODING_ADOBE_CUSTOM) ||
             (os2 && (os2->sFamilyClass >> 8) == 12);
    const bool fixed = FT_IS_FIXED_WIDTH(f);
    pitch_and_family = BYTE(family_of(os2, fixed, symbol) | (fixed ? FIXED_PITCH : VARIABLE_PITCH));
    if (f->underline_thickness > 0) {
        underline_thickness = f->underline_thickness;
        // Half the thickness moves the position from centre to top: -100 with thickness 50 becomes
        // -75.
        underline_position = f->underline_position + f->underline_thickness / 2;  // FreeType gives the centre
    } else {
        underline_thickness = units_per_em / 20;
        underline_position = -units_per_em / 10;
    }
    if (os2 && os2->yStrikeoutSize > 0) {
        strikeout_thickness = os2->yStrikeoutSize;
        strikeout_position = os2->yStrikeoutPosition;
    } else {
        strikeout_thickness = underline_thickness;
        strikeout_position = units_per_em * 3 / 10;
    }
}

void Face::map_codes() {
    FT_Face f = face_;
    if (!symbol) {
        FT_Select_Charmap(f, FT_ENCODING_UNICODE);
        for (int c = 0; c < 256; ++c) glyphs_[size_t(c)] = FT_Get_Char_Index(f, FT_ULong(ansi_to_unicode(uint8_t(c))));
        return;
    }
    // A symbol face's codes are looked up as they are: in its symbol encoding (at 0xF000 + code
    // or at the code), its own encoding, or at the code's place in its Unicode map.
    struct Lookup {
        FT_Encoding encoding;
        FT_ULong offset;
    };
    // Earlier lookups win, since a later one fills only codes that still have glyph 0. Code 0x41
    // is tried at 0xF041 first, then at 0x41.
    for (const Lookup& l : {Lookup{FT_ENCODING_MS_SYMBOL, 0xF000}, Lookup{FT_ENCODING_MS_SYMBOL, 0},
                            Lookup{FT_ENCODING_ADOBE_CUSTOM, 0}, Lookup{FT_ENCODING_UNICODE, 0}}) {
        if (FT_Select_Charmap(f, l.encoding) != 0) continue;
        for (int c = 0; c < 256; ++c)
            if (!glyphs_[size_t(c)]) glyphs_[size_t(c)] = FT_Get_Char_Index(f, l.offset + FT_ULong(c));
    }
}

}  // namespace gdi::font
