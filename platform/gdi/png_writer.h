// PNG files of 0x00RRGGBB images (libpng), for the screen snapshots and for tests.
#pragma once

#include <cstdint>

namespace gdi {

// Writes width x height pixels, rows pitch bytes apart; false when the file cannot be written.
bool write_png_xrgb(const char* path, int32_t width, int32_t height, const uint32_t* pixels, int32_t pitch);
// The whole screen as a PNG file.
bool save_screen_png(const char* path);

}  // namespace gdi
