// Bitmap files: the colour table's size by header and bit count, pixels drawn from right
// after the table whatever the offset field says, a stated size that cuts or overstates
// the file, run-length files whose stream ends at its stated size or the loaded bytes, and
// hostile files (lying sizes, offsets and counts, huge or negative dimensions, compressions
// Windows 3.1 did not know) refused without reading past the loaded bytes.
#include <gtest/gtest.h>

#include <string>

#include "dib_test_files.h"
#include "platform/testing.h"
#include "winlayer/dc.h"
#include "winlayer/dib.h"

namespace {

using dib_test::Bmp;
using dib_test::bytes;

constexpr int16_t W = 200, H = 200;
constexpr uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;

COLORREF rgb(uint32_t c) { return RGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF); }

// A 24-bit screen, a Dc over it and a directory for the files.
class DibTest : public ::testing::Test {
protected:
    void SetUp() override { dc.hdc = screen; }
    void TearDown() override { dc.hdc = 0; }

    std::string write(const Bmp& b) { return dir.write("test.bmp", bytes(b)); }
    std::string write(const std::string& content) { return dir.write("test.bmp", content); }

    static COLORREF pixel(int16_t x, int16_t y) { return gdi_testing::screen_colour(x, y); }
    // Pixels of the screen that are not black.
    static int lit() {
        int n = 0;
        for (int16_t y = 0; y < H; ++y)
            for (int16_t x = 0; x < W; ++x) n += pixel(x, y) != 0;
        return n;
    }

    gdi_testing::ScreenDc screen{W, H, 24};
    Dc dc;
    dib_test::BmpDir dir;
};

// Quadrants of a 4 x 2 picture: red, green on top; blue, white below.
uint32_t quadrant(int32_t x, int32_t y) { return y == 0 ? (x < 2 ? red : green) : (x < 2 ? blue : white); }

TEST_F(DibTest, TwentyFourBitsLandTopDownAtThePlace) {
    Bmp b;
    b.width = 4;
    b.height = 2;
    b.pixels = dib_test::rows24(4, 2, quadrant);
    Dib dib(write(b).c_str());
    ASSERT_EQ(dib.ok, 1);
    EXPECT_EQ(dib.header_size(), 40);
    EXPECT_EQ(dib.width(), 4);
    EXPECT_EQ(dib.height(), 2);
    EXPECT_EQ(dib.bits(), dib.header + 40);
    EXPECT_EQ(dib.draw(dc, 10, 20), 2);
    for (int16_t y = 0; y < 2; ++y)
        for (int16_t x = 0; x < 4; ++x) EXPECT_EQ(pixel(int16_t(10 + x), int16_t(20 + y)), rgb(quadrant(x, y))) << x << "," << y;
    EXPECT_EQ(lit(), 8);
}

TEST_F(DibTest, TheTableSizeFollowsTheHeaderAndBitCount) {
    const struct Case {
        const char* what;
        uint32_t header;
        uint16_t bits;
        uint32_t colours_used;
        uint32_t entries;  // written and expected
        uint32_t entry_bytes;
    } cases[] = {
        {"info, 8 bits, count 0", 40, 8, 0, 256, 4},
        {"info, 8 bits, count 3", 40, 8, 3, 3, 4},
        {"info, 4 bits", 40, 4, 0, 16, 4},
        {"info, 1 bit", 40, 1, 0, 2, 4},
        {"core, 4 bits", 12, 4, 0, 16, 3},
        {"core, 8 bits", 12, 8, 0, 256, 3},
        {"16-byte info header, no count field", 16, 8, 0, 256, 4},
        {"35-byte info header, no count field", 35, 1, 7, 2, 4},
        {"64-byte info header", 64, 4, 5, 5, 4},
    };
    for (const Case& c : cases) {
        // Entry 0 is red, the last entry blue, the others black; the two pixels use those two.
        Bmp b;
        b.header = c.header;
        b.bits = c.bits;
        b.colours_used = c.colours_used;
        b.width = 2;
        for (uint32_t i = 0; i < c.entries; ++i) b.table.push_back(i == 0 ? red : i == c.entries - 1 ? blue : 0);
        b.pixels = dib_test::rows_indexed(2, 1, c.bits, [&](int32_t x, int32_t) { return x == 0 ? 0u : c.entries - 1; });
        Dib dib(write(b).c_str());
        ASSERT_EQ(dib.ok, 1) << c.what;
        EXPECT_EQ(dib.bits() - dib.header, int64_t(c.header + c.entries * c.entry_bytes)) << c.what;
        EXPECT_EQ(dib.draw(dc, 0, 0), 1) << c.what;
        EXPECT_EQ(pixel(0, 0), rgb(red)) << c.what;
        EXPECT_EQ(pixel(1, 0), rgb(blue)) << c.what;
    }
}

