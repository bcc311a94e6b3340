/*
 * Fills a table of six Xlib calls from libX11.so.6 by dlopen and dlsym, and hands out that one
 * table, or null when any step failed.
 */
#include "platform/backend/x11_library.h"

#include <dlfcn.h>

namespace backend {
namespace {

template <typename F>
bool load(void* lib, const char* name, F& call) {
    call = reinterpret_cast<F>(dlsym(lib, name));
    return call != nullptr;
}

bool load_all(X11Library& x) {
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return false;
    bool all = load(lib, "XOpenDisplay", x.open_display) && load(lib, "XCloseDisplay", x.close_display) &&
               load(lib, "XDefaultRootWindow", x.default_root) && load(lib, "XGetImage", x.get_image) &&
               load(lib, "XUnmapWindow", x.unmap_window) && load(lib, "XFlush", x.flush);
    // On success the library stays open, because the table's pointers lead into it.
    if (!all) dlclose(lib);
    return all;
}

}  // namespace

const X11Library* x11_library() {
    static X11Library x;
    // Runs once, so a failed load isn't tried again.
    static const bool loaded = load_all(x);
    return loaded ? &x : nullptr;
}

}  // namespace backend
