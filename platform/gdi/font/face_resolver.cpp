#include "platform/gdi/font/face_resolver.h"

#include <array>

#include "platform/gdi/font/face.h"
#include "platform/gdi/font/face_name.h"
#include "platform/win16/gdi_text.h"

namespace gdi::font {
namespace {

using Families = std::array<const char*, 4>;  // tried in order; null ends the list early

struct StandIn {
    const char* face;
    Families families;
};

constexpr Families kSerif = {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"};
constexpr Families kSans = {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
constexpr Families kMono = {"Liberation Mono", "Cousine", "Nimbus Mono PS", "DejaVu Sans Mono"};

const StandIn kStandIns[] = {
    {"Times New Roman", kSerif}, {"Arial", kSans},        {"Courier New", kMono},
    {"Symbol", {"Standard Symbols PS", "Standard Symbols L", nullptr, nullptr}},
    {"System", kSans},           {"MS Sans Serif", kSans}, {"Helv", kSans},
    {"MS Serif", kSerif},        {"Tms Rmn", kSerif},      {"Courier", kMono},
    {"Terminal", kMono},         {"Fixedsys", kMono},
};

// The first installed family with a symbol face, looked for once.
const FontFamily* symbol_family() {
    // The search opens font files until one is a symbol face, which is slow, so its result is
    // kept, a null one included.
    static const FontFamily* found = [] {
        for (const FontFamily& f : Catalogue::installed().families()) {
            auto face = Face::open(f.regular().file, f.regular().index);
            if (face && face->symbol) return &f;
        }
        return static_cast<const FontFamily*>(nullptr);
    }();
    return found;
}

}  // namespace

ResolvedFace known_face(std::string_view face) {
    const Catalogue& installed = Catalogue::installed();
    if (face.empty()) return {};
    if (const FontFamily* f = installed.find(face)) return {f, f->name};
    for (const StandIn& s : kStandIns) {
        if (!same_face(s.face, face)) continue;
        for (const char* name : s.families)
            if (const FontFamily* f = name ? installed.find(name) : nullptr) return {f, s.face};
        break;
    }
    return {};
}

ResolvedFace resolve_face(std::string_view face, BYTE pitch_and_family, BYTE charset, int16_t weight,
                          bool italic) {
    if (ResolvedFace known = known_face(face); known.family) return known;
    // Without a symbol family, a SYMBOL_CHARSET request falls through to the ordinary substitute.
    const FontFamily* f = charset == SYMBOL_CHARSET ? symbol_family() : nullptr;
    if (!f) f = Catalogue::installed().substitute(face, pitch_and_family, weight, italic);
    return f ? ResolvedFace{f, f->name} : ResolvedFace{};
}

}  // namespace gdi::font