TEST_F(DibTest, TheBitsFollowTheTableWhateverTheOffsetFieldSays) {
    for (int64_t offset : {0, 14, 54 + 4, 100000}) {
        Bmp b;
        b.width = 4;
        b.height = 2;
        b.pixels = dib_test::rows24(4, 2, quadrant);
        b.bits_offset = offset;
        Dib dib(write(b).c_str());
        ASSERT_EQ(dib.ok, 1) << offset;
        EXPECT_EQ(dib.draw(dc, 0, 0), 2) << offset;
        EXPECT_EQ(pixel(0, 0), rgb(red)) << offset;
        EXPECT_EQ(pixel(3, 1), rgb(white)) << offset;
    }
}

TEST_F(DibTest, TheStatedSizeBoundsTheLoad) {
    Bmp b;
    b.width = 4;
    b.height = 2;
    b.pixels = dib_test::rows24(4, 2, quadrant);
    const int64_t true_size = int64_t(bytes(b).size());

    // Stated larger than the file: refused.
    b.stated_size = true_size + 1;
    Dib longer(write(b).c_str());
    EXPECT_EQ(longer.ok, 0);
    EXPECT_EQ(longer.header, nullptr);
    EXPECT_EQ(longer.width(), 0);
    EXPECT_EQ(longer.draw(dc, 0, 0), 0);

    // Stated smaller, with bytes after it: loaded up to the stated size and drawn.
    b.stated_size = true_size;
    b.trailer = std::string(100, '\x7F');
    Dib trailed(write(b).c_str());
    ASSERT_EQ(trailed.ok, 1);
    EXPECT_EQ(trailed.draw(dc, 0, 0), 2);

    // Stated smaller than the pixels need: loaded, but nothing is drawn.
    b.stated_size = true_size - 1;
    Dib cut(write(b).c_str());
    EXPECT_EQ(cut.ok, 1);
    EXPECT_EQ(cut.draw(dc, 20, 20), 0);
    EXPECT_EQ(lit(), 8);  // only the trailed file's pixels
}

TEST_F(DibTest, FilesThatAreNoBitmapsOrLieAboutTheirHeaderAreRefused) {
    Bmp good;
    good.pixels = dib_test::rows24(1, 1, [](int32_t, int32_t) { return white; });
    const std::string g = bytes(good);
    auto with_header = [&](uint32_t header, int64_t stated = -1) {
        Bmp b = good;
        b.header = header;
        b.header_bytes = header > 40 ? 40 : 0;
        b.stated_size = stated;
        return bytes(b);
    };
    const struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"13 bytes", g.substr(0, 13)},
        {"not BM", "BN" + g.substr(2)},
        {"header size 0", with_header(0)},
        {"header size 11", with_header(11)},
        {"header size 13", with_header(13)},
        {"header size 15", with_header(15)},
        {"header size past the data", with_header(40, 14 + 30)},
        {"header size 0xFFFFFFFF", with_header(0xFFFFFFFFu)},
        {"stated size below a core header", g.substr(0, 2) + std::string("\x19\0\0\0", 4) + g.substr(6)},
        {"stated size 0xFFFFFFFF", g.substr(0, 2) + std::string("\xFF\xFF\xFF\xFF", 4) + g.substr(6)},
        {"stated size 13", g.substr(0, 2) + std::string("\x0D\0\0\0", 4) + g.substr(6)},
        {"data shorter than a header", g.substr(0, 20)},
    };
    for (const Case& c : cases) {
        Dib dib(write(c.content).c_str());
        EXPECT_EQ(dib.ok, 0) << c.what;
        EXPECT_EQ(dib.header, nullptr) << c.what;
        EXPECT_EQ(dib.bits(), nullptr) << c.what;
        EXPECT_EQ(dib.draw(dc, 0, 0), 0) << c.what;
    }
    Dib missing((dir.path() + "/none.bmp").c_str());
    EXPECT_EQ(missing.ok, 0);
    Dib directory(dir.path().c_str());
    EXPECT_EQ(directory.ok, 0);
    EXPECT_EQ(lit(), 0);
}

