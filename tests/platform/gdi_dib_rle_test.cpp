// Run-length compressed DIBs: every escape of both forms, hostile streams that run past
// their lines, move or step past the image or end early, none of which writes outside it,
// and random streams drawn in part as they draw whole.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/gdi_testing.h"
#include "platform/win16/gdi.h"

namespace {

using gdi_testing::ScreenDc;

// Colour table entry i: red 15 (i + 1), green 64; the ground is white.
constexpr int kEntries = 16;
COLORREF entry_colour(int i) { return RGB(15 * (i + 1), 64, 0); }

// A screen of 12 x 8 with the image drawn at (2, 2), as text: the table index of each pixel
// in hexadecimal, '.' for the white ground, '?' for anything else.
constexpr int16_t kW = 12, kH = 8, kAt = 2;

std::vector<uint8_t> rle_header(int32_t w, int32_t h, uint32_t compression, size_t stream_size) {
    std::vector<uint8_t> mem(40 + kEntries * 4);
    BITMAPINFOHEADER hdr{};
    hdr.biSize = 40;
    hdr.biWidth = w;
    hdr.biHeight = h;
    hdr.biPlanes = 1;
    hdr.biBitCount = compression == BI_RLE4 ? 4 : 8;
    hdr.biCompression = compression;
    hdr.biSizeImage = DWORD(stream_size);
    hdr.biClrUsed = kEntries;
    std::memcpy(mem.data(), &hdr, sizeof hdr);
    for (int i = 0; i < kEntries; ++i) {
        const COLORREF c = entry_colour(i);
        const RGBQUAD q{GetBValue(c), GetGValue(c), GetRValue(c), 0};
        std::memcpy(mem.data() + 40 + 4 * i, &q, 4);
    }
    return mem;
}

std::string screen_text() {
    std::string s;
    for (int16_t y = 0; y < kH; ++y) {
        for (int16_t x = 0; x < kW; ++x) {
            const COLORREF c = gdi_testing::screen_colour(x, y);
            char ch = c == RGB(255, 255, 255) ? '.' : '?';
            for (int i = 0; i < kEntries; ++i)
                if (c == entry_colour(i)) ch = "0123456789abcdef"[i];
            s += ch;
        }
        s += '\n';
    }
    return s;
}

struct Drawn {
    int16_t lines;
    std::string picture;
};

// Draws the whole stream as a w x h image on a white screen.
Drawn draw(const std::vector<uint8_t>& stream, int32_t w, int32_t h, uint32_t compression) {
    ScreenDc dc(kW, kH, 24);
    PatBlt(dc, 0, 0, kW, kH, WHITENESS);
    const auto hdr = rle_header(w, h, compression, stream.size());
    const int16_t lines = SetDIBitsToDevice(dc, kAt, kAt, int16_t(w), int16_t(h), 0, 0, 0, UINT(h), stream.data(),
                                            reinterpret_cast<const BITMAPINFO*>(hdr.data()), DIB_RGB_COLORS);
    return {lines, screen_text()};
}

// The screen text of an image given top line first, at (2, 2) on the white ground.
std::string placed(std::vector<std::string> image) {
    std::vector<std::string> rows(kH, std::string(kW, '.'));
    for (size_t y = 0; y < image.size(); ++y) rows[kAt + y].replace(kAt, image[y].size(), image[y]);
    std::string s;
    for (const std::string& r : rows) s += r + "\n";
    return s;
}

TEST(GdiDibRle, EightBitRunsAbsoluteRunsLineEndsMovesAndTheEnd) {
    const std::vector<uint8_t> stream = {
        3, 1, 2, 2, 0, 0,           // bottom line: a run of three 1s, of two 2s; end of line
        0, 3, 4, 5, 6, 0, 1, 7,     // an absolute run of three, padded to four bytes; a run
        0, 0,                       // end of line
        0, 2, 2, 1,                 // move two right and one up: the third line is skipped
        2, 8, 0, 1,                 // two 8s on the top line; end of bitmap
        5, 9,                       // after the end: never drawn
    };
    const Drawn d = draw(stream, 6, 4, BI_RLE8);
    EXPECT_EQ(d.lines, 4);
    EXPECT_EQ(d.picture, placed({"..88..",  //
                                 "......",  //
                                 "4567..",  //
                                 "11122."}));
}

TEST(GdiDibRle, FourBitRunsAlternateTheirTwoIndicesFromTheRunsStart) {
    const std::vector<uint8_t> stream = {
        1, 0xAB, 3, 0xCD, 0, 0,             // a, then c d c starting with the high index
        0, 5, 0x34, 0x56, 0x70, 0,          // an absolute run of five indices in three bytes, padded
        0, 2, 1, 0,                         // a move one right on the same line
        0, 3, 0x9E, 0xF0,                   // an absolute run of three: 9 e f, two bytes
        0, 1,
    };
    const Drawn d = draw(stream, 9, 2, BI_RLE4);
    EXPECT_EQ(d.lines, 2);
    EXPECT_EQ(d.picture, placed({"34567.9ef",  //
                                 "acdc....."}));
}

struct Hostile {
    const char* what;
    uint32_t compression;
    int32_t w, h;
    std::vector<uint8_t> stream;
    std::vector<std::string> image;  // top line first
};

TEST(GdiDibRle, HostileStreamsStopOrDropButNeverWriteOutsideTheImage) {
    const Hostile cases[] = {
        {"a run past the line's end drops the rest and goes on", BI_RLE8, 6, 2,
         {4, 1, 4, 2, 0, 0, 2, 3, 0, 1},
         {"33....", "111122"}},
        {"an absolute run past the line's end", BI_RLE8, 4, 2,
         {2, 1, 0, 4, 5, 6, 7, 8, 0, 0, 1, 9, 0, 1},
         {"9...", "1156"}},
        {"a four-bit run past the line's end", BI_RLE4, 3, 1, {7, 0x12, 0, 1}, {"121"}},
        {"a move past the right edge drops the line's pixels", BI_RLE8, 4, 2,
         {1, 1, 0, 2, 200, 0, 3, 2, 0, 0, 1, 3, 0, 1},
         {"3...", "1..."}},
        {"a move past the last line stops the decoding", BI_RLE8, 4, 3,
         {2, 1, 0, 2, 0, 3, 2, 2, 0, 1},
         {"....", "....", "11.."}},
        {"a line past the last line stops the decoding", BI_RLE8, 4, 2,
         {1, 1, 0, 0, 1, 2, 0, 0, 4, 3, 0, 0, 4, 4},
         {"2...", "1..."}},
        {"a stream without its end", BI_RLE8, 4, 2, {2, 5, 0, 0, 1, 6}, {"6...", "55.."}},
        {"the stream ends inside an absolute run", BI_RLE8, 6, 2,
         {2, 1, 0, 0, 0, 5, 4, 5},
         {"45....", "11...."}},
        {"the stream ends inside a four-bit absolute run", BI_RLE4, 6, 1, {0, 6, 0x12, 0x3}, {"1203.."}},
        {"the stream ends after an escape", BI_RLE8, 4, 1, {1, 7, 0}, {"7..."}},
        {"the stream ends inside a move", BI_RLE8, 4, 1, {1, 7, 0, 2, 1}, {"7..."}},
        {"the stream ends on a count", BI_RLE8, 4, 1, {1, 7, 3}, {"7..."}},
    };
    for (const Hostile& c : cases) {
        const Drawn d = draw(c.stream, c.w, c.h, c.compression);
        EXPECT_EQ(d.picture, placed(c.image)) << c.what;
        EXPECT_EQ(d.lines, c.h) << c.what;
    }
}

// The stream of a 6 x 4 picture that uses every escape, cut at every length: each cut draws
// a part of the whole picture and nothing beside it.
TEST(GdiDibRle, AStreamCutAnywhereDrawsPartOfThePicture) {
    const std::vector<uint8_t> stream = {3, 1, 2, 2, 0, 0, 0, 3, 4, 5, 6, 0, 1, 7, 0, 0,
                                         0, 2, 2, 1, 2, 8, 0, 0, 0, 4, 9, 10, 11, 12, 0, 1};
    const std::string whole = draw(stream, 6, 5, BI_RLE8).picture;
    for (size_t n = 0; n <= stream.size(); ++n) {
        const std::vector<uint8_t> cut(stream.begin(), stream.begin() + std::ptrdiff_t(n));
        const std::string part = draw(cut, 6, 5, BI_RLE8).picture;
        for (size_t i = 0; i < part.size(); ++i)
            ASSERT_TRUE(part[i] == '.' || part[i] == '\n' || part[i] == whole[i]) << n << " bytes, at " << i;
    }
}

// A source rectangle, scan lines and a clip select part of a compressed image exactly as
// they would of the whole image drawn.
TEST(GdiDibRle, SourceRectanglesScanLinesAndClipsCutTheWholePicture) {
    const std::vector<uint8_t> stream = {2, 1, 1, 2, 1, 3, 0, 0, 0, 4, 4, 5, 6,  7,
                                         0, 0, 4, 9, 0, 0, 0, 3, 10, 11, 12, 0, 0, 1};
    const auto hdr = rle_header(4, 4, BI_RLE8, stream.size());
    const auto* info = reinterpret_cast<const BITMAPINFO*>(hdr.data());
    ScreenDc dc(kW, kH, 24);
    PatBlt(dc, 0, 0, kW, kH, WHITENESS);
    EXPECT_EQ(SetDIBitsToDevice(dc, kAt, kAt, 4, 4, 0, 0, 0, 4, stream.data(), info, DIB_RGB_COLORS), 4);
    EXPECT_EQ(screen_text(), placed({"abc.", "9999", "4567", "1123"}));
    // The source's columns 1..2 and rows 1..2 (counted from the bottom) at (5, 1).
    PatBlt(dc, 0, 0, kW, kH, WHITENESS);
    EXPECT_EQ(SetDIBitsToDevice(dc, 5, 1, 2, 2, 1, 1, 0, 4, stream.data(), info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(screen_text(),
              "............\n"
              ".....99.....\n"
              ".....56.....\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n");
    // Scan lines 1..3 only: the bottom line is not drawn, the stream's first line is line 1.
    PatBlt(dc, 0, 0, kW, kH, WHITENESS);
    EXPECT_EQ(SetDIBitsToDevice(dc, kAt, kAt, 4, 4, 0, 0, 1, 2, stream.data(), info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(screen_text(), placed({"....", "4567", "1123", "...."}));
    // A clip of one column and the top row.
    PatBlt(dc, 0, 0, kW, kH, WHITENESS);
    HRGN clip = CreateRectRgn(3, 0, 4, kH);
    HRGN top = CreateRectRgn(0, 2, kW, 3);
    CombineRgn(clip, clip, top, RGN_OR);
    SelectClipRgn(dc, clip);
    EXPECT_EQ(SetDIBitsToDevice(dc, kAt, kAt, 4, 4, 0, 0, 0, 4, stream.data(), info, DIB_RGB_COLORS), 4);
    EXPECT_EQ(screen_text(), placed({"abc.", ".9..", ".5..", ".1.."}));
    DeleteObject(clip);
    DeleteObject(top);
}

TEST(GdiDibRle, TopDownMismatchedAndBitfieldBitmapsAreRefused) {
    ScreenDc dc(kW, kH, 24);
    const std::vector<uint8_t> stream = {2, 1, 0, 1};
    struct Case {
        const char* what;
        int32_t h;
        uint16_t bits;
        uint32_t compression;
        size_t size;
    } cases[] = {
        {"top-down", -1, 8, BI_RLE8, 4},      {"RLE8 of 4 bits", 1, 4, BI_RLE8, 4},
        {"RLE4 of 8 bits", 1, 8, BI_RLE4, 4}, {"no stream size", 1, 8, BI_RLE8, 0},
        {"bit fields", 1, 16, 3, 4},          {"an unknown compression", 1, 8, 4, 4},
    };
    for (const Case& c : cases) {
        auto hdr = rle_header(2, c.h, c.compression, c.size);
        reinterpret_cast<BITMAPINFOHEADER*>(hdr.data())->biBitCount = c.bits;
        EXPECT_EQ(SetDIBitsToDevice(dc, 0, 0, 2, 1, 0, 0, 0, 1, stream.data(),
                                    reinterpret_cast<const BITMAPINFO*>(hdr.data()), DIB_RGB_COLORS),
                  0)
            << c.what;
    }
    EXPECT_EQ(gdi_testing::raw_pixel(0, 0), 0u);
}

// A random stream of every command, some running past their lines or the image, some cut.
std::vector<uint8_t> random_stream(std::mt19937& rng, bool four_bits) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<uint8_t> s;
    const int commands = pick(0, 80);
    for (int i = 0; i < commands; ++i) {
        const int kind = pick(0, 99);
        if (kind < 45) {
            s.push_back(uint8_t(pick(1, 14)));
            s.push_back(uint8_t(pick(0, 255)));
        } else if (kind < 65) {
            const int n = pick(3, 12), bytes = four_bits ? (n + 1) / 2 : n;
            s.push_back(0);
            s.push_back(uint8_t(n));
            for (int k = 0; k < bytes + (bytes & 1); ++k) s.push_back(uint8_t(pick(0, 255)));
        } else if (kind < 85) {
            s.push_back(0);
            s.push_back(0);
        } else if (kind < 98) {
            s.insert(s.end(), {0, 2, uint8_t(pick(0, 8)), uint8_t(pick(0, 2))});
        } else {
            s.insert(s.end(), {0, 1});
        }
    }
    if (pick(0, 3) == 0 && !s.empty()) s.resize(size_t(pick(0, int(s.size()) - 1)));
    return s;
}

// Random streams drawn whole, then from random source rectangles and scan ranges at random
// places through random clips: each pixel is the whole picture's pixel that the placement
// puts there (scan line first being the stream's first line), or the ground.
TEST(GdiDibRle, PartsOfRandomStreamsDrawAsTheWholePictures) {
    constexpr int16_t W = 64, H = 48;
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int16_t depth : {8, 24}) {
        ScreenDc dc(W, H, depth);
        for (int trial = 0; trial < 300; ++trial) {
            const bool four = pick(0, 1) == 1;
            const int32_t w = pick(1, 30), h = pick(1, 20);
            std::vector<uint8_t> stream = random_stream(rng, four);
            if (stream.empty()) stream = {0, 1};
            const auto hdr = rle_header(w, h, four ? BI_RLE4 : BI_RLE8, stream.size());
            const auto* info = reinterpret_cast<const BITMAPINFO*>(hdr.data());
            SelectClipRgn(dc, 0);
            PatBlt(dc, 0, 0, W, H, WHITENESS);
            const uint32_t ground = gdi_testing::raw_pixel(0, 0);
            SetDIBitsToDevice(dc, 0, 0, int16_t(w), int16_t(h), 0, 0, 0, UINT(h), stream.data(), info, DIB_RGB_COLORS);
            std::vector<uint32_t> whole(size_t(w * h));
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x) {
                    if (x < w && y < h) whole[size_t(y * w + x)] = gdi_testing::raw_pixel(x, y);
                    else ASSERT_EQ(gdi_testing::raw_pixel(x, y), ground) << "outside the image, trial " << trial;
                }
            const int16_t x = int16_t(pick(-20, W)), y = int16_t(pick(-15, H));
            const int16_t dw = int16_t(pick(1, 40)), dh = int16_t(pick(1, 25));
            const int16_t sx = int16_t(pick(-4, w)), sy = int16_t(pick(-4, h));
            const int32_t first = pick(0, h), scans = pick(0, h + 2);
            const RECT clip_rect{int16_t(pick(0, W / 2)), int16_t(pick(0, H / 2)), int16_t(pick(W / 2, W)),
                                 int16_t(pick(H / 2, H))};
            PatBlt(dc, 0, 0, W, H, WHITENESS);
            HRGN clip = CreateRectRgnIndirect(&clip_rect);
            SelectClipRgn(dc, clip);
            DeleteObject(clip);
            SetDIBitsToDevice(dc, x, y, dw, dh, sx, sy, UINT(first), UINT(scans), stream.data(), info, DIB_RGB_COLORS);
            const int32_t last = std::min(first + scans, h);
            for (int32_t py = 0; py < H; ++py)
                for (int32_t px = 0; px < W; ++px) {
                    uint32_t want = ground;
                    const int32_t i = py - y, k = px - x;
                    const int32_t r = sy + dh - 1 - i, c = sx + k;  // the DIB row and column there
                    const bool shown = px >= clip_rect.left && px < clip_rect.right && py >= clip_rect.top &&
                                       py < clip_rect.bottom;
                    if (shown && i >= 0 && i < dh && k >= 0 && k < dw && r >= first && r < last && r >= sy && c >= 0 &&
                        c < w)
                        want = whole[size_t((h - 1 - (r - first)) * w + c)];
                    ASSERT_EQ(gdi_testing::raw_pixel(px, py), want)
                        << "trial " << trial << " depth " << depth << " at " << px << "," << py;
                }
        }
    }
}

}  // namespace
