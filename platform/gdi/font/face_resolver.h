// Which installed family a LOGFONT's face name stands for. A face is installed under its
// own name, or is one of the Windows faces that an installed family stands in for
// ("Times New Roman" by Liberation Serif, "Arial" by Liberation Sans, "Courier New" by
// Liberation Mono, the faces of the stock fonts...). Any other face is replaced as the
// font mapper would: a symbol family for SYMBOL_CHARSET, else fontconfig's choice for the
// name, pitch and family.
#pragma once

#include <string>
#include <string_view>

#include "platform/gdi/font/font_catalogue.h"

namespace gdi::font {

struct ResolvedFace {
    const FontFamily* family = nullptr;  // null only when no font is installed
    std::string name;                    // the face name the font answers to
};

// The installed family a face names, itself or through a Windows face; null family if none.
ResolvedFace known_face(std::string_view face);
// known_face, else the replacement.
ResolvedFace resolve_face(std::string_view face, BYTE pitch_and_family, BYTE charset, int16_t weight,
                          bool italic);

}  // namespace gdi::font