// Files that load (their header fits) but whose table, pixels or dimensions cannot be drawn
// from the loaded bytes: nothing is drawn and nothing beyond the data is read.
TEST_F(DibTest, PixelsThatCannotBeDrawnFromTheLoadedBytesAreNotDrawn) {
    auto file = [](auto change) {
        Bmp b;
        b.width = 2;
        b.height = 2;
        b.pixels = dib_test::rows24(2, 2, [](int32_t, int32_t) { return white; });
        change(b);
        return b;
    };
    const struct Case {
        const char* what;
        Bmp bmp;
        bool table_in_data;
    } cases[] = {
        {"colour count 0xFFFFFFFF", file([](Bmp& b) { b.colours_used = 0xFFFFFFFFu; }), false},
        {"colour count past the data", file([](Bmp& b) { b.colours_used = 100; }), false},
        {"8-bit table cut short", file([](Bmp& b) { b.bits = 8; b.table.resize(255); b.pixels.clear(); }), false},
        {"one pixel byte short", file([](Bmp& b) { b.pixels.pop_back(); }), true},
        {"width 0x7FFFFFFF", file([](Bmp& b) { b.width = 0x7FFFFFFF; }), true},
        {"height 0x7FFFFFFF", file([](Bmp& b) { b.height = 0x7FFFFFFF; }), true},
        {"width 40000", file([](Bmp& b) { b.width = 40000; }), true},
        {"width and height huge together", file([](Bmp& b) { b.width = 0x40000000; b.height = 0x40000000; }), true},
        {"width 0", file([](Bmp& b) { b.width = 0; }), true},
        {"negative height", file([](Bmp& b) { b.height = -2; }), true},
        {"negative width", file([](Bmp& b) { b.width = -2; }), true},
        {"core width 0xFFFF", file([](Bmp& b) { b.header = 12; b.width = 0xFFFF; }), true},
        {"7 bits per pixel", file([](Bmp& b) { b.bits = 7; }), true},
        {"0 bits per pixel", file([](Bmp& b) { b.bits = 0; }), true},
        {"bit fields", file([](Bmp& b) { b.bits = 16; b.compression = 3; }), true},
        {"top-down run-length", file([](Bmp& b) { b.bits = 8; b.compression = 1; b.height = -2; b.table.resize(256); }), true},
        {"run-length of 4-bit pixels said to be 8", file([](Bmp& b) { b.bits = 4; b.compression = 1; b.table.resize(16); }), true},
        {"run-length of 24 bits", file([](Bmp& b) { b.compression = 2; }), true},
        {"run-length without its image size field",
         file([](Bmp& b) { b.header = 20; b.bits = 8; b.compression = 1; b.table.resize(256); }), true},
    };
    for (const Case& c : cases) {
        Dib dib(write(c.bmp).c_str());
        ASSERT_EQ(dib.ok, 1) << c.what;
        EXPECT_EQ(dib.bits() != nullptr, c.table_in_data) << c.what;
        EXPECT_EQ(dib.draw(dc, 0, 0), 0) << c.what;
    }
    EXPECT_EQ(lit(), 0);
    Dib core_wide(write(file([](Bmp& b) { b.header = 12; b.width = 0xFFFF; })).c_str());
    EXPECT_EQ(core_wide.width(), -1);
}

// Run-length files: a table of 16 colours, entry i (i + 1, 0, 200); the picture as text, the
// entry of each pixel in hexadecimal and '.' for the black ground.
Bmp rle_file(uint16_t bits, int32_t w, int32_t h, const std::string& stream) {
    Bmp b;
    b.bits = bits;
    b.compression = bits == 8 ? 1 : 2;
    b.width = w;
    b.height = h;
    b.colours_used = 16;
    for (uint32_t i = 0; i < 16; ++i) b.table.push_back((i + 1) << 16 | 200);
    b.pixels = stream;
    b.image_size = uint32_t(stream.size());
    return b;
}

std::string drawn_text(int16_t x0, int16_t y0, int16_t w, int16_t h) {
    std::string s;
    for (int16_t y = y0; y < y0 + h; ++y) {
        for (int16_t x = x0; x < x0 + w; ++x) {
            const COLORREF c = gdi_testing::screen_colour(x, y);
            s += c == 0 ? '.' : GetBValue(c) == 200 && GetGValue(c) == 0 && GetRValue(c) >= 1 && GetRValue(c) <= 16
                                    ? "0123456789abcdef"[GetRValue(c) - 1]
                                    : '?';
        }
        s += '\n';
    }
    return s;
}

