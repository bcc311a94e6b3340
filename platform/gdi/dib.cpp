// SetDIBitsToDevice: device-independent bitmaps drawn as they are (no ROP2, no stretch).
//
// Headers: the 12-byte core header (3-byte colour entries) or an information header of 16
// or more bytes (4-byte entries; the colour count at offset 32 when the header has it).
// Pixels of 1, 4 and 8 bits index the colour table; 16 (5-5-5), 24 and 32 bits are blue,
// green, red. Rows are bottom-up unless the height is negative, each padded to 4 bytes.
// 8- and 4-bit bitmaps may be run-length compressed (BI_RLE8, BI_RLE4: bottom-up only, the
// stream's length in the header's image size). DIB_RGB_COLORS matches table colours to the
// DC's palette as PALETTERGB colours would be; DIB_PAL_COLORS tables hold 16-bit indices
// into that palette. Only the pixels that land inside the DC's clip are converted.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_rle.h"
#include "platform/gdi/span_painter.h"
#include "platform/win16/gdi.h"

using namespace gdi;

namespace {

struct DibLayout {
    int64_t width = 0, height = 0;  // height > 0
    bool top_down = false;
    int bits = 0;
    uint32_t compression = BI_RGB;
    uint32_t image_size = 0;  // bytes of a compressed stream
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
        if (size >= 20) l.compression = read32(h + 16);
        if (size >= 24) l.image_size = read32(h + 20);
        if (size >= 36) used = read32(h + 32);
    } else {
        return false;
    }
    if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32) return false;
    if (l.width <= 0 || l.height == 0) return false;
    const bool rle = (l.compression == BI_RLE8 && l.bits == 8) || (l.compression == BI_RLE4 && l.bits == 4);
    if (l.compression != BI_RGB && !(rle && l.height > 0 && l.image_size > 0)) return false;
    l.top_down = l.height < 0;
    l.height = std::abs(l.height);
    l.stride = ((l.width * l.bits + 31) / 32) * 4;
    l.table = h + size;
    l.table_entries = int32_t(used ? std::min<int64_t>(used, 4096) : l.bits <= 8 ? (1 << l.bits) : 0);
    return true;
}

// Stored pixels as pixel values of the DC. Table indices go through the table's colours;
// colours resolve as PALETTERGB colours do: packed as they are on a true-colour surface, and
// elsewhere, where each is a nearest search, through a memo of the colours the call has met.
class PixelConverter {
public:
    PixelConverter(Dc& d, const DibLayout& l, UINT usage, int64_t pixels) : d_(d), l_(l) {
        // Entry 0 stands for every index past the table.
        const int32_t indices = std::max(l.table_entries, l.bits <= 8 ? 1 << l.bits : 1);
        colours_.assign(size_t(indices), d.physical(PALETTERGB(0, 0, 0)));
        for (int32_t i = 0; i < l.table_entries; ++i) {
            if (usage == DIB_PAL_COLORS) {
                colours_[size_t(i)] = d.physical(PALETTEINDEX(read16(l.table + 2 * i)));
            } else {
                const uint8_t* e = l.table + int64_t(i) * l.entry_bytes;
                colours_[size_t(i)] = d.physical(PALETTERGB(e[2], e[1], e[0]));
            }
        }
        for (int32_t i = l.table_entries; i < indices; ++i) colours_[size_t(i)] = colours_[0];
        direct_ = d.surface() && d.surface()->format() == Format::Xrgb32;
        if (l.bits > 8 && !direct_) {
            int bits = 4;
            while (bits < 16 && (int64_t(1) << bits) < pixels) ++bits;
            memo_.assign(size_t(1) << bits, 0);
            shift_ = 32 - bits;
        }
    }

    // The pixel value of table index i.
    uint32_t index(uint32_t i) const { return colours_[i]; }

    // Stored pixels [c0, c0 + n) of a row.
    void row(const uint8_t* p, int64_t c0, int32_t n, uint32_t* out) {
        switch (l_.bits) {
            case 1: each(c0, n, out, [&](int64_t c) { return index(p[c >> 3] >> (7 - (c & 7)) & 1); }); break;
            case 4: each(c0, n, out, [&](int64_t c) { return index(c & 1 ? p[c >> 1] & 15 : p[c >> 1] >> 4); }); break;
            case 8: each(c0, n, out, [&](int64_t c) { return index(p[c]); }); break;
            case 16:
                colour_row(c0, n, out, [&](int64_t c) {
                    const uint16_t w = read16(p + 2 * c);
                    const uint32_t r5 = w >> 10 & 31, g5 = w >> 5 & 31, b5 = w & 31;
                    return (r5 << 3 | r5 >> 2) << 16 | (g5 << 3 | g5 >> 2) << 8 | (b5 << 3 | b5 >> 2);
                });
                break;
            default: {
                const int bytes = l_.bits / 8;
                colour_row(c0, n, out, [&](int64_t c) {
                    const uint8_t* q = p + c * bytes;
                    return uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
                });
            }
        }
    }

private:
    template <class Pixel>
    static void each(int64_t c0, int32_t n, uint32_t* out, Pixel pixel) {
        for (int32_t k = 0; k < n; ++k) out[k] = pixel(c0 + k);
    }
    // xrgb(c) gives the colour of column c as 0x00RRGGBB.
    template <class Xrgb>
    void colour_row(int64_t c0, int32_t n, uint32_t* out, Xrgb xrgb) {
        if (direct_) each(c0, n, out, xrgb);
        else each(c0, n, out, [&](int64_t c) { return resolved(xrgb(c)); });
    }
    uint32_t resolved(uint32_t xrgb) {
        // A slot holds the colour with a marker bit (so that 0 is empty) and its value.
        const uint64_t key = uint64_t(xrgb | 0x1000000) << 32;
        uint64_t& slot = memo_[(xrgb * 0x9E3779B1u) >> shift_];
        if ((slot & 0xFFFFFFFF00000000u) == key) return uint32_t(slot);
        const uint32_t v = d_.physical(PALETTERGB(BYTE(xrgb >> 16), BYTE(xrgb >> 8), BYTE(xrgb)));
        slot = key | v;
        return v;
    }

