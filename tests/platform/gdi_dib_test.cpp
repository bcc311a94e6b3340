// SetDIBitsToDevice: each depth, both header kinds, row order, partial scan ranges, and
// random bitmaps, placements and clips against a per-pixel reference.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::screen_colour;
using gdi_testing::ScreenDc;

// An information header and colour table followed by nothing: the bits are passed apart.
std::vector<uint8_t> info_header(int32_t w, int32_t h, uint16_t bits, const std::vector<RGBQUAD>& table) {
    // The count of used entries stays zero, which stands for a full table, so a caller with a
    // shorter table must set the count itself.
    std::vector<uint8_t> mem(sizeof(BITMAPINFOHEADER) + table.size() * 4);
    BITMAPINFOHEADER hdr{};
    hdr.biSize = 40;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = bits;
    std::memcpy(mem.data(), &hdr, sizeof hdr);
    // An empty table's data() may be null, and memcpy must not be given a null pointer even for
    // zero bytes.
    if (!table.empty()) std::memcpy(mem.data() + 40, table.data(), table.size() * 4);
    return mem;
}

// The pointer looks into the vector's own storage, so the vector must outlive it and must not grow
// meanwhile.
const BITMAPINFO* as_info(const std::vector<uint8_t>& m) { return reinterpret_cast<const BITMAPINFO*>(m.data()); }

const std::vector<RGBQUAD> kRedGreen = {{0, 0, 255, 0}, {0, 255, 0, 0}};  // blue, green, red order

TEST(GdiDib, OneBitRowsAreBottomUp) {
    ScreenDc dc(8, 2, 24);
    const auto hdr = info_header(8, 2, 1, kRedGreen);
    const uint8_t bits[8] = {0xF0, 0, 0, 0, 0x0F, 0, 0, 0};  // bottom row first, 4-byte rows
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 8, 2, 0, 0, 0, 2, bits, as_info(hdr), DIB_RGB_COLORS), 2);
    EXPECT_EQ(screen_colour(0, 1), RGB(0, 255, 0));  // bottom row: 1111 0000
    EXPECT_EQ(screen_colour(4, 1), RGB(255, 0, 0));
    EXPECT_EQ(screen_colour(0, 0), RGB(255, 0, 0));  // top row: 0000 1111
    EXPECT_EQ(screen_colour(7, 0), RGB(0, 255, 0));
}

TEST(GdiDib, FourAndEightBitIndicesAndTheColourCount) {
    ScreenDc dc(4, 1, 24);
    auto hdr = info_header(4, 1, 4, {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}});
    // Three of the sixteen possible entries are stored; with the count left at zero the table
    // would be taken as full and run past the vector.
    reinterpret_cast<BITMAPINFOHEADER*>(hdr.data())->biClrUsed = 3;
    // The high four bits are the left pixel: 0x12 gives index 1, blue, then index 2, green.
    const uint8_t bits4[4] = {0x12, 0x00, 0, 0};
    SetDIBitsToDevice(dc, 0, 0, 4, 1, 0, 0, 0, 1, bits4, as_info(hdr), DIB_RGB_COLORS);
    EXPECT_EQ(screen_colour(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(screen_colour(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(screen_colour(2, 0), RGB(0, 0, 0));
    std::vector<RGBQUAD> table(256, RGBQUAD{0, 0, 0, 0});
    table[200] = RGBQUAD{10, 20, 30, 0};
    const auto hdr8 = info_header(4, 1, 8, table);
    const uint8_t bits8[4] = {200, 0, 200, 0};
    SetDIBitsToDevice(dc, 0, 0, 4, 1, 0, 0, 0, 1, bits8, as_info(hdr8), DIB_RGB_COLORS);
    EXPECT_EQ(screen_colour(2, 0), RGB(30, 20, 10));
}

TEST(GdiDib, TwentyFourBitCoreHeaderAndTopDownRows) {
    ScreenDc dc(2, 2, 24);
    BITMAPCOREHEADER core{12, 2, 2, 1, 24};
    // Two pixels take six bytes, padded to eight a row, each pixel as blue, green, red. Bottom-up,
    // the bytes 1, 2, 3 land at (0, 1) as RGB(3, 2, 1).
    const uint8_t bits[16] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, bits, reinterpret_cast<const BITMAPINFO*>(&core),
                                DIB_RGB_COLORS),
              2);
    EXPECT_EQ(screen_colour(0, 1), RGB(3, 2, 1));
    EXPECT_EQ(screen_colour(1, 0), RGB(12, 11, 10));
    // The negative height turns the same bits over: the first stored row is now the top one, so
    // RGB(3, 2, 1) moves to (0, 0).
    const auto top_down = info_header(2, -2, 24, {});
    SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, bits, as_info(top_down), DIB_RGB_COLORS);
    EXPECT_EQ(screen_colour(0, 0), RGB(3, 2, 1));
}

