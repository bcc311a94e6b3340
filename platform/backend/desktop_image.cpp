// Reading the X11 root window.
#include "platform/backend/desktop_image.h"

// The Win16 names first: Xlib's macros would otherwise reach into them.
#include "platform/win16.h"

#include "platform/backend/x11_library.h"

#include <X11/Xutil.h>

namespace backend {
namespace {

// Channel value of a pixel under a mask, scaled to 8 bits.
uint32_t channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit the loop below would find no place to stop.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // The largest value the field can hold. For mask 0xF800 the shift is 11 and max is 31, so a
    // field of 16 becomes 16 * 255 / 31 = 131.
    unsigned long max = mask >> shift;
    return uint32_t(((pixel & mask) >> shift) * 255 / max);
}

std::vector<uint32_t> convert(XImage* image, int32_t width, int32_t height) {
    std::vector<uint32_t> out(size_t(width) * size_t(height));
    // Pixels already laid out as 0x00RRGGBB are read straight from the row, with the top byte
    // cleared; other layouts go through get_pixel and the masks.
    bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                  image->green_mask == 0xFF00 && image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    for (int32_t y = 0; y < height; ++y) {
        // Rows are stepped by bytes_per_line, since they may be padded beyond the width.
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
    const X11Library* x11 = x11_library();
    if (!x11) return {};
    Display* display = x11->open_display(nullptr);
    if (!display) return {};
    std::vector<uint32_t> pixels;
    XImage* image = x11->get_image(display, x11->default_root(display), x, y, unsigned(width), unsigned(height),
                                  AllPlanes, ZPixmap);
    if (image) {
        // An image without all three colour masks, as a palette display may give, leaves the
        // result empty, like the other failures here.
        if (image->red_mask && image->green_mask && image->blue_mask) pixels = convert(image, width, height);
        image->f.destroy_image(image);
    }
    x11->close_display(display);
    return pixels;
}

std::vector<uint32_t> desktop_colour_image(int32_t width, int32_t height) {
    COLORREF c = GetSysColor(COLOR_BACKGROUND);
    // A COLORREF keeps red in its low byte, so red and blue change places: 0x332211 becomes
    // 0x112233.
    uint32_t xrgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return std::vector<uint32_t>(size_t(width) * size_t(height), xrgb);
}

}  // namespace backend
