// SetDIBitsToDevice: device-independent bitmaps drawn as they are (no ROP2, no stretch).
//
// Headers: the 12-byte core header (3-byte colour entries) or an information header of 16
// or more bytes (4-byte entries; the colour count at offset 32 when the header has it).
// Pixels of 1, 4 and 8 bits index the colour table; 16 (5-5-5), 24 and 32 bits are blue,
// green, red. Rows are bottom-up unless the height is negative, each padded to 4 bytes.
// DIB_RGB_COLORS matches table colours to the DC's palette as PALETTERGB colours would be;
// DIB_PAL_COLORS tables hold 16-bit indices into that palette.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/span_painter.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

struct DibLayout {
    int64_t width = 0, height = 0;  // height > 0
    bool top_down = false;
    int bits = 0;
    int64_t stride = 0;
    const uint8_t* table = nullptr;
    int32_t table_entries = 0;
    int entry_bytes = 4;
};

uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t read32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool read_layout(const BITMAPINFO* info, DibLayout& l) {
    const uint8_t* h = reinterpret_cast<const uint8_t*>(info);
    const uint32_t size = read32(h);
    int64_t used = 0;
    if (size == 12) {
        l.width = read16(h + 4);
        l.height = int16_t(read16(h + 6));
        l.bits = read16(h + 10);
        l.entry_bytes = 3;
    } else if (size >= 16) {
        l.width = int32_t(read32(h + 4));
        l.height = int32_t(read32(h + 8));
        l.bits = read16(h + 14);
        if (size >= 20 && read32(h + 16) != BI_RGB) return false;
        if (size >= 36) used = read32(h + 32);
    } else {
        return false;
    }
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32) return false;
    if (l.width <= 0 || l.height == 0) return false;
    l.top_down = l.height < 0;
    l.height = std::abs(l.height);
    l.stride = ((l.width * l.bits + 31) / 32) * 4;
    l.table = h + size;
    l.table_entries = int32_t(used ? std::min<int64_t>(used, 4096) : l.bits <= 8 ? (1 << l.bits) : 0);
    return true;
}

}  // namespace

int16_t SetDIBitsToDevice(HDC h, int16_t x, int16_t y, int16_t width, int16_t height, int16_t src_x, int16_t src_y,
                          UINT first_scan, UINT scans, const void* bits, const BITMAPINFO* info, UINT usage) {
    Dc* d = drawable_dc(h);
    DibLayout l;
    if (!d || !bits || !info || !read_layout(info, l) || width <= 0 || height <= 0) return 0;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return 0;

    // The table's colours as pixel values of the DC's surface.
    std::vector<uint32_t> colours(size_t(std::max(l.table_entries, 1)), d->physical(PALETTERGB(0, 0, 0)));
    for (int32_t i = 0; i < l.table_entries; ++i) {
        if (usage == DIB_PAL_COLORS) {
            colours[size_t(i)] = d->physical(PALETTEINDEX(read16(l.table + 2 * i)));
        } else {
            const uint8_t* e = l.table + int64_t(i) * l.entry_bytes;
            colours[size_t(i)] = d->physical(PALETTERGB(e[2], e[1], e[0]));
        }
    }
    auto index_colour = [&](uint32_t i) { return i < colours.size() ? colours[i] : colours[0]; };

    const uint8_t* data = static_cast<const uint8_t*>(bits);
    const int64_t first = first_scan, last = std::min<int64_t>(int64_t(first_scan) + scans, l.height);
    std::vector<uint32_t> row;
    int16_t drawn = 0;
    for (int32_t i = 0; i < height; ++i) {
        // DIB row r counted from the stored order's first row; the source rectangle's rows run
        // from src_y (bottom-up: its bottom row) over height rows.
        const int64_t r = l.top_down ? int64_t(src_y) + i : int64_t(src_y) + height - 1 - i;
        if (r < first || r >= last || r < 0) continue;
        const uint8_t* p = data + (r - first) * l.stride;
        const int32_t x0 = std::max<int32_t>(0, src_x);
        const int32_t n = int32_t(std::min<int64_t>(int64_t(src_x) + width, l.width)) - x0;
        if (n <= 0) continue;
        row.resize(size_t(n));
        for (int32_t k = 0; k < n; ++k) {
            const int64_t c = x0 + k;
            uint32_t v;
            switch (l.bits) {
                case 1: v = index_colour(p[c >> 3] >> (7 - (c & 7)) & 1); break;
                case 4: v = index_colour(c & 1 ? p[c >> 1] & 15 : p[c >> 1] >> 4); break;
                case 8: v = index_colour(p[c]); break;
                case 16: {
                    const uint16_t w = read16(p + 2 * c);
                    const int r5 = w >> 10 & 31, g5 = w >> 5 & 31, b5 = w & 31;
                    v = d->physical(PALETTERGB(BYTE(r5 << 3 | r5 >> 2), BYTE(g5 << 3 | g5 >> 2), BYTE(b5 << 3 | b5 >> 2)));
                    break;
                }
                default: {
                    const uint8_t* q = p + c * (l.bits / 8);
                    v = d->physical(PALETTERGB(q[2], q[1], q[0]));
                }
            }
            row[size_t(k)] = v;
        }
        put_row(*d, x + (x0 - src_x), y + i, row.data(), n);
        ++drawn;
    }
    return drawn;
}
