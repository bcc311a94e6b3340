// The layer's own access to the screen surface.
#pragma once

#include "platform/gdi/surface.h"

namespace gdi {

Surface& screen_surface();

extern uint32_t g_screen_generation;
// Marks the screen (pixels or system palette) as changed for the presenters.
inline void touch_screen() { ++g_screen_generation; }

}  // namespace gdi
