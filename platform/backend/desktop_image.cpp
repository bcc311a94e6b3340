// Reading the X11 root window. libX11 is opened at run time, so that the program runs (with
// the desktop colour) where there is none.
#include "platform/backend/desktop_image.h"

// The Win16 names first: Xlib's macros would otherwise reach into them.
#include "platform/win16.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace backend {
namespace {

struct X11 {
    void* lib = nullptr;
    Display* (*open_display)(const char*) = nullptr;
    int (*close_display)(Display*) = nullptr;
    Window (*default_root)(Display*) = nullptr;
    XImage* (*get_image)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int) = nullptr;

    bool load() {
        lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return false;
        open_display = reinterpret_cast<decltype(open_display)>(dlsym(lib, "XOpenDisplay"));
        close_display = reinterpret_cast<decltype(close_display)>(dlsym(lib, "XCloseDisplay"));
        default_root = reinterpret_cast<decltype(default_root)>(dlsym(lib, "XDefaultRootWindow"));
        get_image = reinterpret_cast<decltype(get_image)>(dlsym(lib, "XGetImage"));
        return open_display && close_display && default_root && get_image;
    }
    ~X11() {
        if (lib) dlclose(lib);
    }
};

// Channel value of a pixel under a mask, scaled to 8 bits.
uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long max = mask >> shift;
    return uint32_t(((pixel & mask) >> shift) * 255 / max);
}

std::vector<uint32_t> convert(XImage* image, int32_t width, int32_t height) {
    std::vector<uint32_t> out(size_t(width) * size_t(height));
    bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                  image->green_mask == 0xFF00 && image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int32_t y = 0; y < height; ++y) {
        const char* row = image->data + int64_t(y) * image->bytes_per_line;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t v;
            if (direct) {
                v = reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
            } else {
                unsigned long p = image->f.get_pixel(image, x, y);
                v = (channel(p, image->red_mask) << 16) | (channel(p, image->green_mask) << 8) |
                    channel(p, image->blue_mask);
            }
            out[size_t(y) * size_t(width) + size_t(x)] = v;
        }
    }
    return out;
}

}  // namespace

std::vector<uint32_t> grab_desktop(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return {};
    X11 x11;
    if (!x11.load()) return {};
    Display* display = x11.open_display(nullptr);
    if (!display) return {};
    std::vector<uint32_t> pixels;
    XImage* image = x11.get_image(display, x11.default_root(display), x, y, unsigned(width), unsigned(height),
                                  AllPlanes, ZPixmap);
    if (image) {
        if (image->red_mask && image->green_mask && image->blue_mask) pixels = convert(image, width, height);
        image->f.destroy_image(image);
    }
    x11.close_display(display);
    return pixels;
}

std::vector<uint32_t> desktop_colour_image(int32_t width, int32_t height) {
    COLORREF c = GetSysColor(COLOR_BACKGROUND);
    uint32_t xrgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return std::vector<uint32_t>(size_t(width) * size_t(height), xrgb);
}

}  // namespace backend
