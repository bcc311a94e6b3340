/*
 * Gets the window's X11 display and id from SDL2 and unmaps it through the run-time loaded Xlib.
 */
#include "platform/backend/x11_unmap.h"

#include <SDL2/SDL_syswm.h>

#include "platform/backend/x11_library.h"

namespace backend {

void unmap_at_once(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const X11Library* x = x11_library();
    if (!x) return;
    x->unmap_window(info.info.x11.display, info.info.x11.window);
    // Xlib queues requests; this sends the unmap now.
    x->flush(info.info.x11.display);
}

}  // namespace backend
