// libX11, opened at run time so that the program runs (with the desktop colour) where there
// is none: the few calls the backend makes of it itself.
#pragma once

#include <X11/Xlib.h>

namespace backend {

struct X11Library {
    Display* (*open_display)(const char*) = nullptr;
    int (*close_display)(Display*) = nullptr;
    Window (*default_root)(Display*) = nullptr;
    XImage* (*get_image)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
    int (*unmap_window)(Display*, Window) = nullptr;
    int (*flush)(Display*) = nullptr;
};

// The calls, loaded on first use and kept for the process; null when libX11 or one of them
// is missing.
const X11Library* x11_library();

}  // namespace backend
