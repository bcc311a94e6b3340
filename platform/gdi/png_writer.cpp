/*
 * Packs 32-bit pixels into RGB rows for libpng and leaves a file behind only if every step,
 * closing included, succeeded.
 */
#include "platform/gdi/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gdi/screen.h"

namespace gdi {

bool write_png_xrgb(const char* path, int32_t width, int32_t height, const uint32_t* pixels, int32_t pitch) {
    if (!path || width <= 0 || height <= 0 || !pixels) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // Built before setjmp, so a jump back from a libpng error skips no destructor.
    std::vector<png_byte> row(size_t(width) * 3);
    // A libpng error returns here with a nonzero value, which skips the writing and goes on to the
    // cleanup with ok still false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int32_t y = 0; y < height; ++y) {
            // pitch counts bytes, not pixels, hence the step through a byte pointer.
            const uint32_t* in =
                reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + int64_t(y) * pitch);
            for (int32_t x = 0; x < width; ++x) {
                // 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
                row[size_t(x) * 3] = png_byte(in[x] >> 16);
                row[size_t(x) * 3 + 1] = png_byte(in[x] >> 8);
                row[size_t(x) * 3 + 2] = png_byte(in[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose comes first in the test so that it runs after a failure too; buffered data may fail
    // to reach the disk only here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::remove(path);
    return ok;
}

bool save_screen_png(const char* path) {
    const int32_t w = screen_width(), h = screen_height();
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    screen_to_xrgb(pixels.data(), w * 4);
    return write_png_xrgb(path, w, h, pixels.data(), w * 4);
}

}  // namespace gdi
