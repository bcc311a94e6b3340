// Small .BMP files made byte by byte for the bitmap tests: good ones of every header and
// table layout, and hostile ones whose sizes, offsets and counts lie.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace dib_test {

inline void put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8 & 0xFF);
}
inline void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// The parts of a file. Sizes and offsets left at their defaults are the true ones.
struct Bmp {
    uint32_t header = 40;  // 12: the core header
    uint32_t header_bytes = 0;  // bytes of the header written; 0: as many as it says
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t image_size = 0;        // the size of the pixels field
    uint32_t colours_used = 0;      // written when the header is at least 36 bytes
    std::vector<uint32_t> table;    // 0x00RRGGBB entries
    std::string pixels;             // the rows as stored
    int64_t stated_size = -1;       // the file size field
    int64_t bits_offset = -1;       // the offset field
    std::string trailer;            // bytes after the stated end
};

// The bytes of the file.
inline std::string bytes(const Bmp& b) {
    std::string data;
    put32(data, b.header);
    if (b.header == 12) {
        put16(data, uint32_t(b.width));
        put16(data, uint32_t(b.height));
        put16(data, 1);
        put16(data, b.bits);
    } else {
        std::string h;
        put32(h, uint32_t(b.width));
        put32(h, uint32_t(b.height));
        put16(h, 1);
        put16(h, b.bits);
        put32(h, b.compression);
        put32(h, b.image_size);
        put32(h, 0);  // pixels per metre
        put32(h, 0);
        put32(h, b.colours_used);
        put32(h, 0);  // important colours
        const uint32_t written = b.header_bytes ? b.header_bytes : b.header;
        h.resize(written >= 4 ? written - 4 : 0, '\0');
        data += h;
    }
    for (uint32_t c : b.table) {
        data += char(c & 0xFF);
        data += char(c >> 8 & 0xFF);
        data += char(c >> 16 & 0xFF);
        if (b.header != 12) data += '\0';
    }
    const size_t table_end = 14 + data.size();
    data += b.pixels;
    std::string file = "BM";
    put32(file, uint32_t(b.stated_size >= 0 ? b.stated_size : int64_t(14 + data.size())));
    put32(file, 0);
    put32(file, uint32_t(b.bits_offset >= 0 ? b.bits_offset : int64_t(table_end)));
    return file + data + b.trailer;
}

// Rows of w x h pixels bottom-up, each padded to 4 bytes: 24-bit colours, or indices of
// 1, 4 or 8 bits.
inline std::string rows24(int32_t w, int32_t h, const std::function<uint32_t(int32_t, int32_t)>& rgb) {
    std::string s;
    for (int32_t y = h - 1; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t c = rgb(x, y);
            row += char(c & 0xFF);
            row += char(c >> 8 & 0xFF);
            row += char(c >> 16 & 0xFF);
        }
        row.resize((row.size() + 3) / 4 * 4, '\0');
        s += row;
    }
    return s;
}
inline std::string rows_indexed(int32_t w, int32_t h, int bits, const std::function<uint32_t(int32_t, int32_t)>& index) {
    std::string s;
    const size_t stride = (size_t(w) * bits + 31) / 32 * 4;
    for (int32_t y = h - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int32_t x = 0; x < w; ++x) {
            const size_t bit = size_t(x) * bits;
            row[bit / 8] = char(uint8_t(row[bit / 8]) | (index(x, y) << (8 - bits - bit % 8)));
        }
        s += row;
    }
    return s;
}

// A directory of its own for the files of one test, removed with it.
class BmpDir {
public:
    BmpDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mirovant-bmp-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }
    ~BmpDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BmpDir(const BmpDir&) = delete;
    BmpDir& operator=(const BmpDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes the bytes under the name; answers the file's path.
    std::string write(const std::string& name, const std::string& content) const {
        const std::string p = path_ + "/" + name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    std::string path_;
};

}  // namespace dib_test
