// The stock fonts of a VGA display, as LOGFONTs.
#pragma once

#include "platform/win16/gdi.h"

namespace gdi::font {

// OEM_FIXED_FONT .. SYSTEM_FIXED_FONT; any other index gives the system font's.
const LOGFONT& stock_logfont(int16_t index);

}  // namespace gdi::font
