/*
 * Lets tests set up a screen, read and write single pixels of it or of a bitmap, and count live
 * GDI objects. Reads and writes check the bounds first: a read outside gives a marker value and a
 * write outside does nothing.
 */
#include "platform/testing/gdi_testing.h"

#include "platform/gdi/bitmap.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/png_writer.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen.h"
#include "platform/gdi/screen_surface.h"
#include "platform/gdi/window_dc.h"

namespace gdi_testing {

void make_screen(int16_t width, int16_t height, int16_t depth) { gdi::init_screen(width, height, depth); }

uint32_t raw_pixel(int32_t x, int32_t y) {
    const gdi::Surface& s = gdi::screen_surface();
    return s.contains(x, y) ? s.get(x, y) : 0xFFFFFFFFu;
}

COLORREF screen_colour(int32_t x, int32_t y) {
    const gdi::Surface& s = gdi::screen_surface();
    return s.contains(x, y) ? gdi::pixel_colorref(s.format(), s.get(x, y)) : CLR_INVALID;
}

uint32_t bitmap_pixel(HBITMAP bitmap, int32_t x, int32_t y) {
    // find also checks the object's kind, so a handle to a pen or brush gives the marker value
    // just as an empty slot does.
    const gdi::Bitmap* b = gdi::find<gdi::Bitmap>(bitmap);
    return b && b->surface.contains(x, y) ? b->surface.get(x, y) : 0xFFFFFFFFu;
}

void set_raw_pixel(int32_t x, int32_t y, uint32_t value) {
    gdi::Surface& s = gdi::screen_surface();
    // The mask drops bits that the surface's pixel format does not hold.
    if (s.contains(x, y)) s.set(x, y, value & s.value_mask());
}

void set_bitmap_pixel(HBITMAP bitmap, int32_t x, int32_t y, uint32_t value) {
    gdi::Bitmap* b = gdi::find<gdi::Bitmap>(bitmap);
    if (b && b->surface.contains(x, y)) b->surface.set(x, y, value & b->surface.value_mask());
}

std::string picture(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t background) {
    std::string out;
    for (int32_t j = 0; j < h; ++j) {
        // Each row ends in a newline, so 3 by 2 pixels give 8 characters. A position off the
        // screen compares as 0xFFFFFFFF and normally shows as '#'.
        for (int32_t i = 0; i < w; ++i) out += raw_pixel(x + i, y + j) == background ? '.' : '#';
        out += '\n';
    }
    return out;
}

bool save_screen_png(const char* path) { return gdi::save_screen_png(path); }

// The gdi:: prefix is needed: the bare name would make this function call itself.
void narrow_vectors(bool narrow) { gdi::narrow_vectors(narrow); }

ScreenDc::ScreenDc(int16_t width, int16_t height, int16_t depth) {
    // The screen has to exist before a DC is created on it.
    make_screen(width, height, depth);
    dc = gdi::create_screen_dc(0, 0);
}

ScreenDc::~ScreenDc() { gdi::destroy_screen_dc(dc); }

int32_t live_objects() { return gdi::live_objects(); }
int32_t live_objects(gdi::ObjectKind kind) { return gdi::live_objects(kind); }

}  // namespace gdi_testing