TEST_F(DibTest, RunLengthFilesOfEightAndFourBitsAreDrawn) {
    // Bottom line first: a run and an absolute run of three (8 bits: padded to four bytes); an
    // end of line; a move
    // one right and one up past the second line; a run; the end of the bitmap.
    const std::string rle8("\x02\x01\x00\x03\x04\x05\x06\x00\x00\x00\x00\x02\x01\x01\x03\x0A\x00\x01", 18);
    const std::string rle4("\x02\x12\x00\x03\x45\x60\x00\x00\x00\x02\x01\x01\x03\xAB\x00\x01", 16);
    for (const auto& [bits, stream] : {std::pair<uint16_t, std::string>{8, rle8}, {4, rle4}}) {
        Dib dib(write(rle_file(bits, 5, 3, stream)).c_str());
        ASSERT_EQ(dib.ok, 1);
        EXPECT_EQ(dib.draw(dc, 10, 20), 3) << bits;
        EXPECT_EQ(drawn_text(9, 19, 7, 5), bits == 8 ? ".......\n"
                                                       "..aaa..\n"
                                                       ".......\n"
                                                       ".11456.\n"
                                                       ".......\n"
                                                   : ".......\n"
                                                     "..aba..\n"
                                                     ".......\n"
                                                     ".12456.\n"
                                                     ".......\n")
            << bits;
        PatBlt(screen, 0, 0, W, H, BLACKNESS);
    }
}

// The stream ends at the header's image size or the loaded bytes, whichever comes first;
// what was decoded before is drawn, and nothing outside the picture.
TEST_F(DibTest, ARunLengthStreamEndsAtItsImageSizeOrTheLoadedBytes) {
    // Three lines of two pixels each: 1 1, then 2 2, then 3 3.
    const std::string stream("\x02\x01\x00\x00\x02\x02\x00\x00\x02\x03\x00\x01", 12);
    const struct Case {
        const char* what;
        int64_t image_size;  // -1: the stream's
        int64_t cut;         // bytes of the stream left out of the stated file size
        const char* want;
    } cases[] = {
        {"the whole stream", -1, 0, "33\n22\n11\n"},
        {"image size 0: to the end of the data", 0, 0, "33\n22\n11\n"},
        {"image size beyond the file", 1000, 0, "33\n22\n11\n"},
        {"image size ending before the top line", 8, 0, "..\n22\n11\n"},
        {"a file that ends inside the second line", -1, 7, "..\n..\n11\n"},
    };
    for (const Case& c : cases) {
        Bmp b = rle_file(8, 2, 3, stream);
        if (c.image_size >= 0) b.image_size = uint32_t(c.image_size);
        b.stated_size = int64_t(bytes(b).size()) - c.cut;
        Dib dib(write(b).c_str());
        ASSERT_EQ(dib.ok, 1) << c.what;
        EXPECT_EQ(dib.draw(dc, 0, 0), 3) << c.what;
        EXPECT_EQ(drawn_text(0, 0, 2, 3), c.want) << c.what;
        EXPECT_EQ(drawn_text(0, 3, 3, 1) + drawn_text(2, 0, 1, 3), "...\n.\n.\n.\n") << c.what;
        PatBlt(screen, 0, 0, W, H, BLACKNESS);
    }
}

TEST_F(DibTest, SixteenAndThirtyTwoBitsHaveNoTableUnlessCounted) {
    struct Case {
        uint16_t bits;
        uint32_t colours_used;
    };
    for (const Case c : {Case{16, 0}, Case{32, 0}, Case{32, 2}}) {
        Bmp b;
        b.bits = c.bits;
        b.colours_used = c.colours_used;
        b.table.assign(c.colours_used, 0);
        // Pure red: 0x7C00 in 5-5-5, blue green red x in 32 bits.
        b.pixels = c.bits == 16 ? std::string("\x00\x7C\0\0", 4) : std::string("\0\0\xFF\0", 4);
        Dib dib(write(b).c_str());
        ASSERT_EQ(dib.ok, 1);
        EXPECT_EQ(dib.bits() - dib.header, int64_t(40 + 4 * c.colours_used));
        EXPECT_EQ(dib.draw(dc, 5, 5), 1) << c.bits;
        EXPECT_EQ(pixel(5, 5), rgb(red)) << c.bits;
    }
}

TEST_F(DibTest, ALargeFileIsReadInPiecesAcrossTheirBoundaries) {
    // 200 x 200 at 24 bits: 120000 bytes of pixels, four pieces; each row's colour says its row.
    Bmp b;
    b.width = 200;
    b.height = 200;
    b.pixels = dib_test::rows24(200, 200, [](int32_t x, int32_t y) { return uint32_t(y) << 8 | uint32_t(x); });
    Dib dib(write(b).c_str());
    ASSERT_EQ(dib.ok, 1);
    EXPECT_EQ(dib.draw(dc, 0, 0), 200);
    for (int16_t y : {0, 54, 55, 109, 163, 199})
        for (int16_t x : {0, 199}) EXPECT_EQ(pixel(x, y), RGB(0, y, x)) << x << "," << y;
}

}  // namespace
