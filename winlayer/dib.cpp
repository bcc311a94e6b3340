/*
 * Answers questions about a bitmap by decoding its header bytes in place, without unpacking them
 * into fields. Loading checks the signature and the header length once, which lets the accessors
 * read at fixed offsets afterwards. Drawing checks the dimensions, the bit count and the pixels'
 * extent again, because loading does not look at them. A load that fails after the file opens ends
 * in the same state as an empty object, through the release that the destructor also uses.
 */
#include "winlayer/dib.h"

#include <vector>

#include "platform/win16.h"
#include "winlayer/dc.h"

namespace {

constexpr uint32_t file_header_bytes = 14;
constexpr uint32_t core_header_bytes = 12;
constexpr uint32_t info_header_bytes = 16;
// An information header this long holds its compression, its pixels' size, its colour count.
constexpr uint32_t compression_end = 20;
constexpr uint32_t image_size_end = 24;
constexpr uint32_t colours_used_end = 36;
// A 16-bit UINT cannot carry a count of 65536 or more, so long reads are split.
constexpr UINT piece_bytes = 32768;
constexpr int32_t max_side = 32767;

uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void write32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> 8 * i);
}

bool drawable_bit_count(uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

Dib::Dib(const char* path) {
    const HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR) return;
    uint8_t head[file_header_bytes];
    const bool bitmap = _lread(file, head, file_header_bytes) == file_header_bytes && head[0] == 'B' && head[1] == 'M';
    // The data after the file header must hold at least a core header.
    const int32_t size = bitmap ? int32_t(read32(head + 2) - file_header_bytes) : 0;
    // A stated file size of 10 becomes -4 in the signed size and fails the first test, so a
    // wrapped, huge count never reaches read_block.
    if (size < int32_t(core_header_bytes) || !read_block(file, uint32_t(size))) {
        _lclose(file);
        return;
    }
    _lclose(file);
    const int32_t h = header_size();
    // An information header needs 16 bytes because bit_count reads bytes 14 and 15. The comparison
    // with 16 is signed, so a first double word of 0x80000000 or more counts as negative and is
    // refused.
    ok = h == int32_t(core_header_bytes) || (h >= int32_t(info_header_bytes) && uint32_t(h) <= loaded);
    if (!ok) release();
}

int16_t Dib::read_block(HFILE file, uint32_t size) {
    block = GlobalAlloc(GMEM_MOVEABLE, size);
    header = block ? static_cast<uint8_t*>(GlobalLock(block)) : nullptr;
    if (!header) {
        release();
        return 0;
    }
    loaded = size;
    // For 70000 bytes the pieces are 32768, 32768 and 4464. A short read fails the whole load, so
    // a kept block is filled to its end.
    for (uint32_t at = 0; at < size;) {
        const UINT piece = UINT(size - at < piece_bytes ? size - at : piece_bytes);
        if (_lread(file, header + at, piece) != piece) {
            release();
            return 0;
        }
        at += piece;
    }
    return 1;
}

// Resetting the members makes a second call harmless, as when the destructor follows a failed
// load.
void Dib::release() {
    if (block) {
        if (header) GlobalUnlock(block);
        GlobalFree(block);
    }
    block = 0;
    header = nullptr;
    loaded = 0;
    ok = 0;
}

Dib::~Dib() { release(); }

int32_t Dib::header_size() const { return header ? int32_t(read32(header)) : 0; }

int16_t Dib::core() const { return header_size() == int32_t(core_header_bytes); }

int32_t Dib::width() const {
    if (!header) return 0;
    return core() ? int16_t(read16(header + 4)) : int32_t(read32(header + 4));
}

int32_t Dib::height() const {
    if (!header) return 0;
    return core() ? int16_t(read16(header + 6)) : int32_t(read32(header + 8));
}

// Needs a loaded header: unlike width and height it does not test for null, so callers check
// first.
uint16_t Dib::bit_count() const { return read16(header + (core() ? 10 : 14)); }

uint32_t Dib::entry_bytes() const { return core() ? 3 : 4; }

uint32_t Dib::table_entries() const {
    // A non-zero count in the header wins at any depth; otherwise 8 bits give 256 entries and 24
    // bits give none.
    const uint32_t used = !core() && uint32_t(header_size()) >= colours_used_end ? read32(header + 32) : 0;
    if (used) return used;
    const uint16_t bits = bit_count();
    return bits == 1 || bits == 4 || bits == 8 ? uint32_t(1) << bits : 0;
}

uint64_t Dib::bits_offset() const {
    // The sum is 64-bit because 0x40000000 entries of 4 bytes would wrap to 0 in 32 bits and put
    // the pixels on top of the header.
    return uint64_t(uint32_t(header_size())) + uint64_t(table_entries()) * entry_bytes();
}

const uint8_t* Dib::bits() const {
    if (!header) return nullptr;
    const uint64_t offset = bits_offset();
    return offset <= loaded ? header + offset : nullptr;
}

uint32_t Dib::compression() const {
    return !core() && uint32_t(header_size()) >= compression_end ? read32(header + 16) : BI_RGB;
}

int16_t Dib::draw(Dc& dc, int16_t x, int16_t y) const {
    if (!ok) return 0;
    const int32_t w = width(), h = height();
    // The upper limit keeps the int16_t casts in the drawing call exact, and a negative height is
    // refused here.
    if (w < 1 || w > max_side || h < 1 || h > max_side || !drawable_bit_count(bit_count())) return 0;
    const uint8_t* pixels = bits();
    if (!pixels) return 0;
    const uint32_t method = compression();
    std::vector<uint8_t> copy;
    if (method == BI_RGB) {
        // Rows are padded to whole double words: 5 pixels at 24 bits are 120 bits, which makes 16
        // bytes.
        const uint64_t stride = (uint64_t(w) * bit_count() + 31) / 32 * 4;
        if (bits_offset() + stride * uint64_t(h) > loaded) return 0;
    } else {
        const bool rle = (method == BI_RLE8 && bit_count() == 8) || (method == BI_RLE4 && bit_count() == 4);
        if (!rle || uint32_t(header_size()) < image_size_end) return 0;
        // The stream runs to the header's image size, held to the bytes loaded (all of them
        // when the size is 0): a copy of the header and table says so to the drawing call.
        const uint32_t left = uint32_t(loaded - bits_offset());
        const uint32_t stated = read32(header + 20);
        // The size is changed in a copy, so the loaded header keeps its own value. The header is
        // at least 24 bytes here, so the field at 20 lies inside the copy.
        copy.assign(static_cast<const uint8_t*>(header), pixels);
        write32(copy.data() + 20, stated && stated < left ? stated : left);
    }
    const auto* info = reinterpret_cast<const BITMAPINFO*>(copy.empty() ? header : copy.data());
    return SetDIBitsToDevice(dc.hdc, x, y, int16_t(w), int16_t(h), 0, 0, 0, UINT(h), pixels, info, DIB_RGB_COLORS);
}
