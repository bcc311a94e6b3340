// A Windows bitmap file (.BMP) loaded into one locked global memory block and drawn as a
// device-independent bitmap. The block holds the file from its 14th byte on: the header
// (the 12-byte core header or an information header of 16 bytes or more), the colour
// table and the pixel bits, which are taken to follow the table directly.
//
// Files come from a directory the user names, so nothing in them is trusted: a file that
// is shorter than it says, or whose header does not fit in the bytes it holds, is refused
// when loaded; an uncompressed one whose pixels would reach past its bytes loads but draws
// nothing, and a compressed one draws what its bytes hold.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"

class Dc;

class Dib {
public:
    // Loads the file; on any failure the Dib is empty (header null, ok 0).
    explicit Dib(const char* path);
    ~Dib();
    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    // The size in pixels as the header gives it (the core header's 16-bit values sign-
    // extended); 0 for an empty Dib.
    int32_t width() const;
    int32_t height() const;
    // The first double word of the loaded data; 0 for an empty Dib.
    int32_t header_size() const;
    // The pixel bits: right after the header and its colour table; null for an empty Dib
    // or when the table reaches past the loaded bytes.
    const uint8_t* bits() const;
    // SetDIBitsToDevice of the whole bitmap with its top-left corner at (x, y); answers the
    // scan lines drawn. Bitmaps are bottom-up, 1..32767 pixels each way, uncompressed at 1,
    // 4, 8, 16, 24 or 32 bits per pixel or run-length compressed at 8 or 4 (the stream runs
    // to the header's image size or the loaded bytes, whichever ends first). Nothing for an
    // empty Dib, for any other bitmap, or for an uncompressed one whose pixel rows would
    // reach past the loaded bytes.
    int16_t draw(Dc& dc, int16_t x, int16_t y) const;

    uint8_t* header = nullptr;  // the loaded data, in the locked block
    int16_t ok = 0;             // 1 when the file was loaded and accepted

private:
    int16_t core() const;  // the header is the 12-byte core header
    uint16_t bit_count() const;
    uint32_t compression() const;  // BI_RGB for headers without the field
    // Colour-table entries and the bytes of one entry.
    uint32_t table_entries() const;
    uint32_t entry_bytes() const;
    // Offset of the pixel bits within the loaded data (may lie beyond it).
    uint64_t bits_offset() const;
    // Reads the file's stated size of data into a new block; 0 when it cannot.
    int16_t read_block(HFILE file, uint32_t size);
    void release();

    HGLOBAL block = 0;
    uint32_t loaded = 0;  // bytes in the block
};
