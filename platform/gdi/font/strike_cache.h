// The strikes in use and recently used, shared by every font realised at the same face,
// size and style, so that fonts made and deleted again and again (one per picture) find
// their glyphs already rendered. Rendered glyphs are bounded in memory as a whole.
#pragma once

#include <memory>

#include "platform/gdi/font/strike.h"

namespace gdi::font {

std::shared_ptr<Strike> strike_for(const std::shared_ptr<Face>& face, const StrikeKey& key);
// Frees all rendered glyphs when they hold more than the cache's budget; called between
// text calls, never while a glyph is in use.
void trim_glyphs();

}  // namespace gdi::font
