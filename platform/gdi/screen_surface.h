// The layer's own access to the screen surface.
#pragma once

#include "platform/gdi/surface.h"

namespace gdi {

Surface& screen_surface();
// Marks the screen (pixels or system palette) as changed for the presenters.
void touch_screen();

}  // namespace gdi
