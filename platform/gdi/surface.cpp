#include "platform/gdi/surface.h"

#include <cstring>

namespace gdi {

bool Surface::reset(Format format, int32_t width, int32_t height) {
    data_.reset();
    format_ = format;
    width_ = height_ = pitch_ = 0;
    if (width <= 0 || height <= 0 || int64_t(width) * height > max_pixels) return false;
    const int64_t pitch = (int64_t(width) * (format == Format::Xrgb32 ? 4 : 1) + 7) & ~int64_t(7);
    const size_t bytes = size_t(pitch * height);
    uint8_t* p = static_cast<uint8_t*>(std::aligned_alloc(64, (bytes + 63) & ~size_t(63)));
    if (!p) return false;
    std::memset(p, 0, bytes);
    data_.reset(p);
    width_ = width;
    height_ = height;
    pitch_ = int32_t(pitch);
    return true;
}

}  // namespace gdi
