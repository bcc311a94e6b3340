/*
 * Lists the scalable fonts fontconfig knows, grouped into families with one file per weight and
 * slant, and answers lookups by name, by file or by likeness. The catalogue is built once, on
 * first use, and then stays as it is, so pointers to its families remain valid. substitute lets
 * fontconfig rank its fonts and maps the ranked files back to families through the file index
 * built with the list. If fontconfig cannot start or list fonts, the catalogue is simply empty.
 */
#include "platform/gdi/font/font_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <strings.h>
#include <tuple>

#include <fontconfig/fontconfig.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/gdi/font/face_name.h"
#include "platform/win16/convert.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

std::string get_string(FcPattern* p, const char* object, int n) {
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, n, &s) == FcResultMatch && s ? reinterpret_cast<char*>(s) : "";
}

// The legacy family name: fontconfig lists the typographic name first, the legacy one last.
std::string legacy_family(FcPattern* p) {
    // Each English name overwrites the one before, so the last wins: "Foo" then "Foo Light" gives
    // "Foo Light". Without an English name the first one serves.
    std::string chosen, first;
    for (int n = 0;; ++n) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(p, FC_FAMILY, n, &name) != FcResultMatch) break;
        const std::string s = reinterpret_cast<char*>(name);
        if (n == 0) first = s;
        if (get_string(p, FC_FAMILYLANG, n) == "en") chosen = s;
    }
    return chosen.empty() ? first : chosen;
}

int16_t weight_of(FcPattern* p) {
    double w = 0;
    int i = 0;
    if (FcPatternGetDouble(p, FC_WEIGHT, 0, &w) != FcResultMatch) {
        if (FcPatternGetInteger(p, FC_WEIGHT, 0, &i) != FcResultMatch) return 400;
        w = i;
    }
    // fontconfig has its own weight scale, on which bold is 200; the conversion gives 700 for it.
    // A weight it cannot convert comes out negative and is taken as 400.
    const int32_t ot = ftoi32(FcWeightToOpenTypeDouble(w) + 0.5);
    return int16_t(ot < 1 ? 400 : ot > 1000 ? 1000 : ot);
}

// Lower is better when two files offer the same style.
int format_rank(FcPattern* p) {
    const std::string f = get_string(p, FC_FONTFORMAT, 0);
    return f == "TrueType" ? 0 : f == "CFF" ? 1 : 2;
}

// The constructor and family_of_file must both build their keys here, or lookups by file would
// miss.
std::string file_key(const std::string& file, int32_t index) { return file + '#' + std::to_string(index); }

const char* generic_family(BYTE pitch_and_family) {
    // A fixed pitch overrides the family nibble, so a fixed-pitch roman request still gets a
    // monospace font.
    if ((pitch_and_family & 0x03) == FIXED_PITCH) return "monospace";
    switch (pitch_and_family & 0xF0) {
        case FF_ROMAN: return "serif";
        case FF_MODERN: return "monospace";
        case FF_SCRIPT: return "cursive";
        case FF_DECORATIVE: return "fantasy";
        default: return "sans-serif";
    }
}

bool name_less(const std::string& a, const std::string& b) {
    const int c = strcasecmp(a.c_str(), b.c_str());
    // Names that differ only in case are ordered by their bytes, which keeps the sort order
    // definite.
    return c != 0 ? c < 0 : a < b;
}

// fontconfig, made ready once. Its parser of the configuration files loses a few bytes,
// which the leak checker is not to count against the layer.
bool start_fontconfig() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler fontconfig_own_leaks;
#endif
    return FcInit();
}

}  // namespace

const FontStyle& FontFamily::closest(int16_t weight, bool italic) const {
    // styles must not be empty; the constructor makes a family only from a group holding at least
    // one style.
    const FontStyle* best = &styles.front();
    int32_t best_cost = INT32_MAX;
    for (const FontStyle& s : styles) {
        // The slant penalty outweighs any difference between weights of 1 to 1000, which costs at
        // most 1998. Doubling the difference leaves room for the tie-breaking 1 below: asked for
        // 600 with 500 and 700 at hand, the costs are 201 and 200, so 700 wins; asked for 500 with
        // 400 and 600, they are 200 and 201, so 400 wins.
        int32_t cost = (s.italic != italic ? 10000 : 0) + std::abs(s.weight - weight) * 2;
        if (s.weight < weight && weight >= FW_SEMIBOLD) ++cost;  // bold asks: heavier wins ties
        if (s.weight > weight && weight < FW_SEMIBOLD) ++cost;   // otherwise lighter does
        if (cost < best_cost) best = &s, best_cost = cost;
    }
    return *best;
}

