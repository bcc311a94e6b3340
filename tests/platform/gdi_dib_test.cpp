// SetDIBitsToDevice: each depth, both header kinds, row order, partial scan ranges.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::screen_colour;
using gdi_testing::ScreenDc;

// An information header and colour table followed by nothing: the bits are passed apart.
std::vector<uint8_t> info_header(int32_t w, int32_t h, uint16_t bits, const std::vector<RGBQUAD>& table) {
    std::vector<uint8_t> mem(sizeof(BITMAPINFOHEADER) + table.size() * 4);
    BITMAPINFOHEADER hdr{};
    hdr.biSize = 40;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = bits;
    std::memcpy(mem.data(), &hdr, sizeof hdr);
    if (!table.empty()) std::memcpy(mem.data() + 40, table.data(), table.size() * 4);
    return mem;
}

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
    reinterpret_cast<BITMAPINFOHEADER*>(hdr.data())->biClrUsed = 3;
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
    const uint8_t bits[16] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 2, 0, 0, 0, 2, bits, reinterpret_cast<const BITMAPINFO*>(&core),
                                DIB_RGB_COLORS),
              2);
    EXPECT_EQ(screen_colour(0, 1), RGB(3, 2, 1));
    EXPECT_EQ(screen_colour(1, 0), RGB(12, 11, 10));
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
    BITMAPINFOHEADER bad{};
    bad.biSize = 14;
    EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 1, 1, 0, 0, 0, 1, rows, reinterpret_cast<BITMAPINFO*>(&bad), 0), 0);
    EXPECT_EQ(SetDIBitsToDevice(0, 0, 0, 1, 1, 0, 0, 0, 1, rows, as_info(hdr), 0), 0);
}

}  // namespace