TEST(GdiDib, ScanRangesOffsetsAndPaletteDevices) {
    ScreenDc dc(8, 4);
    const auto hdr = info_header(8, 4, 1, kRedGreen);
    const uint8_t rows[8] = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0};  // only scan lines 1 and 2 given
    EXPECT_EQ(SetDIBitsToDevice(dc, 2, 0, 4, 4, 1, 0, 1, 2, rows, as_info(hdr), DIB_RGB_COLORS), 2);
    // Destination rows 1 and 2 hold DIB rows 2 and 1; columns from the source's x = 1.
    EXPECT_EQ(gdi_testing::picture(0, 0, 8, 4, 0),
              "........\n"
              "..####..\n"
              "..####..\n"
              "........\n");
    EXPECT_EQ(gdi_testing::raw_pixel(2, 1), 250u);  // green, the nearest static colour
    // A header size of 14 is neither the 12 of a core header nor the 40 of an information header,
    // so the call must return 0.
    BITMAPINFOHEADER bad{};
    bad.biSize = 14;
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 1, 1, 0, 0, 0, 1, rows, reinterpret_cast<BITMAPINFO*>(&bad), 0), 0);
    EXPECT_EQ(SetDIBitsToDevice(0, 0, 0, 1, 1, 0, 0, 0, 1, rows, as_info(hdr), 0), 0);
}

// A random bitmap: its header (and table) and its bits.
struct RandomDib {
    std::vector<uint8_t> info, bits;
    int32_t w, h;  // h < 0: top-down
    int bit_count;
    bool core;
    int32_t entries;  // in the table
    int64_t stride;
};

RandomDib random_dib(std::mt19937& rng, bool pal_colours) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int bit_counts[] = {1, 4, 8, 16, 24, 32};
    RandomDib d;
    d.bit_count = bit_counts[pick(0, 5)];
    d.core = pick(0, 3) == 0;
    d.w = pick(1, 40);
    // A core header holds its height in an unsigned word, so top-down rows are left to information
    // headers, about one in three of them.
    d.h = pick(1, 30) * (!d.core && pick(0, 2) == 0 ? -1 : 1);
    const int32_t full = d.bit_count <= 8 ? 1 << d.bit_count : 0;
    // An information header may count fewer entries than the bit count allows, or give a
    // table to bitmaps of colours.
    const int32_t used = d.core || !pick(0, 1) ? 0 : full ? pick(1, full) : pick(1, 3);
    // A count of zero means a full table: 16 entries at 4 bits, none at 16 bits and above, where
    // full is 0.
    d.entries = used ? used : full;
    const int entry_bytes = d.core ? 3 : 4;
    if (d.core) {
        BITMAPCOREHEADER core{12, WORD(d.w), WORD(d.h), 1, WORD(d.bit_count)};
        d.info.resize(12);
        std::memcpy(d.info.data(), &core, 12);
    } else {
        BITMAPINFOHEADER hdr{};
        hdr.biSize = 40;
        hdr.biWidth = d.w;
        hdr.biHeight = d.h;
        hdr.biPlanes = 1;
        hdr.biBitCount = WORD(d.bit_count);
        hdr.biClrUsed = DWORD(used);
        d.info.resize(40);
        std::memcpy(d.info.data(), &hdr, 40);
    }
    for (int32_t i = 0; i < d.entries; ++i)
        for (int k = 0; k < entry_bytes; ++k)
            d.info.push_back(uint8_t(pal_colours && k >= 2 ? 0 : pick(0, 255)));  // palette indices below 256
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    d.stride = (int64_t(d.w) * d.bit_count + 31) / 32 * 4;
    d.bits.resize(size_t(d.stride * std::abs(d.h)));
    // The padding gets random bytes too, so that a drawing which took padding for pixels would
    // show up in the comparison.
    for (uint8_t& b : d.bits) b = uint8_t(pick(0, 255));
    return d;
}

// The colour the reference gives the pixel at column c of stored row r.
COLORREF reference_colour(const RandomDib& d, int64_t r, int64_t c, bool pal_colours) {
    const uint8_t* row = d.bits.data() + r * d.stride;
    if (d.bit_count <= 8) {
        const int64_t bit = c * d.bit_count;
        // The leftmost pixel sits in the highest bits. At 4 bits, column 3 starts at bit 12: byte
        // 1, shift 8 - 4 - 4 = 0, the low half; column 2 has shift 4, the high half.
        uint32_t index = uint32_t(row[bit / 8] >> (8 - d.bit_count - bit % 8)) & ((1u << d.bit_count) - 1);
        // An index past a short table reads as entry 0: with 3 entries, index 9 becomes 0.
        if (int32_t(index) >= d.entries) index = 0;
        const int header = d.core ? 12 : 40, entry_bytes = d.core ? 3 : 4;
        const uint8_t* e = d.info.data() + header + index * (pal_colours ? 2 : entry_bytes);
        return pal_colours ? PALETTEINDEX(uint16_t(e[0] | e[1] << 8)) : PALETTERGB(e[2], e[1], e[0]);
    }
    if (d.bit_count == 16) {
        const uint16_t v = uint16_t(row[2 * c] | row[2 * c + 1] << 8);
        // Widens five bits to eight by repeating the top three below them: 0 stays 0, 16 becomes
        // 132, 31 becomes 255. The word's top bit is ignored.
        auto five = [](uint32_t f) { return BYTE(f << 3 | f >> 2); };
        return PALETTERGB(five(v >> 10 & 31), five(v >> 5 & 31), five(v & 31));
    }
    const uint8_t* q = row + c * (d.bit_count / 8);
    return PALETTERGB(q[2], q[1], q[0]);
}

