// Bitmap objects: CreateBitmap and its kin, their Windows bits, GetObject's BITMAP.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/screen_surface.h"

namespace gdi {
namespace {

// The product of the two counts decides, so three planes of 8 bits are taken like one of 24. f is
// set only when the result is true.
bool format_of(UINT planes, UINT bits, Format& f) {
    switch (planes * bits) {
        case 1: f = Format::Mono; return true;
        case 8: f = Format::Index8; return true;
        case 24:
        case 32: f = Format::Xrgb32; return true;
        default: return false;
    }
}

// If the surface can't be set up, the unique_ptr frees the object and 0 comes back; otherwise
// add_object takes it over.
HBITMAP new_bitmap(Format f, int32_t w, int32_t h) {
    auto b = std::make_unique<Bitmap>();
    if (!b->surface.reset(f, w, h)) return 0;
    return add_object(std::move(b));
}

// Windows bits of a bitmap: rows of width_bytes, word-aligned; monochrome rows pack eight
// pixels a byte from the high bit, 1 white; 24-bit pixels are blue, green, red triples and
// 32-bit ones blue, green, red, unused.
void copy_bits(Bitmap& b, uint8_t* bits, const uint8_t* in, int64_t bytes, bool to_bits) {
    // One buffer is used per direction: bits when to_bits is true, in otherwise, so callers pass
    // null for the other. The bitmap's own format and width fix the row layout.
    Surface& s = b.surface;
    const int32_t wb = b.width_bytes();
    const int bpp = b.bits_per_pixel();
    for (int32_t y = 0; y < s.height(); ++y) {
        const int64_t base = int64_t(y) * wb;
        if (base >= bytes) break;
        for (int32_t x = 0; x < s.width(); ++x) {
            const int64_t at = base + (bpp == 1 ? x / 8 : int64_t(x) * (bpp / 8));
            // The whole pixel must fit in what is left. A 24-bit bitmap 3 wide has 10-byte rows;
            // with 8 bytes given, pixel 2 would need bytes 6 to 8, so the copy stops before it.
            if (at + (bpp >= 24 ? bpp / 8 : 1) > bytes) break;
            if (to_bits) {
                const uint32_t v = s.get(x, y);
                if (bpp == 1) {
                    const uint8_t m = uint8_t(0x80 >> (x & 7));
                    // Merging keeps the other seven pixels of the byte. Pixel 10 is bit 0x20 of
                    // byte 1.
                    bits[at] = uint8_t(v ? bits[at] | m : bits[at] & ~m);
                } else if (bpp == 8) {
                    bits[at] = uint8_t(v);
                } else {
                    bits[at] = uint8_t(v), bits[at + 1] = uint8_t(v >> 8), bits[at + 2] = uint8_t(v >> 16);
                    if (bpp == 32) bits[at + 3] = 0;
                }
            } else {
                uint32_t v;
                if (bpp == 1) v = in[at] >> (7 - (x & 7)) & 1;
                else if (bpp == 8) v = in[at];
                else v = uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16;
                s.set(x, y, v);
            }
        }
    }
}

}  // namespace

int32_t Bitmap::width_bytes() const {
    // Rounds up to whole 16-bit words: 17 monochrome pixels give (17 + 15) / 16 = 2 words, 4
    // bytes.
    return ((surface.width() * bits_per_pixel() + 15) / 16) * 2;
}

int16_t Bitmap::bits_per_pixel() const {
    switch (surface.format()) {
        case Format::Mono: return 1;
        case Format::Index8: return 8;
        // Callers see true colour as 24 bits, so copy_bits and width_bytes both work at three
        // bytes a pixel.
        case Format::Xrgb32: return 24;
    }
    return 1;
}

int16_t Bitmap::describe(int16_t size, void* out) const {
    const BITMAP bm{0, int16_t(surface.width()), int16_t(surface.height()), int16_t(width_bytes()), 1,
                    BYTE(bits_per_pixel()), nullptr};
    const int16_t n = std::min<int16_t>(size, int16_t(sizeof bm));
    std::memcpy(out, &bm, size_t(n));
    return n;
}

HBITMAP default_bitmap() {
    static HBITMAP h = 0;
    // The handle is looked up again on each call, so the bitmap is made anew if it is gone or
    // could not be made before.
    if (h && find<Bitmap>(h)) return h;
    h = new_bitmap(Format::Mono, 1, 1);
    make_stock(h);
    return h;
}

}  // namespace gdi

using namespace gdi;

HBITMAP CreateBitmap(int16_t width, int16_t height, UINT planes, UINT bits_per_pixel, const void* bits) {
    Format f;
    if (width <= 0 || height <= 0 || !format_of(planes, bits_per_pixel, f)) return 0;
    HBITMAP h = new_bitmap(f, width, height);
    Bitmap* b = find<Bitmap>(h);
    if (b && bits) {
        // The caller's buffer must hold this many bytes, row padding included. The product can
        // pass 32 bits: a true-colour bitmap of 32767 x 32767 has rows of 98302 bytes.
        const int64_t bytes = int64_t(b->width_bytes()) * height;
        copy_bits(*b, nullptr, static_cast<const uint8_t*>(bits), bytes, false);
    }
    return h;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
    return bm ? CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits) : HBITMAP(0);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int16_t width, int16_t height) {
    Dc* d = find_dc(dc);
    if (!d || width < 0 || height < 0) return 0;
    // A zero extent still yields a bitmap, one monochrome pixel, where CreateBitmap would return
    // 0.
    if (width == 0 || height == 0) return new_bitmap(Format::Mono, 1, 1);
    const Format f = d->surface() ? d->surface()->format() : screen_surface().format();
    return new_bitmap(f, width, height);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD bytes, const void* bits) {
    Bitmap* b = find<Bitmap>(bitmap);
    if (!b || !bits) return 0;
    copy_bits(*b, nullptr, static_cast<const uint8_t*>(bits), bytes, false);
    // Counts buffer bytes, padding included: a 10 x 4 monochrome bitmap holds 2 x 4 = 8, so
    // passing 20 returns 8.
    return LONG(std::min<int64_t>(bytes, int64_t(b->width_bytes()) * b->surface.height()));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, void* bits) {
    Bitmap* b = find<Bitmap>(bitmap);
    if (!b || !bits || bytes <= 0) return 0;
    const int64_t n = std::min<int64_t>(bytes, int64_t(b->width_bytes()) * b->surface.height());
    // copy_bits never writes row padding or a pixel cut off by the end, so clearing first makes
    // those bytes zero.
    std::memset(bits, 0, size_t(n));
    copy_bits(*b, static_cast<uint8_t*>(bits), nullptr, n, true);
    return LONG(n);
}
