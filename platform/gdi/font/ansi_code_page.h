// Windows ANSI characters (code page 1252) as Unicode.
#pragma once

#include <cstdint>

namespace gdi::font {

// The Unicode character of an ANSI code; 0 for the five codes the page leaves undefined.
char32_t ansi_to_unicode(uint8_t code);

}  // namespace gdi::font
