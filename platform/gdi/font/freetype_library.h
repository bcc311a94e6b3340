// The FreeType library the font module shares: made on first use, freed when the last face
// opened with it goes.
#pragma once

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdi::font {

using Library = std::shared_ptr<FT_LibraryRec_>;

// Null when FreeType cannot be started.
Library freetype_library();

}  // namespace gdi::font
