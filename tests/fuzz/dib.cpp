// Bitmap files as the bitmap design meets them in the user's folder: each input is written
// as a .BMP file, loaded, and drawn on screens of depth 8 and 24, once at the top-left
// corner and once hanging over the bottom-right edge. Besides the sanitizers' checks, a
// drawing stays inside the bitmap's rectangle, and one that answers 0 draws nothing.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "winlayer/dc.h"
#include "winlayer/dib.h"

namespace {

constexpr int16_t screen_width = 32, screen_height = 24;

std::string bitmap_path;

// Whether every pixel of the screen outside the rectangle at (x, y) of w x h is black.
bool black_outside(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t py = 0; py < screen_height; ++py)
        for (int32_t px = 0; px < screen_width; ++px) {
            const bool inside = px >= x && px - x < w && py >= y && py - y < h;
            if (!inside && gdi_testing::screen_colour(px, py) != 0) return false;
        }
    return true;
}

void draw_at(const Dib& dib, int16_t depth, int16_t x, int16_t y) {
    gdi_testing::ScreenDc screen(screen_width, screen_height, depth);
    Dc dc;
    dc.hdc = screen;
    const int16_t lines = dib.draw(dc, x, y);
    dc.hdc = 0;
    fuzz::require(lines >= 0, "a drawing answers a count of scan lines");
    if (lines == 0) fuzz::require(black_outside(0, 0, 0, 0), "a drawing that answers 0 draws nothing");
    else fuzz::require(black_outside(x, y, dib.width(), std::abs(dib.height())), "a drawing stays inside its rectangle");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::program_environment();
    bitmap_path = fuzz::windows_dir().root() + "/input.bmp";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(bitmap_path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                           std::streamsize(size));
    const Dib dib(bitmap_path.c_str());
    if (!dib.ok) fuzz::require(dib.header == nullptr && dib.width() == 0, "a refused file leaves the bitmap empty");
    for (int16_t depth : {8, 24}) {
        draw_at(dib, depth, 0, 0);
        draw_at(dib, depth, screen_width - 5, screen_height - 3);
    }
    return 0;
}
