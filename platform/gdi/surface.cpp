/*
 * Allocates, shapes and frees the pixel storage of a surface, from the heap or, for large blocks,
 * by mapping.
 */
#include "platform/gdi/surface.h"

#include <sys/mman.h>

#include <cstring>

namespace gdi {

namespace {

// Surfaces from this size on are mapped (zero-filled by the system).
constexpr size_t mapped_from = 256 * 1024;

}  // namespace

void PixelsDeleter::operator()(uint8_t* p) const {
    if (mapped) ::munmap(p, mapped);
    else std::free(p);
}

bool Surface::allocate(size_t bytes) {
    if (bytes >= mapped_from) {
        void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        data_ = std::unique_ptr<uint8_t, PixelsDeleter>(static_cast<uint8_t*>(p), PixelsDeleter{bytes});
        return true;
    }
    // aligned_alloc wants a multiple of the alignment, so 100 bytes become 128.
    uint8_t* p = static_cast<uint8_t*>(std::aligned_alloc(64, (bytes + 63) & ~size_t(63)));
    if (!p) return false;
    std::memset(p, 0, bytes);
    data_ = std::unique_ptr<uint8_t, PixelsDeleter>(p, PixelsDeleter{});
    return true;
}

// The old pixels go first, even if the new size is then refused. Dimensions are set only once
// storage exists, so a failure leaves them 0.
bool Surface::reset(Format format, int32_t width, int32_t height) {
    data_.reset();
    format_ = format;
    width_ = height_ = pitch_ = 0;
    if (width <= 0 || height <= 0 || int64_t(width) * height > max_pixels) return false;
    // Rows are padded to 8 bytes: 3 true-colour pixels take 12, rounded to 16.
    const int64_t pitch = (int64_t(width) * (format == Format::Xrgb32 ? 4 : 1) + 7) & ~int64_t(7);
    const size_t bytes = size_t(pitch * height);
    if (!allocate(bytes)) return false;
    width_ = width;
    height_ = height;
    pitch_ = int32_t(pitch);
    return true;
}

}  // namespace gdi