const Catalogue& Catalogue::installed() {
    static const Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue() {
    if (!start_fontconfig()) return;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_WEIGHT, FC_SLANT, FC_FILE, FC_INDEX,
                                            FC_FONTFORMAT, FC_VARIABLE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!set) return;

    struct Candidate {
        FontStyle style;
        int rank;
    };
    // family name -> (weight, italic) -> the best file for it
    std::map<std::string, std::map<std::pair<int16_t, bool>, Candidate>> grouped;
    std::map<std::string, std::string> family_by_file;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* p = set->fonts[i];
        FcBool variable = FcFalse;
        // Variable fonts stay out of the list, so substitute also passes over them when fontconfig
        // ranks them.
        if (FcPatternGetBool(p, FC_VARIABLE, 0, &variable) == FcResultMatch && variable) continue;
        Candidate c;
        c.style.file = get_string(p, FC_FILE, 0);
        int index = 0;
        FcPatternGetInteger(p, FC_INDEX, 0, &index);
        c.style.index = index;
        c.style.weight = weight_of(p);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(p, FC_SLANT, 0, &slant);
        // Oblique counts as italic; a pattern without a slant keeps the upright default.
        c.style.italic = slant != FC_SLANT_ROMAN;
        c.rank = format_rank(p);
        const std::string name = legacy_family(p);
        if (name.empty() || c.style.file.empty()) continue;
        // Recorded even if the file loses its style slot below, so that a fontconfig choice of
        // that file still leads to the family.
        family_by_file[file_key(c.style.file, c.style.index)] = name;
        auto [it, fresh] = grouped[name].try_emplace({c.style.weight, c.style.italic}, c);
        const Candidate& held = it->second;
        // The better format wins, then the file name that sorts first, which makes the choice
        // independent of fontconfig's listing order: b.ttf (rank 0) replaces a.otf (rank 1).
        if (!fresh && std::tie(c.rank, c.style.file) < std::tie(held.rank, held.style.file)) it->second = c;
    }
    FcFontSetDestroy(set);

    for (auto& [name, styles] : grouped) {
        FontFamily f;
        f.name = name;
        for (auto& [key, c] : styles) f.styles.push_back(c.style);
        // The map ran by weight first; this puts the upright styles before the italic ones, each
        // group from light to heavy.
        std::sort(f.styles.begin(), f.styles.end(), [](const FontStyle& a, const FontStyle& b) {
            return std::tie(a.italic, a.weight) < std::tie(b.italic, b.weight);
        });
        families_.push_back(std::move(f));
    }
    std::sort(families_.begin(), families_.end(),
              [](const FontFamily& a, const FontFamily& b) { return name_less(a.name, b.name); });
    // Positions are taken only after the families are sorted, since sorting would make earlier
    // ones point at the wrong family.
    std::map<std::string, size_t> index_of;
    for (size_t i = 0; i < families_.size(); ++i) index_of[families_[i].name] = i;
    for (const auto& [file, name] : family_by_file) family_of_file_[file] = index_of[name];
}

const FontFamily* Catalogue::find(std::string_view face) const {
    for (const FontFamily& f : families_)
        if (same_face(f.name, face)) return &f;
    return nullptr;
}

const FontFamily* Catalogue::family_of_file(const std::string& file, int32_t index) const {
    auto it = family_of_file_.find(file_key(file, index));
    return it == family_of_file_.end() ? nullptr : &families_[it->second];
}

const FontFamily* Catalogue::substitute(std::string_view face, BYTE pitch_and_family, int16_t weight,
                                        bool italic) const {
    // With this out of the way, the fallback to the first family at the end has one to return.
    if (families_.empty()) return nullptr;
    FcPattern* p = FcPatternCreate();
    const std::string name(face.substr(0, kFaceChars));
    // Family values are tried in the order added, so the requested name goes before the generic
    // one. The copy in name supplies the terminating zero that a string_view need not have.
    if (!name.empty()) FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic_family(pitch_and_family)));
    FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(p, FC_SCALABLE, FcTrue);
    // FcFontSort expects a pattern that has been through both substitutions: the first applies the
    // configured aliases, the second fills in defaults.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    // fontconfig's fonts in order of preference: the first one listed here is the choice.
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so fonts that add no new characters stay in the list and can
    // still be chosen.
    FcFontSet* sorted = FcFontSort(nullptr, p, FcFalse, nullptr, &result);
    FcPatternDestroy(p);
    const FontFamily* chosen = nullptr;
    for (int i = 0; sorted && !chosen && i < sorted->nfont; ++i) {
        int index = 0;
        FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
        // A file the catalogue does not hold gives null, and the loop moves on to the next
        // preference.
        chosen = family_of_file(get_string(sorted->fonts[i], FC_FILE, 0), index);
    }
    if (sorted) FcFontSetDestroy(sorted);
    return chosen ? chosen : &families_.front();
}

}  // namespace gdi::font
