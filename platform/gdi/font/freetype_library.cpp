/*
 * Keeps only a weak pointer to the FreeType library, so a call after the last holder has gone
 * starts it anew.
 */
#include "platform/gdi/font/freetype_library.h"

namespace gdi::font {

Library freetype_library() {
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (Library live = shared.lock()) return live;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return nullptr;
    Library made(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = made;
    return made;
}

}  // namespace gdi::font
