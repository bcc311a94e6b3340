// Face names as LOGFONT keeps them: at most LF_FACESIZE - 1 characters, matched without
// regard to (ASCII) case.
#pragma once

#include <cstring>
#include <string_view>

#include "platform/win16/gdi.h"

namespace gdi::font {

constexpr size_t kFaceChars = LF_FACESIZE - 1;

// The view points into lf and lives no longer than it; the bound keeps a name without a terminator
// inside the array.
inline std::string_view face_of(const LOGFONT& lf) {
    return std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, kFaceChars));
}

inline bool same_face(std::string_view a, std::string_view b) {
    // Both sides are cut, so a long installed name still matches the shortened form a LOGFONT can
    // hold.
    a = a.substr(0, kFaceChars);
    b = b.substr(0, kFaceChars);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

inline void set_face(LOGFONT& lf, std::string_view name) {
    // Clearing first leaves a terminating zero even after a name of kFaceChars characters.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    name = name.substr(0, kFaceChars);
    std::memcpy(lf.lfFaceName, name.data(), name.size());
}

}  // namespace gdi::font