std::string screen_values(int16_t w, int16_t h) {
    std::string s;
    for (int16_t y = 0; y < h; ++y)
        for (int16_t x = 0; x < w; ++x) s += std::to_string(gdi_testing::raw_pixel(x, y)) + (x + 1 < w ? " " : "\n");
    return s;
}

// Random bitmaps of every depth and header, drawn at random places (partly off the screen)
// from random source rectangles and scan ranges, through a clip of two rectangles or none,
// onto both depths under a realised palette: every pixel as SetPixel of the colour a
// per-pixel reading of the bits gives.
TEST(GdiDib, RandomBitmapsDrawAsThePerPixelReference) {
    constexpr int16_t W = 48, H = 36;
    std::mt19937 rng(99);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int16_t depth : {8, 24}) {
        for (int trial = 0; trial < 300; ++trial) {
            const bool pal = pick(0, 4) == 0;
            const RandomDib d = random_dib(rng, pal);
            const int32_t rows = std::abs(d.h);
            const int16_t x = int16_t(pick(-20, W)), y = int16_t(pick(-20, H));
            const int16_t w = int16_t(pick(1, 50)), h = int16_t(pick(1, 40));
            const int16_t sx = int16_t(pick(-5, d.w)), sy = int16_t(pick(-5, rows));
            // Up to two scan lines more than remain may be asked for: with 10 rows and first 4,
            // scans runs from 0 to 8 though 6 exist.
            const UINT first = UINT(pick(0, rows)), scans = UINT(pick(0, rows - int(first) + 2));
            ScreenDc dc(W, H, depth);
            std::vector<uint8_t> lp_mem(sizeof(LOGPALETTE) + 236 * sizeof(PALETTEENTRY));
            auto* lp = reinterpret_cast<LOGPALETTE*>(lp_mem.data());
            lp->palVersion = 0x300;
            lp->palNumEntries = 236;
            for (int i = 0; i < 236; ++i)
                lp->palPalEntry[i] = PALETTEENTRY{BYTE(pick(0, 255)), BYTE(pick(0, 255)), BYTE(pick(0, 255)), 0};
            HPALETTE palette = CreatePalette(lp);
            SelectPalette(dc, palette, FALSE);
            RealizePalette(dc);
            HRGN clip = 0;
            if (trial % 2) {
                clip = CreateRectRgn(int16_t(pick(0, 20)), int16_t(pick(0, 15)), int16_t(pick(20, W)), int16_t(pick(15, H)));
                HRGN more = CreateRectRgn(int16_t(pick(0, W)), 0, W, int16_t(pick(0, H)));
                CombineRgn(clip, clip, more, RGN_OR);
                DeleteObject(more);
                SelectClipRgn(dc, clip);
            }
            // The rows of the bits given start at scan line first.
            const uint8_t* bits = d.bits.data() + int64_t(first) * d.stride;
            SetDIBitsToDevice(dc, x, y, w, h, sx, sy, first, scans, bits,
                              reinterpret_cast<const BITMAPINFO*>(d.info.data()), pal ? DIB_PAL_COLORS : DIB_RGB_COLORS);
            const std::string drawn = screen_values(W, H);
            // The clip and palette stay selected, so the reference is drawn under the same
            // conditions. Pixels the bitmap left alone are compared with this black, so the screen
            // has to start black too.
            PatBlt(dc, 0, 0, W, H, BLACKNESS);
            const int64_t last = std::min<int64_t>(int64_t(first) + scans, rows);
            for (int32_t i = 0; i < h; ++i) {
                // Bottom-up, sy counts from the image's bottom: with sy 1 and h 3 the destination
                // shows rows 3, 2, 1 from the top down. Top-down, it shows 1, 2, 3.
                const int64_t r = d.h < 0 ? int64_t(sy) + i : int64_t(sy) + h - 1 - i;  // a DIB row
                if (r < int64_t(first) || r >= last) continue;
                for (int32_t k = 0; k < w; ++k) {
                    const int64_t c = int64_t(sx) + k;
                    if (c < 0 || c >= d.w) continue;
                    // The row r indexes the whole of d.bits, while the call above got a pointer
                    // already moved on by first. SetPixel itself drops what falls outside the
                    // screen or the clip.
                    SetPixel(dc, int16_t(x + k), int16_t(y + i), reference_colour(d, r, c, pal));
                }
            }
            ASSERT_EQ(drawn, screen_values(W, H)) << "depth " << depth << ", trial " << trial << ", " << d.bit_count
                                                  << " bits";
            // The palette has to be out of the DC before it is deleted.
            SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
            DeleteObject(palette);
            if (clip) DeleteObject(clip);
        }
    }
}

}  // namespace
