/*
 * Measures a window's client area, or the whole screen when no window is given.
 */
#include "winlayer/rect.h"

#include "platform/win16.h"
#include "winlayer/window.h"

void client_rect(Rect& out, const Window* window) {
    if (window) {
        GetClientRect(window->hwnd, &out);
        return;
    }
    out = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}
