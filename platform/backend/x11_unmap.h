// Taking an SDL2 window off an X11 display at once. SDL2, hiding or destroying a full-screen
// window that is on the display, asks the window manager to end the full screen and waits
// up to 100 ms for an answer that never comes where there is none; of a window already off
// the display it asks nothing.
#pragma once

#include <SDL2/SDL.h>

namespace backend {

// Unmaps the window on its X11 display (other video drivers: nothing).
void unmap_at_once(SDL_Window* window);

}  // namespace backend