    Dc& d_;
    const DibLayout& l_;
    std::vector<uint32_t> colours_;
    bool direct_;
    std::vector<uint64_t> memo_;
    int shift_ = 0;
};

// Where the source rectangle lands: DIB rows [r0, r1) and columns [c0, c1) of it lie in the
// bitmap and the scan lines given, and of those, rows [vr0, vr1) and columns [vc0, vc1) land
// inside the DC's clip.
struct Placement {
    int64_t r0, r1, c0, c1;
    int64_t vr0 = 0, vr1 = 0, vc0 = 0, vc1 = 0;
    int64_t x, y, height, src_x, src_y;
    bool top_down;
    // The destination row of DIB row r and column of DIB column c.
    int64_t dest_y(int64_t r) const { return y + (top_down ? r - src_y : src_y + height - 1 - r); }
    int64_t dest_x(int64_t c) const { return x + c - src_x; }
};

Placement place(Dc& d, const DibLayout& l, int16_t x, int16_t y, int16_t width, int16_t height, int16_t src_x,
                int16_t src_y, int64_t first, int64_t last) {
    Placement p{std::max<int64_t>(src_y, first), std::min<int64_t>(int64_t(src_y) + height, last),
                std::max<int64_t>(0, src_x), std::min<int64_t>(int64_t(src_x) + width, l.width),
                0, 0, 0, 0, x, y, height, src_x, src_y, l.top_down};
    if (p.r0 >= p.r1 || p.c0 >= p.c1) return p;
    const Box& clip = d.clip().bounds();
    const int64_t top = clip.top - d.origin_y, bottom = clip.bottom - d.origin_y;
    const int64_t left = clip.left - d.origin_x, right = clip.right - d.origin_x;
    p.vc0 = std::max(p.c0, left - x + src_x);
    p.vc1 = std::min(p.c1, right - x + src_x);
    // Destination rows [top, bottom) hold DIB rows running up (bottom-up) or down from them.
    const int64_t ra = l.top_down ? src_y + top - y : src_y + height - (bottom - y);
    const int64_t rb = l.top_down ? src_y + bottom - y : src_y + height - (top - y);
    p.vr0 = std::max(p.r0, ra);
    p.vr1 = std::min(p.r1, rb);
    if (p.vc0 >= p.vc1 || p.vr0 >= p.vr1) p.vr0 = p.vr1 = p.vc0 = p.vc1 = 0;
    return p;
}

void draw_rows(Dc& d, const DibLayout& l, const Placement& p, const uint8_t* data, int64_t first,
               PixelConverter& convert) {
    const int32_t n = int32_t(p.vc1 - p.vc0);
    std::vector<uint32_t> row(size_t(std::max(n, 0)));
    for (int64_t r = p.vr0; r < p.vr1; ++r) {
        convert.row(data + (r - first) * l.stride, p.vc0, n, row.data());
        put_row(d, int32_t(p.dest_x(p.vc0)), int32_t(p.dest_y(r)), row.data(), n);
    }
}

// A compressed stream: its lines are DIB rows first, first + 1, ...
void draw_rle(Dc& d, const DibLayout& l, const Placement& p, const uint8_t* data, int64_t first,
              const PixelConverter& convert) {
    if (p.vr0 >= p.vr1) return;
    RleRows rows(data, l.image_size, l.bits == 4, int32_t(l.width), int32_t(l.height - first), int32_t(p.vc0),
                 int32_t(p.vc1), int32_t(p.vr0 - first), int32_t(p.vr1 - first));
    std::vector<uint32_t> values(size_t(p.vc1 - p.vc0));
    while (rows.next()) {
        const int64_t r = first + rows.line();
        for (const Span& s : rows.spans()) {
            const uint8_t* indices = rows.indices() + (s.left - p.vc0);
            const int32_t n = s.right - s.left;
            for (int32_t k = 0; k < n; ++k) values[size_t(k)] = convert.index(indices[k]);
            put_row(d, int32_t(p.dest_x(s.left)), int32_t(p.dest_y(r)), values.data(), n);
        }
    }
}

}  // namespace

int16_t SetDIBitsToDevice(HDC h, int16_t x, int16_t y, int16_t width, int16_t height, int16_t src_x, int16_t src_y,
                          UINT first_scan, UINT scans, const void* bits, const BITMAPINFO* info, UINT usage) {
    Dc* d = drawable_dc(h);
    DibLayout l;
    if (!d || !bits || !info || !read_layout(info, l) || width <= 0 || height <= 0) return 0;
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS) return 0;
    const int64_t first = first_scan, last = std::min<int64_t>(int64_t(first_scan) + scans, l.height);
    const Placement p = place(*d, l, x, y, width, height, src_x, src_y, first, last);
    if (p.r0 >= p.r1 || p.c0 >= p.c1) return 0;
    PixelConverter convert(*d, l, usage, (p.vr1 - p.vr0) * (p.vc1 - p.vc0));
    const uint8_t* data = static_cast<const uint8_t*>(bits);
    if (l.compression == BI_RGB) draw_rows(*d, l, p, data, first, convert);
    else draw_rle(*d, l, p, data, first, convert);
    // Every scan line of the source rectangle counts, whether the clip shows it or not.
    return int16_t(p.r1 - p.r0);
}
