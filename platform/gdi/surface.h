// A pixel surface: the screen or a bitmap. Monochrome and 8-bit surfaces keep one byte per
// pixel (0/1, or a system palette index); true-colour surfaces one 32-bit 0x00RRGGBB word.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace gdi {

enum class Format : uint8_t { Mono, Index8, Xrgb32 };

// Frees pixel storage. Large blocks are mapped from the system and go back to it when the
// surface goes: the allocator would keep them (and, once one such block went back, take
// every later one of that size from its heap), so that the resident size grew by a bitmap
// every so often.
struct PixelsDeleter {
    size_t mapped = 0;  // bytes of a mapping; 0 for a block of the heap
    void operator()(uint8_t* p) const;
};

class Surface {
public:
    Surface() = default;
    Surface(Format format, int32_t width, int32_t height) { reset(format, width, height); }

    // Re-shapes the surface, zero-filled; false (and an empty surface) when it cannot be had.
    bool reset(Format format, int32_t width, int32_t height);

    Format format() const { return format_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t pitch() const { return pitch_; }
    int bytes_per_pixel() const { return format_ == Format::Xrgb32 ? 4 : 1; }
    // The bits a pixel value may have; raster operations mask their results with it.
    uint32_t value_mask() const { return mask_of(format_); }
    static uint32_t mask_of(Format f) {
        return f == Format::Mono ? 0x1u : f == Format::Index8 ? 0xFFu : 0x00FFFFFFu;
    }

    uint8_t* row(int32_t y) { return data_.get() + int64_t(y) * pitch_; }
    const uint8_t* row(int32_t y) const { return data_.get() + int64_t(y) * pitch_; }
    uint32_t* row32(int32_t y) { return reinterpret_cast<uint32_t*>(row(y)); }
    const uint32_t* row32(int32_t y) const { return reinterpret_cast<const uint32_t*>(row(y)); }

    bool contains(int32_t x, int32_t y) const {
        return uint32_t(x) < uint32_t(width_) && uint32_t(y) < uint32_t(height_);
    }
    uint32_t get(int32_t x, int32_t y) const {
        return format_ == Format::Xrgb32 ? row32(y)[x] : row(y)[x];
    }
    void set(int32_t x, int32_t y, uint32_t v) {
        if (format_ == Format::Xrgb32) row32(y)[x] = v;
        else row(y)[x] = uint8_t(v);
    }

    // Largest surface handed out, in pixels: bigger requests fail as out of memory.
    static constexpr int64_t max_pixels = int64_t(1) << 26;

private:
    // Zero-filled storage of that many bytes, 64-byte aligned, in data_.
    bool allocate(size_t bytes);

    Format format_ = Format::Mono;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t pitch_ = 0;
    std::unique_ptr<uint8_t, PixelsDeleter> data_;
};

}  // namespace gdi
