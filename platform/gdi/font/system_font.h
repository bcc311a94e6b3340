// The system font's measures, for the dialog manager.
#pragma once

#include <cstdint>

namespace gdi {

struct DialogBaseUnits {
    int16_t x;  // average character width: a horizontal dialog unit is x / 4 pixels
    int16_t y;  // character height: a vertical dialog unit is y / 8 pixels
};

// The base units of the system font (SYSTEM_FONT), which dialogs are laid out in. The
// width is the average over the 52 letters, rounded: (extent of "A".."Z" "a".."z" / 26 + 1) / 2.
DialogBaseUnits dialog_base_units();

}  // namespace gdi
